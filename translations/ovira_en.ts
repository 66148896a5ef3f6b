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
    <name>Moneda</name>
    <message>
        <location filename="../core/currency.cpp" line="18"/>
        <source>El valor %1 no cabe en un número de punto fijo</source>
        <translation>The value %1 does not fit in a fixed-point number</translation>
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
</TS>
