<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>no se puede escribir la clave Run</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>Detener los destellos</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>Iniciar los destellos</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Haga clic para detener, doble clic para los ajustes</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Haga clic para iniciar, doble clic para los ajustes</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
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
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>La fuente del mensaje</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>El color del mensaje</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Es&amp;tilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>Ta&amp;maño:</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo de fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>No se puede leer el archivo de ajustes %1: %2. Se usan los ajustes predeterminados.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>El archivo de ajustes %1 se interrumpe en la línea %2, que falta o no es como la escribe el programa. Los ajustes a partir de esa línea no se toman del archivo.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>no se ha elegido el intervalo o la duración</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>No se pudieron guardar los ajustes en %1: %2.</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Escriba su autosugestión</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>Elija cada cuánto aparece el mensaje («Mostrar cada») y durante cuánto tiempo («Por»), y pulse «Aplicar».</translation>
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
        <source>paused until %1</source>
        <translation>en pausa hasta %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>en pausa mientras la pantalla está bloqueada</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>en pausa sobre una ventana a pantalla completa</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>en pausa mientras no está</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>en pausa mientras «No molestar» está activado</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>en pausa mientras la pantalla se mantiene encendida</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 es «%2», que no es %3; se usa %4.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>uno de %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 es «%2», que no es ni true ni false; se usa %3.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>una lista de días como mon,tue,wed</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>No se pudo leer el archivo de opciones %1 (%2); se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>es más grande de lo que puede ser un archivo de opciones, así que se dejó como estaba</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>El archivo de opciones %1 ocupa más de %2 KiB; lo que sigue a sus primeros %2 KiB no se ha leído, y el archivo no se modificará.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>un número entero de minutos de 0 a %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger – Opciones</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Frases</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>La frase de la ventana de &amp;ajustes</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Frases de una &amp;lista:</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>por turno</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Una frase por línea; las líneas que empiezan por # se omiten</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>La lista de frases</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>El orden de las frases de la lista</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>Archivo de frases</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>&amp;Guardar lista</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Mostrar en: las pantallas en las que aparece la barra</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>la pantalla principal</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>la pantalla bajo el puntero del ratón</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>todas las pantallas</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Pausar sobre ventanas a pantalla &amp;completa</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>Empezar los destellos al &amp;iniciar sesión</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>Al iniciar sesión, Tavrinel Messenger arranca minimizado y empieza los destellos</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>Mostrar e&amp;n:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>%n frase en el archivo</numerusform>
            <numerusform>%n frases en el archivo</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>No se usa: %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>mezcladas</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>Agrandar la &amp;barra para que quepa toda la frase</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>Si no, la barra mantiene su tamaño habitual y corta lo que no cabe</translation>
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
        <translation>Sin destellos cuando no se ha usado el teclado ni el ratón durante este tiempo</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Pausar mientras «No molestar» del escritorio está activado</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Pausar cuando me ausente durante:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>Último %n día:</numerusform>
            <numerusform>Últimos %n días:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>Las más mostradas en estos días:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Vistos</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Hoy se ha visto %n destello</numerusform>
            <numerusform>Hoy se han visto %n destellos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Pausar mientras un vídeo o una presentación mantenga la pantalla encendida</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>Si no, un vídeo cuenta como si usted estuviera presente y los destellos siguen</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>Los destellos vistos se cuentan pero no se guardan: no se puede leer %1 (%2). Mueva ese archivo a otro sitio y vuelva a iniciar Tavrinel Messenger para guardarlos de nuevo.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>Los destellos vistos no se pueden escribir en %1 (%2). Se guardan en memoria y se escriben en el siguiente destello en que sea posible; libere espacio o haga que la carpeta admita escritura.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pausar 15 minutos</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Pausar 1 hora</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Pausar hasta mañana</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Pausar sobre ventanas a pantalla completa</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>No se pudieron guardar las opciones en %1: %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Cada opción se describe en la página de manual: ejecute «man tavrinel-messenger» en un terminal, o vea «Options» en /usr/share/doc/tavrinel-messenger/README.md.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>No se guardó: %1.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>No se pudo escribir la entrada de inicio de sesión %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>No se pudo quitar la entrada de inicio de sesión %1: %2.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>una carpeta con ese nombre estorba</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>algo que no es un archivo normal estorba</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>un enlace creado por otro usuario impide el acceso y no se sigue</translation>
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
        <translation>El archivo de frases %1 no se puede usar: %2. Mientras tanto destella la frase de la ventana de ajustes.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>la línea %1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>no contiene ninguna frase</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>ocupa más de 1 MiB</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Le ayuda a cambiar poco a poco</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>Su autosugestión </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Proponer al azar una frase positiva</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>Su autosugestión aquí</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Ajustes </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Mostrar cada </translation>
    </message>
    <message>
        <source>For </source>
        <translation>Por </translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>Posición del mensaje</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Mantener esta ventana minimizada mientras funciona</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>Seguir automáticamente al día siguiente</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Mensajes de inicio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>La hora de fin no puede ser anterior a la de inicio</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        No hay «AYUDA» 
    ni la habrá nunca.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Elija cada cuánto aparece el mensaje («Mostrar cada») y durante cuánto tiempo («Por») antes de pulsar «Aplicar».</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>cada cuánto destella el mensaje</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>cuánto tiempo se ve</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>la hora a la que empiezan los destellos</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>la hora a la que terminan los destellos</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>en qué parte de la pantalla aparece</translation>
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
        <translation>Mostrar ajustes</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: detenido</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: en marcha</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
</TS>
