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
    <name>Cli</name>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="29"/>
        <source>new espera un archivo</source>
        <translation>new espera um arquivo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="33"/>
        <location filename="../cli/cmd_demo.cpp" line="31"/>
        <source>No se pudo crear la base de datos especificada.</source>
        <translation>Não foi possível criar o banco de dados especificado.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="43"/>
        <source>info espera un archivo</source>
        <translation>info espera um arquivo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="47"/>
        <source>Archivo: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="49"/>
        <source>Versión: %1 (necesita actualización a %2)</source>
        <translation>Versão: %1 (precisa ser atualizada para %2)</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="50"/>
        <source>Versión: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="51"/>
        <source>Serie: %1</source>
        <translation>Série: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="52"/>
        <source>Autor: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="53"/>
        <source>Comentario: %1</source>
        <translation>Comentário: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_archivo.cpp" line="54"/>
        <source>Tablas:</source>
        <translation>Tabelas:</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="60"/>
        <location filename="../cli/cmd_list.cpp" line="78"/>
        <location filename="../cli/cmd_report.cpp" line="158"/>
        <location filename="../cli/cmd_requerimientos.cpp" line="102"/>
        <location filename="../cli/cmd_solve.cpp" line="130"/>
        <source>Opción desconocida: %1</source>
        <translation>Opção desconhecida: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="62"/>
        <source>%1 espera un valor.</source>
        <translation>%1 espera um valor.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="65"/>
        <source>barrido varía un solo parámetro.</source>
        <translation>barrido varia um único parâmetro.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="71"/>
        <source>--pasos espera un número entero de 2 a %1.</source>
        <translation>--pasos espera um número inteiro de 2 a %1.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="74"/>
        <source>%1 espera un número: «%2».</source>
        <translation>%1 espera um número: “%2”.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="80"/>
        <source>barrido espera un archivo y una fórmula</source>
        <translation>barrido espera um arquivo e uma fórmula</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="83"/>
        <source>barrido espera el parámetro a variar: --precio, --minimo, --maximo, --minimo-insumo o --maximo-insumo.</source>
        <translation>barrido espera o parâmetro a variar: --precio, --minimo, --maximo, --minimo-insumo ou --maximo-insumo.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="84"/>
        <source>barrido espera --desde y --hasta.</source>
        <translation>barrido espera --desde e --hasta.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="127"/>
        <source>Barrido de %1 en la fórmula %2 (%3): de %4 a %5 en %6 pasos</source>
        <translation>Varredura de %1 na fórmula %2 (%3): de %4 a %5 em %6 passos</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="134"/>
        <source>Insumos en la ración (% de la materia seca):</source>
        <translation>Ingredientes na ração (% da matéria seca):</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="140"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="140"/>
        <source>Costo</source>
        <translation>Custo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="140"/>
        <source>Costo MS</source>
        <translation>Custo MS</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="146"/>
        <source>  error: </source>
        <translation>  erro: </translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="151"/>
        <source>  imposible</source>
        <translation>  impossível</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="156"/>
        <source>Los insumos de la ración no cambian en este rango.</source>
        <translation>Os ingredientes da ração não mudam nesta faixa.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="159"/>
        <source>Puntos de quiebre (desde el valor indicado):</source>
        <translation>Pontos de quebra (a partir do valor indicado):</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="162"/>
        <source>entra %1</source>
        <translation>entra %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="163"/>
        <source>sale %1</source>
        <translation>sai %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_barrido.cpp" line="183"/>
        <location filename="../cli/cmd_demo.cpp" line="38"/>
        <location filename="../cli/comandos.cpp" line="58"/>
        <source>No se pudo abrir el archivo especificado.</source>
        <translation>Não foi possível abrir o arquivo especificado.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_demo.cpp" line="17"/>
        <source>Falta el recurso %1</source>
        <translation>Falta o recurso %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_demo.cpp" line="25"/>
        <source>demo espera un archivo</source>
        <translation>demo espera um arquivo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_demo.cpp" line="42"/>
        <source>Base de datos de ejemplo creada: %1 grupos, %2 fórmulas (%3 con solución óptima), %4 mezclas.</source>
        <translation>Banco de dados de exemplo criado: %1 grupos, %2 fórmulas (%3 com solução ótima), %4 misturas.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_import.cpp" line="13"/>
        <source>import espera una base de datos y un archivo CSV</source>
        <translation>import espera um banco de dados e um arquivo CSV</translation>
    </message>
    <message>
        <location filename="../cli/cmd_import.cpp" line="16"/>
        <location filename="../cli/cmd_requerimientos.cpp" line="20"/>
        <source>No se pudo leer el archivo «%1».</source>
        <translation>Não foi possível ler o arquivo “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_import.cpp" line="25"/>
        <source>Importados %1 insumos (%2 nuevos), %3 nutrientes nuevos, %4 valores.</source>
        <translation>Importados %1 ingredientes (%2 novos), %3 nutrientes novos, %4 valores.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_import.cpp" line="31"/>
        <source>%1: %2 No se importó nada.</source>
        <translation>%1: %2 Nada foi importado.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="29"/>
        <source>Forraje</source>
        <translation>Volumoso</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="30"/>
        <source>Concentrado</source>
        <translation>Concentrado</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="37"/>
        <source>Precio</source>
        <translation>Preço</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="42"/>
        <location filename="../cli/cmd_list.cpp" line="47"/>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="52"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="58"/>
        <location filename="../cli/cmd_solve.cpp" line="103"/>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="59"/>
        <source>Clase</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="81"/>
        <source>list espera un archivo y qué listar</source>
        <translation>list espera um arquivo e o que listar</translation>
    </message>
    <message>
        <location filename="../cli/cmd_list.cpp" line="85"/>
        <source>No se puede listar «%1».</source>
        <translation>Não é possível listar “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="57"/>
        <source>No existe la mezcla %1.</source>
        <translation>Não existe a mistura %1.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="76"/>
        <source>La base de datos es de sólo lectura: la fecha de la mezcla no se guarda.</source>
        <translation>O banco de dados é somente leitura: a data da mistura não é salva.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="95"/>
        <source>No se guardó la fecha de la mezcla: %1</source>
        <translation>A data da mistura não foi salva: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="133"/>
        <source>%1 espera un valor</source>
        <translation>%1 espera um valor</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="136"/>
        <source>--kind espera solucion, sensibilidades, aporte, fraccionada o lote</source>
        <translation>--kind espera solucion, sensibilidades, aporte, fraccionada ou lote</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="144"/>
        <source>--parte espera 0 (ración), 1 (forraje) o 2 (concentrado)</source>
        <translation>--parte espera 0 (ração), 1 (volumoso) ou 2 (concentrado)</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="148"/>
        <source>El dato ingresado no es un valor numérico.</source>
        <translation>O dado informado não é um valor numérico.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="151"/>
        <source>--base espera fresca o seca</source>
        <translation>--base espera fresca (matéria natural) ou seca (matéria seca)</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="155"/>
        <location filename="../cli/cmd_solve.cpp" line="126"/>
        <source>--weight espera un peso de al menos 0.0001 kg</source>
        <translation>--weight espera um peso de pelo menos 0.0001 kg</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="162"/>
        <source>report --mezcla espera un archivo y una mezcla</source>
        <translation>report --mezcla espera um arquivo e uma mistura</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="164"/>
        <source>--mezcla no admite --kind, --parte, --monto, --base ni --weight</source>
        <translation>--mezcla não admite --kind, --parte, --monto, --base nem --weight</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="167"/>
        <source>report espera un archivo y una fórmula</source>
        <translation>report espera um arquivo e uma fórmula</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="168"/>
        <source>report espera --kind</source>
        <translation>report espera --kind</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="170"/>
        <source>--parte, --monto y --base sólo valen con --kind lote</source>
        <translation>--parte, --monto e --base só valem com --kind lote</translation>
    </message>
    <message>
        <location filename="../cli/cmd_report.cpp" line="182"/>
        <source>No existe la carpeta «%1».</source>
        <translation>Não existe a pasta “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="26"/>
        <source>El archivo «%1» no es un objeto JSON.</source>
        <translation>O arquivo “%1” não é um objeto JSON.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="35"/>
        <source>&quot;%1&quot; debe ser un número o un texto.</source>
        <translation>&quot;%1&quot; deve ser um número ou um texto.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="61"/>
        <source>Consumo predicho: %1 kg MS/d (%2); consumo usado: %3 kg MS/d</source>
        <translation>Consumo previsto: %1 kg MS/d (%2); consumo usado: %3 kg MS/d</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="79"/>
        <source>Valores por omisión</source>
        <translation>Valores padrão</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="89"/>
        <source>Datos no usados: %1</source>
        <translation>Dados não usados: %1</translation>
    </message>
    <message>
        <location filename="../cli/cmd_requerimientos.cpp" line="105"/>
        <source>requerimientos espera un archivo ANIMAL.json</source>
        <translation>requerimientos espera um arquivo ANIMAL.json</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="73"/>
        <source>no usado</source>
        <translation>não usado</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="73"/>
        <source>usado</source>
        <translation>usado</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="74"/>
        <source>fuera</source>
        <translation>fora</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="74"/>
        <source>libre</source>
        <translation>livre</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="75"/>
        <source>bajo el mínimo</source>
        <translation>abaixo do mínimo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="75"/>
        <source>sobre el máximo</source>
        <translation>acima do máximo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="76"/>
        <source>igualdad rota</source>
        <translation>igualdade violada</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="76"/>
        <source>en mínimo</source>
        <translation>no mínimo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="77"/>
        <source>en máximo</source>
        <translation>no máximo</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="77"/>
        <source>igualdad</source>
        <translation>igualdade</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="83"/>
        <source>Fórmula %1 (%2) — grupo %3</source>
        <translation>Fórmula %1 (%2) — grupo %3</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="85"/>
        <source>Costo: %1%2 por unidad en base fresca (anterior: %3)</source>
        <translation>Custo: %1%2 por unidade na matéria natural (anterior: %3)</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="87"/>
        <source>Costo por unidad de materia seca: %1; materia seca de la ración: %2 %</source>
        <translation>Custo por unidade de matéria seca: %1; matéria seca da ração: %2 %</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="90"/>
        <source>Peso: %1 kg de materia seca, %2 kg en base fresca</source>
        <translation>Peso: %1 kg de matéria seca, %2 kg na matéria natural</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="94"/>
        <source>Insumo</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="94"/>
        <source>      Precio        Mín        Máx  Resultado B. Fresca%  Estado</source>
        <translation>      Preço        Mín        Máx  Resultado M. Natur.%  Estado</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="100"/>
        <source>Forrajes %1 % de la materia seca, %2 % en base fresca; concentrados %3 % y %4 %.</source>
        <translation>Volumosos %1 % da matéria seca, %2 % na matéria natural; concentrados %3 % e %4 %.</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="103"/>
        <source>Nutriente</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="104"/>
        <source>       Mín        Máx  Resultado  Estado</source>
        <translation>       Mín        Máx  Resultado  Estado</translation>
    </message>
    <message>
        <location filename="../cli/cmd_solve.cpp" line="133"/>
        <source>solve espera un archivo y una fórmula</source>
        <translation>solve espera um arquivo e uma fórmula</translation>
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
        <translation>Uso: ovira COMANDO ARQUIVO [opções]
Comandos:
  new ARQUIVO                 cria um banco de dados vazio
  info ARQUIVO                mostra a versão e as linhas de cada tabela
  list ARQUIVO groups|formulas|mixes|ingredients|nutrients [--group G] [--json]
                              lista grupos, fórmulas, misturas, ingredientes ou nutrientes
  import ARQUIVO BIBLIOTECA.csv
                              importa uma biblioteca de ingredientes (valores na matéria seca)
  solve ARQUIVO FÓRMULA [--weight KG] [--save] [--json]
                              formula ao custo mínimo (FÓRMULA: número ou nome exato)
  report ARQUIVO FÓRMULA --kind solucion|sensibilidades|aporte|fraccionada|lote
         [--parte 0|1|2] [--monto N] [--base fresca|seca] [--weight KG] [--out PASTA]
  report ARQUIVO --mezcla MISTURA [--out PASTA]
                              escreve o relatório (.xls) na pasta temporária ou em PASTA
                              e mostra o seu caminho
  barrido ARQUIVO FÓRMULA (--precio INGREDIENTE | --minimo NUTRIENTE | --maximo NUTRIENTE
         | --minimo-insumo INGREDIENTE | --maximo-insumo INGREDIENTE) --desde A --hasta B
         [--pasos N] [--json]
                              formula repetidamente enquanto o parâmetro vai de A a B
                              em N passos (20 se não for indicado, até 1000) e mostra os
                              pontos de quebra; nunca escreve o arquivo
  demo ARQUIVO                cria o banco de dados de exemplo
  requerimientos ANIMAL.json [--json]
                              exigências de uma vaca ou novilha leiteira descrita em
                              ANIMAL.json (chaves com os nomes do modelo)</translation>
    </message>
    <message>
        <location filename="../cli/comandos.cpp" line="53"/>
        <source>La base de datos es de una versión anterior (%1): se actualizará la próxima vez que se abra para escribir.</source>
        <translation>O banco de dados é de uma versão anterior (%1): será atualizado na próxima vez que for aberto para escrita.</translation>
    </message>
    <message>
        <location filename="../cli/comandos.cpp" line="83"/>
        <source>Comando desconocido: %1</source>
        <translation>Comando desconhecido: %1</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="28"/>
        <source>formulas.csv, línea %1: «%2» no es un número.</source>
        <translation>formulas.csv, linha %1: “%2” não é um número.</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="34"/>
        <source>formulas.csv, línea %1: no existe %2 «%3».</source>
        <translation>formulas.csv, linha %1: não existe %2 “%3”.</translation>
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
        <translation>o ingrediente</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="120"/>
        <source>el nutriente</source>
        <translation>o nutriente</translation>
    </message>
    <message>
        <location filename="../cli/demo.cpp" line="131"/>
        <source>animales.json: no existe la fórmula «%1» en «%2».</source>
        <translation>animales.json: não existe a fórmula “%1” em “%2”.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="26"/>
        <source>No existe la fórmula «%1».</source>
        <translation>Não existe a fórmula “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="27"/>
        <source>Hay %1 fórmulas llamadas «%2»: use su número.</source>
        <translation>Há %1 fórmulas chamadas “%2”: use o número.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="28"/>
        <source>No existe la mezcla «%1».</source>
        <translation>Não existe a mistura “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="29"/>
        <source>Hay %1 mezclas llamadas «%2»: use su número.</source>
        <translation>Há %1 misturas chamadas “%2”: use o número.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="30"/>
        <source>No existe el grupo «%1».</source>
        <translation>Não existe o grupo “%1”.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="31"/>
        <source>Hay varios grupos llamados «%1»: use su número.</source>
        <translation>Há vários grupos chamados “%1”: use o número.</translation>
    </message>
    <message>
        <location filename="../cli/resolver.cpp" line="63"/>
        <source>No existe la fórmula %1.</source>
        <translation>Não existe a fórmula %1.</translation>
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
    <name>Reportes</name>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="43"/>
        <location filename="../reports/barrido.cpp" line="35"/>
        <location filename="../reports/comun.cpp" line="12"/>
        <source>Fórmula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="54"/>
        <source>Aporte</source>
        <translation>Aporte</translation>
    </message>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="56"/>
        <source>APORTE NUTRICIONAL</source>
        <translation>APORTE NUTRICIONAL</translation>
    </message>
    <message>
        <location filename="../reports/aporte_xls.cpp" line="61"/>
        <location filename="../reports/lote.cpp" line="62"/>
        <location filename="../reports/lote.cpp" line="123"/>
        <location filename="../reports/mezcla.cpp" line="71"/>
        <location filename="../reports/sensibilidades.cpp" line="17"/>
        <location filename="../reports/sensibilidades.cpp" line="85"/>
        <source>Insumo</source>
        <translation>Ingrediente</translation>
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
        <translation>A fórmula não foi resolvida.</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="28"/>
        <source>Barrido</source>
        <translation>Varredura</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="32"/>
        <source>BARRIDO: %1</source>
        <translation>VARREDURA: %1</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="40"/>
        <location filename="../reports/mezcla.cpp" line="109"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="41"/>
        <source>Costo base fresca</source>
        <translation>Custo na matéria natural</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="42"/>
        <source>Costo por kg de MS</source>
        <translation>Custo por kg de MS</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="43"/>
        <location filename="../reports/sensibilidades.cpp" line="18"/>
        <source>Solución</source>
        <translation>Solução</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="46"/>
        <source>%1 % MS</source>
        <translation>%1 % MS</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="55"/>
        <source>Óptima</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="55"/>
        <source>Imposible</source>
        <translation>Impossível</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="59"/>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="65"/>
        <source>PUNTOS DE QUIEBRE</source>
        <translation>PONTOS DE QUEBRA</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="68"/>
        <source>Los insumos de la ración no cambian en este rango.</source>
        <translation>Os ingredientes da ração não mudam nesta faixa.</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="72"/>
        <source>Desde</source>
        <translation>A partir de</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="73"/>
        <source>Entran</source>
        <translation>Entram</translation>
    </message>
    <message>
        <location filename="../reports/barrido.cpp" line="74"/>
        <source>Salen</source>
        <translation>Saem</translation>
    </message>
    <message>
        <location filename="../reports/comun.cpp" line="19"/>
        <source>La solución óptima al mínimo costo es de %1</source>
        <translation>A solução ótima ao custo mínimo é de %1</translation>
    </message>
    <message>
        <location filename="../reports/comun.cpp" line="20"/>
        <source>El costo de la solución alterna es de %1</source>
        <translation>O custo da solução alternativa é de %1</translation>
    </message>
    <message>
        <location filename="../reports/contenido_xls.cpp" line="9"/>
        <source>Contenido</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <location filename="../reports/contenido_xls.cpp" line="17"/>
        <source>Nutriente</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <location filename="../reports/contenido_xls.cpp" line="18"/>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="19"/>
        <location filename="../reports/solucion.cpp" line="21"/>
        <source>Sol_Opt</source>
        <translation>Solução</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="42"/>
        <location filename="../reports/fraccionada.cpp" line="248"/>
        <location filename="../reports/mezcla.cpp" line="67"/>
        <source>Base Seca</source>
        <translation>Matéria Seca</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="42"/>
        <location filename="../reports/fraccionada.cpp" line="225"/>
        <location filename="../reports/fraccionada.cpp" line="239"/>
        <location filename="../reports/mezcla.cpp" line="66"/>
        <source>Base Fresca</source>
        <translation>Matéria Natural</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="43"/>
        <location filename="../reports/solucion.cpp" line="37"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="43"/>
        <location filename="../reports/fraccionada.cpp" line="127"/>
        <location filename="../reports/lote.cpp" line="63"/>
        <location filename="../reports/lote.cpp" line="124"/>
        <location filename="../reports/mezcla.cpp" line="69"/>
        <location filename="../reports/solucion.cpp" line="38"/>
        <source>Costo</source>
        <translation>Custo</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="48"/>
        <source>Al 100%</source>
        <translation>A 100%</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="75"/>
        <source>CONCENTRADO</source>
        <translation>CONCENTRADO</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="75"/>
        <source>FORRAJE</source>
        <translation>VOLUMOSO</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="76"/>
        <location filename="../reports/fraccionada.cpp" line="239"/>
        <location filename="../reports/solucion.cpp" line="41"/>
        <source>Insumos</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="112"/>
        <location filename="../reports/fraccionada.cpp" line="244"/>
        <source>Total Concentrado</source>
        <translation>Total Concentrado</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="113"/>
        <source>Total Forraje</source>
        <translation>Total Volumoso</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="165"/>
        <source>SOLUCIÓN %1 FRACCIONADA AL MÍNIMO COSTO</source>
        <translation>SOLUÇÃO %1 FRACIONADA AO CUSTO MÍNIMO</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="179"/>
        <location filename="../reports/fraccionada.cpp" line="248"/>
        <source>Componente</source>
        <translation>Componente</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="180"/>
        <location filename="../reports/fraccionada.cpp" line="252"/>
        <source>Forraje</source>
        <translation>Volumoso</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="181"/>
        <location filename="../reports/fraccionada.cpp" line="233"/>
        <location filename="../reports/fraccionada.cpp" line="254"/>
        <source>Concentrado</source>
        <translation>Concentrado</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="208"/>
        <source>SOLUCIÓN FRACCIONADA EN PESO</source>
        <translation>SOLUÇÃO FRACIONADA EM PESO</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="224"/>
        <source>COMPOSICIÓN DE LA RACIÓN</source>
        <translation>COMPOSIÇÃO DA RAÇÃO</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="225"/>
        <source>Componentes</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="235"/>
        <source>Total ración</source>
        <translation>Total da ração</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="238"/>
        <source>COMPOSICIÓN DEL CONCENTRADO</source>
        <translation>COMPOSIÇÃO DO CONCENTRADO</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="247"/>
        <source>CONSUMO DE MATERIA SECA</source>
        <translation>CONSUMO DE MATÉRIA SECA</translation>
    </message>
    <message>
        <location filename="../reports/fraccionada.cpp" line="256"/>
        <source>Consumo Total</source>
        <translation>Consumo Total</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="29"/>
        <source>La parte del lote debe ser 0 (ración), 1 (forraje) o 2 (concentrado).</source>
        <translation>A parte do lote deve ser 0 (ração), 1 (volumoso) ou 2 (concentrado).</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="34"/>
        <location filename="../reports/mezcla.cpp" line="55"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="40"/>
        <source>PREPARAR LOTE DE %1 EN BASE %2</source>
        <translation>PREPARAR LOTE DE %1 NA %2</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="60"/>
        <source>FRESCA</source>
        <translation>MATÉRIA NATURAL</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="62"/>
        <location filename="../reports/lote.cpp" line="175"/>
        <location filename="../reports/mezcla.cpp" line="71"/>
        <location filename="../reports/mezcla.cpp" line="72"/>
        <location filename="../reports/solucion.cpp" line="102"/>
        <source>Cantidad</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="63"/>
        <location filename="../reports/mezcla.cpp" line="68"/>
        <source>Precio</source>
        <translation>Preço</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="108"/>
        <source>La solución no tiene forrajes: no se puede preparar un lote de forraje.</source>
        <translation>A solução não tem volumosos: não é possível preparar um lote de volumoso.</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="109"/>
        <source>La solución no tiene concentrados: no se puede preparar un lote de concentrado.</source>
        <translation>A solução não tem concentrados: não é possível preparar um lote de concentrado.</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="116"/>
        <source>El insumo %1 no tiene materia seca: no se puede calcular su peso en base fresca.</source>
        <translation>O ingrediente %1 não tem matéria seca: não é possível calcular seu peso na matéria natural.</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="121"/>
        <source>SECA</source>
        <translation>MATÉRIA SECA</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="123"/>
        <source>Peso en base seca</source>
        <translation>Peso na matéria seca</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="124"/>
        <source>Peso en base fresca</source>
        <translation>Peso na matéria natural</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="170"/>
        <location filename="../reports/mezcla.cpp" line="108"/>
        <location filename="../reports/solucion.cpp" line="101"/>
        <source>CONTENIDO NUTRICIONAL DE LA RACIÓN</source>
        <translation>CONTEÚDO NUTRICIONAL DA RAÇÃO</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="171"/>
        <source>CONTENIDO NUTRICIONAL DEL FORRAJE</source>
        <translation>CONTEÚDO NUTRICIONAL DO VOLUMOSO</translation>
    </message>
    <message>
        <location filename="../reports/lote.cpp" line="172"/>
        <source>CONTENIDO NUTRICIONAL DEL CONCENTRADO</source>
        <translation>CONTEÚDO NUTRICIONAL DO CONCENTRADO</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="112"/>
        <location filename="../reports/marco.cpp" line="255"/>
        <source>Fecha y hora</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="113"/>
        <location filename="../reports/marco.cpp" line="258"/>
        <source>Base de datos</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="114"/>
        <location filename="../reports/marco.cpp" line="259"/>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="115"/>
        <location filename="../reports/marco.cpp" line="260"/>
        <source>Formulador</source>
        <translation>Formulador</translation>
    </message>
    <message>
        <location filename="../reports/marco.cpp" line="300"/>
        <source>No se pudo elegir un nombre libre para el reporte %1</source>
        <translation>Não foi possível escolher um nome livre para o relatório %1</translation>
    </message>
    <message>
        <location filename="../reports/marco.h" line="44"/>
        <source>ALTERNA</source>
        <translation>ALTERNATIVA</translation>
    </message>
    <message>
        <location filename="../reports/marco.h" line="45"/>
        <source>ÓPTIMA</source>
        <translation>ÓTIMA</translation>
    </message>
    <message>
        <location filename="../reports/marco.h" line="48"/>
        <source>Ovira DM iT — Formulación de raciones al mínimo costo</source>
        <translation>Ovira DM iT — Formulação de rações de custo mínimo</translation>
    </message>
    <message>
        <location filename="../reports/mezcla.cpp" line="20"/>
        <source>No existe la mezcla %1.</source>
        <translation>Não existe a mistura %1.</translation>
    </message>
    <message>
        <location filename="../reports/mezcla.cpp" line="58"/>
        <source>RESULTADO DE LA MEZCLA</source>
        <translation>RESULTADO DA MISTURA</translation>
    </message>
    <message>
        <location filename="../reports/mezcla.cpp" line="61"/>
        <source>Mezcla: </source>
        <translation>Mistura: </translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="16"/>
        <source>Ahorro /Gasto  x %1</source>
        <translation>Economia /Gasto  x %1</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="17"/>
        <location filename="../reports/solucion.cpp" line="33"/>
        <source>Restricción mínima</source>
        <translation>Restrição mínima</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="18"/>
        <location filename="../reports/solucion.cpp" line="35"/>
        <source>Restricción máxima</source>
        <translation>Restrição máxima</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="47"/>
        <source>infinito</source>
        <translation>infinito</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="60"/>
        <source>La fórmula no tiene una solución óptima (se muestra una solución alterna): el reporte de sensibilidad sólo se hace sobre una solución óptima.</source>
        <translation>A fórmula não tem uma solução ótima (é mostrada uma solução alternativa): o relatório de sensibilidade só é feito sobre uma solução ótima.</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="64"/>
        <source>Sensibilidades</source>
        <translation>Sensibilidades</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="67"/>
        <source>SENSIBILIDAD DE INSUMOS</source>
        <translation>SENSIBILIDADE DOS INGREDIENTES</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="74"/>
        <source>El costo de la ración por %1 es %2</source>
        <translation>O custo da ração por %1 é %2</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="78"/>
        <source>SENSIBILIDAD DE NUTRIENTES</source>
        <translation>SENSIBILIDADE DOS NUTRIENTES</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="82"/>
        <source>SENSIBILIDAD DE PRECIOS</source>
        <translation>SENSIBILIDADE DE PREÇOS</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="85"/>
        <source>Sensibilidad mínima</source>
        <translation>Sensibilidade mínima</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="86"/>
        <source>Precio actual</source>
        <translation>Preço atual</translation>
    </message>
    <message>
        <location filename="../reports/sensibilidades.cpp" line="86"/>
        <source>Sensibilidad máxima</source>
        <translation>Sensibilidade máxima</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="27"/>
        <source>SOLUCIÓN %1 AL MÍNIMO COSTO</source>
        <translation>SOLUÇÃO %1 AO CUSTO MÍNIMO</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="34"/>
        <source>Solución Base Seca</source>
        <translation>Solução na Matéria Seca</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="36"/>
        <source>Solución Base Fresca</source>
        <translation>Solução na Matéria Natural</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="102"/>
        <source>Rest. Mín.</source>
        <translation>Rest. Mín.</translation>
    </message>
    <message>
        <location filename="../reports/solucion.cpp" line="103"/>
        <source>Rest. Máx</source>
        <translation>Rest. Máx</translation>
    </message>
</context>
</TS>
