#!/usr/bin/env bash
# Builds the Debian package of the build tree (cpack -G DEB) and checks its
# file list and its dependencies: every library a program links to comes from
# a package the Depends field names, and so do the Qt plugins loaded at run
# time. Unpacked into a throwaway root, no program lacks a library.
# Usage: paquete_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FALLO: $*"; fallos=1; }

(cd "$build" && cpack -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
debs=("$tmp"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FALLO: no hay un único .deb"; ls -l "$tmp/cpack"; exit 1; }
deb=${debs[0]}

# The file list.
dpkg-deb -c "$deb" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' > "$tmp/lista"
for f in ./opt/ovira-dm/bin/OviraDMW ./opt/ovira-dm/bin/ovira ./opt/ovira-dm/bin/update \
         ./opt/ovira-dm/bin/ovira-dm ./opt/ovira-dm/bin/OVIRADM.INI ./opt/ovira-dm/bin/update.ini \
         ./opt/ovira-dm/bin/ovira_en.qm ./opt/ovira-dm/bin/ovira_pt_BR.qm \
         ./opt/ovira-dm/bin/ayuda/es/index.html ./opt/ovira-dm/bin/ayuda/en/index.html \
         ./opt/ovira-dm/bin/ayuda/pt_BR/index.html ./opt/ovira-dm/bin/ayuda/ayuda.css \
         ./opt/ovira-dm/bin/ayuda/img/formula.png \
         ./opt/ovira-dm/share/ovira-dm/OVIRADM.OVD ./opt/ovira-dm/share/applications/ovira-dm.desktop \
         ./opt/ovira-dm/share/icons/hicolor/scalable/apps/ovira-dm.svg \
         ./opt/ovira-dm/share/icons/hicolor/48x48/apps/ovira-dm.png \
         ./usr/share/applications/ovira-dm.desktop \
         "./usr/share/icons/hicolor/scalable/apps/ovira-dm.svg -> /opt/ovira-dm/share/icons/hicolor/scalable/apps/ovira-dm.svg" \
         "./usr/share/icons/hicolor/48x48/apps/ovira-dm.png -> /opt/ovira-dm/share/icons/hicolor/48x48/apps/ovira-dm.png" \
         "./usr/bin/ovira-dm -> /opt/ovira-dm/bin/ovira-dm" "./usr/bin/ovira -> /opt/ovira-dm/bin/ovira"; do
  grep -qxF "$f" "$tmp/lista" || falla "el paquete no lleva $f"
done
# Nothing of the build or the tests travels.
if grep -E 'test|bench|guion|fuzz|\.a$|/include/' "$tmp/lista"; then falla "archivos de más en el paquete"; fi

# The control fields.
[ "$(dpkg-deb -f "$deb" Package)" = ovira-dm ] || falla "Package"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || falla "Architecture"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || falla "sin Maintainer"
# Read whole first: grep -q leaving early would kill dpkg-deb with SIGPIPE,
# which pipefail reports as a failure.
descripcion=$(dpkg-deb -f "$deb" Description)
grep -q 'mínimo costo' <<<"$descripcion" || falla "Description sin el texto en español"
grep -q 'least-cost' <<<"$descripcion" || falla "Description sin el texto en inglés"
depende=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depende"
# The package names of Depends, without versions or alternatives' bars.
echo "$depende" | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/^ +//; s/ +$//; s/:any$//' | sort -u > "$tmp/depende"
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6sql6 libqt6sql6-sqlite \
         libsqlite3-0 libcurl4 libsodium23; do
  grep -qx "$p" "$tmp/depende" || falla "Depends no nombra $p"
done

# Unpacked into a throwaway root: every library each program needs resolves,
# and the package of each library it links to directly is in Depends.
dpkg-deb -x "$deb" "$tmp/raiz"
esenciales=$(dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }')
for p in OviraDMW ovira update; do
  prog=$tmp/raiz/opt/ovira-dm/bin/$p
  if ldd "$prog" | grep -q 'not found'; then falla "$p: $(ldd "$prog" | grep 'not found')"; fi
  ldd "$prog" > "$tmp/ldd"
  for nombre in $(readelf -d "$prog" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    lib=$(awk -v n="$nombre" '$1 == n && $2 == "=>" { print $3 }' "$tmp/ldd")
    [ -n "$lib" ] || { falla "$p: $nombre sin resolver"; continue; }
    paq=$(dpkg -S "$(realpath "$lib")" 2>/dev/null || dpkg -S "$lib" 2>/dev/null || true)
    paq=${paq%%:*}
    [ -n "$paq" ] || { falla "$p: $lib no es de ningún paquete"; continue; }
    grep -qx "$paq" "$tmp/depende" || grep -qx "$paq" <<<"$esenciales" \
      || falla "$p usa $nombre de $paq, que Depends no nombra"
  done
done
# The Qt plugins the desktop program loads at run time.
for plugin in sqldrivers/libqsqlite.so platforms/libqxcb.so; do
  ruta=$(find /usr/lib -path "*/qt6/plugins/$plugin" | head -n 1)
  [ -n "$ruta" ] || { falla "no está el plugin $plugin"; continue; }
  paq=$(dpkg -S "$ruta" | cut -d: -f1)
  grep -qx "$paq" "$tmp/depende" || falla "el plugin $plugin es de $paq, que Depends no nombra"
done
# The launcher and the desktop entry point into the program folder.
grep -qx 'Exec="/opt/ovira-dm/bin/ovira-dm"' "$tmp/raiz/usr/share/applications/ovira-dm.desktop" || falla "Exec de la entrada"
grep -qx 'Icon=/opt/ovira-dm/share/icons/hicolor/scalable/apps/ovira-dm.svg' "$tmp/raiz/usr/share/applications/ovira-dm.desktop" \
  || falla "Icon de la entrada"

exit $fallos
