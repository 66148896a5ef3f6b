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
    <name>Moneda</name>
    <message>
        <location filename="../core/currency.cpp" line="18"/>
        <source>El valor %1 no cabe en un número de punto fijo</source>
        <translation>The value %1 does not fit in a fixed-point number</translation>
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
</TS>
