<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Actualizar</name>
    <message>
        <location filename="../updater/actualizar.cpp" line="83"/>
        <source>Error 01: Se esperaba dos parámetros</source>
        <translation>Error 01: Two parameters were expected</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="85"/>
        <source>Error 02: Se esperaba un parámetro númerico</source>
        <translation>Error 02: A numeric parameter was expected</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="86"/>
        <source>Error 03: Parámetro 1 desconocido</source>
        <translation>Error 03: Unknown parameter 1</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="91"/>
        <source>La clave pública de update.ini no es válida</source>
        <translation>The public key in update.ini is not valid</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="97"/>
        <source>Descargando archivo de control...</source>
        <translation>Downloading the control file...</translation>
    </message>
    <message numerus="yes">
        <location filename="../updater/actualizar.cpp" line="101"/>
        <source>Error 08: El archivo de control supera el tamaño máximo (%n bytes).</source>
        <translation>
            <numerusform>Error 08: The control file exceeds the maximum size (%n byte).</numerusform>
            <numerusform>Error 08: The control file exceeds the maximum size (%n bytes).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="104"/>
        <source>Error 04: Error descargando el archivo update</source>
        <translation>Error 04: Error downloading the update file</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="106"/>
        <source>Archivo de control descargado...</source>
        <translation>Control file downloaded...</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="116"/>
        <source>Revisando versiones...</source>
        <translation>Checking versions...</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="119"/>
        <source>Actualización encontrada...</source>
        <translation>Update found...</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="126"/>
        <source>Error 09: La actualización supera el tamaño máximo (%1 bytes).</source>
        <translation>Error 09: The update exceeds the maximum size (%1 bytes).</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="142"/>
        <source>Error 06: No se encontró la firma de la actualización.</source>
        <translation>Error 06: The update&apos;s signature was not found.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="143"/>
        <source>Error 07: La firma de la actualización no es válida.</source>
        <translation>Error 07: The update&apos;s signature is not valid.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="146"/>
        <source>Error 10: El manifiesto firmado no es válido o es de otro archivo.</source>
        <translation>Error 10: The signed manifest is not valid or belongs to another file.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="148"/>
        <source>Error 11: La versión firmada (%1) no es más nueva que la instalada.</source>
        <translation>Error 11: The signed version (%1) is not newer than the installed one.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="154"/>
        <source>Descargando actualización...</source>
        <translation>Downloading the update...</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="161"/>
        <source>Error 05: Error descargando la actualización.</source>
        <translation>Error 05: Error downloading the update.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="162"/>
        <source>Archivo descargado correctamente.</source>
        <translation>File downloaded successfully.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="165"/>
        <source>Error 12: La actualización descargada no coincide con la firmada.</source>
        <translation>Error 12: The downloaded update does not match the signed one.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="168"/>
        <source>Ejecutando la actualización.</source>
        <translation>Running the update.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="174"/>
        <source>Actualización concluida.</source>
        <translation>Update finished.</translation>
    </message>
    <message>
        <location filename="../updater/main.cpp" line="26"/>
        <source>Iniciando...</source>
        <translation>Starting...</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../core/csv.cpp" line="64"/>
        <source>Texto después de unas comillas de cierre</source>
        <translation>Text after a closing quote</translation>
    </message>
    <message>
        <location filename="../core/csv.cpp" line="73"/>
        <source>Comillas sin cerrar</source>
        <translation>Unclosed quotes</translation>
    </message>
</context>
<context>
    <name>Descarga</name>
    <message>
        <location filename="../updater/descarga.cpp" line="36"/>
        <source>Solo se admiten direcciones https: %1</source>
        <translation>Only https addresses are accepted: %1</translation>
    </message>
    <message>
        <location filename="../updater/descarga.cpp" line="134"/>
        <source>El archivo descargado supera el tamaño máximo de %1 bytes</source>
        <translation>The downloaded file exceeds the maximum size of %1 bytes</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <location filename="../app/logo.h" line="13"/>
        <source>Formulación en materia seca</source>
        <translation>Dry matter formulation</translation>
    </message>
</context>
<context>
    <name>Moneda</name>
    <message>
        <location filename="../core/currency.cpp" line="18"/>
        <source>El valor %1 no cabe en un número de punto fijo</source>
        <translation>The value %1 does not fit in a fixed-point number</translation>
    </message>
</context>
<context>
    <name>ReportesFormula</name>
    <message>
        <location filename="../ui/formula/reportes_formula.cpp" line="32"/>
        <source>No se pudo abrir el reporte: no hay una aplicación para archivos .xls o no pudo abrirlo.

El reporte quedó guardado en:
%1

¿Desea abrir la carpeta que lo contiene?</source>
        <translation>The report could not be opened: there is no application for .xls files or it could not open it.

The report was saved in:
%1

Do you want to open the folder that holds it?</translation>
    </message>
    <message>
        <location filename="../ui/formula/reportes_formula.cpp" line="40"/>
        <source>Tampoco se pudo abrir la carpeta del reporte:
%1</source>
        <translation>The report&apos;s folder could not be opened either:
%1</translation>
    </message>
</context>
<context>
    <name>TPreguntasCuadros</name>
    <message>
        <location filename="../ui/comun/preguntas.cpp" line="33"/>
        <source>&amp;Sí</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../ui/comun/preguntas.cpp" line="34"/>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../ui/comun/preguntas.cpp" line="44"/>
        <location filename="../ui/comun/preguntas.cpp" line="51"/>
        <location filename="../ui/comun/preguntas.cpp" line="62"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/comun/preguntas.cpp" line="63"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfBarridoDlg</name>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="22"/>
        <source>Precio de un insumo</source>
        <translation>Price of an ingredient</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="22"/>
        <source>Mínimo de un insumo (% MS)</source>
        <translation>Minimum of an ingredient (% DM)</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="23"/>
        <source>Máximo de un insumo (% MS)</source>
        <translation>Maximum of an ingredient (% DM)</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="23"/>
        <source>Mínimo de un nutriente</source>
        <translation>Minimum of a nutrient</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="24"/>
        <source>Máximo de un nutriente</source>
        <translation>Maximum of a nutrient</translation>
    </message>
</context>
<context>
    <name>TfRequerimientos</name>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="34"/>
        <source>Peso vivo (kg)</source>
        <translation>Body weight (kg)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="35"/>
        <source>Peso adulto (kg)</source>
        <translation>Mature body weight (kg)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="36"/>
        <source>Condición corporal (1-5)</source>
        <translation>Body condition score (1-5)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="37"/>
        <source>Partos (0 novilla, 1 primípara, 2 multípara)</source>
        <translation>Parity (0 heifer, 1 primiparous, 2 multiparous)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="38"/>
        <source>Edad (d)</source>
        <translation>Age (d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="39"/>
        <source>Días en leche</source>
        <translation>Days in milk</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="40"/>
        <source>Días de preñez (0 vacía)</source>
        <translation>Days pregnant (0 open)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="41"/>
        <source>Duración de la gestación (d)</source>
        <translation>Gestation length (d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="42"/>
        <source>Peso al nacer del ternero (kg)</source>
        <translation>Calf birth weight (kg)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="43"/>
        <source>Producción de leche (kg/d)</source>
        <translation>Milk yield (kg/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="44"/>
        <source>Grasa de la leche (%)</source>
        <translation>Milk fat (%)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="45"/>
        <source>Proteína verdadera de la leche (%)</source>
        <translation>Milk true protein (%)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="46"/>
        <source>Lactosa de la leche (%)</source>
        <translation>Milk lactose (%)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="47"/>
        <source>Ganancia de estructura (kg/d)</source>
        <translation>Frame gain (kg/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="48"/>
        <source>Ganancia de reservas (kg/d)</source>
        <translation>Body reserves gain (kg/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="49"/>
        <source>Distancia a la sala de ordeño (m)</source>
        <translation>Distance to the milking parlor (m)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="50"/>
        <source>Viajes a la sala de ordeño por día</source>
        <translation>Trips to the milking parlor per day</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="51"/>
        <source>Desnivel subido (m/d)</source>
        <translation>Elevation climbed (m/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="56"/>
        <source>FDN de la dieta (% de la MS)</source>
        <translation>Diet NDF (% of DM)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="57"/>
        <source>Coeficiente de absorción del Ca</source>
        <translation>Ca absorption coefficient</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="58"/>
        <source>Coeficiente de absorción del P</source>
        <translation>P absorption coefficient</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="59"/>
        <source>Coeficiente de absorción del Mg</source>
        <translation>Mg absorption coefficient</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="60"/>
        <source>Coeficiente de absorción del Na</source>
        <translation>Na absorption coefficient</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="61"/>
        <source>Coeficiente de absorción del Cl</source>
        <translation>Cl absorption coefficient</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="62"/>
        <source>Coeficiente de absorción del K</source>
        <translation>K absorption coefficient</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="66"/>
        <source>Vaca en lactación</source>
        <translation>Lactating cow</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="67"/>
        <source>Vaca seca</source>
        <translation>Dry cow</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="68"/>
        <source>Novilla</source>
        <translation>Heifer</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="70"/>
        <source>Otra</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <location filename="../app/version.cpp" line="28"/>
        <source>Diseñado por </source>
        <translation>Designed by </translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="28"/>
        <source>Proyecto Ovira DM</source>
        <translation>Ovira DM Project</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="29"/>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="30"/>
        <source>Formulación de raciones al mínimo costo en materia seca</source>
        <translation>Least-cost ration formulation on a dry matter basis</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="31"/>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="31"/>
        <source>© 2026 Proyecto Ovira DM</source>
        <translation>© 2026 Ovira DM Project</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="32"/>
        <source>Nombre original</source>
        <translation>Original name</translation>
    </message>
</context>
<context>
    <name>ovira::TAboutBox</name>
    <message>
        <location filename="../app/acerca.cpp" line="16"/>
        <source>Acerca de %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <location filename="../app/acerca.cpp" line="28"/>
        <source>Versión: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <location filename="../app/acerca.cpp" line="31"/>
        <source>Base de datos: %1</source>
        <translation>Database: %1</translation>
    </message>
    <message>
        <location filename="../app/acerca.cpp" line="38"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>ovira::TConsultaMezcla</name>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="41"/>
        <source>Usar</source>
        <translation>Use</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="42"/>
        <source>Insumo</source>
        <translation>Ingredient</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="43"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="45"/>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="46"/>
        <source>Costo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="47"/>
        <source>ValorMS</source>
        <translation>ValueDM</translation>
    </message>
</context>
<context>
    <name>ovira::TLimitesFormula</name>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="109"/>
        <location filename="../ui/formula/limites_modelo.cpp" line="112"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="109"/>
        <location filename="../ui/formula/limites_modelo.cpp" line="112"/>
        <source>Usar</source>
        <translation>Use</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="109"/>
        <source>Insumo</source>
        <translation>Ingredient</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="110"/>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="110"/>
        <location filename="../ui/formula/limites_modelo.cpp" line="113"/>
        <source>R. Mínima</source>
        <translation>Min. Constr.</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="110"/>
        <location filename="../ui/formula/limites_modelo.cpp" line="113"/>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="111"/>
        <location filename="../ui/formula/limites_modelo.cpp" line="114"/>
        <source>R. Máxima</source>
        <translation>Max. Constr.</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="111"/>
        <source>B. Fresca%</source>
        <translation>As-fed%</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="112"/>
        <source>Nutriente</source>
        <translation>Nutrient</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="113"/>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>ovira::TModeloDET</name>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="184"/>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="184"/>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="184"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>ovira::TSplash</name>
    <message>
        <location filename="../app/splash.cpp" line="99"/>
        <source>Iniciando aplicación...</source>
        <translation>Starting the application...</translation>
    </message>
    <message>
        <location filename="../app/splash.cpp" line="100"/>
        <source>Cargando archivo .INI...</source>
        <translation>Loading the .INI file...</translation>
    </message>
    <message>
        <location filename="../app/splash.cpp" line="101"/>
        <source>Archivo .INI no encontrado.</source>
        <translation>.INI file not found.</translation>
    </message>
    <message>
        <location filename="../app/splash.cpp" line="102"/>
        <source>Cargando base de datos...</source>
        <translation>Loading the database...</translation>
    </message>
    <message>
        <location filename="../app/splash.cpp" line="104"/>
        <source>Advertencia: No se encontró la base de datos...</source>
        <translation>Warning: The database was not found...</translation>
    </message>
</context>
<context>
    <name>ovira::TdmDM</name>
    <message>
        <location filename="../app/tdm_dm.cpp" line="30"/>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="30"/>
        <source>Salir|Terminar el uso de la aplicación</source>
        <translation>Exit|Quit the application</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="31"/>
        <source>Acerca de Ovira DM</source>
        <translation>About Ovira DM</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="32"/>
        <source>&amp;Abrir base de datos</source>
        <translation>&amp;Open database</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="32"/>
        <source>Abrir|Abre una base de datos existente</source>
        <translation>Open|Opens an existing database</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="33"/>
        <source>&amp;Guardar como...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="33"/>
        <source>Guardar como|Guardar la base de datos con un nuevo nombre</source>
        <translation>Save as|Save the database under a new name</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="34"/>
        <source>&amp;Cerrar ventana</source>
        <translation>&amp;Close window</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="34"/>
        <source>Cerrar la ventana actual</source>
        <translation>Close the current window</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="35"/>
        <source>&amp;Nutrientes</source>
        <translation>&amp;Nutrients</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="35"/>
        <source>Ver la tabla de nutrientes</source>
        <translation>Show the nutrient table</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="36"/>
        <source>&amp;Insumos</source>
        <translation>&amp;Ingredients</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="36"/>
        <source>Ver la tabla de insumos</source>
        <translation>Show the ingredient table</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="37"/>
        <source>&amp;Grupos</source>
        <translation>&amp;Groups</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="37"/>
        <source>Ver los grupos de fórmulas</source>
        <translation>Show the formula groups</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="40"/>
        <source>&amp;Buscar tópico</source>
        <translation>&amp;Search topic</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="40"/>
        <source>Topic Search</source>
        <translation>Topic Search</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="41"/>
        <source>Ayuda de contexto</source>
        <translation>Context help</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="42"/>
        <source>&amp;Buscar actualizaciones...</source>
        <translation>Check for &amp;updates...</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="43"/>
        <source>Crear &amp;nueva...</source>
        <translation>Create &amp;new...</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="43"/>
        <source>Nuevo|Crear una base de datos en blanco</source>
        <translation>New|Create a blank database</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="197"/>
        <source>¿Desea cerrar el archivo actual?</source>
        <translation>Do you want to close the current file?</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="206"/>
        <source>No se pudo abrir el archivo especificado.</source>
        <translation>The specified file could not be opened.</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="227"/>
        <source>No se pudo crear la base de datos especificada.</source>
        <translation>The specified database could not be created.</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="248"/>
        <source>No se puede crear un archivo que ya existe.</source>
        <translation>A file that already exists cannot be created.</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="264"/>
        <source>Esta acción requiere cerrar la aplicación. ¿Desea cerrar la aplicación?</source>
        <translation>This action requires closing the application. Do you want to close the application?</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="269"/>
        <source>No se encontró la aplicación de actualización.</source>
        <translation>The update program was not found.</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="314"/>
        <source>Abrir base de datos de Ovira DM</source>
        <translation>Open Ovira DM database</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="314"/>
        <source>Base de datos Ovira DM (*.ovd *.OVD)</source>
        <translation>Ovira DM database (*.ovd *.OVD)</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="320"/>
        <source>Guardar base de datos como...</source>
        <translation>Save database as...</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="320"/>
        <source>Base de datos Ovira DM (*.OVD *.ovd)</source>
        <translation>Ovira DM database (*.OVD *.ovd)</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="326"/>
        <source>Base de datos Ovira DM 4.0 (*.OVD *.ovd)</source>
        <translation>Ovira DM 4.0 database (*.OVD *.ovd)</translation>
    </message>
</context>
<context>
    <name>ovira::TfAddRec</name>
    <message>
        <location filename="../ui/formula/add_rec.cpp" line="18"/>
        <source>Insertar restricción</source>
        <translation>Insert constraint</translation>
    </message>
    <message>
        <location filename="../ui/formula/add_rec.cpp" line="27"/>
        <source>Insumo</source>
        <translation>Ingredient</translation>
    </message>
</context>
<context>
    <name>ovira::TfBarrido</name>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="80"/>
        <source>Barrido: %1 — %2</source>
        <translation>Sweep: %1 — %2</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="86"/>
        <source>Barrido cancelado: %1 de %2 pasos.</source>
        <translation>Sweep cancelled: %1 of %2 steps.</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="88"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="90"/>
        <source>Ver reporte</source>
        <translation>View report</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="92"/>
        <source>C&amp;errar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="134"/>
        <source>Costo de la ración</source>
        <translation>Ration cost</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="134"/>
        <source>Costo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="135"/>
        <source>Inclusión de los insumos</source>
        <translation>Ingredient inclusion</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="135"/>
        <source>% de la MS</source>
        <translation>% of DM</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="141"/>
        <location filename="../ui/formula/fbarrido.cpp" line="192"/>
        <source>Costo base fresca</source>
        <translation>As-fed cost</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="143"/>
        <location filename="../ui/formula/fbarrido.cpp" line="192"/>
        <source>Costo por kg de MS</source>
        <translation>Cost per kg of DM</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="174"/>
        <source>Quiebre</source>
        <translation>Breakpoint</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="192"/>
        <source>Solución</source>
        <translation>Solution</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="193"/>
        <source> % MS</source>
        <translation> % DM</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="209"/>
        <location filename="../ui/formula/fbarrido.cpp" line="250"/>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="214"/>
        <location filename="../ui/formula/fbarrido.cpp" line="254"/>
        <source>Óptima</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="214"/>
        <location filename="../ui/formula/fbarrido.cpp" line="254"/>
        <source>Imposible</source>
        <translation>Infeasible</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="226"/>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="226"/>
        <source>Entran</source>
        <translation>Entering</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="226"/>
        <source>Salen</source>
        <translation>Leaving</translation>
    </message>
</context>
<context>
    <name>ovira::TfBarridoDlg</name>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="30"/>
        <location filename="../ui/formula/barrido_dlg.cpp" line="130"/>
        <source>Barrido</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="46"/>
        <source>&amp;Parámetro:</source>
        <translation>&amp;Parameter:</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="47"/>
        <source>&amp;Línea:</source>
        <translation>&amp;Line:</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="48"/>
        <source>&amp;Desde:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="49"/>
        <source>&amp;Hasta:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="50"/>
        <source>P&amp;asos:</source>
        <translation>&amp;Steps:</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="53"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="54"/>
        <location filename="../ui/formula/barrido_dlg.cpp" line="127"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="115"/>
        <source>La fórmula no tiene líneas de esa clase.</source>
        <translation>The formula has no lines of that kind.</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="117"/>
        <source>Escriba los valores inicial y final del barrido.</source>
        <translation>Enter the initial and final values of the sweep.</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="127"/>
        <source>Formulando el barrido...</source>
        <translation>Formulating the sweep...</translation>
    </message>
</context>
<context>
    <name>ovira::TfBatch</name>
    <message>
        <location filename="../ui/formula/batch.cpp" line="23"/>
        <source>Preparar lote...</source>
        <translation>Prepare batch...</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="25"/>
        <source>&amp;Cantidad a preparar</source>
        <translation>&amp;Amount to prepare</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="32"/>
        <source>Generar reporte para:</source>
        <translation>Make a report for:</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="37"/>
        <source>Forraje y Concentrado</source>
        <translation>Forage and Concentrate</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="37"/>
        <source>Sólo Forraje</source>
        <translation>Forage only</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="37"/>
        <source>Sólo Concentrado</source>
        <translation>Concentrate only</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="45"/>
        <source>Peso en base</source>
        <translation>Weight basis</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="49"/>
        <source>Fresca</source>
        <translation>As-fed</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="50"/>
        <source>Seca</source>
        <translation>Dry matter</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="59"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="61"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="81"/>
        <source>El dato ingresado no es un valor numérico.</source>
        <translation>The value entered is not a number.</translation>
    </message>
</context>
<context>
    <name>ovira::TfEdtR</name>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="31"/>
        <source>Editar restricción</source>
        <translation>Edit constraint</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="34"/>
        <source>Restricción: </source>
        <translation>Constraint: </translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="49"/>
        <source>&amp;Mínima:</source>
        <translation>&amp;Minimum:</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="51"/>
        <source>&amp;Máxima:</source>
        <translation>Ma&amp;ximum:</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="98"/>
        <source>Mínima en 0</source>
        <translation>Minimum at 0</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="99"/>
        <source>Mínima igual a la máxima</source>
        <translation>Minimum equal to the maximum</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="100"/>
        <source>Máxima igual a la mínima</source>
        <translation>Maximum equal to the minimum</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="101"/>
        <source>Mínima igual al último resultado: %1</source>
        <translation>Minimum equal to the last result: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="102"/>
        <source>Máxima igual al último resultado: %1</source>
        <translation>Maximum equal to the last result: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="104"/>
        <source>Sin máxima (la deja vacía)</source>
        <translation>No maximum (leaves it empty)</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="106"/>
        <source>Máxima igual a la cantidad: %1</source>
        <translation>Maximum equal to the amount: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="108"/>
        <source>Máxima en %1</source>
        <translation>Maximum at %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="163"/>
        <source>La cantidad de materia seca debe ser mayor que cero para editar las restricciones en peso.</source>
        <translation>The dry matter amount must be greater than zero to edit the constraints by weight.</translation>
    </message>
</context>
<context>
    <name>ovira::TfForDM</name>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="88"/>
        <source>&amp;Formular</source>
        <translation>&amp;Formulate</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="92"/>
        <source>&amp;Ver Solución</source>
        <translation>&amp;View Solution</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="93"/>
        <source>S&amp;olución fraccionada</source>
        <translation>S&amp;plit solution</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="94"/>
        <source>&amp;Sensibilidades</source>
        <translation>&amp;Sensitivities</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="96"/>
        <source>&amp;Aporte nutricional</source>
        <translation>&amp;Nutrient contribution</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="96"/>
        <source>Muestra el aporte de cada insumo por restricción de nutriente</source>
        <translation>Shows what each ingredient contributes to each nutrient constraint</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="97"/>
        <source>Hacer &amp;Lote</source>
        <translation>Make &amp;Batch</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="99"/>
        <source>G&amp;uardar como insumo</source>
        <translation>Sa&amp;ve as ingredient</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="99"/>
        <source>Guardar resultado de la fórmula como insumo</source>
        <translation>Save the formula&apos;s result as an ingredient</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="100"/>
        <source>&amp;Crear mezcla...</source>
        <translation>&amp;Create mix...</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="101"/>
        <source>Requerimientos del &amp;animal...</source>
        <translation>&amp;Animal requirements...</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="102"/>
        <source>Lleva los requerimientos del animal a los mínimos de nutrientes</source>
        <translation>Puts the animal&apos;s requirements into the nutrient minimums</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="103"/>
        <location filename="../ui/formula/for_dm.cpp" line="397"/>
        <source>Guardar al &amp;Salir</source>
        <translation>Save on E&amp;xit</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="107"/>
        <source>C&amp;errar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="122"/>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="124"/>
        <source>Fórmula:</source>
        <translation>Formula:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="131"/>
        <source>Aceptar cambios</source>
        <translation>Accept changes</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="135"/>
        <source>Cancelar cambios</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="141"/>
        <source>Modificado:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="143"/>
        <source>Costo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="145"/>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="147"/>
        <source>Diferencia</source>
        <translation>Difference</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="162"/>
        <source>Propiedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="163"/>
        <source>Restricciones</source>
        <translation>Constraints</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="187"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="189"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="195"/>
        <source>Restricciones de insumo en</source>
        <translation>Ingredient constraints in</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="198"/>
        <source>Porcentaje (%)</source>
        <translation>Percentage (%)</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="200"/>
        <source>Peso (Materia Seca)</source>
        <translation>Weight (Dry Matter)</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="208"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="210"/>
        <source>Cantidad (Materia Seca)</source>
        <translation>Amount (Dry Matter)</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="215"/>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="218"/>
        <source>Kilogramos</source>
        <translation>Kilograms</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="218"/>
        <source>Gramos</source>
        <translation>Grams</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="251"/>
        <source>Restricciones de Insumos</source>
        <translation>Ingredient Constraints</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="251"/>
        <source>Restricciones de Nutrientes</source>
        <translation>Nutrient Constraints</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="257"/>
        <location filename="../ui/formula/for_dm.cpp" line="262"/>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="258"/>
        <source>&amp;Precio</source>
        <translation>&amp;Price</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="259"/>
        <location filename="../ui/formula/for_dm.cpp" line="263"/>
        <source>&amp;Agregar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="260"/>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="264"/>
        <source>&amp;Eliminar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="265"/>
        <source>&amp;Factorizar</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="266"/>
        <source>&amp;Inspeccionar</source>
        <translation>&amp;Inspect</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="289"/>
        <source>Seleccionar &amp;todos</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="292"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="295"/>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="299"/>
        <location filename="../ui/formula/for_dm.cpp" line="328"/>
        <source>Barrido...</source>
        <translation>Sweep...</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="324"/>
        <source>&amp;Fórmula</source>
        <translation>&amp;Formula</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="328"/>
        <source>Formula una y otra vez mientras varía un precio o un límite</source>
        <translation>Formulates again and again while a price or a limit varies</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="330"/>
        <source>Copiar lista de insumos</source>
        <translation>Copy ingredient list</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="331"/>
        <source>Copiar lista de nutrientes</source>
        <translation>Copy nutrient list</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="397"/>
        <source>No Guardar</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="416"/>
        <location filename="../ui/formula/for_dm.cpp" line="470"/>
        <source>Fórmula %1</source>
        <translation>Formula %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="421"/>
        <source>Costo (%1):</source>
        <translation>Cost (%1):</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="422"/>
        <source>Anterior (%1):</source>
        <translation>Previous (%1):</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="423"/>
        <source>Diferencia (%1):</source>
        <translation>Difference (%1):</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="99"/>
        <source>Cambiar precio del insumo %1</source>
        <translation>Change price of ingredient %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="100"/>
        <source>Ingrese el nuevo valor:</source>
        <translation>Enter the new value:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="116"/>
        <source>Factorizar</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="116"/>
        <source>Ingrese el nuevo valor de la restricción:</source>
        <translation>Enter the constraint&apos;s new value:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="170"/>
        <source>Sin nutriente de la fórmula, no se aplicaron: %1</source>
        <translation>Not applied, no such nutrient in the formula: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_resultados.cpp" line="33"/>
        <source>Este reporte no está disponible en esta versión.</source>
        <translation>This report is not available in this version.</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_resultados.cpp" line="119"/>
        <source>Guardar como insumo</source>
        <translation>Save as ingredient</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_resultados.cpp" line="119"/>
        <source>Ingrese el nombre del nuevo insumo:</source>
        <translation>Enter the new ingredient&apos;s name:</translation>
    </message>
</context>
<context>
    <name>ovira::TfMM</name>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="62"/>
        <source>Mezcla: </source>
        <translation>Mix: </translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="88"/>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="89"/>
        <source>&amp;Agregar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="90"/>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="91"/>
        <source>Cambiar &amp;precio</source>
        <translation>Change &amp;price</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="92"/>
        <source>&amp;Llevar a </source>
        <translation>&amp;Bring to </translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="93"/>
        <location filename="../ui/mix/fmm.cpp" line="555"/>
        <source>Guardar como insumo</source>
        <translation>Save as ingredient</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="93"/>
        <source>Permite guardar la mezcla como un insumo</source>
        <translation>Saves the mix as an ingredient</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="95"/>
        <source>&amp;Ver reporte</source>
        <translation>&amp;View report</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="96"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="96"/>
        <source>Copiar|Copia los datos al Clipboard</source>
        <translation>Copy|Copies the data to the clipboard</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="98"/>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="98"/>
        <source>Pegar|Copia los datos del Clipboard</source>
        <translation>Paste|Copies the data from the clipboard</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="100"/>
        <source>Selecciona &amp;todos</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="100"/>
        <source>Selecciona todos|Selecciona todos los datos</source>
        <translation>Select all|Selects all the data</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="102"/>
        <location filename="../ui/mix/fmm.cpp" line="103"/>
        <source>&amp;Deseleccionar</source>
        <translation>&amp;Deselect</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="104"/>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="104"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="110"/>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="111"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="218"/>
        <source>&amp;Mezcla</source>
        <translation>&amp;Mix</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="230"/>
        <source>Mezcla</source>
        <translation>Mix</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="248"/>
        <source>Última modificación</source>
        <translation>Last modified</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="271"/>
        <source>Suma:</source>
        <translation>Sum:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="272"/>
        <source>Costo:</source>
        <translation>Cost:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="273"/>
        <source>Suma en base seca:</source>
        <translation>Sum on a dry matter basis:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="409"/>
        <location filename="../ui/mix/fmm.cpp" line="643"/>
        <source>Mezcla: %1</source>
        <translation>Mix: %1</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="459"/>
        <location filename="../ui/mix/fmm.cpp" line="487"/>
        <source>Cambiar el valor del insumo %1</source>
        <translation>Change the value of ingredient %1</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="459"/>
        <location filename="../ui/mix/fmm.cpp" line="488"/>
        <location filename="../ui/mix/fmm.cpp" line="519"/>
        <source>Ingrese el nuevo valor:</source>
        <translation>Enter the new value:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="519"/>
        <source>Cambiar precio del insumo %1</source>
        <translation>Change price of ingredient %1</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="536"/>
        <source>Nuevo total</source>
        <translation>New total</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="536"/>
        <source>Ingrese nuevo total:</source>
        <translation>Enter the new total:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="540"/>
        <source>El total de la mezcla es 0: no se puede llevar a otro total.</source>
        <translation>The mix total is 0: it cannot be brought to another total.</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="555"/>
        <source>Ingrese el nombre del nuevo insumo:</source>
        <translation>Enter the new ingredient&apos;s name:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="566"/>
        <source>La mezcla no tiene cantidades: no se puede calcular el precio del insumo.</source>
        <translation>The mix has no amounts: the ingredient&apos;s price cannot be calculated.</translation>
    </message>
</context>
<context>
    <name>ovira::TfMainDM</name>
    <message>
        <location filename="../app/main_dm.cpp" line="48"/>
        <source>&amp;Sistema</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="54"/>
        <source>Edición</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="58"/>
        <source>&amp;Ventana</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="61"/>
        <source>&amp;Ayuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="80"/>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="102"/>
        <source>No se pudo guardar el idioma elegido.</source>
        <translation>The chosen language could not be saved.</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="104"/>
        <source>El idioma se aplicará la próxima vez que inicie el programa.</source>
        <translation>The language will apply the next time you start the program.</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="113"/>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="116"/>
        <source>&amp;Mosaico</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="174"/>
        <source>No puede abrir otra instancia del software.</source>
        <translation>Another instance of the program cannot be opened.</translation>
    </message>
</context>
<context>
    <name>ovira::TfRequerimientos</name>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="88"/>
        <source>Requerimientos del animal</source>
        <translation>Animal requirements</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="120"/>
        <source>Animal</source>
        <translation>Animal</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="125"/>
        <source>&amp;Estado fisiológico</source>
        <translation>Physiological &amp;state</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="129"/>
        <source>&amp;Raza</source>
        <translation>&amp;Breed</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="134"/>
        <source>Dieta</source>
        <translation>Diet</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="139"/>
        <source>Consumo predicho</source>
        <translation>Predicted intake</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="148"/>
        <source>&amp;Usar el predicho</source>
        <translation>&amp;Use the predicted one</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="155"/>
        <source>&amp;Consumo (kg MS/d)</source>
        <translation>&amp;Intake (kg DM/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Requerimiento</source>
        <translation>Requirement</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Por día</source>
        <translation>Per day</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Nutriente</source>
        <translation>Nutrient</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="183"/>
        <source>Formular el &amp;peso del consumo (kg de materia seca)</source>
        <translation>Formulate the intake &amp;weight (kg of dry matter)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="189"/>
        <source>&amp;Aplicar a la fórmula</source>
        <translation>&amp;Apply to the formula</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="222"/>
        <source>(ninguno)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="330"/>
        <source>%1 kg MS/d</source>
        <translation>%1 kg DM/d</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="339"/>
        <source>Valores supuestos: %1</source>
        <translation>Assumed values: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="359"/>
        <source>unidad no corresponde</source>
        <translation>unit does not match</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="365"/>
        <source>Sin nutriente de la fórmula (no se aplican): %1</source>
        <translation>No such nutrient in the formula (not applied): %1</translation>
    </message>
</context>
<context>
    <name>ovira::TfrmAddR</name>
    <message>
        <location filename="../ui/formula/add_r.cpp" line="23"/>
        <location filename="../ui/formula/add_r.cpp" line="92"/>
        <source>Agregar restricciones de insumo</source>
        <translation>Add ingredient constraints</translation>
    </message>
    <message>
        <location filename="../ui/formula/add_r.cpp" line="30"/>
        <source>&amp;Búsqueda rápida</source>
        <translation>&amp;Quick search</translation>
    </message>
    <message>
        <location filename="../ui/formula/add_r.cpp" line="31"/>
        <source>&amp;Grupo</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <location filename="../ui/formula/add_r.cpp" line="97"/>
        <source>Agregar restricciones de nutriente</source>
        <translation>Add nutrient constraints</translation>
    </message>
</context>
</TS>
