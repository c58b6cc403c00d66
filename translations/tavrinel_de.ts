<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>der Run-Schlüssel kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>gestoppt</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>Die Einblendungen stoppen</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>Die Einblendungen starten</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Klicken zum Stoppen, Doppelklick für die Einstellungen</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Klicken zum Starten, Doppelklick für die Einstellungen</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>Die Schrift der Nachricht</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>Die Farbe der Nachricht</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schrift:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Sch&amp;nitt:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Eigene Farbe</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2. Die Standardeinstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>Die Einstellungsdatei %1 bricht in Zeile %2 ab, die fehlt oder nicht so ist, wie das Programm sie schreibt. Die Einstellungen ab dieser Zeile werden nicht aus der Datei übernommen.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>das Intervall oder die Anzeigedauer ist nicht gewählt</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Bitte geben Sie Ihre Autosuggestion ein</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>Bitte wählen Sie, wie oft die Nachricht erscheint („Anzeige alle“) und wie lange („Für“), und drücken Sie dann „Übernehmen“.</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>Wird gestartet.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>Wird gestartet..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>pausiert bis %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>pausiert, solange der Bildschirm gesperrt ist</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>pausiert wegen eines Vollbildfensters</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>pausiert, solange Sie nicht da sind</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>pausiert, solange „Nicht stören“ an ist</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>pausiert, solange der Bildschirm wach gehalten wird</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 ist „%2“, was nicht %3 ist; %4 wird verwendet.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>eines von %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 ist „%2“, was weder true noch false ist; %3 wird verwendet.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>eine Liste von Tagen wie mon,tue,wed</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>Die Optionsdatei %1 konnte nicht gelesen werden (%2); die Standardwerte werden verwendet.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>sie ist größer, als eine Optionsdatei sein kann, und blieb daher, wie sie ist</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>Die Optionsdatei %1 ist größer als %2 KiB; was nach den ersten %2 KiB steht, wurde nicht gelesen, und die Datei wird nicht geändert.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>eine ganze Zahl von Minuten von 0 bis %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger – Optionen</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>Der Satz aus dem &amp;Einstellungsfenster</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Sätze aus einer &amp;Liste:</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>der Reihe nach</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Ein Satz pro Zeile; Zeilen, die mit # beginnen, werden übergangen</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>Die Liste der Sätze</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>Die Reihenfolge der Sätze aus der Liste</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>Satzdatei</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>Liste &amp;speichern</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Anzeigen auf: die Bildschirme, auf denen die Leiste erscheint</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>dem Hauptbildschirm</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>dem Bildschirm unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>jedem Bildschirm</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Bei &amp;Vollbildfenstern pausieren</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>Beim &amp;Anmelden mit dem Einblenden beginnen</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>Bei der Anmeldung startet Tavrinel Messenger minimiert und beginnt mit dem Einblenden</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>Anzeigen a&amp;uf:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>%n Satz in der Datei</numerusform>
            <numerusform>%n Sätze in der Datei</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Nicht verwendet: %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>gemischt</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>Die Leiste wachsen lassen, &amp;bis der ganze Satz hineinpasst</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>Sonst behält die Leiste ihre übliche Größe und schneidet ab, was nicht hineinpasst</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>Keine Einblendung mehr, wenn so lange keine Taste gedrückt und die Maus nicht bewegt wurde</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Pausieren, solange „Nicht stören“ des Desktops an ist</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Pausieren, wenn ich weg bin, nach:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>Der letzte %n Tag:</numerusform>
            <numerusform>Die letzten %n Tage:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>Am häufigsten gezeigt in diesen Tagen:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Gesehen</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Heute gesehen: %n Einblendung</numerusform>
            <numerusform>Heute gesehen: %n Einblendungen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Pausieren, solange ein Video oder eine Präsentation den Bildschirm wach hält</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>Sonst zählt ein Video, als wären Sie da, und die Einblendungen gehen weiter</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>Die gesehenen Einblendungen werden gezählt, aber nicht gespeichert: %1 lässt sich nicht lesen (%2). Verschieben Sie diese Datei und starten Sie Tavrinel Messenger neu, damit sie wieder gespeichert werden.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>Die gesehenen Einblendungen lassen sich nicht in %1 schreiben (%2). Sie bleiben im Speicher und werden mit der nächsten Einblendung geschrieben, bei der es gelingt; schaffen Sie Platz oder machen Sie den Ordner beschreibbar.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 Minuten pausieren</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>1 Stunde pausieren</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Bis morgen pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Bei Vollbildfenstern pausieren</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>Die Optionen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Jede Option ist in der Handbuchseite beschrieben: Führen Sie „man tavrinel-messenger“ in einem Terminal aus oder lesen Sie „Options“ in /usr/share/doc/tavrinel-messenger/README.md.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht entfernt werden: %2.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>sie kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens steht im Weg</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>etwas, das keine reguläre Datei ist, steht im Weg</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>ein Link, den ein anderer Benutzer angelegt hat, steht im Weg und wird nicht verfolgt</translation>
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
        <translation>Die Satzdatei %1 kann nicht verwendet werden: %2. Bis es wieder geht, wird der Satz aus dem Einstellungsfenster eingeblendet.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>Zeile %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>sie enthält keinen Satz</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>sie fehlt</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>sie ist größer als 1 MiB</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Hilft Ihnen, sich Schritt für Schritt zu ändern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>Ihre Autosuggestion </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Zufällig einen positiven Satz vorschlagen</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>Ihre Autosuggestion hier</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Einstellungen </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Anzeige alle </translation>
    </message>
    <message>
        <source>For </source>
        <translation>Für </translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>Position der Nachricht</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Dieses Fenster minimiert halten, solange aktiv</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>Den ganzen Tag über</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>Am nächsten Tag automatisch weitermachen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Startmeldungen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>Die Endzeit kann nicht vor der Startzeit liegen</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        Es gibt keine „HILFE“ 
    und es wird nie eine geben.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Bitte wählen Sie, wie oft die Nachricht erscheint („Anzeige alle“) und wie lange („Für“), bevor Sie „Übernehmen“ drücken.</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>wie oft die Nachricht eingeblendet wird</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>wie lange sie zu sehen ist</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>die Stunde, zu der die Einblendungen beginnen</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>die Stunde, zu der die Einblendungen enden</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>wo auf dem Bildschirm sie erscheint</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Einstellungen zeigen</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: gestoppt</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: läuft</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
</TS>
