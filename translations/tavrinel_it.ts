<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>non è possibile scrivere la chiave Run</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>fermo</translation>
    </message>
    <message>
        <source>running</source>
        <translation>in esecuzione</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>Ferma la visualizzazione</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>Avvia la visualizzazione</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Fai clic per fermare, doppio clic per le impostazioni</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Fai clic per avviare, doppio clic per le impostazioni</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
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
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>Il carattere del messaggio</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>Il colore del messaggio</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizzato...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>Co&amp;lore:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;ile:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Colore personalizzato</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Stile del carattere</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>Il file delle impostazioni %1 non può essere letto: %2. Vengono usate le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>Il file delle impostazioni %1 si interrompe alla riga %2, che manca o non è come la scrive il programma. Le impostazioni da quella riga in poi non vengono prese dal file.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>non è stato scelto l&apos;intervallo o la durata di visualizzazione</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1: %2.</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>in pausa fino a %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>in pausa mentre lo schermo è bloccato</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>in pausa sopra una finestra a tutto schermo</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Inserisci la tua autosuggestione</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>Scegli ogni quanto appare il messaggio («Mostra ogni») e per quanto tempo («Per»), poi premi Applica modifiche.</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>Avvio in corso</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>Avvio in corso.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>Avvio in corso..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>Avvio in corso...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>Avviato</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>in pausa mentre non ci sei</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>in pausa mentre «Non disturbare» è attivo</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>in pausa mentre lo schermo è tenuto acceso</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 è «%2», che non è %3; viene usato %4.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>uno tra %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 è «%2», che non è né true né false; viene usato %3.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>un elenco di giorni come mon,tue,wed</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>Il file delle opzioni %1 non può essere letto (%2); vengono usati i valori predefiniti.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>è più grande di quanto possa essere un file delle opzioni, perciò è stato lasciato com&apos;è</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>Il file delle opzioni %1 supera i %2 KiB; ciò che segue i primi %2 KiB non è stato letto, e il file non verrà modificato.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>un numero intero di minuti da 0 a %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Opzioni di Tavrinel Messenger</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Frasi</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>La frase della finestra delle &amp;impostazioni</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Frasi da un &amp;elenco:</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>a turno</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>in ordine casuale</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Una frase per riga; le righe che iniziano con # vengono ignorate</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>L&apos;elenco delle frasi</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>L&apos;ordine delle frasi dell&apos;elenco</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>File delle frasi</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>Sal&amp;va elenco</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Mostra su: gli schermi su cui appare la barra</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>lo schermo principale</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>lo schermo sotto il puntatore del mouse</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>tutti gli schermi</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Pausa sopra le finestre a &amp;tutto schermo</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>Lascia crescere la &amp;barra per contenere tutta la frase</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>Altrimenti la barra mantiene la sua dimensione abituale e taglia ciò che non può contenere</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>Avvia la visualizzazione all&apos;&amp;accesso</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>All&apos;accesso Tavrinel Messenger si avvia ridotto a icona e inizia la visualizzazione</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>&amp;Mostra su:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>%n frase nel file</numerusform>
            <numerusform>%n frasi nel file</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Non usato: %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>Nessuna visualizzazione quando tastiera e mouse non vengono usati per questo tempo</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Pausa mentre «Non disturbare» del desktop è attivo</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Pausa quando sono via da:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>L&apos;ultimo %n giorno:</numerusform>
            <numerusform>Gli ultimi %n giorni:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Volte</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>Le più mostrate in questi giorni:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Visti</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Visualizzazioni di oggi: %n</numerusform>
            <numerusform>Visualizzazioni di oggi: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aiut&amp;o</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Pausa mentre un video o una presentazione tiene acceso lo schermo</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>Altrimenti un video vale come la tua presenza e le visualizzazioni continuano</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>Le visualizzazioni viste sono contate ma non salvate: impossibile leggere %1 (%2). Sposta altrove quel file e riavvia Tavrinel Messenger per salvarle di nuovo.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>Le visualizzazioni viste non possono essere scritte in %1 (%2). Restano in memoria e vengono scritte alla prossima visualizzazione in cui è possibile; libera spazio o rendi la cartella scrivibile.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pausa per 15 minuti</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Pausa per 1 ora</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Pausa fino a domani</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Pausa sopra le finestre a tutto schermo</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>Non è stato possibile salvare le opzioni in %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>Non è stato possibile scrivere la voce di avvio all&apos;accesso %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>Non è stato possibile rimuovere la voce di avvio all&apos;accesso %1: %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Ogni opzione è descritta nella pagina di manuale: esegui «man tavrinel-messenger» in un terminale, oppure vedi «Options» in /usr/share/doc/tavrinel-messenger/README.md.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Non salvato: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>non può essere aperto</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>la cartella %1 non può essere creata</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>una cartella con quel nome è d&apos;intralcio</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>qualcosa che non è un file normale è d&apos;intralcio</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>un collegamento creato da un altro utente impedisce l’accesso e non viene seguito</translation>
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
        <translation>Il file delle frasi %1 non può essere usato: %2. Finché non sarà possibile, viene visualizzata la frase della finestra delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>la riga %1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>non contiene nessuna frase</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>manca</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>supera 1 MiB</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Ti aiuta a cambiare un passo alla volta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>La tua autosuggestione </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Genera a caso suggerimenti positivi</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>La tua autosuggestione qui</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Impostazioni </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Mostra ogni </translation>
    </message>
    <message>
        <source>For </source>
        <translation>Per </translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>Posizione messaggio</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Tieni questa finestra ridotta a icona quando è attivo</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>Per tutto il giorno</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>Riprendi automaticamente il giorno dopo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Messaggi di avvio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>L&apos;ora di fine non può precedere l&apos;ora di inizio</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        Non c&apos;è nessun «AIUTO» 
    e non ci sarà mai.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Scegli ogni quanto appare il messaggio («Mostra ogni») e per quanto tempo («Per») prima di premere Applica modifiche.</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>ogni quanto viene visualizzato il messaggio</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>per quanto tempo resta visibile</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>l&apos;ora in cui inizia la visualizzazione</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>l&apos;ora in cui finisce la visualizzazione</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>in quale punto dello schermo appare</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Mostra impostazioni</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: fermo</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: in esecuzione</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
</TS>
