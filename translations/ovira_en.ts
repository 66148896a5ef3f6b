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
        <location filename="../store/importar_biblioteca.cpp" line="132"/>
        <source>El archivo está vacío.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="137"/>
        <source>El encabezado debe empezar con «Nombre» y «Tipo».</source>
        <translation>The header must begin with “Nombre” and “Tipo”.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="111"/>
        <source>la columna no tiene nombre.</source>
        <translation>the column has no name.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="112"/>
        <location filename="../store/importar_biblioteca.cpp" line="160"/>
        <source>El nombre</source>
        <translation>The name</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="113"/>
        <source>La unidad</source>
        <translation>The unit</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="116"/>
        <source>«%1» está repetido.</source>
        <translation>“%1” is repeated.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="152"/>
        <source>la fila está separada con «%1» y el encabezado con «%2».</source>
        <translation>the row is separated by “%1” and the header by “%2”.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="153"/>
        <source>tabulador</source>
        <translation>tab</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="159"/>
        <source>falta el nombre del insumo.</source>
        <translation>the ingredient&apos;s name is missing.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="165"/>
        <source>hay más columnas que en el encabezado.</source>
        <translation>there are more columns than in the header.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="174"/>
        <source>tipo desconocido «%1» (se espera «Forraje» o «Concentrado»).</source>
        <translation>unknown type “%1” (“Forraje” or “Concentrado” expected).</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="197"/>
        <location filename="../store/importar_biblioteca.cpp" line="205"/>
        <source>«%1» está fuera de rango (máximo 1e9 en valor absoluto).</source>
        <translation>“%1” is out of range (at most 1e9 in absolute value).</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="200"/>
        <source>«%1» no es un número.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="210"/>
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
    <name>Cli</name>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="29"/>
        <source>new espera un archivo</source>
        <translation>new expects a file</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="33"/>
        <location filename="../cli/cmd_demo.cpp" line="31"/>
        <source>No se pudo crear la base de datos especificada.</source>
        <translation>The specified database could not be created.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="43"/>
        <source>info espera un archivo</source>
        <translation>info expects a file</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="47"/>
        <source>Archivo: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="49"/>
        <source>Versión: %1 (necesita actualización a %2)</source>
        <translation>Version: %1 (needs upgrading to %2)</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="50"/>
        <source>Versión: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="51"/>
        <source>Serie: %1</source>
        <translation>Series: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="52"/>
        <source>Autor: %1</source>
        <translation>Author: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="53"/>
        <source>Comentario: %1</source>
        <translation>Comment: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="54"/>
        <source>Tablas:</source>
        <translation>Tables:</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="60"/>
        <location filename="../cli/cmd_list.cpp" line="78"/>
        <location filename="../cli/cmd_report.cpp" line="158"/>
        <location filename="../cli/cmd_requerimientos.cpp" line="102"/>
        <location filename="../cli/cmd_solve.cpp" line="130"/>
        <source>Opción desconocida: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="62"/>
        <source>%1 espera un valor.</source>
        <translation>%1 expects a value.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="65"/>
        <source>barrido varía un solo parámetro.</source>
        <translation>barrido varies a single parameter.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="71"/>
        <source>--pasos espera un número entero de 2 a %1.</source>
        <translation>--pasos expects a whole number from 2 to %1.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="74"/>
        <source>%1 espera un número: «%2».</source>
        <translation>%1 expects a number: “%2”.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="80"/>
        <source>barrido espera un archivo y una fórmula</source>
        <translation>barrido expects a file and a formula</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="83"/>
        <source>barrido espera el parámetro a variar: --precio, --minimo, --maximo, --minimo-insumo o --maximo-insumo.</source>
        <translation>barrido expects the parameter to vary: --precio, --minimo, --maximo, --minimo-insumo or --maximo-insumo.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="84"/>
        <source>barrido espera --desde y --hasta.</source>
        <translation>barrido expects --desde and --hasta.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="127"/>
        <source>Barrido de %1 en la fórmula %2 (%3): de %4 a %5 en %6 pasos</source>
        <translation>Sweep of %1 in formula %2 (%3): from %4 to %5 in %6 steps</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="134"/>
        <source>Insumos en la ración (% de la materia seca):</source>
        <translation>Ingredients in the ration (% of dry matter):</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="140"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="140"/>
        <source>Costo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="140"/>
        <source>Costo MS</source>
        <translation>DM cost</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="146"/>
        <source>  error: </source>
        <translation>  error: </translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="151"/>
        <source>  imposible</source>
        <translation>  infeasible</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="156"/>
        <source>Los insumos de la ración no cambian en este rango.</source>
        <translation>The ration&apos;s ingredients do not change in this range.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="159"/>
        <source>Puntos de quiebre (desde el valor indicado):</source>
        <translation>Breakpoints (from the value shown):</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="162"/>
        <source>entra %1</source>
        <translation>%1 enters</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="163"/>
        <source>sale %1</source>
        <translation>%1 leaves</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="183"/>
        <location filename="../cli/cmd_demo.cpp" line="38"/>
        <location filename="../cli/comandos.cpp" line="58"/>
        <source>No se pudo abrir el archivo especificado.</source>
        <translation>The specified file could not be opened.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_demo.cpp" line="17"/>
        <source>Falta el recurso %1</source>
        <translation>Missing resource %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_demo.cpp" line="25"/>
        <source>demo espera un archivo</source>
        <translation>demo expects a file</translation>
    </message>
    <message>
        <location filename="../cli/cmd_demo.cpp" line="42"/>
        <source>Base de datos de ejemplo creada: %1 grupos, %2 fórmulas (%3 con solución óptima), %4 mezclas.</source>
        <translation>Sample database created: %1 groups, %2 formulas (%3 with an optimal solution), %4 mixes.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_import.cpp" line="13"/>
        <source>import espera una base de datos y un archivo CSV</source>
        <translation>import expects a database and a CSV file</translation>
    </message>
    <message>
        <location filename="../cli/cmd_import.cpp" line="16"/>
        <location filename="../cli/cmd_requerimientos.cpp" line="20"/>
        <source>No se pudo leer el archivo «%1».</source>
        <translation>The file “%1” could not be read.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_import.cpp" line="25"/>
        <source>Importados %1 insumos (%2 nuevos), %3 nutrientes nuevos, %4 valores.</source>
        <translation>Imported %1 ingredients (%2 new), %3 new nutrients, %4 values.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_import.cpp" line="31"/>
        <source>%1: %2 No se importó nada.</source>
        <translation>%1: %2 Nothing was imported.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="29"/>
        <source>Forraje</source>
        <translation>Forage</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="30"/>
        <source>Concentrado</source>
        <translation>Concentrate</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="37"/>
        <location filename="../cli/cmd_list.cpp" line="42"/>
        <location filename="../cli/cmd_list.cpp" line="47"/>
        <location filename="../cli/cmd_list.cpp" line="52"/>
        <location filename="../cli/cmd_list.cpp" line="58"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="37"/>
        <location filename="../cli/cmd_list.cpp" line="42"/>
        <location filename="../cli/cmd_list.cpp" line="47"/>
        <location filename="../cli/cmd_list.cpp" line="52"/>
        <location filename="../cli/cmd_list.cpp" line="58"/>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="37"/>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="42"/>
        <location filename="../cli/cmd_list.cpp" line="47"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="52"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="58"/>
        <location filename="../cli/cmd_solve.cpp" line="103"/>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="59"/>
        <source>Clase</source>
        <translation>Class</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="81"/>
        <source>list espera un archivo y qué listar</source>
        <translation>list expects a file and what to list</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="85"/>
        <source>No se puede listar «%1».</source>
        <translation>“%1” cannot be listed.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="57"/>
        <source>No existe la mezcla %1.</source>
        <translation>There is no mix %1.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="76"/>
        <source>La base de datos es de sólo lectura: la fecha de la mezcla no se guarda.</source>
        <translation>The database is read-only: the mix&apos;s date is not saved.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="95"/>
        <source>No se guardó la fecha de la mezcla: %1</source>
        <translation>The mix&apos;s date was not saved: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="133"/>
        <source>%1 espera un valor</source>
        <translation>%1 expects a value</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="136"/>
        <source>--kind espera solucion, sensibilidades, aporte, fraccionada o lote</source>
        <translation>--kind expects solucion, sensibilidades, aporte, fraccionada or lote</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="144"/>
        <source>--parte espera 0 (ración), 1 (forraje) o 2 (concentrado)</source>
        <translation>--parte expects 0 (ration), 1 (forage) or 2 (concentrate)</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="148"/>
        <source>El dato ingresado no es un valor numérico.</source>
        <translation>The value entered is not a number.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="151"/>
        <source>--base espera fresca o seca</source>
        <translation>--base expects fresca (as-fed) or seca (dry matter)</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="155"/>
        <location filename="../cli/cmd_solve.cpp" line="126"/>
        <source>--weight espera un peso de al menos 0.0001 kg</source>
        <translation>--weight expects a weight of at least 0.0001 kg</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="162"/>
        <source>report --mezcla espera un archivo y una mezcla</source>
        <translation>report --mezcla expects a file and a mix</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="164"/>
        <source>--mezcla no admite --kind, --parte, --monto, --base ni --weight</source>
        <translation>--mezcla does not take --kind, --parte, --monto, --base or --weight</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="167"/>
        <source>report espera un archivo y una fórmula</source>
        <translation>report expects a file and a formula</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="168"/>
        <source>report espera --kind</source>
        <translation>report expects --kind</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="170"/>
        <source>--parte, --monto y --base sólo valen con --kind lote</source>
        <translation>--parte, --monto and --base are valid only with --kind lote</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="182"/>
        <source>No existe la carpeta «%1».</source>
        <translation>There is no folder “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="26"/>
        <source>El archivo «%1» no es un objeto JSON.</source>
        <translation>The file “%1” is not a JSON object.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="35"/>
        <source>&quot;%1&quot; debe ser un número o un texto.</source>
        <translation>&quot;%1&quot; must be a number or a text.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="61"/>
        <source>Consumo predicho: %1 kg MS/d (%2); consumo usado: %3 kg MS/d</source>
        <translation>Predicted intake: %1 kg DM/d (%2); intake used: %3 kg DM/d</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="79"/>
        <source>Valores por omisión</source>
        <translation>Default values</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="89"/>
        <source>Datos no usados: %1</source>
        <translation>Unused data: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="105"/>
        <source>requerimientos espera un archivo ANIMAL.json</source>
        <translation>requerimientos expects an ANIMAL.json file</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="73"/>
        <source>no usado</source>
        <translation>not used</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="73"/>
        <source>usado</source>
        <translation>used</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="74"/>
        <source>fuera</source>
        <translation>out</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="74"/>
        <source>libre</source>
        <translation>free</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="75"/>
        <source>bajo el mínimo</source>
        <translation>below the minimum</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="75"/>
        <source>sobre el máximo</source>
        <translation>above the maximum</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="76"/>
        <source>igualdad rota</source>
        <translation>equality broken</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="76"/>
        <source>en mínimo</source>
        <translation>at minimum</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="77"/>
        <source>en máximo</source>
        <translation>at maximum</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="77"/>
        <source>igualdad</source>
        <translation>equality</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="83"/>
        <source>Fórmula %1 (%2) — grupo %3</source>
        <translation>Formula %1 (%2) — group %3</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="85"/>
        <source>Costo: %1%2 por unidad en base fresca (anterior: %3)</source>
        <translation>Cost: %1%2 per as-fed unit (previous: %3)</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="87"/>
        <source>Costo por unidad de materia seca: %1; materia seca de la ración: %2 %</source>
        <translation>Cost per unit of dry matter: %1; dry matter of the ration: %2 %</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="90"/>
        <source>Peso: %1 kg de materia seca, %2 kg en base fresca</source>
        <translation>Weight: %1 kg of dry matter, %2 kg as fed</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="94"/>
        <source>Insumo</source>
        <translation>Ingredient</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="94"/>
        <source>      Precio        Mín        Máx  Resultado B. Fresca%  Estado</source>
        <translation>       Price        Min        Max     Result   As-fed%  Status</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="100"/>
        <source>Forrajes %1 % de la materia seca, %2 % en base fresca; concentrados %3 % y %4 %.</source>
        <translation>Forages %1 % of dry matter, %2 % as fed; concentrates %3 % and %4 %.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="103"/>
        <source>Nutriente</source>
        <translation>Nutrient</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="104"/>
        <source>       Mín        Máx  Resultado  Estado</source>
        <translation>       Min        Max     Result  Status</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="133"/>
        <source>solve espera un archivo y una fórmula</source>
        <translation>solve expects a file and a formula</translation>
    </message>
    <message>
        <location filename="../cli/comandos.cpp" line="13"/>
        <source>Uso: ovira COMANDO ARCHIVO [opciones]
Comandos:
  new ARCHIVO                 crea una base de datos vacía
  info ARCHIVO                muestra la versión y las filas de cada tabla
  list ARCHIVO groups|formulas|mixes|ingredients|nutrients [--group G] [--json]
                              lista grupos, fórmulas, mezclas, insumos o nutrientes
  import ARCHIVO BIBLIOTECA.csv
                              importa una biblioteca de insumos (valores en base seca)
  solve ARCHIVO FÓRMULA [--weight KG] [--save] [--json]
                              formula al mínimo costo (FÓRMULA: número o nombre exacto)
  report ARCHIVO FÓRMULA --kind solucion|sensibilidades|aporte|fraccionada|lote
         [--parte 0|1|2] [--monto N] [--base fresca|seca] [--weight KG] [--out CARPETA]
  report ARCHIVO --mezcla MEZCLA [--out CARPETA]
                              escribe el reporte (.xls) en la carpeta temporal o en CARPETA
                              y muestra su ruta
  barrido ARCHIVO FÓRMULA (--precio INSUMO | --minimo NUTRIENTE | --maximo NUTRIENTE
         | --minimo-insumo INSUMO | --maximo-insumo INSUMO) --desde A --hasta B
         [--pasos N] [--json]
                              formula una y otra vez mientras el parámetro va de A a B
                              en N pasos (20 si no se indica, hasta 1000) y muestra los
                              puntos de quiebre; nunca escribe el archivo
  demo ARCHIVO                crea la base de datos de ejemplo
  requerimientos ANIMAL.json [--json]
                              requerimientos de una vaca o novilla lechera descrita en
                              ANIMAL.json (claves con los nombres del modelo)</source>
        <translation>Usage: ovira COMMAND FILE [options]
Commands:
  new FILE                    creates an empty database
  info FILE                   shows the version and the rows of each table
  list FILE groups|formulas|mixes|ingredients|nutrients [--group G] [--json]
                              lists groups, formulas, mixes, ingredients or nutrients
  import FILE LIBRARY.csv
                              imports an ingredient library (values on a dry matter basis)
  solve FILE FORMULA [--weight KG] [--save] [--json]
                              formulates at least cost (FORMULA: number or exact name)
  report FILE FORMULA --kind solucion|sensibilidades|aporte|fraccionada|lote
         [--parte 0|1|2] [--monto N] [--base fresca|seca] [--weight KG] [--out FOLDER]
  report FILE --mezcla MIX [--out FOLDER]
                              writes the report (.xls) in the temporary folder or in FOLDER
                              and shows its path
  barrido FILE FORMULA (--precio INGREDIENT | --minimo NUTRIENT | --maximo NUTRIENT
         | --minimo-insumo INGREDIENT | --maximo-insumo INGREDIENT) --desde A --hasta B
         [--pasos N] [--json]
                              formulates again and again while the parameter goes from A to B
                              in N steps (20 if not given, up to 1000) and shows the
                              breakpoints; never writes the file
  demo FILE                   creates the sample database
  requerimientos ANIMAL.json [--json]
                              requirements of a dairy cow or heifer described in
                              ANIMAL.json (keys with the model&apos;s names)</translation>
    </message>
    <message>
        <location filename="../cli/comandos.cpp" line="53"/>
        <source>La base de datos es de una versión anterior (%1): se actualizará la próxima vez que se abra para escribir.</source>
        <translation>The database is from an earlier version (%1): it will be upgraded the next time it is opened for writing.</translation>
    </message>
    <message>
        <location filename="../cli/comandos.cpp" line="83"/>
        <source>Comando desconocido: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="28"/>
        <source>formulas.csv, línea %1: «%2» no es un número.</source>
        <translation>formulas.csv, line %1: “%2” is not a number.</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="34"/>
        <source>formulas.csv, línea %1: no existe %2 «%3».</source>
        <translation>formulas.csv, line %1: there is no %2 “%3”.</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="54"/>
        <source>animales.json, «%1»: %2</source>
        <translation>animales.json, “%1”: %2</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="103"/>
        <location filename="../cli/demo.cpp" line="117"/>
        <source>el insumo</source>
        <translation>ingredient</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="120"/>
        <source>el nutriente</source>
        <translation>nutrient</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="131"/>
        <source>animales.json: no existe la fórmula «%1» en «%2».</source>
        <translation>animales.json: there is no formula “%1” in “%2”.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="26"/>
        <source>No existe la fórmula «%1».</source>
        <translation>There is no formula “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="27"/>
        <source>Hay %1 fórmulas llamadas «%2»: use su número.</source>
        <translation>There are %1 formulas named “%2”: use its number.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="28"/>
        <source>No existe la mezcla «%1».</source>
        <translation>There is no mix “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="29"/>
        <source>Hay %1 mezclas llamadas «%2»: use su número.</source>
        <translation>There are %1 mixes named “%2”: use its number.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="30"/>
        <source>No existe el grupo «%1».</source>
        <translation>There is no group “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="31"/>
        <source>Hay varios grupos llamados «%1»: use su número.</source>
        <translation>There are several groups named “%1”: use its number.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="63"/>
        <source>No existe la fórmula %1.</source>
        <translation>There is no formula %1.</translation>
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
    <name>Reportes</name>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="43"/>
        <location filename="../reports/barrido.cpp" line="35"/>
        <location filename="../reports/comun.cpp" line="12"/>
        <source>Fórmula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="54"/>
        <source>Aporte</source>
        <translation>Contribution</translation>
    </message>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="56"/>
        <source>APORTE NUTRICIONAL</source>
        <translation>NUTRIENT CONTRIBUTION</translation>
    </message>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="61"/>
        <location filename="../reports/lote.cpp" line="62"/>
        <location filename="../reports/lote.cpp" line="123"/>
        <location filename="../reports/mezcla.cpp" line="71"/>
        <location filename="../reports/sensibilidades.cpp" line="17"/>
        <location filename="../reports/sensibilidades.cpp" line="85"/>
        <source>Insumo</source>
        <translation>Ingredient</translation>
    </message>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="84"/>
        <location filename="../reports/fraccionada.cpp" line="194"/>
        <location filename="../reports/lote.cpp" line="89"/>
        <location filename="../reports/lote.cpp" line="156"/>
        <location filename="../reports/mezcla.cpp" line="100"/>
        <location filename="../reports/solucion.cpp" line="86"/>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="92"/>
        <source>La fórmula no ha sido resuelta.</source>
        <translation>The formula has not been solved.</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="28"/>
        <source>Barrido</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="32"/>
        <source>BARRIDO: %1</source>
        <translation>SWEEP: %1</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="40"/>
        <location filename="../reports/mezcla.cpp" line="109"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="41"/>
        <source>Costo base fresca</source>
        <translation>As-fed cost</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="42"/>
        <source>Costo por kg de MS</source>
        <translation>Cost per kg of DM</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="43"/>
        <location filename="../reports/sensibilidades.cpp" line="18"/>
        <source>Solución</source>
        <translation>Solution</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="46"/>
        <source>%1 % MS</source>
        <translation>%1 % DM</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="55"/>
        <source>Óptima</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="55"/>
        <source>Imposible</source>
        <translation>Infeasible</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="59"/>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="65"/>
        <source>PUNTOS DE QUIEBRE</source>
        <translation>BREAKPOINTS</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="68"/>
        <source>Los insumos de la ración no cambian en este rango.</source>
        <translation>The ration&apos;s ingredients do not change in this range.</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="72"/>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="73"/>
        <source>Entran</source>
        <translation>Entering</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="74"/>
        <source>Salen</source>
        <translation>Leaving</translation>
    </message>
    <message>
        <location filename="../reports/comun.cpp" line="19"/>
        <source>La solución óptima al mínimo costo es de %1</source>
        <translation>The optimal least-cost solution is %1</translation>
    </message>
    <message>
        <location filename="../reports/comun.cpp" line="20"/>
        <source>El costo de la solución alterna es de %1</source>
        <translation>The cost of the alternate solution is %1</translation>
    </message>
    <message>
        <location filename="../reports/contenido_xls.cpp" line="9"/>
        <source>Contenido</source>
        <translation>Content</translation>
    </message>
    <message>
        <location filename="../reports/contenido_xls.cpp" line="17"/>
        <source>Nutriente</source>
        <translation>Nutrient</translation>
    </message>
    <message>
        <location filename="../reports/contenido_xls.cpp" line="18"/>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="19"/>
        <location filename="../reports/solucion.cpp" line="21"/>
        <source>Sol_Opt</source>
        <translation>Solution</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="42"/>
        <location filename="../reports/fraccionada.cpp" line="248"/>
        <location filename="../reports/mezcla.cpp" line="67"/>
        <source>Base Seca</source>
        <translation>Dry Matter</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="42"/>
        <location filename="../reports/fraccionada.cpp" line="225"/>
        <location filename="../reports/fraccionada.cpp" line="239"/>
        <location filename="../reports/mezcla.cpp" line="66"/>
        <source>Base Fresca</source>
        <translation>As-Fed</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="43"/>
        <location filename="../reports/solucion.cpp" line="37"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="43"/>
        <location filename="../reports/fraccionada.cpp" line="127"/>
        <location filename="../reports/lote.cpp" line="63"/>
        <location filename="../reports/lote.cpp" line="124"/>
        <location filename="../reports/mezcla.cpp" line="69"/>
        <location filename="../reports/solucion.cpp" line="38"/>
        <source>Costo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="48"/>
        <source>Al 100%</source>
        <translation>At 100%</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="75"/>
        <source>CONCENTRADO</source>
        <translation>CONCENTRATE</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="75"/>
        <source>FORRAJE</source>
        <translation>FORAGE</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="76"/>
        <location filename="../reports/fraccionada.cpp" line="239"/>
        <location filename="../reports/solucion.cpp" line="41"/>
        <source>Insumos</source>
        <translation>Ingredients</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="112"/>
        <location filename="../reports/fraccionada.cpp" line="244"/>
        <source>Total Concentrado</source>
        <translation>Total Concentrate</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="113"/>
        <source>Total Forraje</source>
        <translation>Total Forage</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="165"/>
        <source>SOLUCIÓN %1 FRACCIONADA AL MÍNIMO COSTO</source>
        <translation>%1 SPLIT LEAST-COST SOLUTION</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="179"/>
        <location filename="../reports/fraccionada.cpp" line="248"/>
        <source>Componente</source>
        <translation>Component</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="180"/>
        <location filename="../reports/fraccionada.cpp" line="252"/>
        <source>Forraje</source>
        <translation>Forage</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="181"/>
        <location filename="../reports/fraccionada.cpp" line="233"/>
        <location filename="../reports/fraccionada.cpp" line="254"/>
        <source>Concentrado</source>
        <translation>Concentrate</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="208"/>
        <source>SOLUCIÓN FRACCIONADA EN PESO</source>
        <translation>SPLIT SOLUTION BY WEIGHT</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="224"/>
        <source>COMPOSICIÓN DE LA RACIÓN</source>
        <translation>RATION COMPOSITION</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="225"/>
        <source>Componentes</source>
        <translation>Components</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="235"/>
        <source>Total ración</source>
        <translation>Total ration</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="238"/>
        <source>COMPOSICIÓN DEL CONCENTRADO</source>
        <translation>CONCENTRATE COMPOSITION</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="247"/>
        <source>CONSUMO DE MATERIA SECA</source>
        <translation>DRY MATTER INTAKE</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="256"/>
        <source>Consumo Total</source>
        <translation>Total Intake</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="29"/>
        <source>La parte del lote debe ser 0 (ración), 1 (forraje) o 2 (concentrado).</source>
        <translation>The batch part must be 0 (ration), 1 (forage) or 2 (concentrate).</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="34"/>
        <location filename="../reports/mezcla.cpp" line="55"/>
        <source>Lote</source>
        <translation>Batch</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="40"/>
        <source>PREPARAR LOTE DE %1 EN BASE %2</source>
        <translation>PREPARE A BATCH OF %1, %2</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="60"/>
        <source>FRESCA</source>
        <translation>AS-FED</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="62"/>
        <location filename="../reports/lote.cpp" line="175"/>
        <location filename="../reports/mezcla.cpp" line="71"/>
        <location filename="../reports/mezcla.cpp" line="72"/>
        <location filename="../reports/solucion.cpp" line="102"/>
        <source>Cantidad</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="63"/>
        <location filename="../reports/mezcla.cpp" line="68"/>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="108"/>
        <source>La solución no tiene forrajes: no se puede preparar un lote de forraje.</source>
        <translation>The solution has no forages: a forage batch cannot be prepared.</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="109"/>
        <source>La solución no tiene concentrados: no se puede preparar un lote de concentrado.</source>
        <translation>The solution has no concentrates: a concentrate batch cannot be prepared.</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="116"/>
        <source>El insumo %1 no tiene materia seca: no se puede calcular su peso en base fresca.</source>
        <translation>The ingredient %1 has no dry matter: its as-fed weight cannot be calculated.</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="121"/>
        <source>SECA</source>
        <translation>DRY MATTER</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="123"/>
        <source>Peso en base seca</source>
        <translation>Dry matter weight</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="124"/>
        <source>Peso en base fresca</source>
        <translation>As-fed weight</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="170"/>
        <location filename="../reports/mezcla.cpp" line="108"/>
        <location filename="../reports/solucion.cpp" line="101"/>
        <source>CONTENIDO NUTRICIONAL DE LA RACIÓN</source>
        <translation>NUTRIENT CONTENT OF THE RATION</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="171"/>
        <source>CONTENIDO NUTRICIONAL DEL FORRAJE</source>
        <translation>NUTRIENT CONTENT OF THE FORAGE</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="172"/>
        <source>CONTENIDO NUTRICIONAL DEL CONCENTRADO</source>
        <translation>NUTRIENT CONTENT OF THE CONCENTRATE</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="112"/>
        <location filename="../reports/marco.cpp" line="255"/>
        <source>Fecha y hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="113"/>
        <location filename="../reports/marco.cpp" line="258"/>
        <source>Base de datos</source>
        <translation>Database</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="114"/>
        <location filename="../reports/marco.cpp" line="259"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="115"/>
        <location filename="../reports/marco.cpp" line="260"/>
        <source>Formulador</source>
        <translation>Formulator</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="300"/>
        <source>No se pudo elegir un nombre libre para el reporte %1</source>
        <translation>No free name could be chosen for the report %1</translation>
    </message>
    <message>
        <location filename="../reports/marco.h" line="44"/>
        <source>ALTERNA</source>
        <translation>ALTERNATE</translation>
    </message>
    <message>
        <location filename="../reports/marco.h" line="45"/>
        <source>ÓPTIMA</source>
        <translation>OPTIMAL</translation>
    </message>
    <message>
        <location filename="../reports/marco.h" line="48"/>
        <source>Ovira DM iT — Formulación de raciones al mínimo costo</source>
        <translation>Ovira DM iT — Least-cost ration formulation</translation>
    </message>
    <message>
        <location filename="../reports/mezcla.cpp" line="20"/>
        <source>No existe la mezcla %1.</source>
        <translation>There is no mix %1.</translation>
    </message>
    <message>
        <location filename="../reports/mezcla.cpp" line="58"/>
        <source>RESULTADO DE LA MEZCLA</source>
        <translation>MIX RESULT</translation>
    </message>
    <message>
        <location filename="../reports/mezcla.cpp" line="61"/>
        <source>Mezcla: </source>
        <translation>Mix: </translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="16"/>
        <source>Ahorro /Gasto  x %1</source>
        <translation>Saving /Cost  x %1</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="17"/>
        <location filename="../reports/solucion.cpp" line="33"/>
        <source>Restricción mínima</source>
        <translation>Minimum constraint</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="18"/>
        <location filename="../reports/solucion.cpp" line="35"/>
        <source>Restricción máxima</source>
        <translation>Maximum constraint</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="47"/>
        <source>infinito</source>
        <translation>infinite</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="60"/>
        <source>La fórmula no tiene una solución óptima (se muestra una solución alterna): el reporte de sensibilidad sólo se hace sobre una solución óptima.</source>
        <translation>The formula has no optimal solution (an alternate solution is shown): the sensitivity report is made only for an optimal solution.</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="64"/>
        <source>Sensibilidades</source>
        <translation>Sensitivities</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="67"/>
        <source>SENSIBILIDAD DE INSUMOS</source>
        <translation>INGREDIENT SENSITIVITY</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="74"/>
        <source>El costo de la ración por %1 es %2</source>
        <translation>The cost of the ration per %1 is %2</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="78"/>
        <source>SENSIBILIDAD DE NUTRIENTES</source>
        <translation>NUTRIENT SENSITIVITY</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="82"/>
        <source>SENSIBILIDAD DE PRECIOS</source>
        <translation>PRICE SENSITIVITY</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="85"/>
        <source>Sensibilidad mínima</source>
        <translation>Minimum sensitivity</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="86"/>
        <source>Precio actual</source>
        <translation>Current price</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="86"/>
        <source>Sensibilidad máxima</source>
        <translation>Maximum sensitivity</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="27"/>
        <source>SOLUCIÓN %1 AL MÍNIMO COSTO</source>
        <translation>%1 LEAST-COST SOLUTION</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="34"/>
        <source>Solución Base Seca</source>
        <translation>Dry Matter Solution</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="36"/>
        <source>Solución Base Fresca</source>
        <translation>As-Fed Solution</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="102"/>
        <source>Rest. Mín.</source>
        <translation>Min. Constr.</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="103"/>
        <source>Rest. Máx</source>
        <translation>Max. Constr</translation>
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
    <name>Requerimientos</name>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="15"/>
        <source>Falta el dato obligatorio %1 para una vaca en lactación.</source>
        <translation>Missing required value %1 for a lactating cow.</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="27"/>
        <source>condición corporal media</source>
        <translation>average body condition score</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="29"/>
        <source>novilla</source>
        <translation>heifer</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="30"/>
        <source>vaca multípara</source>
        <translation>multiparous cow</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="32"/>
        <source>gestación típica</source>
        <translation>typical gestation</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="36"/>
        <source>&quot;An_GestDay&quot; (días de preñez) fuera de rango: %1 (no puede superar la duración de la gestación, An_GestLength = %2 d).</source>
        <translation>&quot;An_GestDay&quot; (days pregnant) out of range: %1 (it cannot exceed the gestation length, An_GestLength = %2 d).</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="40"/>
        <source>edad no dada: se supone mayor de 240 d</source>
        <translation>age not given: assumed older than 240 d</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="45"/>
        <source>Falta el dato obligatorio %1 para un animal preñado.</source>
        <translation>Missing required value %1 for a pregnant animal.</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="47"/>
        <source>Falta el dato obligatorio %1 para la involución del útero tras el parto.</source>
        <translation>Missing required value %1 for uterine involution after calving.</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_consumo.cpp" line="22"/>
        <source>FDN de la dieta no dada</source>
        <translation>diet NDF not given</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_consumo.cpp" line="104"/>
        <source>consumo predicho con DMIn_eqn = %1</source>
        <translation>intake predicted with DMIn_eqn = %1</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_consumo.cpp" line="111"/>
        <source>consumo predicho (%1)</source>
        <translation>predicted intake (%1)</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_energia.cpp" line="74"/>
        <source>proteína de la leche objetivo</source>
        <translation>target milk protein</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_energia.cpp" line="75"/>
        <source>producción de leche objetivo</source>
        <translation>target milk yield</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_minerales.cpp" line="76"/>
        <source>coeficiente típico de una ración lechera mixta</source>
        <translation>typical coefficient of a mixed dairy ration</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_minerales.cpp" line="90"/>
        <source>calculado con el K de la dieta (Dt_K)</source>
        <translation>calculated from the diet K (Dt_K)</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_proteina.cpp" line="49"/>
        <source>consumo de EM igual al requerimiento (Trg_MEuse)</source>
        <translation>ME intake equal to the requirement (Trg_MEuse)</translation>
    </message>
    <message>
        <location filename="../requerimientos/consumo.cpp" line="117"/>
        <source>La ecuación 9 de consumo necesita la digestibilidad de la FDN del forraje (Dt_ForDNDF48_ForNDF).</source>
        <translation>Intake equation 9 needs the forage NDF digestibility (Dt_ForDNDF48_ForNDF).</translation>
    </message>
    <message>
        <location filename="../requerimientos/consumo.cpp" line="130"/>
        <source>La ecuación 1 de consumo (terneros) no está disponible.</source>
        <translation>Intake equation 1 (calves) is not available.</translation>
    </message>
    <message>
        <location filename="../requerimientos/consumo.cpp" line="133"/>
        <source>Valor no válido para DMIn_eqn: %1. Debe estar entre 0 y 17.</source>
        <translation>Invalid value for DMIn_eqn: %1. It must be between 0 and 17.</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="12"/>
        <source>consumo de materia seca usado</source>
        <translation>dry matter intake used</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="13"/>
        <source>consumo predicho, vaca en lactación</source>
        <translation>predicted intake, lactating cow</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="14"/>
        <source>consumo predicho con la dieta, vaca en lactación</source>
        <translation>predicted intake from the diet, lactating cow</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="15"/>
        <source>consumo predicho, novilla</source>
        <translation>predicted intake, heifer</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="16"/>
        <source>consumo predicho, novilla al final de la gestación</source>
        <translation>predicted intake, heifer in late gestation</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="17"/>
        <source>consumo predicho, vaca seca</source>
        <translation>predicted intake, dry cow</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="18"/>
        <source>consumo predicho, vaca seca próxima al parto</source>
        <translation>predicted intake, close-up dry cow</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="19"/>
        <source>peso vacío</source>
        <translation>empty body weight</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="20"/>
        <source>peso del útero grávido</source>
        <translation>gravid uterus weight</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="21"/>
        <source>ENm de mantenimiento con actividad</source>
        <translation>NEm for maintenance with activity</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="22"/>
        <source>ENl de la leche</source>
        <translation>NEL of milk</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="23"/>
        <source>gestación, en ENl</source>
        <translation>gestation, as NEL</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="24"/>
        <source>ganancia, en ENl</source>
        <translation>gain, as NEL</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="25"/>
        <source>requerimiento de energía metabolizable</source>
        <translation>metabolizable energy requirement</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="26"/>
        <source>requerimiento de ENl</source>
        <translation>NEL requirement</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="27"/>
        <source>proteína metabolizable de mantenimiento</source>
        <translation>metabolizable protein for maintenance</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="28"/>
        <source>proteína metabolizable de la leche</source>
        <translation>metabolizable protein for milk</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="29"/>
        <source>proteína metabolizable de la gestación</source>
        <translation>metabolizable protein for gestation</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="30"/>
        <source>proteína metabolizable de la ganancia</source>
        <translation>metabolizable protein for gain</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="31"/>
        <source>requerimiento de proteína metabolizable</source>
        <translation>metabolizable protein requirement</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="32"/>
        <source>Ca absorbido</source>
        <translation>absorbed Ca</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="33"/>
        <source>P absorbido</source>
        <translation>absorbed P</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="34"/>
        <source>Mg absorbido</source>
        <translation>absorbed Mg</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="35"/>
        <source>Na absorbido</source>
        <translation>absorbed Na</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="36"/>
        <source>Cl absorbido</source>
        <translation>absorbed Cl</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="37"/>
        <source>K absorbido</source>
        <translation>absorbed K</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="38"/>
        <source>S de la dieta</source>
        <translation>diet S</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="39"/>
        <source>Ca en la materia seca</source>
        <translation>Ca in the dry matter</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="40"/>
        <source>P en la materia seca</source>
        <translation>P in the dry matter</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="41"/>
        <source>Mg en la materia seca</source>
        <translation>Mg in the dry matter</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="42"/>
        <source>Na en la materia seca</source>
        <translation>Na in the dry matter</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="43"/>
        <source>Cl en la materia seca</source>
        <translation>Cl in the dry matter</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="44"/>
        <source>K en la materia seca</source>
        <translation>K in the dry matter</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="45"/>
        <source>S en la materia seca</source>
        <translation>S in the dry matter</translation>
    </message>
    <message>
        <location filename="../requerimientos/lector.h" line="29"/>
        <source>Falta el dato obligatorio %1.</source>
        <translation>Missing required value %1.</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="45"/>
        <source>Calcio (Ca)</source>
        <translation>Calcium (Ca)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="46"/>
        <source>Fósforo (P)</source>
        <translation>Phosphorus (P)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="47"/>
        <source>Magnesio (Mg)</source>
        <translation>Magnesium (Mg)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="48"/>
        <source>Sodio (Na)</source>
        <translation>Sodium (Na)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="49"/>
        <source>Cloro (Cl)</source>
        <translation>Chloride (Cl)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="50"/>
        <source>Potasio (K)</source>
        <translation>Potassium (K)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="51"/>
        <source>Azufre (S)</source>
        <translation>Sulfur (S)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="70"/>
        <source>Energía neta de lactancia (ENl)</source>
        <translation>Net energy for lactation (NEL)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="72"/>
        <location filename="../requerimientos/modelo.cpp" line="16"/>
        <source>Proteína metabolizable</source>
        <translation>Metabolizable protein</translation>
    </message>
    <message>
        <location filename="../requerimientos/modelo.cpp" line="13"/>
        <source>Consumo de materia seca</source>
        <translation>Dry matter intake</translation>
    </message>
    <message>
        <location filename="../requerimientos/modelo.cpp" line="14"/>
        <source>Animal</source>
        <translation>Animal</translation>
    </message>
    <message>
        <location filename="../requerimientos/modelo.cpp" line="15"/>
        <source>Energía</source>
        <translation>Energy</translation>
    </message>
    <message>
        <location filename="../requerimientos/modelo.cpp" line="17"/>
        <source>Minerales</source>
        <translation>Minerals</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="15"/>
        <source>peso vivo</source>
        <translation>body weight</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="16"/>
        <source>peso adulto</source>
        <translation>mature body weight</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="17"/>
        <source>condición corporal</source>
        <translation>body condition score</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="18"/>
        <source>partos (0 novilla, 1 primípara, 2 multípara)</source>
        <translation>parity (0 heifer, 1 primiparous, 2 multiparous)</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="19"/>
        <source>días en leche</source>
        <translation>days in milk</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="20"/>
        <source>días de preñez</source>
        <translation>days pregnant</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="21"/>
        <source>duración de la gestación</source>
        <translation>gestation length</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="22"/>
        <source>edad</source>
        <translation>age</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="23"/>
        <source>peso al nacer del ternero</source>
        <translation>calf birth weight</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="24"/>
        <source>producción de leche</source>
        <translation>milk yield</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="25"/>
        <source>grasa de la leche</source>
        <translation>milk fat</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="26"/>
        <source>proteína verdadera de la leche</source>
        <translation>milk true protein</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="27"/>
        <source>lactosa de la leche</source>
        <translation>milk lactose</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="28"/>
        <source>ganancia de estructura</source>
        <translation>frame gain</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="29"/>
        <source>ganancia de reservas</source>
        <translation>body reserves gain</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="30"/>
        <source>distancia a la sala de ordeño</source>
        <translation>distance to the milking parlor</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="31"/>
        <source>viajes a la sala de ordeño</source>
        <translation>trips to the milking parlor</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="32"/>
        <source>desnivel subido</source>
        <translation>elevation climbed</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="33"/>
        <location filename="../requerimientos/reglas.cpp" line="34"/>
        <source>consumo de materia seca</source>
        <translation>dry matter intake</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="35"/>
        <source>ecuación de consumo</source>
        <translation>intake equation</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="36"/>
        <location filename="../requerimientos/reglas.cpp" line="37"/>
        <source>FDN de la dieta</source>
        <translation>diet NDF</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="38"/>
        <source>FDA de la dieta</source>
        <translation>diet ADF</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="39"/>
        <source>FDN de forrajes</source>
        <translation>forage NDF</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="40"/>
        <source>digestibilidad a 48 h de la FDN de forrajes</source>
        <translation>48-h digestibility of forage NDF</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="42"/>
        <source>consumo de pasto</source>
        <translation>pasture intake</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="43"/>
        <source>consumo de suplemento</source>
        <translation>supplement intake</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="44"/>
        <source>consumo de energía metabolizable</source>
        <translation>metabolizable energy intake</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="45"/>
        <source>proteína verdadera de la leche predicha</source>
        <translation>predicted milk true protein</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="46"/>
        <source>producción de leche predicha</source>
        <translation>predicted milk yield</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="47"/>
        <source>grasa de la leche predicha</source>
        <translation>predicted milk fat</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="48"/>
        <source>coeficiente de absorción del Ca</source>
        <translation>Ca absorption coefficient</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="49"/>
        <source>coeficiente de absorción del P</source>
        <translation>P absorption coefficient</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="50"/>
        <source>coeficiente de absorción del Mg</source>
        <translation>Mg absorption coefficient</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="51"/>
        <source>coeficiente de absorción del Na</source>
        <translation>Na absorption coefficient</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="52"/>
        <source>coeficiente de absorción del Cl</source>
        <translation>Cl absorption coefficient</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="53"/>
        <source>coeficiente de absorción del K</source>
        <translation>K absorption coefficient</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="54"/>
        <source>K de la dieta</source>
        <translation>diet K</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="55"/>
        <source>consumo de Mg</source>
        <translation>Mg intake</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="56"/>
        <source>consumo de Mg de insumos minerales</source>
        <translation>Mg intake from mineral ingredients</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="97"/>
        <source>%1 (%2) fuera de rango: %3 (debe ser mayor que %4 y no mayor que %5).</source>
        <translation>%1 (%2) out of range: %3 (must be greater than %4 and not greater than %5).</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="99"/>
        <source>%1 (%2) fuera de rango: %3 (debe estar entre %4 y %5).</source>
        <translation>%1 (%2) out of range: %3 (must be between %4 and %5).</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="112"/>
        <source>Clave desconocida: %1.</source>
        <translation>Unknown key: %1.</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="116"/>
        <source>%1 debe ser un texto.</source>
        <translation>%1 must be a text.</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="121"/>
        <source>%1 debe ser un número.</source>
        <translation>%1 must be a number.</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="127"/>
        <source>Falta el dato obligatorio &quot;An_StatePhys&quot; (estado fisiológico).</source>
        <translation>Missing required value &quot;An_StatePhys&quot; (physiological state).</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="132"/>
        <source>&quot;An_StatePhys&quot; no admitido: %1 (admitidos: &quot;Lactating Cow&quot;, &quot;Dry Cow&quot;, &quot;Heifer&quot;).</source>
        <translation>&quot;An_StatePhys&quot; not accepted: %1 (accepted: &quot;Lactating Cow&quot;, &quot;Dry Cow&quot;, &quot;Heifer&quot;).</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="137"/>
        <source>&quot;DMIn_eqn&quot; debe ser un número entero de 0 a 17.</source>
        <translation>&quot;DMIn_eqn&quot; must be a whole number from 0 to 17.</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="16"/>
        <source>kg MS/d</source>
        <translation>kg DM/d</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="17"/>
        <source>% de la MS</source>
        <translation>% of DM</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="18"/>
        <source>% PV</source>
        <translation>% BW</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="19"/>
        <source>% PV/sem</source>
        <translation>% BW/wk</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="20"/>
        <source>sem</source>
        <translation>wk</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="21"/>
        <source>% de la FDN</source>
        <translation>% of NDF</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="22"/>
        <source>viajes/d</source>
        <translation>trips/d</translation>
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
        <location filename="../ui/formula/limites_formula.cpp" line="109"/>
        <location filename="../ui/formula/limites_formula.cpp" line="112"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_formula.cpp" line="109"/>
        <location filename="../ui/formula/limites_formula.cpp" line="112"/>
        <source>Usar</source>
        <translation>Use</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_formula.cpp" line="109"/>
        <source>Insumo</source>
        <translation>Ingredient</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_formula.cpp" line="110"/>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_formula.cpp" line="110"/>
        <location filename="../ui/formula/limites_formula.cpp" line="113"/>
        <source>R. Mínima</source>
        <translation>Min. Constr.</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_formula.cpp" line="110"/>
        <location filename="../ui/formula/limites_formula.cpp" line="113"/>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_formula.cpp" line="111"/>
        <location filename="../ui/formula/limites_formula.cpp" line="114"/>
        <source>R. Máxima</source>
        <translation>Max. Constr.</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_formula.cpp" line="111"/>
        <source>B. Fresca%</source>
        <translation>As-fed%</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_formula.cpp" line="112"/>
        <source>Nutriente</source>
        <translation>Nutrient</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_formula.cpp" line="113"/>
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
        <location filename="../ui/formula/edt_r.cpp" line="72"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="73"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
    <name>ovira::TfNutDM</name>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="40"/>
        <location filename="../ui/library/fnut_dm.cpp" line="62"/>
        <location filename="../ui/library/fnut_dm.cpp" line="166"/>
        <source>Nutrientes</source>
        <translation>Nutrients</translation>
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
    <name>ovira::TfRequerimientos</name>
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
        <location filename="../ui/formula/requerimientos.cpp" line="192"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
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
    <name>ovira::TfrmAddGIns</name>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="22"/>
        <source>Agregar</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="23"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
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
