<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>não é possível gravar a chave Run</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>running</source>
        <translation>em execução</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>Parar as exibições</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>Iniciar as exibições</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Clique para parar, clique duplo para as configurações</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Clique para iniciar, clique duplo para as configurações</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Castanho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>A fonte da mensagem</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>A cor da mensagem</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizada...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Cor:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Est&amp;ilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Ta&amp;manho:</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Cor personalizada</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo da fonte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>O arquivo de configurações %1 não pode ser lido: %2. As configurações padrão serão usadas.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>O arquivo de configurações %1 para na linha %2, que está faltando ou não está como o programa a escreve. As configurações a partir dessa linha não são tiradas do arquivo.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>o intervalo ou o tempo de exibição não foi escolhido</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar as configurações em %1: %2.</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>pausado até %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>pausado enquanto a tela estiver bloqueada</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>pausado sobre uma janela em tela cheia</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Digite a sua autossugestão</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>Escolha com que frequência a mensagem aparece (&quot;Mostrar a cada&quot;) e por quanto tempo (&quot;Por&quot;), depois pressione Aplicar alterações.</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>Iniciando.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>Iniciando..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>em pausa enquanto você está ausente</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>em pausa enquanto o Não perturbe está ativado</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>pausado enquanto a tela é mantida ligada</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 é &quot;%2&quot;, que não é %3; %4 será usado.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>um de %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 é &quot;%2&quot;, que não é nem true nem false; %3 será usado.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>uma lista de dias como mon,tue,wed</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>Não foi possível ler o arquivo de opções %1 (%2); os padrões serão usados.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>é maior do que um arquivo de opções pode ser, por isso foi deixado como está</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>O arquivo de opções %1 tem mais de %2 KiB; o que vem depois dos primeiros %2 KiB não foi lido, e o arquivo não será alterado.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>um número inteiro de minutos de 0 a %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Opções do Tavrinel Messenger</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Frases</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>A frase da janela de &amp;configurações</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Frases de uma &amp;lista:</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>em sequência</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>embaralhadas</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Uma frase por linha; linhas que começam com # são ignoradas</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>A lista de frases</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>A ordem das frases da lista</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>Arquivo de frases</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>Sal&amp;var lista</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Mostrar em: as telas em que a barra aparece</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>a tela principal</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>a tela sob o ponteiro do mouse</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>todas as telas</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Pausar sobre janelas em &amp;tela cheia</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>Deixar a &amp;barra crescer até caber a frase inteira</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>Caso contrário, a barra mantém o tamanho normal e corta o que não cabe</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>Começar a exibir ao fazer l&amp;ogin</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>No login, o Tavrinel Messenger inicia minimizado e começa as exibições</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>Mostrar e&amp;m:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>%n frase no arquivo</numerusform>
            <numerusform>%n frases no arquivo</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Não usado: %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>Nenhuma exibição quando teclado e mouse ficam sem uso por este tempo</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Pausar enquanto o Não perturbe da área de trabalho está ativado</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Pausar quando eu estiver ausente por:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>Último %n dia:</numerusform>
            <numerusform>Últimos %n dias:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>As mais exibidas nesses dias:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Vistas</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Vista hoje: %n exibição</numerusform>
            <numerusform>Vistas hoje: %n exibições</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Pausar enquanto um vídeo ou uma apresentação mantém a tela ligada</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>Do contrário, um vídeo conta como se você estivesse presente, e as exibições continuam</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>As exibições vistas são contadas, mas não guardadas: não é possível ler %1 (%2). Mova esse arquivo para outro lugar e inicie o Tavrinel Messenger de novo para guardá-las outra vez.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>As exibições vistas não podem ser gravadas em %1 (%2). Elas ficam na memória e são gravadas na próxima exibição em que for possível; libere espaço ou permita a gravação na pasta.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pausar por 15 minutos</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Pausar por 1 hora</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Pausar até amanhã</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Pausar sobre janelas em tela cheia</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar as opções em %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>Não foi possível gravar a entrada de início com a sessão %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>Não foi possível remover a entrada de início com a sessão %1: %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Todas as opções estão descritas na página de manual: execute &quot;man tavrinel-messenger&quot; em um terminal ou veja &quot;Options&quot; em /usr/share/doc/tavrinel-messenger/README.md.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Não salvo: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>a pasta %1 não pode ser criada</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>uma pasta com esse nome está no caminho</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>algo que não é um arquivo comum está no caminho</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>um link criado por outro usuário impede o acesso e não é seguido</translation>
    </message>
</context>
<context>
    <name>SeenChart</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SentenceFeed</name>
    <message>
        <source>The sentences file %1 cannot be used: %2. The sentence of the settings window is flashed until it can.</source>
        <translation>O arquivo de frases %1 não pode ser usado: %2. Enquanto isso, é exibida a frase da janela de configurações.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>não é texto UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>a linha %1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>não contém nenhuma frase</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>está faltando</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>é maior que 1 MiB</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Ajudando você a mudar aos poucos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>Sua autossugestão </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Gerar sugestões positivas ao acaso</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>Sua autossugestão aqui</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Configurações </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Mostrar a cada </translation>
    </message>
    <message>
        <source>For </source>
        <translation>Por </translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>Posição da mensagem</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Manter esta janela minimizada quando ativo</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>Durante o dia todo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>Recomeçar automaticamente no dia seguinte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Mensagens de início</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>A hora final não pode ser anterior à hora inicial</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        Não existe &quot;AJUDA&quot; 
    e nunca existirá.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Escolha com que frequência a mensagem aparece (&quot;Mostrar a cada&quot;) e por quanto tempo (&quot;Por&quot;) antes de pressionar Aplicar alterações.</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>com que frequência a mensagem é exibida</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>por quanto tempo ela aparece</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>a hora em que as exibições começam</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>a hora em que as exibições terminam</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>em que parte da tela ela aparece</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a list&apos;s name and what it chooses</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Mostrar configurações</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar com a sessão</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: parado</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: em execução</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
</TS>
