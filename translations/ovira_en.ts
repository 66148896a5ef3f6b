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
</TS>
