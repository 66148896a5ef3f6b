<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="es">
<context>
    <name>Actualizar</name>
    <message>
        <location filename="../updater/actualizar.cpp" line="83"/>
        <source>Error 01: Se esperaba dos parámetros</source>
        <translation>Erro 01: Eram esperados dois parâmetros</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="85"/>
        <source>Error 02: Se esperaba un parámetro númerico</source>
        <translation>Erro 02: Era esperado um parâmetro numérico</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="86"/>
        <source>Error 03: Parámetro 1 desconocido</source>
        <translation>Erro 03: Parâmetro 1 desconhecido</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="91"/>
        <source>La clave pública de update.ini no es válida</source>
        <translation>A chave pública de update.ini não é válida</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="97"/>
        <source>Descargando archivo de control...</source>
        <translation>Baixando o arquivo de controle...</translation>
    </message>
    <message numerus="yes">
        <location filename="../updater/actualizar.cpp" line="101"/>
        <source>Error 08: El archivo de control supera el tamaño máximo (%n bytes).</source>
        <translation>
            <numerusform>Erro 08: O arquivo de controle excede o tamanho máximo (%n byte).</numerusform>
            <numerusform>Erro 08: O arquivo de controle excede o tamanho máximo (%n bytes).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="104"/>
        <source>Error 04: Error descargando el archivo update</source>
        <translation>Erro 04: Erro ao baixar o arquivo de atualização</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="106"/>
        <source>Archivo de control descargado...</source>
        <translation>Arquivo de controle baixado...</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="116"/>
        <source>Revisando versiones...</source>
        <translation>Verificando versões...</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="119"/>
        <source>Actualización encontrada...</source>
        <translation>Atualização encontrada...</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="126"/>
        <source>Error 09: La actualización supera el tamaño máximo (%1 bytes).</source>
        <translation>Erro 09: A atualização excede o tamanho máximo (%1 bytes).</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="142"/>
        <source>Error 06: No se encontró la firma de la actualización.</source>
        <translation>Erro 06: A assinatura da atualização não foi encontrada.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="143"/>
        <source>Error 07: La firma de la actualización no es válida.</source>
        <translation>Erro 07: A assinatura da atualização não é válida.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="146"/>
        <source>Error 10: El manifiesto firmado no es válido o es de otro archivo.</source>
        <translation>Erro 10: O manifesto assinado não é válido ou pertence a outro arquivo.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="148"/>
        <source>Error 11: La versión firmada (%1) no es más nueva que la instalada.</source>
        <translation>Erro 11: A versão assinada (%1) não é mais recente que a instalada.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="154"/>
        <source>Descargando actualización...</source>
        <translation>Baixando a atualização...</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="161"/>
        <source>Error 05: Error descargando la actualización.</source>
        <translation>Erro 05: Erro ao baixar a atualização.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="162"/>
        <source>Archivo descargado correctamente.</source>
        <translation>Arquivo baixado com sucesso.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="165"/>
        <source>Error 12: La actualización descargada no coincide con la firmada.</source>
        <translation>Erro 12: A atualização baixada não corresponde à assinada.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="168"/>
        <source>Ejecutando la actualización.</source>
        <translation>Executando a atualização.</translation>
    </message>
    <message>
        <location filename="../updater/actualizar.cpp" line="174"/>
        <source>Actualización concluida.</source>
        <translation>Atualização concluída.</translation>
    </message>
    <message>
        <location filename="../updater/main.cpp" line="26"/>
        <source>Iniciando...</source>
        <translation>Iniciando...</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../core/csv.cpp" line="64"/>
        <source>Texto después de unas comillas de cierre</source>
        <translation>Texto após aspas de fechamento</translation>
    </message>
    <message>
        <location filename="../core/csv.cpp" line="73"/>
        <source>Comillas sin cerrar</source>
        <translation>Aspas não fechadas</translation>
    </message>
</context>
<context>
    <name>Descarga</name>
    <message>
        <location filename="../updater/descarga.cpp" line="36"/>
        <source>Solo se admiten direcciones https: %1</source>
        <translation>Somente endereços https são aceitos: %1</translation>
    </message>
    <message>
        <location filename="../updater/descarga.cpp" line="134"/>
        <source>El archivo descargado supera el tamaño máximo de %1 bytes</source>
        <translation>O arquivo baixado excede o tamanho máximo de %1 bytes</translation>
    </message>
</context>
<context>
    <name>Moneda</name>
    <message>
        <location filename="../core/currency.cpp" line="18"/>
        <source>El valor %1 no cabe en un número de punto fijo</source>
        <translation>O valor %1 não cabe em um número de ponto fixo</translation>
    </message>
</context>
</TS>
