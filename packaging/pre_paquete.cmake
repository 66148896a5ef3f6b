# Run by CPack on the staged package tree, before the package is made: the
# desktop looks for entries, icons and commands below /usr, so the package
# puts there the desktop entry and links to the icons and the two commands of
# the program folder.
set(prefijo "${CPACK_PACKAGING_INSTALL_PREFIX}")
set(raiz "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT EXISTS "${raiz}${prefijo}/bin/OviraDMW")
  message(FATAL_ERROR "pre_paquete: no staged program below ${raiz}${prefijo}")
endif()

file(COPY "${raiz}${prefijo}/share/applications/ovira-dm.desktop"
     DESTINATION "${raiz}/usr/share/applications")

file(GLOB_RECURSE iconos RELATIVE "${raiz}${prefijo}/share/icons" "${raiz}${prefijo}/share/icons/*")
foreach(i IN LISTS iconos)
  get_filename_component(carpeta "${raiz}/usr/share/icons/${i}" DIRECTORY)
  file(MAKE_DIRECTORY "${carpeta}")
  file(CREATE_LINK "${prefijo}/share/icons/${i}" "${raiz}/usr/share/icons/${i}" SYMBOLIC)
endforeach()

file(MAKE_DIRECTORY "${raiz}/usr/bin")
foreach(p ovira-dm ovira)
  file(CREATE_LINK "${prefijo}/bin/${p}" "${raiz}/usr/bin/${p}" SYMBOLIC)
endforeach()
