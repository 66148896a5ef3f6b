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
    <name>Barrido</name>
    <message>
        <location filename="../barrido/barrido.cpp" line="59"/>
        <source>El número de pasos va de 2 a %1.</source>
        <translation>O número de passos vai de 2 a %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../barrido/barrido.cpp" line="66"/>
        <source>El rango es demasiado corto para %n pasos: cada paso debe ser de al menos 0.0001.</source>
        <translation>
            <numerusform>A faixa é curta demais para %n passo: cada passo deve ser de pelo menos 0.0001.</numerusform>
            <numerusform>A faixa é curta demais para %n passos: cada passo deve ser de pelo menos 0.0001.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../barrido/barrido.cpp" line="142"/>
        <source>La fórmula no tiene esa línea.</source>
        <translation>A fórmula não tem essa linha.</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="45"/>
        <source>Precio de %1</source>
        <translation>Preço de %1</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="46"/>
        <source>Mínimo de %1</source>
        <translation>Mínimo de %1</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="47"/>
        <source>Máximo de %1</source>
        <translation>Máximo de %1</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="48"/>
        <source>Mínimo de %1 (% MS)</source>
        <translation>Mínimo de %1 (% MS)</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="49"/>
        <source>Máximo de %1 (% MS)</source>
        <translation>Máximo de %1 (% MS)</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="116"/>
        <source>La fórmula no usa el insumo «%1».</source>
        <translation>A fórmula não usa o ingrediente “%1”.</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="117"/>
        <source>La fórmula no usa el nutriente «%1».</source>
        <translation>A fórmula não usa o nutriente “%1”.</translation>
    </message>
    <message numerus="yes">
        <location filename="../barrido/parametro.cpp" line="122"/>
        <source>Hay %n insumos llamados «%1» en la fórmula: use su número.</source>
        <translation>
            <numerusform>Há %n ingrediente chamado “%1” na fórmula: use o número.</numerusform>
            <numerusform>Há %n ingredientes chamados “%1” na fórmula: use o número.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../barrido/parametro.cpp" line="123"/>
        <source>Hay %n nutrientes llamados «%1» en la fórmula: use su número.</source>
        <translation>
            <numerusform>Há %n nutriente chamado “%1” na fórmula: use o número.</numerusform>
            <numerusform>Há %n nutrientes chamados “%1” na fórmula: use o número.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="132"/>
        <source>El valor inicial debe ser menor que el final.</source>
        <translation>O valor inicial deve ser menor que o final.</translation>
    </message>
    <message>
        <location filename="../barrido/parametro.cpp" line="135"/>
        <source>Los límites de un insumo van de 0 a 100.</source>
        <translation>Os limites de um ingrediente vão de 0 a 100.</translation>
    </message>
</context>
<context>
    <name>BaseDatos</name>
    <message>
        <location filename="../store/biblioteca.cpp" line="29"/>
        <source>No existe el insumo %1.</source>
        <translation>Não existe o ingrediente %1.</translation>
    </message>
    <message>
        <location filename="../store/biblioteca.cpp" line="70"/>
        <source>No existe el nutriente %1.</source>
        <translation>Não existe o nutriente %1.</translation>
    </message>
    <message>
        <location filename="../store/biblioteca.cpp" line="149"/>
        <source>El insumo «%1» no tiene materia seca: no se puede convertir un valor en base fresca a base seca.</source>
        <translation>O ingrediente “%1” não tem matéria seca: não é possível converter um valor na matéria natural para a matéria seca.</translation>
    </message>
    <message>
        <location filename="../store/copias_trabajo.cpp" line="29"/>
        <location filename="../store/formulas.cpp" line="27"/>
        <source>No existe la fórmula %1.</source>
        <translation>Não existe a fórmula %1.</translation>
    </message>
    <message>
        <location filename="../store/copias_trabajo.cpp" line="47"/>
        <location filename="../store/copias_trabajo.cpp" line="91"/>
        <source>No existe la copia de trabajo %1.</source>
        <translation>Não existe a cópia de trabalho %1.</translation>
    </message>
    <message>
        <location filename="../store/crear_nuevo.cpp" line="51"/>
        <source>Creado el %1</source>
        <translation>Criado em %1</translation>
    </message>
    <message>
        <location filename="../store/crear_nuevo.cpp" line="89"/>
        <source>Base de datos creada!!</source>
        <translation>Banco de dados criado!!</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="26"/>
        <source>%1 (versión no válida: «%2»)</source>
        <translation>%1 (versão inválida: “%2”)</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="79"/>
        <source>No se encontró el archivo «%1».</source>
        <translation>O arquivo “%1” não foi encontrado.</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="93"/>
        <source>Advertencia</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="94"/>
        <source>La base de datos es de una versión más nueva del programa; se abre sólo para lectura.</source>
        <translation>O banco de dados é de uma versão mais recente do programa; é aberto somente para leitura.</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="123"/>
        <source>La base de datos es de una versión anterior: ábrala primero con el programa para actualizarla.</source>
        <translation>O banco de dados é de uma versão anterior: abra-o primeiro com o programa para atualizá-lo.</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="161"/>
        <source>La base de datos que intenta cargar es incompatible con el software</source>
        <translation>O banco de dados que você tenta carregar é incompatível com o programa</translation>
    </message>
    <message>
        <location filename="../store/dmov4.cpp" line="163"/>
        <source>Error al cargar Base de datos</source>
        <translation>Erro ao carregar o banco de dados</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="42"/>
        <source>El campo %1 está fuera de sus límites.</source>
        <translation>O campo %1 está fora de seus limites.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="49"/>
        <source>El campo %1 admite a lo sumo %2 caracteres.</source>
        <translation>O campo %1 admite no máximo %2 caracteres.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="52"/>
        <source>El campo %1 no admite valores menores que %2.</source>
        <translation>O campo %1 não admite valores menores que %2.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="55"/>
        <source>El campo %1 sólo admite 0 o 1.</source>
        <translation>O campo %1 só admite 0 ou 1.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="56"/>
        <source>Un valor está fuera de los límites de su campo.</source>
        <translation>Um valor está fora dos limites de seu campo.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="74"/>
        <source>Error de la base de datos.</source>
        <translation>Erro do banco de dados.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="80"/>
        <source>El disco está lleno: no se pudo escribir en la base de datos.</source>
        <translation>O disco está cheio: não foi possível gravar no banco de dados.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="82"/>
        <source>No se puede escribir en la base de datos: el archivo o su carpeta es de sólo lectura.</source>
        <translation>Não é possível gravar no banco de dados: o arquivo ou sua pasta é somente leitura.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="85"/>
        <source>No se pudo abrir el archivo de la base de datos (o su carpeta no admite escritura).</source>
        <translation>Não foi possível abrir o arquivo do banco de dados (ou sua pasta não admite gravação).</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="91"/>
        <source>Error de lectura o escritura en el disco.</source>
        <translation>Erro de leitura ou gravação no disco.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="92"/>
        <source>No hay memoria suficiente.</source>
        <translation>Não há memória suficiente.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="93"/>
        <source>Un valor es demasiado grande para la base de datos.</source>
        <translation>Um valor é grande demais para o banco de dados.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="95"/>
        <source>No hay permiso para usar la base de datos.</source>
        <translation>Não há permissão para usar o banco de dados.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="99"/>
        <source>Falta un valor obligatorio.</source>
        <translation>Falta um valor obrigatório.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="101"/>
        <source>El registro ya existe.</source>
        <translation>O registro já existe.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="102"/>
        <source>La base de datos rechazó el cambio.</source>
        <translation>O banco de dados recusou a alteração.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.cpp" line="109"/>
        <location filename="../store/error_bd.cpp" line="110"/>
        <source>Error de la base de datos (código %1).</source>
        <translation>Erro do banco de dados (código %1).</translation>
    </message>
    <message>
        <location filename="../store/error_bd.h" line="20"/>
        <source>La base de datos está en uso por otro programa. Intente de nuevo.</source>
        <translation>O banco de dados está em uso por outro programa. Tente novamente.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.h" line="22"/>
        <source>El archivo no es una base de datos de Ovira DM o está dañado.</source>
        <translation>O arquivo não é um banco de dados do Ovira DM ou está danificado.</translation>
    </message>
    <message>
        <location filename="../store/error_bd.h" line="25"/>
        <source>El resultado no cabe en un número de punto fijo</source>
        <translation>O resultado não cabe em um número de ponto fixo</translation>
    </message>
    <message>
        <location filename="../store/esquema.cpp" line="149"/>
        <location filename="../store/grupos.cpp" line="120"/>
        <source>Tabla desconocida: %1</source>
        <translation>Tabela desconhecida: %1</translation>
    </message>
    <message>
        <location filename="../store/esquema.cpp" line="151"/>
        <source>No existe la tabla %1</source>
        <translation>Não existe a tabela %1</translation>
    </message>
    <message>
        <location filename="../store/filas.cpp" line="22"/>
        <source>La tabla «%1» no se edita por filas.</source>
        <translation>A tabela “%1” não é editada por linhas.</translation>
    </message>
    <message>
        <location filename="../store/filas.cpp" line="26"/>
        <source>La tabla «%1» no tiene el campo «%2».</source>
        <translation>A tabela “%1” não tem o campo “%2”.</translation>
    </message>
    <message>
        <location filename="../store/funciones_sql.cpp" line="76"/>
        <source>La conexión no es SQLite</source>
        <translation>A conexão não é SQLite</translation>
    </message>
    <message>
        <location filename="../store/funciones_sql.cpp" line="100"/>
        <source>No se pudo registrar el orden alfabético español</source>
        <translation>Não foi possível registrar a ordem alfabética espanhola</translation>
    </message>
    <message>
        <location filename="../store/funciones_sql.cpp" line="135"/>
        <source>No se pudo registrar la función %1</source>
        <translation>Não foi possível registrar a função %1</translation>
    </message>
    <message>
        <location filename="../store/grupos.cpp" line="76"/>
        <source>No existe el grupo %1.</source>
        <translation>Não existe o grupo %1.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="18"/>
        <source>Línea %1, columna %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="19"/>
        <source>Línea %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="37"/>
        <source>%1 «%2» tiene más de %3 caracteres.</source>
        <translation>%1 “%2” tem mais de %3 caracteres.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="111"/>
        <source>El archivo está vacío.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="116"/>
        <source>El encabezado debe empezar con «Nombre» y «Tipo».</source>
        <translation>O cabeçalho deve começar com “Nombre” e “Tipo”.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="127"/>
        <source>la columna no tiene nombre.</source>
        <translation>a coluna não tem nome.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="128"/>
        <location filename="../store/importar_biblioteca.cpp" line="152"/>
        <source>El nombre</source>
        <translation>O nome</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="129"/>
        <source>La unidad</source>
        <translation>A unidade</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="132"/>
        <source>«%1» está repetido.</source>
        <translation>“%1” está repetido.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="144"/>
        <source>la fila está separada con «%1» y el encabezado con «%2».</source>
        <translation>a linha está separada com “%1” e o cabeçalho com “%2”.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="145"/>
        <source>tabulador</source>
        <translation>tabulação</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="151"/>
        <source>falta el nombre del insumo.</source>
        <translation>falta o nome do ingrediente.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="157"/>
        <source>hay más columnas que en el encabezado.</source>
        <translation>há mais colunas do que no cabeçalho.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="166"/>
        <source>tipo desconocido «%1» (se espera «Forraje» o «Concentrado»).</source>
        <translation>tipo desconhecido “%1” (espera-se “Forraje” ou “Concentrado”).</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="189"/>
        <location filename="../store/importar_biblioteca.cpp" line="197"/>
        <source>«%1» está fuera de rango (máximo 1e9 en valor absoluto).</source>
        <translation>“%1” está fora da faixa (máximo 1e9 em valor absoluto).</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="192"/>
        <source>«%1» no es un número.</source>
        <translation>“%1” não é um número.</translation>
    </message>
    <message>
        <location filename="../store/importar_biblioteca.cpp" line="202"/>
        <source>la materia seca «%1» debe estar entre 0 y 100.</source>
        <translation>a matéria seca “%1” deve estar entre 0 e 100.</translation>
    </message>
    <message>
        <location filename="../store/mezclas.cpp" line="42"/>
        <source>No existe la mezcla %1.</source>
        <translation>Não existe a mistura %1.</translation>
    </message>
    <message>
        <location filename="../store/valores_formula.cpp" line="27"/>
        <source>El insumo «%1» tiene una materia seca fuera de 0 a 100 («%2»); corríjala antes de formular.</source>
        <translation>O ingrediente “%1” tem uma matéria seca fora de 0 a 100 (“%2”); corrija-a antes de formular.</translation>
    </message>
    <message>
        <location filename="../store/valores_formula.cpp" line="30"/>
        <source>El insumo «%1» tiene un valor fuera de rango en «%2» («%3»); corríjalo antes de formular.</source>
        <translation>O ingrediente “%1” tem um valor fora da faixa em “%2” (“%3”); corrija-o antes de formular.</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="45"/>
        <source>el nombre del insumo %1</source>
        <translation>o nome do ingrediente %1</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="46"/>
        <source>el nombre del nutriente %1</source>
        <translation>o nome do nutriente %1</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="47"/>
        <source>la unidad del nutriente %1</source>
        <translation>a unidade do nutriente %1</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="56"/>
        <source>No se pudo convertir la base de datos: %1 («%2») tiene más de %3 caracteres, el máximo.</source>
        <translation>Não foi possível converter o banco de dados: %1 (“%2”) tem mais de %3 caracteres, o máximo.</translation>
    </message>
    <message>
        <location filename="../store/version.cpp" line="107"/>
        <source>No se pudo convertir la base de datos: %1</source>
        <translation>Não foi possível converter o banco de dados: %1</translation>
    </message>
</context>
<context>
    <name>Biblioteca</name>
    <message>
        <location filename="../ui/library/biblioteca_comun.cpp" line="67"/>
        <source>Editar contenido</source>
        <translation>Editar conteúdo</translation>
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
    <name>Mezcla</name>
    <message>
        <location filename="../engine/bd/consultas_formula.cpp" line="29"/>
        <location filename="../engine/bd/consultas_formula.cpp" line="35"/>
        <source>Orden no válido: %1</source>
        <translation>Ordem inválida: %1</translation>
    </message>
    <message>
        <location filename="../engine/bd/consultas_formula.cpp" line="73"/>
        <source>No existe la copia de trabajo %1.</source>
        <translation>Não existe a cópia de trabalho %1.</translation>
    </message>
    <message>
        <location filename="../engine/mix_lectura.cpp" line="197"/>
        <source>No existe información de Materia Seca</source>
        <translation>Não existe informação de Matéria Seca</translation>
    </message>
    <message>
        <location filename="../engine/mix_object.cpp" line="44"/>
        <source>Solución Alterna:</source>
        <translation>Solução Alternativa:</translation>
    </message>
    <message>
        <location filename="../engine/mix_object.cpp" line="46"/>
        <source>Bajo en %1 %2</source>
        <translation>Baixo em %1 %2</translation>
    </message>
    <message>
        <location filename="../engine/mix_object.cpp" line="47"/>
        <source>Alto en %1 %2</source>
        <translation>Alto em %1 %2</translation>
    </message>
    <message>
        <location filename="../engine/modelo_mezcla.cpp" line="22"/>
        <source>Error: El insumo &quot;%1&quot; no tiene información de Materia Seca; no se puede formular en base seca.</source>
        <translation>Erro: O ingrediente &quot;%1&quot; não tem informação de Matéria Seca; não é possível formular na matéria seca.</translation>
    </message>
    <message>
        <location filename="../engine/simplex_construccion.cpp" line="38"/>
        <source>Error: Se intentó mezclar una fórmula sin insumos</source>
        <translation>Erro: Tentou-se misturar uma fórmula sem ingredientes</translation>
    </message>
    <message>
        <location filename="../engine/simplex_construccion.cpp" line="41"/>
        <source>Error: La suma de máximos es menor al 100% en la lista de insumos.</source>
        <translation>Erro: A soma dos máximos na lista de ingredientes é menor que 100%.</translation>
    </message>
    <message numerus="yes">
        <location filename="../engine/simplex_fases.cpp" line="242"/>
        <source>Error: El cálculo de la fórmula no terminó después de %n iteraciones del método simplex.</source>
        <translation>
            <numerusform>Erro: O cálculo da fórmula não terminou após %n iteração do método simplex.</numerusform>
            <numerusform>Erro: O cálculo da fórmula não terminou após %n iterações do método simplex.</numerusform>
        </translation>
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
    <name>Portapapeles</name>
    <message>
        <location filename="../ui/library/portapapeles.h" line="41"/>
        <source>El dato ingresado no es un valor numérico.</source>
        <translation>O dado informado não é um valor numérico.</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="46"/>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="47"/>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="48"/>
        <source>Insumo</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="49"/>
        <source>Nutriente</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/portapapeles.h" line="50"/>
        <source>R. Máxima</source>
        <translation>R. Máxima</translation>
    </message>
</context>
<context>
    <name>ovira</name>
    <message>
        <source>Agregar restricción de nutriente</source>
        <translation type="vanished">Adicionar restrição de nutriente</translation>
    </message>
    <message>
        <source>Agregar nutriente</source>
        <translation type="vanished">Adicionar nutriente</translation>
    </message>
    <message>
        <source>Agregar insumo</source>
        <translation type="vanished">Adicionar ingrediente</translation>
    </message>
</context>
<context>
    <name>ovira::TBuscar</name>
    <message>
        <location filename="../ui/library/biblioteca_comun.cpp" line="88"/>
        <location filename="../ui/library/buscar.cpp" line="47"/>
        <source>&amp;Buscar siguiente</source>
        <translation>Localizar &amp;próximo</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="41"/>
        <source>Buscar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="44"/>
        <source>&amp;Mayúsculas y minúsculas</source>
        <translation>&amp;Maiúsculas e minúsculas</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="45"/>
        <source>Sólo palabras &amp;completas</source>
        <translation>Somente palavras &amp;inteiras</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="49"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/library/buscar.cpp" line="54"/>
        <source>&amp;Buscar:</source>
        <translation>&amp;Localizar:</translation>
    </message>
</context>
<context>
    <name>ovira::TModeloGrupos</name>
    <message>
        <location filename="../ui/library/modelo_grupos.cpp" line="39"/>
        <source>Nuevo grupo</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <location filename="../ui/library/modelo_grupos.cpp" line="82"/>
        <source>Nombre del grupo</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <location filename="../ui/library/modelo_grupos.cpp" line="82"/>
        <source>Ítem Precio</source>
        <translation>Item Preço</translation>
    </message>
</context>
<context>
    <name>ovira::TfGrupo</name>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="90"/>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="111"/>
        <source>Nombre de la fórmula</source>
        <translation>Nome da fórmula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="112"/>
        <location filename="../ui/library/fgrupo.cpp" line="117"/>
        <source>Ult. modificación</source>
        <translation>Últ. modificação</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="113"/>
        <source>Costo</source>
        <translation>Custo</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="116"/>
        <source>Nombre de la mezcla</source>
        <translation>Nome da mistura</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="120"/>
        <source>Usar</source>
        <translation>Usar</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="123"/>
        <source>Nutriente</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="124"/>
        <source>Insumo</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="225"/>
        <source>&amp;Fórmulas</source>
        <translation>&amp;Fórmulas</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="226"/>
        <source>&amp;Mezclas</source>
        <translation>&amp;Misturas</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="227"/>
        <source>Nutrientes</source>
        <translation>Nutrientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="228"/>
        <source>&amp;Insumos</source>
        <translation>&amp;Ingredientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="279"/>
        <source>&amp;Nuevo grupo</source>
        <translation>&amp;Novo grupo</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="279"/>
        <source>Crear nuevo grupo</source>
        <translation>Criar novo grupo</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="280"/>
        <source>&amp;Copiar grupo</source>
        <translation>&amp;Copiar grupo</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="280"/>
        <source>Copiar grupo</source>
        <translation>Copiar grupo</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="281"/>
        <source>&amp;Eliminar grupo</source>
        <translation>E&amp;xcluir grupo</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="281"/>
        <source>Eliminar grupo</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="282"/>
        <source>&amp;Editar </source>
        <translation>&amp;Editar </translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="282"/>
        <source>Modificar datos del grupo</source>
        <translation>Modificar dados do grupo</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="284"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="284"/>
        <source>Aceptar cambios</source>
        <translation>Aceitar alterações</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="285"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="285"/>
        <source>Cancelar cambios</source>
        <translation>Cancelar alterações</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="288"/>
        <source>&amp;Ver fórmula</source>
        <translation>&amp;Ver fórmula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="288"/>
        <source>Editar fórmula</source>
        <translation>Editar fórmula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="291"/>
        <source>&amp;Nueva fórmula</source>
        <translation>&amp;Nova fórmula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="291"/>
        <source>Crear una nueva fórmula</source>
        <translation>Criar uma nova fórmula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="292"/>
        <source>Nueva fórmula</source>
        <translation>Nova fórmula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="293"/>
        <source>&amp;Eliminar fórmula</source>
        <translation>E&amp;xcluir fórmula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="293"/>
        <source>Eliminar fórmula seleccionada</source>
        <translation>Excluir a fórmula selecionada</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="295"/>
        <source>Copiar fórmula</source>
        <translation>Copiar fórmula</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="295"/>
        <source>Copiar la fórmula seleccionada</source>
        <translation>Copiar a fórmula selecionada</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="297"/>
        <source>&amp;Buscar fórmula...</source>
        <translation>&amp;Localizar fórmula...</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="297"/>
        <source>Buscar|Buscar una fórmula por nombre </source>
        <translation>Localizar|Localizar uma fórmula pelo nome </translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="299"/>
        <source>&amp;Editar mezcla</source>
        <translation>&amp;Editar mistura</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="299"/>
        <source>Editar o ejecutar mezcla</source>
        <translation>Editar ou executar a mistura</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="302"/>
        <source>Nueva &amp;mezcla</source>
        <translation>Nova &amp;mistura</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="302"/>
        <source>Crear una nueva mezcla</source>
        <translation>Criar uma nova mistura</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="303"/>
        <source>Nueva mezcla</source>
        <translation>Nova mistura</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="304"/>
        <source>&amp;Eliminar mezcla</source>
        <translation>E&amp;xcluir mistura</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="304"/>
        <source>Eliminar mezcla seleccionada</source>
        <translation>Excluir a mistura selecionada</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="306"/>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="306"/>
        <source>Copiar la mezcla seleccionada</source>
        <translation>Copiar a mistura selecionada</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="308"/>
        <source>&amp;Buscar mezcla...</source>
        <translation>&amp;Localizar mistura...</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="308"/>
        <source>Buscar|Buscar una mezcla por nombre </source>
        <translation>Localizar|Localizar uma mistura pelo nome </translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="310"/>
        <location filename="../ui/library/fgrupo.cpp" line="314"/>
        <source>Seleccionar todos</source>
        <translation>Selecionar todos</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="310"/>
        <source>Seleccionar todos los nutrientes</source>
        <translation>Selecionar todos os nutrientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="312"/>
        <location filename="../ui/library/fgrupo.cpp" line="316"/>
        <source>Deseleccionar todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="312"/>
        <source>Deseleccionar todos los nutrientes</source>
        <translation>Desmarcar todos os nutrientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="314"/>
        <source>Seleccionar todos los insumos</source>
        <translation>Selecionar todos os ingredientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="316"/>
        <source>Deseleccionar todos los insumos</source>
        <translation>Desmarcar todos os ingredientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="318"/>
        <source>Cancelar selección</source>
        <translation>Cancelar seleção</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="321"/>
        <source>&amp;Cerrar ventana</source>
        <translation>&amp;Fechar janela</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="321"/>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="443"/>
        <source>¿Desea eliminar el grupo %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Deseja excluir o grupo %1?
<byte value="xd"/> A alteração será permanente.</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="500"/>
        <source>¿Desea eliminar la fórmula %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Deseja excluir a fórmula %1?
<byte value="xd"/> A alteração será permanente.</translation>
    </message>
    <message>
        <location filename="../ui/library/fgrupo.cpp" line="512"/>
        <source>¿Desea eliminar la mezcla %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Deseja excluir a mistura %1?
<byte value="xd"/> A alteração será permanente.</translation>
    </message>
</context>
<context>
    <name>ovira::TfInsDM</name>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="44"/>
        <source>Insumos</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="vanished">Nome</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="53"/>
        <location filename="../ui/library/fins_dm.cpp" line="70"/>
        <source>Nutrientes</source>
        <translation>Nutrientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="54"/>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="55"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="67"/>
        <source>Todo</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="67"/>
        <source>Concentrado</source>
        <translation>Concentrado</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="67"/>
        <source>Forraje</source>
        <translation>Volumoso</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="70"/>
        <source>Precios</source>
        <translation>Preços</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="70"/>
        <source>Materia Seca</source>
        <translation>Matéria Seca</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="136"/>
        <source>&amp;Nuevo insumo</source>
        <translation>&amp;Novo ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="136"/>
        <source>Crear nuevo insumo</source>
        <translation>Criar novo ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="138"/>
        <source>&amp;Borrar insumo</source>
        <translation>E&amp;xcluir ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="138"/>
        <source>Borrar insumo</source>
        <translation>Excluir ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="140"/>
        <location filename="../ui/library/fins_dm.cpp" line="167"/>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="140"/>
        <source>Cambiar datos del insumo</source>
        <translation>Alterar dados do ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="142"/>
        <source>P&amp;ost</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="142"/>
        <source>Aceptar cambios</source>
        <translation>Aceitar alterações</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="145"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="146"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="146"/>
        <source>Cancelar cambios</source>
        <translation>Cancelar alterações</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="148"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="149"/>
        <source>Copiar insumo</source>
        <translation>Copiar ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="151"/>
        <location filename="../ui/library/fins_dm.cpp" line="157"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="151"/>
        <source>Copiar datos del insumo al clipboard</source>
        <translation>Copiar dados do ingrediente para a área de transferência</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="153"/>
        <location filename="../ui/library/fins_dm.cpp" line="159"/>
        <source>&amp;Pegar</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="153"/>
        <source>Pegar datos del clipboard como insumo</source>
        <translation>Colar dados da área de transferência como ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="155"/>
        <source>&amp;Buscar...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="155"/>
        <source>Buscar insumo</source>
        <translation>Localizar ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="157"/>
        <source>Copiar datos del contenido nutricional al clipboard</source>
        <translation>Copiar dados do conteúdo nutricional para a área de transferência</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="159"/>
        <source>Pegar datos del clipboard al contenido nutricional</source>
        <translation>Colar dados da área de transferência no conteúdo nutricional</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="161"/>
        <source>Mostrar ceros</source>
        <translation>Mostrar zeros</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="165"/>
        <source>Agregar</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="168"/>
        <source>&amp;Borrar</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="169"/>
        <location filename="../ui/library/fins_dm.cpp" line="171"/>
        <source>Seleccionar &amp;Todo</source>
        <translation>Selecionar &amp;Tudo</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="173"/>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="173"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="174"/>
        <source>Convertir en &amp;Concentrado</source>
        <translation>Converter em &amp;Concentrado</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="177"/>
        <source>Convertir en &amp;Forraje</source>
        <translation>Converter em &amp;Volumoso</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="182"/>
        <source>&amp;Insumos</source>
        <translation>&amp;Ingredientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="256"/>
        <source>Nuevo insumo</source>
        <translation>Novo ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/library/fins_dm.cpp" line="321"/>
        <source>¿Desea eliminar el insumo %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Deseja excluir o ingrediente %1?
<byte value="xd"/> A alteração será permanente.</translation>
    </message>
</context>
<context>
    <name>ovira::TfNutDM</name>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="40"/>
        <location filename="../ui/library/fnut_dm.cpp" line="62"/>
        <location filename="../ui/library/fnut_dm.cpp" line="166"/>
        <source>Nutrientes</source>
        <translation>Nutrientes</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation type="vanished">Nome</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation type="vanished">Unidade</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="47"/>
        <source>Insumos</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="48"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="62"/>
        <source>Precios</source>
        <translation>Preços</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="62"/>
        <source>Materia Seca</source>
        <translation>Matéria Seca</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="120"/>
        <location filename="../ui/library/fnut_dm.cpp" line="126"/>
        <source>&amp;Pegar</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="120"/>
        <source>Pega datos del clipboard al contenido nutricional</source>
        <translation>Cola dados da área de transferência no conteúdo nutricional</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="122"/>
        <location filename="../ui/library/fnut_dm.cpp" line="124"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="122"/>
        <source>Copia los datos del contenido nutricional al clipboard</source>
        <translation>Copia os dados do conteúdo nutricional para a área de transferência</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="124"/>
        <source>Copiar los nombres de nutrientes al clipboard</source>
        <translation>Copiar os nomes dos nutrientes para a área de transferência</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="126"/>
        <source>Pega los datos del clipboard como nutrientes</source>
        <translation>Cola os dados da área de transferência como nutrientes</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="128"/>
        <location filename="../ui/library/fnut_dm.cpp" line="239"/>
        <source>Nuevo nutriente</source>
        <translation>Novo nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="128"/>
        <source>Crear nuevo nutriente</source>
        <translation>Criar novo nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="130"/>
        <source>&amp;Borrar nutriente</source>
        <translation>E&amp;xcluir nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="130"/>
        <source>Borrar nutriente</source>
        <translation>Excluir nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="132"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="132"/>
        <source>Modificar nutriente</source>
        <translation>Modificar nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="134"/>
        <source>P&amp;ost</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="134"/>
        <source>Aceptar cambios</source>
        <translation>Aceitar alterações</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="135"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="135"/>
        <source>Cancelar cambios</source>
        <translation>Cancelar alterações</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="137"/>
        <source>Copiar nutriente</source>
        <translation>Copiar nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="139"/>
        <source>&amp;Buscar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="139"/>
        <source>Buscar nutriente por nombre</source>
        <translation>Localizar nutriente pelo nome</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="141"/>
        <source>Mostrar ceros</source>
        <translation>Mostrar zeros</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="141"/>
        <source>Muestra/oculta los datos con valor de cero</source>
        <translation>Mostra/oculta os dados com valor zero</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="145"/>
        <source>Convertir a tipo Precio</source>
        <translation>Converter para o tipo Preço</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="148"/>
        <source>Eliminar valor</source>
        <translation>Excluir valor</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="148"/>
        <source>Borrar valor de contenido</source>
        <translation>Excluir valor de conteúdo</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="150"/>
        <source>&amp;Agregar valor</source>
        <translation>&amp;Adicionar valor</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="150"/>
        <source>Ingresar nuevo valor de contenido</source>
        <translation>Inserir novo valor de conteúdo</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="152"/>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="153"/>
        <source>Selecciona &amp;Todo</source>
        <translation>Seleciona &amp;Tudo</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="155"/>
        <source>Seleccionar &amp;Todo</source>
        <translation>Selecionar &amp;Tudo</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="157"/>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="157"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="158"/>
        <source>Convertir a tipo Nutriente</source>
        <translation>Converter para o tipo Nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="161"/>
        <source>Convertir a tipo MS</source>
        <translation>Converter para o tipo MS</translation>
    </message>
    <message>
        <location filename="../ui/library/fnut_dm.cpp" line="313"/>
        <source>¿Desea eliminar el nutriente %1?
<byte value="xd"/> El cambio será permanente.</source>
        <translation>Deseja excluir o nutriente %1?
<byte value="xd"/> A alteração será permanente.</translation>
    </message>
</context>
<context>
    <name>ovira::TfrmAddGIns</name>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="46"/>
        <source>Agregar restricción de insumos</source>
        <translation>Adicionar restrição de ingredientes</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="48"/>
        <source>&amp;Búsqueda rápida</source>
        <translation>&amp;Busca rápida</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="58"/>
        <source>Sel</source>
        <translation>Sel</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="104"/>
        <source>No hay más datos por insertar</source>
        <translation>Não há mais dados para inserir</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="142"/>
        <source>Agregar restricción de nutriente</source>
        <translation>Adicionar restrição de nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="148"/>
        <source>Agregar nutriente</source>
        <translation>Adicionar nutriente</translation>
    </message>
    <message>
        <location filename="../ui/library/add_gins.cpp" line="153"/>
        <source>Agregar insumo</source>
        <translation>Adicionar ingrediente</translation>
    </message>
</context>
<context>
    <name>ovira::TmsgEditValor</name>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="23"/>
        <source>Editar valor</source>
        <translation>Editar valor</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="27"/>
        <source>En base</source>
        <translation>Na base</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="29"/>
        <source>&amp;Fresca</source>
        <translation>Matéria &amp;natural</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="30"/>
        <source>&amp;Seca</source>
        <translation>Matéria &amp;seca</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="35"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/library/edit_valor.cpp" line="36"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
