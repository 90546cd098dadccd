<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddPresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>Incluir os seguintes ajustes</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>Substituir a predefinição existente?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Adicionar predefinição</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>PARAR vídeo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>Abertura:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Velocidade do obturador:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>Exposição ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>Modo de programa:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Modo de medição:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Modo de foco:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Modo de disparo:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balanço de branco:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Temperatura de cor:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Armazenamento:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Travamento do espelho:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Modo de controle:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles da câmera</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Câmera ativa</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Várias</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>Limitar ao grupo:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Alimentação:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>Temporizador bulb:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>Definir o tempo de exposição para disparo bulb</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Câmera desconectada&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Verifique os cabos USB e a alimentação das câmeras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;A conexão com as seguintes câmeras foi perdida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Não mostrar este alerta novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Limpar pasta de download&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Isto excluirá a pasta de download nos nós selecionados.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Atenção: esta operação não pode ser desfeita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>Permitir limpeza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Mostrar informações</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>Destacar alertas das câmeras</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Opções de sobreposição da visualização ao vivo</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostrar filtros</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nó:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverter</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Excluir fotos&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Atenção: esta operação não pode ser desfeita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>Ativar o botão Excluir</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>Excluir arquivos da pasta de download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>Um erro fechou o aplicativo</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>Para obter ajuda com este problema, entre em contato com o suporte: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>A versão mais recente está disponível em: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>Inclua as seguintes informações:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>Abrir pasta do log</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Mostrar informações da foto</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Mostrar histograma da foto</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostrar filtros</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Tira de fotos</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Câmera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sessão:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Mostrar ocultas</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverter</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>Fotos são ou foram salvas nesta pasta (%1): os backups não podem ir para lá.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>Esta é a pasta de backup (%1): fotos não podem ser salvas nela.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Formatar cartão de memória&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Isto formatará os cartões de memória das câmeras selecionadas.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Atenção: esta operação não pode ser desfeita.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>Permitir formatação</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>Escolha seu idioma preferido:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>É preciso reiniciar para aplicar o novo idioma.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LiveviewWidget</name>
    <message>
        <source>Live View</source>
        <translation>Visualização ao vivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>Ativar visualização ao vivo da câmera</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>Ativar zoom da visualização ao vivo</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>Focar mais longe (passo grande)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>Focar mais longe (passo médio)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>Focar mais longe (passo pequeno)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>Focar mais perto (passo pequeno)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>Focar mais perto (passo médio)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>Focar mais perto (passo grande)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>APPNAME</source>
        <translation>APPNAME</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>Redefinir espaço de trabalho</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>Sobre o APPNAME</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>Selecionar abertura</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>Selecionar velocidade do obturador</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>Selecionar ISO</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>Selecionar exposição</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Selecionar qualidade</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>Selecionar modo de medição</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>Selecionar balanço de branco</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Tirar foto</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Executar script</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>Carregar script personalizado ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>Explorar fotos ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostrar o arquivo de log</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>Disparo com várias câmeras</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>Salvar espaço de trabalho ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>Excluir espaço de trabalho ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>Baixar o gerador de QR Code</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espaço de trabalho</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>Não mostrar este aviso novamente</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Pasta de download</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Selecionar ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>Editor externo</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>Usar editor personalizado</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>Usar editor padrão</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>Comportamento do aplicativo</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>Carregar script automaticamente</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>Iniciar minimizado na bandeja do sistema</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>Avisar sobre o desempenho da leitura automática de códigos de barras</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>Regra de nomes</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>Nome de arquivo da foto</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>Expressão do nome de arquivo:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Prévia:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>Isto define o nome de arquivo de cada nova foto baixada. Pode incluir o separador de pastas &quot;/&quot; para escolher também o nome da subpasta. As letras entre colchetes são substituídas automaticamente conforme as regras abaixo. Cada letra pode ser seguida de um número que define a largura mínima, por exemplo [S4].</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Número da sessão</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>Etiqueta única</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>Número de sequência</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milissegundos</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Número do lote</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>Tipo de foto (extensão)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>Grupo de câmeras</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nome da câmera</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>Nome original da foto</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>Número de série da câmera</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>Para mais informações, visite o site da documentação:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>API externa</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>Ativar API externa</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>Ativar eventos da visualização ao vivo</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>Endpoint de publicação de eventos:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>Endpoint de solicitação/resposta do servidor:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validação</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>Validação de nomes de arquivo</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>Ativar validação de nomes de arquivo</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>Expressão regular:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>Esta expressão regular é usada para validar o nome de arquivo final da foto. Se o nome não corresponder, uma mensagem de erro será exibida.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M e W escolhem um ajuste da câmera, T tira uma foto, Z faz um disparo com várias câmeras, F faz o foco automático e R executa o script. Essas teclas não funcionam enquanto você digita em um campo de texto.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>Usar também os atalhos antigos de uma tecla</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>Redefinir os atalhos para as teclas padrão</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>Redefinir atalhos</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>Redefinir as opções para os valores padrão</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>Redefinir opções</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PhotoDBWidget</name>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>Foto selecionada</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Procurar ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Nenhuma foto selecionada</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostrar ou ocultar colunas da tabela</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Atualizar as informações da tabela</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostrar filtros</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Informações da foto</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>Opções de fotos</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Tocar som</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>Sair da proteção de tela</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>Confirmar exclusões</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>Excluir arquivos do disco</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>Metadados da foto</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>Adicionar metadados às fotos</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>Gravar os atributos escolhidos nos metadados de cada foto</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Câmera:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sessão:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Mostrar ocultas</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>Carregando fotos...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>Redefinir número de sequência</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>Quando o aplicativo iniciar</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>Quando a sessão mudar</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>Redefinir número do lote</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>Apagar campos de texto</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>Preencher com a área de transferência</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Etiqueta única</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>Correção de nomes de arquivo</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>Permitir espaços no nome do arquivo</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>Opções da sessão</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>O número do lote não está sincronizado</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>Número do lote:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>Nome da sessão:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>Apagar nome da sessão</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>Colar o conteúdo da área de transferência</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>Número da sessão:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>Número de sequência:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>Etiqueta única:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>Apagar etiqueta única</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Código de barras:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>Apagar código de barras</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>Ressincronizar número do lote</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Pasta de download</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Selecionar ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>Não é possível gravar na pasta de download: as fotos são salvas em %1</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionada</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nó</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Taxa USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Visualização ao vivo</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Exp. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. de cor</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Trav. espelho</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorizado</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Índice de disparo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectadas</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Taxa de envio</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Espaço em disco</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Uso de memória</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Tempo ativo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nome e local</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Número da sessão</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Velocidade do obturador</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturada</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>É imagem</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>Botão do obturador</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Solto</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Meio pressionado</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Totalmente pressionado</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pressionar</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>Disparo sincronizado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>Travar</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>Controle de trava</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorizado</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Grande-angular</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>Tele</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Controles de disparo</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>Atraso entre disparos:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Índice:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Verificando atualizações</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>Contatando o servidor de atualizações. Aguarde...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>Você está atualizado</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>Você tem a versão mais recente do APPNAME.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>Uma nova versão do APPNAME está disponível.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Baixando atualização</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>Baixando a nova versão. Isso pode levar alguns minutos.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>Atualização pronta para instalar</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>A atualização foi baixada e verificada. O APPNAME será fechado e o instalador será iniciado.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>Instalar agora</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>Primeira linha.

Segunda linha.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>Não mostrar este alerta novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>Renomear câmera</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>Informe o novo nome da câmera:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>Definir grupo da câmera</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>Informe o novo grupo da câmera:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>Definir índice de disparo da câmera</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>Informe o novo índice de disparo da câmera:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Renomear nó</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>Informe o novo nome do nó:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Adicionar nó</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>Informe o endereço IP do nó:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>Renomear foto</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>Informe o novo nome da foto:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Alerta do %1</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>Isto excluirá a foto &quot;%1&quot; e todas as fotos seguintes, voltando ao estado anterior a elas.
Deseja mesmo continuar?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>Não foi possível renomear a foto. O arquivo e o nome continuam os mesmos; o registro informa o motivo.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Velocidade do obturador</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>Exposição +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Modo de medição</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balanço de branco</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. de cor</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Modo de foco</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Modo de disparo</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>Modo de controle</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>Travamento do espelho</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>Não foi possível adicionar a predefinição de câmera</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>Conecte primeiro uma câmera para que os ajustes disponíveis possam ser obtidos.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>Não foi possível salvar a predefinição de câmera &quot;%1&quot;; as predefinições salvas antes não foram alteradas.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Fazer backup agora</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>Cancelar backup</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Procurar ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>Nenhuma foto com backup</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Atualizar as informações da tabela</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>Opções de backup</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>Ativar backup automático</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>Sobrescrever existentes</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>Local do backup</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>Selecionar ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>1 foto com backup</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>%1 fotos com backup</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Pasta de backup</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>O local do backup é um arquivo, não uma pasta:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>Selecionar a pasta para o backup das fotos</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>Nenhuma pasta de backup definida: escolha uma nas opções de backup</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>%1 com backup, %2 pendentes, %3 com falha</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>Última falha de backup: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>Códigos de barras</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>Código de barras selecionado</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>Gerador de QR Code</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>Nenhum código de barras selecionado</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>Mostrar ocultos</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostrar ou ocultar colunas da tabela</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Atualizar as informações da tabela</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>Informações do código de barras</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>Opções de códigos de barras</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>Ler códigos de barras automaticamente</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>Tocar som após a leitura</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>Restringir formato de código de barras:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>Limitar à câmera:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>Ocultar os códigos de barras selecionados</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>Ocultar todos os códigos de barras</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>Reexibir os códigos de barras selecionados</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>Reexibir todos os códigos de barras</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>Excluir os códigos de barras selecionados</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>Excluir todos os códigos de barras</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>%n código de barras, %1 selecionados</numerusform>
            <numerusform>%n códigos de barras, %1 selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>Não foi possível iniciar o gerador de QR Code</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>Não foi possível encontrar o gerador de QR Code.
Verifique se ele está instalado.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Ver foto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Reexibir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>Explorar fotos</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostrar o arquivo de log</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>Câmera selecionada</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Relógios</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>Adicionar câmera de depuração</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>Nenhuma câmera selecionada</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostrar ou ocultar colunas da tabela</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Atualizar as informações da tabela</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>Mostrar filtros</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>Nó:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Opções de câmeras</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>Conectar câmeras automaticamente</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>Sincronizar horário automaticamente</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>Importar fotos automaticamente</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>Avisar quando os ajustes das câmeras não coincidirem</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>Mostrar janela ao desconectar uma câmera</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>Ajustes padrão das câmeras</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>Armazenamento da câmera:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Modo de controle:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Modo de foco:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>Verificar relógios das câmeras</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>Sincronizar com o horário local</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>Formatar as câmeras selecionadas</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>Formatar todas as câmeras</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>Importar fotos das câmeras selecionadas</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>Importar fotos de todas as câmeras</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>%n câmera, %1 selecionadas</numerusform>
            <numerusform>%n câmeras, %1 selecionadas</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODOS</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nó</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>Taxa USB</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>Visualização ao vivo</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>Exp. +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>Temp. de cor</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>Trav. espelho</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>Pixel shift</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>Zoom motorizado</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>Índice de disparo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nº de série</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>Alerta</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>Renomear nó</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>Definir grupo</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>Definir índice de disparo</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>Importar fotos</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>Definir orientação</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Aplicar predefinição</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>Selecionar em Controles da câmera</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>Ver a foto mais recente</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>Confirme que deseja realmente limpar os nós selecionados.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Mostrar fotos</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>TODOS</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentação</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n não entregou a última foto</numerusform>
            <numerusform>, %n não entregaram a última foto</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>VISUALIZAÇÃO AO VIVO</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>VISUALIZAÇÃO AO VIVO: REVISÃO %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>SEM FOTO</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>Isto excluirá TODAS as fotos.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>Isto excluirá 1 foto.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>Isto excluirá %1 fotos.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Aplicar rotação do EXIF da foto</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Aplicar rotação dos metadados da câmera</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>Erro do %1</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>Um erro fechou o %1</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>O arquivo de log não existe: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>O arquivo de log é maior que %1; seguem as últimas linhas. O log completo: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>Modo de layout:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>Tamanho das miniaturas:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>Mostrar detalhes da foto</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>Confirme que deseja realmente formatar os cartões de memória.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>Explorar fotos</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostrar o arquivo de log</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>A leitura automática de códigos de barras está ativada</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>A leitura automática de códigos de barras aumenta o tempo para salvar e depois exibir as fotos.

Recomenda-se desativar este recurso, a menos que seja realmente necessário.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Alerta do %1</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>Não foi possível abrir a API externa:
%1

Os clientes da API não conseguem acessar este programa até que o endereço da API esteja livre ou seja alterado nas Opções.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>Não foi possível abrir a pasta. Os arquivos de log estão em:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>Mostrar visualização ao vivo de</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>Câmera ativa</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>Focar a visualização ao vivo com a roda do mouse</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>Mostrar indicador da visualização ao vivo</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>Mostrar estatísticas da visualização ao vivo</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>Aplicar rotação do EXIF da foto</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>Aplicar rotação dos metadados da câmera</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Imagem espelhada</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Aumentar brilho</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>Imagem sobreposta</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>Mostrar sobreposição</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Selecionar imagem</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar grade</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>Selecionar imagem sobreposta</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>ÁREA AMPLIADA</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>SENSOR INTEIRO</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>ÁREA DE AF</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>FOCO</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>Mostrar o arquivo de log</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>Níveis de log</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>Histórico de linhas:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>Número máximo de linhas armazenadas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>Diminuir ampliação</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>Aumentar ampliação</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>Mostrar nome da foto</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>Mostrar informações da lupa</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>Sobre o %1 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>Trocar espaço de trabalho</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>Área de encaixe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Códigos de barras</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles da câmera</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>Controles do script</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>Controles de disparo</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>Tira de fotos</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>Lupa %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>Visualização ao vivo %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>Alerta do %1</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>A foto não passou na validação do nome de arquivo:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>Selecionar a pasta das fotos simuladas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>Salvar espaço de trabalho</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>Informe o nome do novo espaço de trabalho:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>Excluir espaço de trabalho</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>Selecione o espaço de trabalho a excluir:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>Ativar conexão de rede</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>Outros computadores da rede poderão controlar as câmeras deste computador e obter suas fotos sem autenticação. Ative isto somente em uma rede confiável.

Ativar a conexão de rede?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>Abrir a API externa para a rede</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>A API externa escutará em %1, acessível por outros computadores. Ela passará a aceitar comandos da rede sem autenticação: qualquer pessoa que alcance este computador poderá tirar fotos, excluir fotos e mudar ajustes. Ative isto somente em uma rede confiável.

Ativar a API externa ali?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>Nó selecionado</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>Adicionar nó ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>Cancelar transferências</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>Nenhum nó selecionado</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>Mostrar ausentes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>Mostrar ou ocultar colunas da tabela</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>Atualizar as informações da tabela</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Nós:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>Câmeras:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Largura de banda:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>Transferências:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>Nó local</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>Receber visualização ao vivo</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>Receber visualização ao vivo de outros nós da rede</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>Ativar prioridade de rede</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>Priorizar mensagens de rede em vez de eventos da interface</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>Modo de rede:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>Sincronizar fotos:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>Ativar conexão de rede</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>Conectar/desconectar este nó da rede</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>Enviar broadcasts de descoberta</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>Interface de rede:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>Modo de descoberta:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>Grupo multicast:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>Máx. de transferências:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>Tamanho da transferência:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>Tempo limite do nó:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>Limpar os nós selecionados</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>Limpar o nó local</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>Limpar os nós remotos</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>Limpar todos os nós</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1 conectados (%2 pendentes, %3 sem resposta)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1 conectadas (%2 disponíveis, %3 perdidas)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/s (%2 entrada, %3 saída)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>%1 pendentes (%2 ativas)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>%n nó, %1 selecionados</numerusform>
            <numerusform>%n nós, %1 selecionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectadas</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>Taxa de envio</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>Espaço em disco</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Uso de memória</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Tempo ativo</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>Remover nó</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>Transferir log</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>Definir modo de rede</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>Opções do %1</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>Redefinir todas as opções</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>Isto redefinirá todas as opções para os valores padrão.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Selecionar a pasta onde salvar as fotos baixadas</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>Selecionar o editor externo</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>A expressão regular está vazia</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>A expressão regular é válida</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>A expressão regular é inválida</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1 já é usado por %2</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1 é o atalho antigo de %2. Desative os atalhos antigos para usá-lo.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>%1 não funciona enquanto você digita em um campo de texto, como o campo de código de barras.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>Removido, pois os atalhos antigos usam as mesmas teclas: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>Atalhos redefinidos para o padrão. Pressione Aplicar ou OK para mantê-los.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>Ajuste da câmera</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>Foco da visualização ao vivo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Tirar foto</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>Foco automático</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>Tirar fotos com várias câmeras</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Executar script</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>Pressionar e soltar o botão do obturador</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>Conectar câmera</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>Desconectar câmera</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>Identificar câmera</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>Detectar câmeras</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>Próximo valor de abertura</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>Valor de abertura anterior</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>Próxima velocidade do obturador</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>Velocidade do obturador anterior</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>Próximo valor de ISO</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>Valor de ISO anterior</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>Próxima compensação de exposição</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>Compensação de exposição anterior</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>Próxima qualidade da foto</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>Qualidade da foto anterior</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>Próximo modo de programa</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>Modo de programa anterior</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>Próximo modo de medição</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>Modo de medição anterior</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>Próximo modo de foco automático</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>Modo de foco automático anterior</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>Próximo modo de disparo</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>Modo de disparo anterior</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>Próximo balanço de branco</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>Balanço de branco anterior</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>Próxima temperatura de cor</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>Temperatura de cor anterior</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>Próximo modo de armazenamento</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>Modo de armazenamento anterior</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>Próximo travamento do espelho</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>Travamento do espelho anterior</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>Próximo modo pixel shift</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>Modo pixel shift anterior</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>Próximo modo de controle</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>Modo de controle anterior</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>Focar mais perto, passo pequeno</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>Focar mais perto, passo médio</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>Focar mais perto, passo grande</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>Focar mais longe, passo pequeno</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>Focar mais longe, passo médio</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>Focar mais longe, passo grande</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>Ver foto</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>Baixar foto</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>Refazer a foto com o mesmo nome</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>Ocultar foto</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>Reexibir foto</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>Ativar código de barras</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>Alternar tela cheia</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>Mostrar janela de opções</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>Ir para o campo de código de barras</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>Mostrar janela Prévia</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>Mostrar janela Painel</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>Mostrar janela Tira de fotos</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>Mostrar janela Fotos</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>Mostrar janela Câmeras</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>Mostrar janela Códigos de barras</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>Mostrar janela Backup</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>Mostrar janela Rede</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>Mostrar janela Controles da câmera</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>Mostrar janela Controles do script</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>Mostrar janela Controles de disparo</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>Mostrar janela Sessão</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>Mostrar janela Predefinições</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>Mostrar janela Lupa 1</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>Mostrar janela Lupa 2</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>Mostrar janela Visualização ao vivo 1</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>Mostrar janela Visualização ao vivo 2</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>Mostrar janela Visualização ao vivo 3</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>Mostrar janela Visualização ao vivo 4</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>Mostrar janela Log</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>Mostrar sobreposição da visualização ao vivo</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>Aumentar brilho</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>Tempo de revisão das fotos:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>Etiqueta única</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nome da câmera</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>Grupo de câmeras</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>Excluir as fotos selecionadas</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>Excluir todas as fotos</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>Ocultar as fotos selecionadas</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>Ocultar todas as fotos</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>Reexibir as fotos selecionadas</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>Reexibir todas as fotos</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>Baixar as fotos selecionadas</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>Baixar todas as fotos</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>Transferir as fotos selecionadas</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>Transferir todas as fotos</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>%n foto, %1 selecionadas</numerusform>
            <numerusform>%n fotos, %1 selecionadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>%n estrela</numerusform>
            <numerusform>%n estrelas</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODOS</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>Nome e local</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Nó</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>Número da sessão</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Velocidade do obturador</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturada</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionada</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>É imagem</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>Refazer com o mesmo nome</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>Recalcular nome</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>Ler código de barras</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Reexibir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>Excluir e reverter</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Fazer backup</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>Abrir no editor</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>Definir classificação</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (espaço reservado)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>Abertura:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>Velocidade do obturador:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>Exposição +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>Modo de medição:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balanço de branco:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>Temperatura de cor:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>Modo de foco:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>Modo de disparo:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Armazenamento:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Modo de controle:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>Travamento do espelho:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>Pixel shift:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes da câmera</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>Excluir predefinição de câmera</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>Selecione a predefinição de câmera a excluir:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>Exibir novas fotos automaticamente</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>Escolher a cor de fundo da tela</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>Escolher a cor da grade</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>Mostrar informações da foto</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>Destacar recorte de cores</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>Mostrar linhas da grade</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>Mostrar histograma da foto</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>Opções de sobreposição da visualização ao vivo</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>Ler código de barras da imagem</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>VISUALIZAÇÃO AO VIVO</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>VISUALIZAÇÃO AO VIVO: REVISÃO %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>LUPA %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>ÁREA DE AF</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>VISUALIZAÇÃO AO VIVO</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>Controles do script</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>Execução automática</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>Executar automaticamente o script atual quando uma nova foto for tirada</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>Nenhum script carregado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>Abrir script</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Arquivos Python (*.py);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>Executando...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>Hora em hora:minuto:segundo</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>Selecionar a pasta onde salvar as fotos baixadas</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>Movendo para %1</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>Atualização do %1</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>Versão: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2 está disponível; você tem a v%3.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>Nenhuma nota de versão.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>Nenhuma atualização está selecionada para download.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>Nenhum instalador foi baixado.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>A atualização não pode ser iniciada daqui; instale-a manualmente: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>Não foi possível obter as informações de atualização: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>Não foi possível ler as informações de atualização: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>Não foi possível baixar a atualização: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>Não foi possível verificar a assinatura da atualização: %1</translation>
    </message>
</context>
</TS>
