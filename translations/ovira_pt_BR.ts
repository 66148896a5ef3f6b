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
<context>
    <name>Requerimientos</name>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="15"/>
        <source>Falta el dato obligatorio %1 para una vaca en lactación.</source>
        <translation>Falta o dado obrigatório %1 para uma vaca em lactação.</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="27"/>
        <source>condición corporal media</source>
        <translation>escore de condição corporal médio</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="29"/>
        <source>novilla</source>
        <translation>novilha</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="30"/>
        <source>vaca multípara</source>
        <translation>vaca multípara</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="32"/>
        <source>gestación típica</source>
        <translation>gestação típica</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="36"/>
        <source>&quot;An_GestDay&quot; (días de preñez) fuera de rango: %1 (no puede superar la duración de la gestación, An_GestLength = %2 d).</source>
        <translation>&quot;An_GestDay&quot; (dias de gestação) fora da faixa: %1 (não pode superar a duração da gestação, An_GestLength = %2 d).</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="40"/>
        <source>edad no dada: se supone mayor de 240 d</source>
        <translation>idade não informada: supõe-se maior que 240 d</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="45"/>
        <source>Falta el dato obligatorio %1 para un animal preñado.</source>
        <translation>Falta o dado obrigatório %1 para um animal prenhe.</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_animal.cpp" line="47"/>
        <source>Falta el dato obligatorio %1 para la involución del útero tras el parto.</source>
        <translation>Falta o dado obrigatório %1 para a involução uterina após o parto.</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_consumo.cpp" line="22"/>
        <source>FDN de la dieta no dada</source>
        <translation>FDN da dieta não informada</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_consumo.cpp" line="104"/>
        <source>consumo predicho con DMIn_eqn = %1</source>
        <translation>consumo previsto com DMIn_eqn = %1</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_consumo.cpp" line="111"/>
        <source>consumo predicho (%1)</source>
        <translation>consumo previsto (%1)</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_energia.cpp" line="74"/>
        <source>proteína de la leche objetivo</source>
        <translation>proteína do leite desejada</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_energia.cpp" line="75"/>
        <source>producción de leche objetivo</source>
        <translation>produção de leite desejada</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_minerales.cpp" line="76"/>
        <source>coeficiente típico de una ración lechera mixta</source>
        <translation>coeficiente típico de uma ração leiteira mista</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_minerales.cpp" line="90"/>
        <source>calculado con el K de la dieta (Dt_K)</source>
        <translation>calculado com o K da dieta (Dt_K)</translation>
    </message>
    <message>
        <location filename="../requerimientos/calculo_proteina.cpp" line="49"/>
        <source>consumo de EM igual al requerimiento (Trg_MEuse)</source>
        <translation>consumo de EM igual à exigência (Trg_MEuse)</translation>
    </message>
    <message>
        <location filename="../requerimientos/consumo.cpp" line="117"/>
        <source>La ecuación 9 de consumo necesita la digestibilidad de la FDN del forraje (Dt_ForDNDF48_ForNDF).</source>
        <translation>A equação 9 de consumo precisa da digestibilidade da FDN do volumoso (Dt_ForDNDF48_ForNDF).</translation>
    </message>
    <message>
        <location filename="../requerimientos/consumo.cpp" line="130"/>
        <source>La ecuación 1 de consumo (terneros) no está disponible.</source>
        <translation>A equação 1 de consumo (bezerros) não está disponível.</translation>
    </message>
    <message>
        <location filename="../requerimientos/consumo.cpp" line="133"/>
        <source>Valor no válido para DMIn_eqn: %1. Debe estar entre 0 y 17.</source>
        <translation>Valor inválido para DMIn_eqn: %1. Deve estar entre 0 e 17.</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="12"/>
        <source>consumo de materia seca usado</source>
        <translation>consumo de matéria seca usado</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="13"/>
        <source>consumo predicho, vaca en lactación</source>
        <translation>consumo previsto, vaca em lactação</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="14"/>
        <source>consumo predicho con la dieta, vaca en lactación</source>
        <translation>consumo previsto com a dieta, vaca em lactação</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="15"/>
        <source>consumo predicho, novilla</source>
        <translation>consumo previsto, novilha</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="16"/>
        <source>consumo predicho, novilla al final de la gestación</source>
        <translation>consumo previsto, novilha no final da gestação</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="17"/>
        <source>consumo predicho, vaca seca</source>
        <translation>consumo previsto, vaca seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="18"/>
        <source>consumo predicho, vaca seca próxima al parto</source>
        <translation>consumo previsto, vaca seca pré-parto</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="19"/>
        <source>peso vacío</source>
        <translation>peso de corpo vazio</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="20"/>
        <source>peso del útero grávido</source>
        <translation>peso do útero gravídico</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="21"/>
        <source>ENm de mantenimiento con actividad</source>
        <translation>ELm de mantença com atividade</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="22"/>
        <source>ENl de la leche</source>
        <translation>ELl do leite</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="23"/>
        <source>gestación, en ENl</source>
        <translation>gestação, em ELl</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="24"/>
        <source>ganancia, en ENl</source>
        <translation>ganho, em ELl</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="25"/>
        <source>requerimiento de energía metabolizable</source>
        <translation>exigência de energia metabolizável</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="26"/>
        <source>requerimiento de ENl</source>
        <translation>exigência de ELl</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="27"/>
        <source>proteína metabolizable de mantenimiento</source>
        <translation>proteína metabolizável de mantença</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="28"/>
        <source>proteína metabolizable de la leche</source>
        <translation>proteína metabolizável do leite</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="29"/>
        <source>proteína metabolizable de la gestación</source>
        <translation>proteína metabolizável da gestação</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="30"/>
        <source>proteína metabolizable de la ganancia</source>
        <translation>proteína metabolizável do ganho</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="31"/>
        <source>requerimiento de proteína metabolizable</source>
        <translation>exigência de proteína metabolizável</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="32"/>
        <source>Ca absorbido</source>
        <translation>Ca absorvido</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="33"/>
        <source>P absorbido</source>
        <translation>P absorvido</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="34"/>
        <source>Mg absorbido</source>
        <translation>Mg absorvido</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="35"/>
        <source>Na absorbido</source>
        <translation>Na absorvido</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="36"/>
        <source>Cl absorbido</source>
        <translation>Cl absorvido</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="37"/>
        <source>K absorbido</source>
        <translation>K absorvido</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="38"/>
        <source>S de la dieta</source>
        <translation>S da dieta</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="39"/>
        <source>Ca en la materia seca</source>
        <translation>Ca na matéria seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="40"/>
        <source>P en la materia seca</source>
        <translation>P na matéria seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="41"/>
        <source>Mg en la materia seca</source>
        <translation>Mg na matéria seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="42"/>
        <source>Na en la materia seca</source>
        <translation>Na na matéria seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="43"/>
        <source>Cl en la materia seca</source>
        <translation>Cl na matéria seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="44"/>
        <source>K en la materia seca</source>
        <translation>K na matéria seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/etiquetas.cpp" line="45"/>
        <source>S en la materia seca</source>
        <translation>S na matéria seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/lector.h" line="29"/>
        <source>Falta el dato obligatorio %1.</source>
        <translation>Falta o dado obrigatório %1.</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="45"/>
        <source>Calcio (Ca)</source>
        <translation>Cálcio (Ca)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="46"/>
        <source>Fósforo (P)</source>
        <translation>Fósforo (P)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="47"/>
        <source>Magnesio (Mg)</source>
        <translation>Magnésio (Mg)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="48"/>
        <source>Sodio (Na)</source>
        <translation>Sódio (Na)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="49"/>
        <source>Cloro (Cl)</source>
        <translation>Cloro (Cl)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="50"/>
        <source>Potasio (K)</source>
        <translation>Potássio (K)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="51"/>
        <source>Azufre (S)</source>
        <translation>Enxofre (S)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="70"/>
        <source>Energía neta de lactancia (ENl)</source>
        <translation>Energia líquida de lactação (ELl)</translation>
    </message>
    <message>
        <location filename="../requerimientos/minimos.cpp" line="72"/>
        <location filename="../requerimientos/modelo.cpp" line="16"/>
        <source>Proteína metabolizable</source>
        <translation>Proteína metabolizável</translation>
    </message>
    <message>
        <location filename="../requerimientos/modelo.cpp" line="13"/>
        <source>Consumo de materia seca</source>
        <translation>Consumo de matéria seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/modelo.cpp" line="14"/>
        <source>Animal</source>
        <translation>Animal</translation>
    </message>
    <message>
        <location filename="../requerimientos/modelo.cpp" line="15"/>
        <source>Energía</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location filename="../requerimientos/modelo.cpp" line="17"/>
        <source>Minerales</source>
        <translation>Minerais</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="15"/>
        <source>peso vivo</source>
        <translation>peso vivo</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="16"/>
        <source>peso adulto</source>
        <translation>peso adulto</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="17"/>
        <source>condición corporal</source>
        <translation>escore de condição corporal</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="18"/>
        <source>partos (0 novilla, 1 primípara, 2 multípara)</source>
        <translation>partos (0 novilha, 1 primípara, 2 multípara)</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="19"/>
        <source>días en leche</source>
        <translation>dias em lactação</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="20"/>
        <source>días de preñez</source>
        <translation>dias de gestação</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="21"/>
        <source>duración de la gestación</source>
        <translation>duração da gestação</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="22"/>
        <source>edad</source>
        <translation>idade</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="23"/>
        <source>peso al nacer del ternero</source>
        <translation>peso ao nascer do bezerro</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="24"/>
        <source>producción de leche</source>
        <translation>produção de leite</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="25"/>
        <source>grasa de la leche</source>
        <translation>gordura do leite</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="26"/>
        <source>proteína verdadera de la leche</source>
        <translation>proteína verdadeira do leite</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="27"/>
        <source>lactosa de la leche</source>
        <translation>lactose do leite</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="28"/>
        <source>ganancia de estructura</source>
        <translation>ganho de estrutura</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="29"/>
        <source>ganancia de reservas</source>
        <translation>ganho de reservas</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="30"/>
        <source>distancia a la sala de ordeño</source>
        <translation>distância até a sala de ordenha</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="31"/>
        <source>viajes a la sala de ordeño</source>
        <translation>viagens à sala de ordenha</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="32"/>
        <source>desnivel subido</source>
        <translation>desnível subido</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="33"/>
        <location filename="../requerimientos/reglas.cpp" line="34"/>
        <source>consumo de materia seca</source>
        <translation>consumo de matéria seca</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="35"/>
        <source>ecuación de consumo</source>
        <translation>equação de consumo</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="36"/>
        <location filename="../requerimientos/reglas.cpp" line="37"/>
        <source>FDN de la dieta</source>
        <translation>FDN da dieta</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="38"/>
        <source>FDA de la dieta</source>
        <translation>FDA da dieta</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="39"/>
        <source>FDN de forrajes</source>
        <translation>FDN dos volumosos</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="40"/>
        <source>digestibilidad a 48 h de la FDN de forrajes</source>
        <translation>digestibilidade em 48 h da FDN dos volumosos</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="42"/>
        <source>consumo de pasto</source>
        <translation>consumo de pasto</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="43"/>
        <source>consumo de suplemento</source>
        <translation>consumo de suplemento</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="44"/>
        <source>consumo de energía metabolizable</source>
        <translation>consumo de energia metabolizável</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="45"/>
        <source>proteína verdadera de la leche predicha</source>
        <translation>proteína verdadeira do leite prevista</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="46"/>
        <source>producción de leche predicha</source>
        <translation>produção de leite prevista</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="47"/>
        <source>grasa de la leche predicha</source>
        <translation>gordura do leite prevista</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="48"/>
        <source>coeficiente de absorción del Ca</source>
        <translation>coeficiente de absorção do Ca</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="49"/>
        <source>coeficiente de absorción del P</source>
        <translation>coeficiente de absorção do P</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="50"/>
        <source>coeficiente de absorción del Mg</source>
        <translation>coeficiente de absorção do Mg</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="51"/>
        <source>coeficiente de absorción del Na</source>
        <translation>coeficiente de absorção do Na</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="52"/>
        <source>coeficiente de absorción del Cl</source>
        <translation>coeficiente de absorção do Cl</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="53"/>
        <source>coeficiente de absorción del K</source>
        <translation>coeficiente de absorção do K</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="54"/>
        <source>K de la dieta</source>
        <translation>K da dieta</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="55"/>
        <source>consumo de Mg</source>
        <translation>consumo de Mg</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="56"/>
        <source>consumo de Mg de insumos minerales</source>
        <translation>consumo de Mg de ingredientes minerais</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="97"/>
        <source>%1 (%2) fuera de rango: %3 (debe ser mayor que %4 y no mayor que %5).</source>
        <translation>%1 (%2) fora da faixa: %3 (deve ser maior que %4 e não maior que %5).</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="99"/>
        <source>%1 (%2) fuera de rango: %3 (debe estar entre %4 y %5).</source>
        <translation>%1 (%2) fora da faixa: %3 (deve estar entre %4 e %5).</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="112"/>
        <source>Clave desconocida: %1.</source>
        <translation>Chave desconhecida: %1.</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="116"/>
        <source>%1 debe ser un texto.</source>
        <translation>%1 deve ser um texto.</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="121"/>
        <source>%1 debe ser un número.</source>
        <translation>%1 deve ser um número.</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="127"/>
        <source>Falta el dato obligatorio &quot;An_StatePhys&quot; (estado fisiológico).</source>
        <translation>Falta o dado obrigatório &quot;An_StatePhys&quot; (estado fisiológico).</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="132"/>
        <source>&quot;An_StatePhys&quot; no admitido: %1 (admitidos: &quot;Lactating Cow&quot;, &quot;Dry Cow&quot;, &quot;Heifer&quot;).</source>
        <translation>&quot;An_StatePhys&quot; não admitido: %1 (admitidos: &quot;Lactating Cow&quot;, &quot;Dry Cow&quot;, &quot;Heifer&quot;).</translation>
    </message>
    <message>
        <location filename="../requerimientos/reglas.cpp" line="137"/>
        <source>&quot;DMIn_eqn&quot; debe ser un número entero de 0 a 17.</source>
        <translation>&quot;DMIn_eqn&quot; deve ser um número inteiro de 0 a 17.</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="16"/>
        <source>kg MS/d</source>
        <translation>kg MS/d</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="17"/>
        <source>% de la MS</source>
        <translation>% da MS</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="18"/>
        <source>% PV</source>
        <translation>% PV</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="19"/>
        <source>% PV/sem</source>
        <translation>% PV/sem</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="20"/>
        <source>sem</source>
        <translation>sem</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="21"/>
        <source>% de la FDN</source>
        <translation>% da FDN</translation>
    </message>
    <message>
        <location filename="../requerimientos/texto.h" line="22"/>
        <source>viajes/d</source>
        <translation>viagens/d</translation>
    </message>
</context>
</TS>
