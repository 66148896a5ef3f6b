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
    <name>Logo</name>
    <message>
        <location filename="../app/logo.h" line="13"/>
        <source>Formulación en materia seca</source>
        <translation>Formulação na matéria seca</translation>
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
    <name>ReportesFormula</name>
    <message>
        <location filename="../ui/formula/reportes_formula.cpp" line="32"/>
        <source>No se pudo abrir el reporte: no hay una aplicación para archivos .xls o no pudo abrirlo.

El reporte quedó guardado en:
%1

¿Desea abrir la carpeta que lo contiene?</source>
        <translation>Não foi possível abrir o relatório: não há um aplicativo para arquivos .xls ou ele não conseguiu abri-lo.

O relatório foi salvo em:
%1

Deseja abrir a pasta que o contém?</translation>
    </message>
    <message>
        <location filename="../ui/formula/reportes_formula.cpp" line="40"/>
        <source>Tampoco se pudo abrir la carpeta del reporte:
%1</source>
        <translation>Também não foi possível abrir a pasta do relatório:
%1</translation>
    </message>
</context>
<context>
    <name>TPreguntasCuadros</name>
    <message>
        <location filename="../ui/comun/preguntas.cpp" line="33"/>
        <source>&amp;Sí</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <location filename="../ui/comun/preguntas.cpp" line="34"/>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfBarridoDlg</name>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="22"/>
        <source>Precio de un insumo</source>
        <translation>Preço de um ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="22"/>
        <source>Mínimo de un insumo (% MS)</source>
        <translation>Mínimo de um ingrediente (% MS)</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="23"/>
        <source>Máximo de un insumo (% MS)</source>
        <translation>Máximo de um ingrediente (% MS)</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="23"/>
        <source>Mínimo de un nutriente</source>
        <translation>Mínimo de um nutriente</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="24"/>
        <source>Máximo de un nutriente</source>
        <translation>Máximo de um nutriente</translation>
    </message>
</context>
<context>
    <name>TfRequerimientos</name>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="34"/>
        <source>Peso vivo (kg)</source>
        <translation>Peso vivo (kg)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="35"/>
        <source>Peso adulto (kg)</source>
        <translation>Peso adulto (kg)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="36"/>
        <source>Condición corporal (1-5)</source>
        <translation>Escore de condição corporal (1-5)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="37"/>
        <source>Partos (0 novilla, 1 primípara, 2 multípara)</source>
        <translation>Partos (0 novilha, 1 primípara, 2 multípara)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="38"/>
        <source>Edad (d)</source>
        <translation>Idade (d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="39"/>
        <source>Días en leche</source>
        <translation>Dias em lactação</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="40"/>
        <source>Días de preñez (0 vacía)</source>
        <translation>Dias de gestação (0 vazia)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="41"/>
        <source>Duración de la gestación (d)</source>
        <translation>Duração da gestação (d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="42"/>
        <source>Peso al nacer del ternero (kg)</source>
        <translation>Peso ao nascer do bezerro (kg)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="43"/>
        <source>Producción de leche (kg/d)</source>
        <translation>Produção de leite (kg/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="44"/>
        <source>Grasa de la leche (%)</source>
        <translation>Gordura do leite (%)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="45"/>
        <source>Proteína verdadera de la leche (%)</source>
        <translation>Proteína verdadeira do leite (%)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="46"/>
        <source>Lactosa de la leche (%)</source>
        <translation>Lactose do leite (%)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="47"/>
        <source>Ganancia de estructura (kg/d)</source>
        <translation>Ganho de estrutura (kg/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="48"/>
        <source>Ganancia de reservas (kg/d)</source>
        <translation>Ganho de reservas (kg/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="49"/>
        <source>Distancia a la sala de ordeño (m)</source>
        <translation>Distância até a sala de ordenha (m)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="50"/>
        <source>Viajes a la sala de ordeño por día</source>
        <translation>Viagens à sala de ordenha por dia</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="51"/>
        <source>Desnivel subido (m/d)</source>
        <translation>Desnível subido (m/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="56"/>
        <source>FDN de la dieta (% de la MS)</source>
        <translation>FDN da dieta (% da MS)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="57"/>
        <source>Coeficiente de absorción del Ca</source>
        <translation>Coeficiente de absorção do Ca</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="58"/>
        <source>Coeficiente de absorción del P</source>
        <translation>Coeficiente de absorção do P</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="59"/>
        <source>Coeficiente de absorción del Mg</source>
        <translation>Coeficiente de absorção do Mg</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="60"/>
        <source>Coeficiente de absorción del Na</source>
        <translation>Coeficiente de absorção do Na</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="61"/>
        <source>Coeficiente de absorción del Cl</source>
        <translation>Coeficiente de absorção do Cl</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="62"/>
        <source>Coeficiente de absorción del K</source>
        <translation>Coeficiente de absorção do K</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="66"/>
        <source>Vaca en lactación</source>
        <translation>Vaca em lactação</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="67"/>
        <source>Vaca seca</source>
        <translation>Vaca seca</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="68"/>
        <source>Novilla</source>
        <translation>Novilha</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="70"/>
        <source>Otra</source>
        <translation>Outra</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <location filename="../app/version.cpp" line="28"/>
        <source>Diseñado por </source>
        <translation>Projetado por </translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="28"/>
        <source>Proyecto Ovira DM</source>
        <translation>Projeto Ovira DM</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="29"/>
        <source>Descripción</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="30"/>
        <source>Formulación de raciones al mínimo costo en materia seca</source>
        <translation>Formulação de rações de custo mínimo na matéria seca</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="31"/>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="31"/>
        <source>© 2026 Proyecto Ovira DM</source>
        <translation>© 2026 Projeto Ovira DM</translation>
    </message>
    <message>
        <location filename="../app/version.cpp" line="32"/>
        <source>Nombre original</source>
        <translation>Nome original</translation>
    </message>
</context>
<context>
    <name>ovira::TAboutBox</name>
    <message>
        <location filename="../app/acerca.cpp" line="16"/>
        <source>Acerca de %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <location filename="../app/acerca.cpp" line="28"/>
        <source>Versión: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <location filename="../app/acerca.cpp" line="31"/>
        <source>Base de datos: %1</source>
        <translation>Banco de dados: %1</translation>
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
        <translation>Usar</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="42"/>
        <source>Insumo</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="43"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="45"/>
        <source>Precio</source>
        <translation>Preço</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="46"/>
        <source>Costo</source>
        <translation>Custo</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="47"/>
        <source>ValorMS</source>
        <translation>ValorMS</translation>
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
        <translation>Usar</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="109"/>
        <source>Insumo</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="110"/>
        <source>Precio</source>
        <translation>Preço</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="110"/>
        <location filename="../ui/formula/limites_modelo.cpp" line="113"/>
        <source>R. Mínima</source>
        <translation>R. Mínima</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="110"/>
        <location filename="../ui/formula/limites_modelo.cpp" line="113"/>
        <source>Resultado</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="111"/>
        <location filename="../ui/formula/limites_modelo.cpp" line="114"/>
        <source>R. Máxima</source>
        <translation>R. Máxima</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="111"/>
        <source>B. Fresca%</source>
        <translation>M. Natural%</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="112"/>
        <source>Nutriente</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <location filename="../ui/formula/limites_modelo.cpp" line="113"/>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>ovira::TModeloDET</name>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="184"/>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="184"/>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <location filename="../ui/mix/listas_mezcla.cpp" line="184"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>ovira::TSplash</name>
    <message>
        <location filename="../app/splash.cpp" line="99"/>
        <source>Iniciando aplicación...</source>
        <translation>Iniciando o aplicativo...</translation>
    </message>
    <message>
        <location filename="../app/splash.cpp" line="100"/>
        <source>Cargando archivo .INI...</source>
        <translation>Carregando o arquivo .INI...</translation>
    </message>
    <message>
        <location filename="../app/splash.cpp" line="101"/>
        <source>Archivo .INI no encontrado.</source>
        <translation>Arquivo .INI não encontrado.</translation>
    </message>
    <message>
        <location filename="../app/splash.cpp" line="102"/>
        <source>Cargando base de datos...</source>
        <translation>Carregando o banco de dados...</translation>
    </message>
    <message>
        <location filename="../app/splash.cpp" line="104"/>
        <source>Advertencia: No se encontró la base de datos...</source>
        <translation>Aviso: O banco de dados não foi encontrado...</translation>
    </message>
</context>
<context>
    <name>ovira::TdmDM</name>
    <message>
        <location filename="../app/tdm_dm.cpp" line="30"/>
        <source>&amp;Salir</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="30"/>
        <source>Salir|Terminar el uso de la aplicación</source>
        <translation>Sair|Encerrar o uso do aplicativo</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="31"/>
        <source>Acerca de Ovira DM</source>
        <translation>Sobre o Ovira DM</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="32"/>
        <source>&amp;Abrir base de datos</source>
        <translation>&amp;Abrir banco de dados</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="32"/>
        <source>Abrir|Abre una base de datos existente</source>
        <translation>Abrir|Abre um banco de dados existente</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="33"/>
        <source>&amp;Guardar como...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="33"/>
        <source>Guardar como|Guardar la base de datos con un nuevo nombre</source>
        <translation>Salvar como|Salvar o banco de dados com um novo nome</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="34"/>
        <source>&amp;Cerrar ventana</source>
        <translation>&amp;Fechar janela</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="34"/>
        <source>Cerrar la ventana actual</source>
        <translation>Fechar a janela atual</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="35"/>
        <source>&amp;Nutrientes</source>
        <translation>&amp;Nutrientes</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="35"/>
        <source>Ver la tabla de nutrientes</source>
        <translation>Ver a tabela de nutrientes</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="36"/>
        <source>&amp;Insumos</source>
        <translation>&amp;Ingredientes</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="36"/>
        <source>Ver la tabla de insumos</source>
        <translation>Ver a tabela de ingredientes</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="37"/>
        <source>&amp;Grupos</source>
        <translation>&amp;Grupos</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="37"/>
        <source>Ver los grupos de fórmulas</source>
        <translation>Ver os grupos de fórmulas</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="40"/>
        <source>&amp;Buscar tópico</source>
        <translation>&amp;Buscar tópico</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="40"/>
        <source>Topic Search</source>
        <translation>Buscar tópico</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="41"/>
        <source>Ayuda de contexto</source>
        <translation>Ajuda de contexto</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="42"/>
        <source>&amp;Buscar actualizaciones...</source>
        <translation>&amp;Procurar atualizações...</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="43"/>
        <source>Crear &amp;nueva...</source>
        <translation>Criar &amp;novo...</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="43"/>
        <source>Nuevo|Crear una base de datos en blanco</source>
        <translation>Novo|Criar um banco de dados em branco</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="197"/>
        <source>¿Desea cerrar el archivo actual?</source>
        <translation>Deseja fechar o arquivo atual?</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="206"/>
        <source>No se pudo abrir el archivo especificado.</source>
        <translation>Não foi possível abrir o arquivo especificado.</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="227"/>
        <source>No se pudo crear la base de datos especificada.</source>
        <translation>Não foi possível criar o banco de dados especificado.</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="248"/>
        <source>No se puede crear un archivo que ya existe.</source>
        <translation>Não é possível criar um arquivo que já existe.</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="264"/>
        <source>Esta acción requiere cerrar la aplicación. ¿Desea cerrar la aplicación?</source>
        <translation>Esta ação requer fechar o aplicativo. Deseja fechar o aplicativo?</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="269"/>
        <source>No se encontró la aplicación de actualización.</source>
        <translation>O programa de atualização não foi encontrado.</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="314"/>
        <source>Abrir base de datos de Ovira DM</source>
        <translation>Abrir banco de dados do Ovira DM</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="314"/>
        <source>Base de datos Ovira DM (*.ovd *.OVD)</source>
        <translation>Banco de dados Ovira DM (*.ovd *.OVD)</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="320"/>
        <source>Guardar base de datos como...</source>
        <translation>Salvar banco de dados como...</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="320"/>
        <source>Base de datos Ovira DM (*.OVD *.ovd)</source>
        <translation>Banco de dados Ovira DM (*.OVD *.ovd)</translation>
    </message>
    <message>
        <location filename="../app/tdm_dm.cpp" line="326"/>
        <source>Base de datos Ovira DM 4.0 (*.OVD *.ovd)</source>
        <translation>Banco de dados Ovira DM 4.0 (*.OVD *.ovd)</translation>
    </message>
</context>
<context>
    <name>ovira::TfAddRec</name>
    <message>
        <location filename="../ui/formula/add_rec.cpp" line="18"/>
        <source>Insertar restricción</source>
        <translation>Inserir restrição</translation>
    </message>
    <message>
        <location filename="../ui/formula/add_rec.cpp" line="27"/>
        <source>Insumo</source>
        <translation>Ingrediente</translation>
    </message>
</context>
<context>
    <name>ovira::TfBarrido</name>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="80"/>
        <source>Barrido: %1 — %2</source>
        <translation>Varredura: %1 — %2</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="86"/>
        <source>Barrido cancelado: %1 de %2 pasos.</source>
        <translation>Varredura cancelada: %1 de %2 passos.</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="88"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="90"/>
        <source>Ver reporte</source>
        <translation>Ver relatório</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="92"/>
        <source>C&amp;errar</source>
        <translation>F&amp;echar</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="134"/>
        <source>Costo de la ración</source>
        <translation>Custo da ração</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="134"/>
        <source>Costo</source>
        <translation>Custo</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="135"/>
        <source>Inclusión de los insumos</source>
        <translation>Inclusão dos ingredientes</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="135"/>
        <source>% de la MS</source>
        <translation>% da MS</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="141"/>
        <location filename="../ui/formula/fbarrido.cpp" line="192"/>
        <source>Costo base fresca</source>
        <translation>Custo na matéria natural</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="143"/>
        <location filename="../ui/formula/fbarrido.cpp" line="192"/>
        <source>Costo por kg de MS</source>
        <translation>Custo por kg de MS</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="174"/>
        <source>Quiebre</source>
        <translation>Ponto de quebra</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="192"/>
        <source>Solución</source>
        <translation>Solução</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="193"/>
        <source> % MS</source>
        <translation> % MS</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="209"/>
        <location filename="../ui/formula/fbarrido.cpp" line="250"/>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="214"/>
        <location filename="../ui/formula/fbarrido.cpp" line="254"/>
        <source>Óptima</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="214"/>
        <location filename="../ui/formula/fbarrido.cpp" line="254"/>
        <source>Imposible</source>
        <translation>Impossível</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="226"/>
        <source>Desde</source>
        <translation>A partir de</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="226"/>
        <source>Entran</source>
        <translation>Entram</translation>
    </message>
    <message>
        <location filename="../ui/formula/fbarrido.cpp" line="226"/>
        <source>Salen</source>
        <translation>Saem</translation>
    </message>
</context>
<context>
    <name>ovira::TfBarridoDlg</name>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="30"/>
        <location filename="../ui/formula/barrido_dlg.cpp" line="130"/>
        <source>Barrido</source>
        <translation>Varredura</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="46"/>
        <source>&amp;Parámetro:</source>
        <translation>&amp;Parâmetro:</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="47"/>
        <source>&amp;Línea:</source>
        <translation>&amp;Linha:</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="48"/>
        <source>&amp;Desde:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="49"/>
        <source>&amp;Hasta:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="50"/>
        <source>P&amp;asos:</source>
        <translation>&amp;Passos:</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="115"/>
        <source>La fórmula no tiene líneas de esa clase.</source>
        <translation>A fórmula não tem linhas desse tipo.</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="117"/>
        <source>Escriba los valores inicial y final del barrido.</source>
        <translation>Digite os valores inicial e final da varredura.</translation>
    </message>
    <message>
        <location filename="../ui/formula/barrido_dlg.cpp" line="127"/>
        <source>Formulando el barrido...</source>
        <translation>Formulando a varredura...</translation>
    </message>
</context>
<context>
    <name>ovira::TfBatch</name>
    <message>
        <location filename="../ui/formula/batch.cpp" line="23"/>
        <source>Preparar lote...</source>
        <translation>Preparar lote...</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="25"/>
        <source>&amp;Cantidad a preparar</source>
        <translation>&amp;Quantidade a preparar</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="32"/>
        <source>Generar reporte para:</source>
        <translation>Gerar relatório para:</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="37"/>
        <source>Forraje y Concentrado</source>
        <translation>Volumoso e Concentrado</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="37"/>
        <source>Sólo Forraje</source>
        <translation>Somente Volumoso</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="37"/>
        <source>Sólo Concentrado</source>
        <translation>Somente Concentrado</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="45"/>
        <source>Peso en base</source>
        <translation>Peso na base</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="49"/>
        <source>Fresca</source>
        <translation>Matéria natural</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="50"/>
        <source>Seca</source>
        <translation>Matéria seca</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="59"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="61"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/formula/batch.cpp" line="81"/>
        <source>El dato ingresado no es un valor numérico.</source>
        <translation>O dado informado não é um valor numérico.</translation>
    </message>
</context>
<context>
    <name>ovira::TfEdtR</name>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="31"/>
        <source>Editar restricción</source>
        <translation>Editar restrição</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="34"/>
        <source>Restricción: </source>
        <translation>Restrição: </translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="49"/>
        <source>&amp;Mínima:</source>
        <translation>&amp;Mínima:</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="51"/>
        <source>&amp;Máxima:</source>
        <translation>Má&amp;xima:</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="98"/>
        <source>Mínima en 0</source>
        <translation>Mínima em 0</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="99"/>
        <source>Mínima igual a la máxima</source>
        <translation>Mínima igual à máxima</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="100"/>
        <source>Máxima igual a la mínima</source>
        <translation>Máxima igual à mínima</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="101"/>
        <source>Mínima igual al último resultado: %1</source>
        <translation>Mínima igual ao último resultado: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="102"/>
        <source>Máxima igual al último resultado: %1</source>
        <translation>Máxima igual ao último resultado: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="104"/>
        <source>Sin máxima (la deja vacía)</source>
        <translation>Sem máxima (deixa vazia)</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="106"/>
        <source>Máxima igual a la cantidad: %1</source>
        <translation>Máxima igual à quantidade: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="108"/>
        <source>Máxima en %1</source>
        <translation>Máxima em %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/edt_r.cpp" line="163"/>
        <source>La cantidad de materia seca debe ser mayor que cero para editar las restricciones en peso.</source>
        <translation>A quantidade de matéria seca deve ser maior que zero para editar as restrições em peso.</translation>
    </message>
</context>
<context>
    <name>ovira::TfForDM</name>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="88"/>
        <source>&amp;Formular</source>
        <translation>&amp;Formular</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="92"/>
        <source>&amp;Ver Solución</source>
        <translation>&amp;Ver Solução</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="93"/>
        <source>S&amp;olución fraccionada</source>
        <translation>S&amp;olução fracionada</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="94"/>
        <source>&amp;Sensibilidades</source>
        <translation>&amp;Sensibilidades</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="96"/>
        <source>&amp;Aporte nutricional</source>
        <translation>&amp;Aporte nutricional</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="96"/>
        <source>Muestra el aporte de cada insumo por restricción de nutriente</source>
        <translation>Mostra o aporte de cada ingrediente por restrição de nutriente</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="97"/>
        <source>Hacer &amp;Lote</source>
        <translation>Fazer &amp;Lote</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="99"/>
        <source>G&amp;uardar como insumo</source>
        <translation>Sa&amp;lvar como ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="99"/>
        <source>Guardar resultado de la fórmula como insumo</source>
        <translation>Salvar o resultado da fórmula como ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="100"/>
        <source>&amp;Crear mezcla...</source>
        <translation>&amp;Criar mistura...</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="101"/>
        <source>Requerimientos del &amp;animal...</source>
        <translation>Exigências do &amp;animal...</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="102"/>
        <source>Lleva los requerimientos del animal a los mínimos de nutrientes</source>
        <translation>Leva as exigências do animal aos mínimos de nutrientes</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="103"/>
        <location filename="../ui/formula/for_dm.cpp" line="397"/>
        <source>Guardar al &amp;Salir</source>
        <translation>Salvar ao Sai&amp;r</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="107"/>
        <source>C&amp;errar</source>
        <translation>F&amp;echar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="122"/>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="124"/>
        <source>Fórmula:</source>
        <translation>Fórmula:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="131"/>
        <source>Aceptar cambios</source>
        <translation>Aceitar alterações</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="135"/>
        <source>Cancelar cambios</source>
        <translation>Cancelar alterações</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="141"/>
        <source>Modificado:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="143"/>
        <source>Costo</source>
        <translation>Custo</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="145"/>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="147"/>
        <source>Diferencia</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="162"/>
        <source>Propiedades</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="163"/>
        <source>Restricciones</source>
        <translation>Restrições</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="187"/>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="189"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="195"/>
        <source>Restricciones de insumo en</source>
        <translation>Restrições de ingrediente em</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="198"/>
        <source>Porcentaje (%)</source>
        <translation>Porcentagem (%)</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="200"/>
        <source>Peso (Materia Seca)</source>
        <translation>Peso (Matéria Seca)</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="208"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="210"/>
        <source>Cantidad (Materia Seca)</source>
        <translation>Quantidade (Matéria Seca)</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="215"/>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="218"/>
        <source>Kilogramos</source>
        <translation>Quilogramas</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="218"/>
        <source>Gramos</source>
        <translation>Gramas</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="251"/>
        <source>Restricciones de Insumos</source>
        <translation>Restrições de Ingredientes</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="251"/>
        <source>Restricciones de Nutrientes</source>
        <translation>Restrições de Nutrientes</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="257"/>
        <location filename="../ui/formula/for_dm.cpp" line="262"/>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="258"/>
        <source>&amp;Precio</source>
        <translation>&amp;Preço</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="259"/>
        <location filename="../ui/formula/for_dm.cpp" line="263"/>
        <source>&amp;Agregar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="260"/>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="264"/>
        <source>&amp;Eliminar</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="265"/>
        <source>&amp;Factorizar</source>
        <translation>Es&amp;calar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="266"/>
        <source>&amp;Inspeccionar</source>
        <translation>&amp;Inspecionar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="289"/>
        <source>Seleccionar &amp;todos</source>
        <translation>Selecionar &amp;todos</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="292"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="295"/>
        <source>&amp;Pegar</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="299"/>
        <location filename="../ui/formula/for_dm.cpp" line="328"/>
        <source>Barrido...</source>
        <translation>Varredura...</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="324"/>
        <source>&amp;Fórmula</source>
        <translation>&amp;Fórmula</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="328"/>
        <source>Formula una y otra vez mientras varía un precio o un límite</source>
        <translation>Formula repetidamente enquanto varia um preço ou um limite</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="330"/>
        <source>Copiar lista de insumos</source>
        <translation>Copiar lista de ingredientes</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="331"/>
        <source>Copiar lista de nutrientes</source>
        <translation>Copiar lista de nutrientes</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="397"/>
        <source>No Guardar</source>
        <translation>Não Salvar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="416"/>
        <location filename="../ui/formula/for_dm.cpp" line="470"/>
        <source>Fórmula %1</source>
        <translation>Fórmula %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="421"/>
        <source>Costo (%1):</source>
        <translation>Custo (%1):</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="422"/>
        <source>Anterior (%1):</source>
        <translation>Anterior (%1):</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm.cpp" line="423"/>
        <source>Diferencia (%1):</source>
        <translation>Diferença (%1):</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="99"/>
        <source>Cambiar precio del insumo %1</source>
        <translation>Alterar preço do ingrediente %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="100"/>
        <source>Ingrese el nuevo valor:</source>
        <translation>Digite o novo valor:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="116"/>
        <source>Factorizar</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="116"/>
        <source>Ingrese el nuevo valor de la restricción:</source>
        <translation>Digite o novo valor da restrição:</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_restricciones.cpp" line="170"/>
        <source>Sin nutriente de la fórmula, no se aplicaron: %1</source>
        <translation>Não aplicados, sem nutriente da fórmula: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_resultados.cpp" line="33"/>
        <source>Este reporte no está disponible en esta versión.</source>
        <translation>Este relatório não está disponível nesta versão.</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_resultados.cpp" line="119"/>
        <source>Guardar como insumo</source>
        <translation>Salvar como ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/formula/for_dm_resultados.cpp" line="119"/>
        <source>Ingrese el nombre del nuevo insumo:</source>
        <translation>Digite o nome do novo ingrediente:</translation>
    </message>
</context>
<context>
    <name>ovira::TfMM</name>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="62"/>
        <source>Mezcla: </source>
        <translation>Mistura: </translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="88"/>
        <source>&amp;Editar</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="89"/>
        <source>&amp;Agregar</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="90"/>
        <source>Eliminar</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="91"/>
        <source>Cambiar &amp;precio</source>
        <translation>Alterar &amp;preço</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="92"/>
        <source>&amp;Llevar a </source>
        <translation>&amp;Levar a </translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="93"/>
        <location filename="../ui/mix/fmm.cpp" line="555"/>
        <source>Guardar como insumo</source>
        <translation>Salvar como ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="93"/>
        <source>Permite guardar la mezcla como un insumo</source>
        <translation>Permite salvar a mistura como um ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="95"/>
        <source>&amp;Ver reporte</source>
        <translation>&amp;Ver relatório</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="96"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="96"/>
        <source>Copiar|Copia los datos al Clipboard</source>
        <translation>Copiar|Copia os dados para a área de transferência</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="98"/>
        <source>&amp;Pegar</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="98"/>
        <source>Pegar|Copia los datos del Clipboard</source>
        <translation>Colar|Copia os dados da área de transferência</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="100"/>
        <source>Selecciona &amp;todos</source>
        <translation>Seleciona &amp;todos</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="100"/>
        <source>Selecciona todos|Selecciona todos los datos</source>
        <translation>Seleciona todos|Seleciona todos os dados</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="102"/>
        <location filename="../ui/mix/fmm.cpp" line="103"/>
        <source>&amp;Deseleccionar</source>
        <translation>&amp;Desmarcar</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="104"/>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="104"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="110"/>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="111"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="218"/>
        <source>&amp;Mezcla</source>
        <translation>&amp;Mistura</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="230"/>
        <source>Mezcla</source>
        <translation>Mistura</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="248"/>
        <source>Última modificación</source>
        <translation>Última modificação</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="271"/>
        <source>Suma:</source>
        <translation>Soma:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="272"/>
        <source>Costo:</source>
        <translation>Custo:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="273"/>
        <source>Suma en base seca:</source>
        <translation>Soma na matéria seca:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="409"/>
        <location filename="../ui/mix/fmm.cpp" line="643"/>
        <source>Mezcla: %1</source>
        <translation>Mistura: %1</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="459"/>
        <location filename="../ui/mix/fmm.cpp" line="487"/>
        <source>Cambiar el valor del insumo %1</source>
        <translation>Alterar o valor do ingrediente %1</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="459"/>
        <location filename="../ui/mix/fmm.cpp" line="488"/>
        <location filename="../ui/mix/fmm.cpp" line="519"/>
        <source>Ingrese el nuevo valor:</source>
        <translation>Digite o novo valor:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="519"/>
        <source>Cambiar precio del insumo %1</source>
        <translation>Alterar preço do ingrediente %1</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="536"/>
        <source>Nuevo total</source>
        <translation>Novo total</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="536"/>
        <source>Ingrese nuevo total:</source>
        <translation>Digite o novo total:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="540"/>
        <source>El total de la mezcla es 0: no se puede llevar a otro total.</source>
        <translation>O total da mistura é 0: não é possível levá-lo a outro total.</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="555"/>
        <source>Ingrese el nombre del nuevo insumo:</source>
        <translation>Digite o nome do novo ingrediente:</translation>
    </message>
    <message>
        <location filename="../ui/mix/fmm.cpp" line="566"/>
        <source>La mezcla no tiene cantidades: no se puede calcular el precio del insumo.</source>
        <translation>A mistura não tem quantidades: não é possível calcular o preço do ingrediente.</translation>
    </message>
</context>
<context>
    <name>ovira::TfMainDM</name>
    <message>
        <location filename="../app/main_dm.cpp" line="48"/>
        <source>&amp;Sistema</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="54"/>
        <source>Edición</source>
        <translation>Edição</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="58"/>
        <source>&amp;Ventana</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="61"/>
        <source>&amp;Ayuda</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="80"/>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="102"/>
        <source>No se pudo guardar el idioma elegido.</source>
        <translation>Não foi possível salvar o idioma escolhido.</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="104"/>
        <source>El idioma se aplicará la próxima vez que inicie el programa.</source>
        <translation>O idioma será aplicado na próxima vez que você iniciar o programa.</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="113"/>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascata</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="116"/>
        <source>&amp;Mosaico</source>
        <translation>&amp;Lado a lado</translation>
    </message>
    <message>
        <location filename="../app/main_dm.cpp" line="174"/>
        <source>No puede abrir otra instancia del software.</source>
        <translation>Não é possível abrir outra instância do programa.</translation>
    </message>
</context>
<context>
    <name>ovira::TfRequerimientos</name>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="88"/>
        <source>Requerimientos del animal</source>
        <translation>Exigências do animal</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="120"/>
        <source>Animal</source>
        <translation>Animal</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="125"/>
        <source>&amp;Estado fisiológico</source>
        <translation>&amp;Estado fisiológico</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="129"/>
        <source>&amp;Raza</source>
        <translation>&amp;Raça</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="134"/>
        <source>Dieta</source>
        <translation>Dieta</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="139"/>
        <source>Consumo predicho</source>
        <translation>Consumo previsto</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="148"/>
        <source>&amp;Usar el predicho</source>
        <translation>&amp;Usar o previsto</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="155"/>
        <source>&amp;Consumo (kg MS/d)</source>
        <translation>&amp;Consumo (kg MS/d)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Requerimiento</source>
        <translation>Exigência</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Por día</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Nutriente</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="162"/>
        <source>Mínimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="183"/>
        <source>Formular el &amp;peso del consumo (kg de materia seca)</source>
        <translation>Formular o &amp;peso do consumo (kg de matéria seca)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="189"/>
        <source>&amp;Aplicar a la fórmula</source>
        <translation>&amp;Aplicar à fórmula</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="222"/>
        <source>(ninguno)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="330"/>
        <source>%1 kg MS/d</source>
        <translation>%1 kg MS/d</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="339"/>
        <source>Valores supuestos: %1</source>
        <translation>Valores assumidos: %1</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="359"/>
        <source>unidad no corresponde</source>
        <translation>unidade não corresponde</translation>
    </message>
    <message>
        <location filename="../ui/formula/requerimientos.cpp" line="365"/>
        <source>Sin nutriente de la fórmula (no se aplican): %1</source>
        <translation>Sem nutriente da fórmula (não aplicados): %1</translation>
    </message>
</context>
<context>
    <name>ovira::TfrmAddR</name>
    <message>
        <location filename="../ui/formula/add_r.cpp" line="23"/>
        <location filename="../ui/formula/add_r.cpp" line="92"/>
        <source>Agregar restricciones de insumo</source>
        <translation>Adicionar restrições de ingrediente</translation>
    </message>
    <message>
        <location filename="../ui/formula/add_r.cpp" line="30"/>
        <source>&amp;Búsqueda rápida</source>
        <translation>&amp;Busca rápida</translation>
    </message>
    <message>
        <location filename="../ui/formula/add_r.cpp" line="31"/>
        <source>&amp;Grupo</source>
        <translation>&amp;Grupo</translation>
    </message>
    <message>
        <location filename="../ui/formula/add_r.cpp" line="97"/>
        <source>Agregar restricciones de nutriente</source>
        <translation>Adicionar restrições de nutriente</translation>
    </message>
</context>
</TS>
