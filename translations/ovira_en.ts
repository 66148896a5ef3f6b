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
    <name>Barrido</name>
    <message>
        <location filename="../barrido/barrido.cpp" line="59"/>
        <source>El número de pasos va de 2 a %1.</source>
        <translation>The number of steps goes from 2 to %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../barrido/barrido.cpp" line="66"/>
        <source>El rango es demasiado corto para %n pasos: cada paso debe ser de al menos 0.0001.</source>
        <translation>
            <numerusform>The range is too short for %n step: each step must be at least 0.0001.</numerusform>
            <numerusform>The range is too short for %n steps: each step must be at least 0.0001.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../barrido/barrido.cpp" line="142"/>
        <source>La fórmula no tiene esa línea.</source>
        <translation>The formula has no such line.</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="45"/>
        <source>Precio de %1</source>
        <translation>Price of %1</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="46"/>
        <source>Mínimo de %1</source>
        <translation>Minimum of %1</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="47"/>
        <source>Máximo de %1</source>
        <translation>Maximum of %1</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="48"/>
        <source>Mínimo de %1 (% MS)</source>
        <translation>Minimum of %1 (% DM)</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="49"/>
        <source>Máximo de %1 (% MS)</source>
        <translation>Maximum of %1 (% DM)</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="116"/>
        <source>La fórmula no usa el insumo «%1».</source>
        <translation>The formula does not use the ingredient “%1”.</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="117"/>
        <source>La fórmula no usa el nutriente «%1».</source>
        <translation>The formula does not use the nutrient “%1”.</translation>
    </message>
    <message numerus="yes">
        <location filename="../barrido/parametro.cpp" line="122"/>
        <source>Hay %n insumos llamados «%1» en la fórmula: use su número.</source>
        <translation>
            <numerusform>There is %n ingredient named “%1” in the formula: use its number.</numerusform>
            <numerusform>There are %n ingredients named “%1” in the formula: use its number.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../barrido/parametro.cpp" line="123"/>
        <source>Hay %n nutrientes llamados «%1» en la fórmula: use su número.</source>
        <translation>
            <numerusform>There is %n nutrient named “%1” in the formula: use its number.</numerusform>
            <numerusform>There are %n nutrients named “%1” in the formula: use its number.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="132"/>
        <source>El valor inicial debe ser menor que el final.</source>
        <translation>The initial value must be less than the final one.</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="135"/>
        <source>Los límites de un insumo van de 0 a 100.</source>
        <translation>An ingredient&apos;s limits go from 0 to 100.</translation>
    </message>
</context>
<context>
    <name>BaseDatos</name>
    <message>
        <location filename="../store/biblioteca.cpp" line="29"/>
        <source>No existe el insumo %1.</source>
        <translation>There is no ingredient %1.</translation>
    </message>
    <message>
        <location filename="../store/biblioteca.cpp" line="70"/>
        <source>No existe el nutriente %1.</source>
        <translation>There is no nutrient %1.</translation>
    </message>
    <message>
        <location filename="../store/biblioteca.cpp" line="149"/>
        <source>El insumo «%1» no tiene materia seca: no se puede convertir un valor en base fresca a base seca.</source>
        <translation>The ingredient “%1” has no dry matter: an as-fed value cannot be converted to a dry matter basis.</translation>
    </message>
    <message>
        <location filename="../store/copias_trabajo.cpp" line="29"/>
        <location filename="../store/formulas.cpp" line="27"/>
        <source>No existe la fórmula %1.</source>
        <translation>There is no formula %1.</translation>
    </message>
    <message>
        <location filename="../store/copias_trabajo.cpp" line="47"/>
        <location filename="../store/copias_trabajo.cpp" line="91"/>
        <source>No existe la copia de trabajo %1.</source>
        <translation>There is no working copy %1.</translation>
    </message>
    <message>
        <location filename="../store/crear_nuevo.cpp" line="51"/>
        <source>Creado el %1</source>
        <translation>Created on %1</translation>
    </message>
    <message>
        <location filename="../store/crear_nuevo.cpp" line="89"/>
        <source>Base de datos creada!!</source>
        <translation>Database created!!</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="26"/>
        <source>%1 (versión no válida: «%2»)</source>
        <translation>%1 (invalid version: “%2”)</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="79"/>
        <source>No se encontró el archivo «%1».</source>
        <translation>The file “%1” was not found.</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="93"/>
        <source>Advertencia</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="94"/>
        <source>La base de datos es de una versión más nueva del programa; se abre sólo para lectura.</source>
        <translation>The database is from a newer version of the program; it is opened read-only.</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="123"/>
        <source>La base de datos es de una versión anterior: ábrala primero con el programa para actualizarla.</source>
        <translation>The database is from an earlier version: open it with the program first to upgrade it.</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="161"/>
        <source>La base de datos que intenta cargar es incompatible con el software</source>
        <translation>The database you are trying to load is not compatible with the program</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="163"/>
        <source>Error al cargar Base de datos</source>
        <translation>Error loading the database</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="42"/>
        <source>El campo %1 está fuera de sus límites.</source>
        <translation>The field %1 is out of its limits.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="49"/>
        <source>El campo %1 admite a lo sumo %2 caracteres.</source>
        <translation>The field %1 holds at most %2 characters.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="52"/>
        <source>El campo %1 no admite valores menores que %2.</source>
        <translation>The field %1 does not accept values below %2.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="55"/>
        <source>El campo %1 sólo admite 0 o 1.</source>
        <translation>The field %1 only accepts 0 or 1.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="56"/>
        <source>Un valor está fuera de los límites de su campo.</source>
        <translation>A value is out of its field&apos;s limits.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="74"/>
        <source>Error de la base de datos.</source>
        <translation>Database error.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="80"/>
        <source>El disco está lleno: no se pudo escribir en la base de datos.</source>
        <translation>The disk is full: the database could not be written.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="82"/>
        <source>No se puede escribir en la base de datos: el archivo o su carpeta es de sólo lectura.</source>
        <translation>The database cannot be written: the file or its folder is read-only.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="85"/>
        <source>No se pudo abrir el archivo de la base de datos (o su carpeta no admite escritura).</source>
        <translation>The database file could not be opened (or its folder cannot be written).</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="91"/>
        <source>Error de lectura o escritura en el disco.</source>
        <translation>Disk read or write error.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="92"/>
        <source>No hay memoria suficiente.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="93"/>
        <source>Un valor es demasiado grande para la base de datos.</source>
        <translation>A value is too large for the database.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="95"/>
        <source>No hay permiso para usar la base de datos.</source>
        <translation>There is no permission to use the database.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="99"/>
        <source>Falta un valor obligatorio.</source>
        <translation>A required value is missing.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="101"/>
        <source>El registro ya existe.</source>
        <translation>The record already exists.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="102"/>
        <source>La base de datos rechazó el cambio.</source>
        <translation>The database refused the change.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="109"/>
        <location filename="../store/error_bd.cpp" line="110"/>
        <source>Error de la base de datos (código %1).</source>
        <translation>Database error (code %1).</translation>
    </message>
    <message>
        <location filename="../store/error_bd.h" line="20"/>
        <source>La base de datos está en uso por otro programa. Intente de nuevo.</source>
        <translation>The database is in use by another program. Try again.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.h" line="22"/>
        <source>El archivo no es una base de datos de Ovira DM o está dañado.</source>
        <translation>The file is not an Ovira DM database or it is damaged.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.h" line="25"/>
        <source>El resultado no cabe en un número de punto fijo</source>
        <translation>The result does not fit in a fixed-point number</translation>
    </message>
    <message>
        <location filename="../store/esquema.cpp" line="149"/>
        <location filename="../store/grupos.cpp" line="120"/>
        <source>Tabla desconocida: %1</source>
        <translation>Unknown table: %1</translation>
    </message>
    <message>
        <location filename="../store/esquema.cpp" line="151"/>
        <source>No existe la tabla %1</source>
        <translation>There is no table %1</translation>
    </message>
    <message>
        <location filename="../store/filas.cpp" line="22"/>
        <source>La tabla «%1» no se edita por filas.</source>
        <translation>The table “%1” is not edited by rows.</translation>
    </message>
    <message>
        <location filename="../store/filas.cpp" line="26"/>
        <source>La tabla «%1» no tiene el campo «%2».</source>
        <translation>The table “%1” has no field “%2”.</translation>
    </message>
    <message>
        <location filename="../store/funciones_sql.cpp" line="76"/>
        <source>La conexión no es SQLite</source>
        <translation>The connection is not SQLite</translation>
    </message>
    <message>
        <location filename="../store/funciones_sql.cpp" line="100"/>
        <source>No se pudo registrar el orden alfabético español</source>
        <translation>The Spanish alphabetical order could not be registered</translation>
    </message>
    <message>
        <location filename="../store/funciones_sql.cpp" line="135"/>
        <source>No se pudo registrar la función %1</source>
        <translation>The function %1 could not be registered</translation>
    </message>
    <message>
        <location filename="../store/grupos.cpp" line="76"/>
        <source>No existe el grupo %1.</source>
        <translation>There is no group %1.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="18"/>
        <source>Línea %1, columna %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="19"/>
        <source>Línea %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="37"/>
        <source>%1 «%2» tiene más de %3 caracteres.</source>
        <translation>%1 “%2” has more than %3 characters.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="111"/>
        <source>El archivo está vacío.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="116"/>
        <source>El encabezado debe empezar con «Nombre» y «Tipo».</source>
        <translation>The header must begin with “Nombre” and “Tipo”.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="127"/>
        <source>la columna no tiene nombre.</source>
        <translation>the column has no name.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="128"/>
        <location filename="../store/importar_biblioteca.cpp" line="152"/>
        <source>El nombre</source>
        <translation>The name</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="129"/>
        <source>La unidad</source>
        <translation>The unit</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="132"/>
        <source>«%1» está repetido.</source>
        <translation>“%1” is repeated.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="144"/>
        <source>la fila está separada con «%1» y el encabezado con «%2».</source>
        <translation>the row is separated by “%1” and the header by “%2”.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="145"/>
        <source>tabulador</source>
        <translation>tab</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="151"/>
        <source>falta el nombre del insumo.</source>
        <translation>the ingredient&apos;s name is missing.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="157"/>
        <source>hay más columnas que en el encabezado.</source>
        <translation>there are more columns than in the header.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="166"/>
        <source>tipo desconocido «%1» (se espera «Forraje» o «Concentrado»).</source>
        <translation>unknown type “%1” (“Forraje” or “Concentrado” expected).</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="189"/>
        <location filename="../store/importar_biblioteca.cpp" line="197"/>
        <source>«%1» está fuera de rango (máximo 1e9 en valor absoluto).</source>
        <translation>“%1” is out of range (at most 1e9 in absolute value).</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="192"/>
        <source>«%1» no es un número.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="202"/>
        <source>la materia seca «%1» debe estar entre 0 y 100.</source>
        <translation>the dry matter “%1” must be between 0 and 100.</translation>
    </message>
    <message>
        <location filename="../store/mezclas.cpp" line="42"/>
        <source>No existe la mezcla %1.</source>
        <translation>There is no mix %1.</translation>
    </message>
    <message>
        <location filename="../store/valores_formula.cpp" line="27"/>
        <source>El insumo «%1» tiene una materia seca fuera de 0 a 100 («%2»); corríjala antes de formular.</source>
        <translation>The ingredient “%1” has a dry matter outside 0 to 100 (“%2”); correct it before formulating.</translation>
    </message>
    <message>
        <location filename="../store/valores_formula.cpp" line="30"/>
        <source>El insumo «%1» tiene un valor fuera de rango en «%2» («%3»); corríjalo antes de formular.</source>
        <translation>The ingredient “%1” has an out-of-range value in “%2” (“%3”); correct it before formulating.</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="45"/>
        <source>el nombre del insumo %1</source>
        <translation>the name of ingredient %1</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="46"/>
        <source>el nombre del nutriente %1</source>
        <translation>the name of nutrient %1</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="47"/>
        <source>la unidad del nutriente %1</source>
        <translation>the unit of nutrient %1</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="56"/>
        <source>No se pudo convertir la base de datos: %1 («%2») tiene más de %3 caracteres, el máximo.</source>
        <translation>The database could not be converted: %1 (“%2”) has more than %3 characters, the maximum.</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="107"/>
        <source>No se pudo convertir la base de datos: %1</source>
        <translation>The database could not be converted: %1</translation>
    </message>
</context>
<context>
    <name>Biblioteca</name>
    <message>
        <location filename="../ui/library/biblioteca_comun.cpp" line="67"/>
        <source>Editar contenido</source>
        <translation>Edit content</translation>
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
    <name>Mezcla</name>
    <message>
        <location filename="../engine/bd/consultas_formula.cpp" line="29"/>
        <location filename="../engine/bd/consultas_formula.cpp" line="35"/>
        <source>Orden no válido: %1</source>
        <translation>Invalid order: %1</translation>
    </message>
    <message>
        <location filename="../engine/bd/consultas_formula.cpp" line="73"/>
        <source>No existe la copia de trabajo %1.</source>
        <translation>There is no working copy %1.</translation>
    </message>
    <message>
        <location filename="../engine/mix_lectura.cpp" line="197"/>
        <source>No existe información de Materia Seca</source>
        <translation>There is no Dry Matter data</translation>
    </message>
    <message>
        <location filename="../engine/mix_object.cpp" line="44"/>
        <source>Solución Alterna:</source>
        <translation>Alternate Solution:</translation>
    </message>
    <message>
        <location filename="../engine/mix_object.cpp" line="46"/>
        <source>Bajo en %1 %2</source>
        <translation>Low in %1 %2</translation>
    </message>
    <message>
        <location filename="../engine/mix_object.cpp" line="47"/>
        <source>Alto en %1 %2</source>
        <translation>High in %1 %2</translation>
    </message>
    <message>
        <location filename="../engine/modelo_mezcla.cpp" line="22"/>
        <source>Error: El insumo &quot;%1&quot; no tiene información de Materia Seca; no se puede formular en base seca.</source>
        <translation>Error: The ingredient &quot;%1&quot; has no Dry Matter data; it cannot be formulated on a dry matter basis.</translation>
    </message>
    <message>
        <location filename="../engine/simplex_construccion.cpp" line="38"/>
        <source>Error: Se intentó mezclar una fórmula sin insumos</source>
        <translation>Error: An attempt was made to mix a formula without ingredients</translation>
    </message>
    <message>
        <location filename="../engine/simplex_construccion.cpp" line="41"/>
        <source>Error: La suma de máximos es menor al 100% en la lista de insumos.</source>
        <translation>Error: The sum of maximums in the ingredient list is less than 100%.</translation>
    </message>
    <message numerus="yes">
        <location filename="../engine/simplex_fases.cpp" line="242"/>
        <source>Error: El cálculo de la fórmula no terminó después de %n iteraciones del método simplex.</source>
        <translation>
            <numerusform>Error: The formula&apos;s calculation did not finish after %n iteration of the simplex method.</numerusform>
            <numerusform>Error: The formula&apos;s calculation did not finish after %n iterations of the simplex method.</numerusform>
        </translation>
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
    <name>Portapapeles</name>
    <message>
        <location filename="../ui/library/portapapeles.h" line="41"/>
        <source>El dato ingresado no es un valor numérico.</source>
        <translation>The value entered is not a number.</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="46"/>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="47"/>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="48"/>
        <source>Insumo</source>
        <translation>Ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="49"/>
        <source>Nutriente</source>
        <translation>Nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="50"/>
        <source>R. Máxima</source>
        <translation>Max. Constr.</translation>
    </message>
</context>
<context>
    <name>ovira</name>
    <message>
        <source>Agregar restricción de nutriente</source>
        <translation type="vanished">Add nutrient constraint</translation>
    </message>
    <message>
        <source>Agregar nutriente</source>
        <translation type="vanished">Add nutrient</translation>
    </message>
    <message>
        <source>Agregar insumo</source>
        <translation type="vanished">Add ingredient</translation>
    </message>
</context>
<context>
    <name>ovira::TBuscar</name>
    <message>
        <location filename="../ui/library/biblioteca_comun.cpp" line="88"/>
        <location filename="../ui/library/buscar.cpp" line="47"/>
        <source>&amp;Buscar siguiente</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="41"/>
        <source>Buscar</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="44"/>
        <source>&amp;Mayúsculas y minúsculas</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="45"/>
        <source>Sólo palabras &amp;completas</source>
        <translation>&amp;Whole words only</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="49"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="54"/>
        <source>&amp;Buscar:</source>
        <translation>&amp;Find:</translation>
    </message>
</context>
<context>
    <name>ovira::TModeloGrupos</name>
    <message>
        <location filename="../ui/library/modelo_grupos.cpp" line="39"/>
        <source>Nuevo grupo</source>
        <translation>New group</translation>
    </message>
    <message>
        <location filename="../ui/library/modelo_grupos.cpp" line="82"/>
        <source>Nombre del grupo</source>
        <translation>Group name</translation>
    </message>
    <message>
        <location filename="../ui/library/modelo_grupos.cpp" line="82"/>
        <source>Ítem Precio</source>
        <translation>Price item</translation>
    </message>
</context>
<context>
    <name>ovira::TfGrupo</name>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="90"/>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="111"/>
        <source>Nombre de la fórmula</source>
        <translation>Formula name</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="112"/>
        <location filename="../ui/library/fgrupo.cpp" line="117"/>
        <source>Ult. modificación</source>
        <translation>Last modified</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="113"/>
        <source>Costo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="116"/>
        <source>Nombre de la mezcla</source>
        <translation>Mix name</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="120"/>
        <source>Usar</source>
        <translation>Use</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="123"/>
        <source>Nutriente</source>
        <translation>Nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="124"/>
        <source>Insumo</source>
        <translation>Ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="225"/>
        <source>&amp;Fórmulas</source>
        <translation>&amp;Formulas</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="226"/>
        <source>&amp;Mezclas</source>
        <translation>&amp;Mixes</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="227"/>
        <source>Nutrientes</source>
        <translation>Nutrients</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="228"/>
        <source>&amp;Insumos</source>
        <translation>&amp;Ingredients</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="279"/>
        <source>&amp;Nuevo grupo</source>
        <translation>&amp;New group</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="279"/>
        <source>Crear nuevo grupo</source>
        <translation>Create a new group</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="280"/>
        <source>&amp;Copiar grupo</source>
        <translation>&amp;Copy group</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="280"/>
        <source>Copiar grupo</source>
        <translation>Copy group</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="281"/>
        <source>&amp;Eliminar grupo</source>
        <translation>&amp;Delete group</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="281"/>
        <source>Eliminar grupo</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="282"/>
        <source>&amp;Editar </source>
        <translation>&amp;Edit </translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="282"/>
        <source>Modificar datos del grupo</source>
        <translation>Change the group&apos;s data</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="284"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="284"/>
        <source>Aceptar cambios</source>
        <translation>Accept changes</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="285"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="285"/>
        <source>Cancelar cambios</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="288"/>
        <source>&amp;Ver fórmula</source>
        <translation>&amp;View formula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="288"/>
        <source>Editar fórmula</source>
        <translation>Edit formula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="291"/>
        <source>&amp;Nueva fórmula</source>
        <translation>&amp;New formula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="291"/>
        <source>Crear una nueva fórmula</source>
        <translation>Create a new formula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="292"/>
        <source>Nueva fórmula</source>
        <translation>New formula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="293"/>
        <source>&amp;Eliminar fórmula</source>
        <translation>&amp;Delete formula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="293"/>
        <source>Eliminar fórmula seleccionada</source>
        <translation>Delete the selected formula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="295"/>
        <source>Copiar fórmula</source>
        <translation>Copy formula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="295"/>
        <source>Copiar la fórmula seleccionada</source>
        <translation>Copy the selected formula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="297"/>
        <source>&amp;Buscar fórmula...</source>
        <translation>&amp;Find formula...</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="297"/>
        <source>Buscar|Buscar una fórmula por nombre </source>
        <translation>Find|Find a formula by name </translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="299"/>
        <source>&amp;Editar mezcla</source>
        <translation>&amp;Edit mix</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="299"/>
        <source>Editar o ejecutar mezcla</source>
        <translation>Edit or run the mix</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="302"/>
        <source>Nueva &amp;mezcla</source>
        <translation>New &amp;mix</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="302"/>
        <source>Crear una nueva mezcla</source>
        <translation>Create a new mix</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="303"/>
        <source>Nueva mezcla</source>
        <translation>New mix</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="304"/>
        <source>&amp;Eliminar mezcla</source>
        <translation>&amp;Delete mix</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="304"/>
        <source>Eliminar mezcla seleccionada</source>
        <translation>Delete the selected mix</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="306"/>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="306"/>
        <source>Copiar la mezcla seleccionada</source>
        <translation>Copy the selected mix</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="308"/>
        <source>&amp;Buscar mezcla...</source>
        <translation>&amp;Find mix...</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="308"/>
        <source>Buscar|Buscar una mezcla por nombre </source>
        <translation>Find|Find a mix by name </translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="310"/>
        <location filename="../ui/library/fgrupo.cpp" line="314"/>
        <source>Seleccionar todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="310"/>
        <source>Seleccionar todos los nutrientes</source>
        <translation>Select all nutrients</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="312"/>
        <location filename="../ui/library/fgrupo.cpp" line="316"/>
        <source>Deseleccionar todos</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="312"/>
        <source>Deseleccionar todos los nutrientes</source>
        <translation>Deselect all nutrients</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="314"/>
        <source>Seleccionar todos los insumos</source>
        <translation>Select all ingredients</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="316"/>
        <source>Deseleccionar todos los insumos</source>
        <translation>Deselect all ingredients</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="318"/>
        <source>Cancelar selección</source>
        <translation>Cancel selection</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="321"/>
        <source>&amp;Cerrar ventana</source>
        <translation>&amp;Close window</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="321"/>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="443"/>
        <source>¿Desea eliminar el grupo %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Do you want to delete the group %1?
<byte value="xd"/> The change will be permanent.</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="500"/>
        <source>¿Desea eliminar la fórmula %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Do you want to delete the formula %1?
<byte value="xd"/> The change will be permanent.</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="512"/>
        <source>¿Desea eliminar la mezcla %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Do you want to delete the mix %1?
<byte value="xd"/> The change will be permanent.</translation>
    </message>
</context>
<context>
    <name>ovira::TfInsDM</name>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="44"/>
        <source>Insumos</source>
        <translation>Ingredients</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="vanished">Name</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="53"/>
        <location filename="../ui/library/fins_dm.cpp" line="70"/>
        <source>Nutrientes</source>
        <translation>Nutrients</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="54"/>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="55"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="67"/>
        <source>Todo</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="67"/>
        <source>Concentrado</source>
        <translation>Concentrate</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="67"/>
        <source>Forraje</source>
        <translation>Forage</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="70"/>
        <source>Precios</source>
        <translation>Prices</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="70"/>
        <source>Materia Seca</source>
        <translation>Dry Matter</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="136"/>
        <source>&amp;Nuevo insumo</source>
        <translation>&amp;New ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="136"/>
        <source>Crear nuevo insumo</source>
        <translation>Create a new ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="138"/>
        <source>&amp;Borrar insumo</source>
        <translation>&amp;Delete ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="138"/>
        <source>Borrar insumo</source>
        <translation>Delete ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="140"/>
        <location filename="../ui/library/fins_dm.cpp" line="167"/>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="140"/>
        <source>Cambiar datos del insumo</source>
        <translation>Change the ingredient&apos;s data</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="142"/>
        <source>P&amp;ost</source>
        <translation>P&amp;ost</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="142"/>
        <source>Aceptar cambios</source>
        <translation>Accept changes</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="145"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="146"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="146"/>
        <source>Cancelar cambios</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="148"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="149"/>
        <source>Copiar insumo</source>
        <translation>Copy ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="151"/>
        <location filename="../ui/library/fins_dm.cpp" line="157"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="151"/>
        <source>Copiar datos del insumo al clipboard</source>
        <translation>Copy the ingredient&apos;s data to the clipboard</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="153"/>
        <location filename="../ui/library/fins_dm.cpp" line="159"/>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="153"/>
        <source>Pegar datos del clipboard como insumo</source>
        <translation>Paste data from the clipboard as an ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="155"/>
        <source>&amp;Buscar...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="155"/>
        <source>Buscar insumo</source>
        <translation>Find ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="157"/>
        <source>Copiar datos del contenido nutricional al clipboard</source>
        <translation>Copy the nutrient content to the clipboard</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="159"/>
        <source>Pegar datos del clipboard al contenido nutricional</source>
        <translation>Paste data from the clipboard into the nutrient content</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="161"/>
        <source>Mostrar ceros</source>
        <translation>Show zeros</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="165"/>
        <source>Agregar</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="168"/>
        <source>&amp;Borrar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="169"/>
        <location filename="../ui/library/fins_dm.cpp" line="171"/>
        <source>Seleccionar &amp;Todo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="173"/>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="173"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="174"/>
        <source>Convertir en &amp;Concentrado</source>
        <translation>Make &amp;Concentrate</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="177"/>
        <source>Convertir en &amp;Forraje</source>
        <translation>Make &amp;Forage</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="182"/>
        <source>&amp;Insumos</source>
        <translation>&amp;Ingredients</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="256"/>
        <source>Nuevo insumo</source>
        <translation>New ingredient</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="321"/>
        <source>¿Desea eliminar el insumo %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Do you want to delete the ingredient %1?
<byte value="xd"/> The change will be permanent.</translation>
    </message>
</context>
<context>
    <name>ovira::TfNutDM</name>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="40"/>
        <location filename="../ui/library/fnut_dm.cpp" line="62"/>
        <location filename="../ui/library/fnut_dm.cpp" line="166"/>
        <source>Nutrientes</source>
        <translation>Nutrients</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="vanished">Name</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation type="vanished">Unit</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="47"/>
        <source>Insumos</source>
        <translation>Ingredients</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="48"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="62"/>
        <source>Precios</source>
        <translation>Prices</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="62"/>
        <source>Materia Seca</source>
        <translation>Dry Matter</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="120"/>
        <location filename="../ui/library/fnut_dm.cpp" line="126"/>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="120"/>
        <source>Pega datos del clipboard al contenido nutricional</source>
        <translation>Pastes data from the clipboard into the nutrient content</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="122"/>
        <location filename="../ui/library/fnut_dm.cpp" line="124"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="122"/>
        <source>Copia los datos del contenido nutricional al clipboard</source>
        <translation>Copies the nutrient content to the clipboard</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="124"/>
        <source>Copiar los nombres de nutrientes al clipboard</source>
        <translation>Copy the nutrient names to the clipboard</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="126"/>
        <source>Pega los datos del clipboard como nutrientes</source>
        <translation>Pastes the clipboard data as nutrients</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="128"/>
        <location filename="../ui/library/fnut_dm.cpp" line="239"/>
        <source>Nuevo nutriente</source>
        <translation>New nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="128"/>
        <source>Crear nuevo nutriente</source>
        <translation>Create a new nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="130"/>
        <source>&amp;Borrar nutriente</source>
        <translation>&amp;Delete nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="130"/>
        <source>Borrar nutriente</source>
        <translation>Delete nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="132"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="132"/>
        <source>Modificar nutriente</source>
        <translation>Change nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="134"/>
        <source>P&amp;ost</source>
        <translation>P&amp;ost</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="134"/>
        <source>Aceptar cambios</source>
        <translation>Accept changes</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="135"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="135"/>
        <source>Cancelar cambios</source>
        <translation>Cancel changes</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="137"/>
        <source>Copiar nutriente</source>
        <translation>Copy nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="139"/>
        <source>&amp;Buscar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="139"/>
        <source>Buscar nutriente por nombre</source>
        <translation>Find a nutrient by name</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="141"/>
        <source>Mostrar ceros</source>
        <translation>Show zeros</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="141"/>
        <source>Muestra/oculta los datos con valor de cero</source>
        <translation>Shows/hides the values that are zero</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="145"/>
        <source>Convertir a tipo Precio</source>
        <translation>Make it a Price</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="148"/>
        <source>Eliminar valor</source>
        <translation>Delete value</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="148"/>
        <source>Borrar valor de contenido</source>
        <translation>Delete the content value</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="150"/>
        <source>&amp;Agregar valor</source>
        <translation>&amp;Add value</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="150"/>
        <source>Ingresar nuevo valor de contenido</source>
        <translation>Enter a new content value</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="152"/>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="153"/>
        <source>Selecciona &amp;Todo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="155"/>
        <source>Seleccionar &amp;Todo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="157"/>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="157"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="158"/>
        <source>Convertir a tipo Nutriente</source>
        <translation>Make it a Nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="161"/>
        <source>Convertir a tipo MS</source>
        <translation>Make it DM</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="313"/>
        <source>¿Desea eliminar el nutriente %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Do you want to delete the nutrient %1?
<byte value="xd"/> The change will be permanent.</translation>
    </message>
</context>
<context>
    <name>ovira::TfrmAddGIns</name>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="46"/>
        <source>Agregar restricción de insumos</source>
        <translation>Add ingredient constraint</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="48"/>
        <source>&amp;Búsqueda rápida</source>
        <translation>&amp;Quick search</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="58"/>
        <source>Sel</source>
        <translation>Sel</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="104"/>
        <source>No hay más datos por insertar</source>
        <translation>There is nothing more to insert</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="142"/>
        <source>Agregar restricción de nutriente</source>
        <translation>Add nutrient constraint</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="148"/>
        <source>Agregar nutriente</source>
        <translation>Add nutrient</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="153"/>
        <source>Agregar insumo</source>
        <translation>Add ingredient</translation>
    </message>
</context>
<context>
    <name>ovira::TmsgEditValor</name>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="23"/>
        <source>Editar valor</source>
        <translation>Edit value</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="27"/>
        <source>En base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="29"/>
        <source>&amp;Fresca</source>
        <translation>&amp;As-fed</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="30"/>
        <source>&amp;Seca</source>
        <translation>&amp;Dry matter</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="35"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="36"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
