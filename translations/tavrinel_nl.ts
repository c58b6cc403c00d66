<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>de Run-sleutel kan niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>running</source>
        <translation>actief</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>De flitsen stoppen</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>De flitsen starten</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Klik om te stoppen, dubbelklik voor de instellingen</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Klik om te starten, dubbelklik voor de instellingen</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanjebruin</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olijf</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blauwgroen</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limoen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Doorhalen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstrepen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>Het lettertype van het bericht</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>De kleur van het bericht</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Aangepast...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kleur:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Stijl:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Aangepaste kleur</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Tekenstijl</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen: %2. De standaardinstellingen worden gebruikt.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>Het instellingenbestand %1 houdt op bij regel %2, die ontbreekt of niet is zoals het programma hem schrijft. De instellingen vanaf die regel worden niet uit het bestand genomen.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>het interval of de weergavetijd is niet gekozen</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1: %2.</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>gepauzeerd tot %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>gepauzeerd zolang het scherm vergrendeld is</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>gepauzeerd boven een venster op volledig scherm</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Voer uw autosuggestie in</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>Kies hoe vaak het bericht verschijnt (&quot;Toon elke&quot;) en hoe lang (&quot;Voor&quot;) en klik dan op Toepassen.</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>Wordt gestart</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>Wordt gestart.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>Wordt gestart..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>Wordt gestart...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>Gestart</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>gepauzeerd zolang u weg bent</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>gepauzeerd zolang Niet storen aan staat</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>gepauzeerd zolang het scherm wakker wordt gehouden</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 is &quot;%2&quot;, wat geen %3 is; %4 wordt gebruikt.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>een van %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 is &quot;%2&quot;, wat true noch false is; %3 wordt gebruikt.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>een lijst van dagen zoals mon,tue,wed</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>Het optiebestand %1 kon niet worden gelezen (%2); de standaardwaarden worden gebruikt.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>het is groter dan een optiebestand kan zijn en is daarom gelaten zoals het is</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>Het optiebestand %1 is groter dan %2 KiB; wat na de eerste %2 KiB komt, is niet gelezen, en het bestand wordt niet gewijzigd.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>een geheel aantal minuten van 0 tot %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger – Opties</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Zinnen</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>De zin uit het &amp;instellingenvenster</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Zinnen uit een &amp;lijst:</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>op volgorde</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>geschud</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Kiezen...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Eén zin per regel; regels die met # beginnen worden overgeslagen</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>De lijst met zinnen</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>De volgorde van de zinnen uit de lijst</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>Zinnenbestand</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>Lijst op&amp;slaan</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Tonen op: de schermen waarop de balk verschijnt</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>het hoofdscherm</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>het scherm onder de muisaanwijzer</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>elk scherm</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Pauzeren boven vensters op &amp;volledig scherm</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>De &amp;balk laten groeien tot de hele zin erin past</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>Anders houdt de balk zijn gewone grootte en snijdt af wat er niet in past</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>Bij het &amp;aanmelden beginnen met flitsen</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>Bij het aanmelden start Tavrinel Messenger geminimaliseerd en begint te flitsen</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>Tonen &amp;op:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>%n zin in het bestand</numerusform>
            <numerusform>%n zinnen in het bestand</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Niet gebruikt: %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>Geen flits meer als toetsenbord en muis zo lang niet zijn gebruikt</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Pauzeren zolang Niet storen van het bureaublad aan staat</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Pauzeren als ik weg ben na:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>De laatste %n dag:</numerusform>
            <numerusform>De laatste %n dagen:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Keer</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Zin</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>Het vaakst getoond in deze dagen:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Gezien</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Vandaag gezien: %n flits</numerusform>
            <numerusform>Vandaag gezien: %n flitsen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Pauzeren zolang een video of presentatie het scherm wakker houdt</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>Anders telt een video als uw aanwezigheid en gaan de flitsen door</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>De geziene flitsen worden geteld maar niet bewaard: %1 kan niet worden gelezen (%2). Verplaats dat bestand en start Tavrinel Messenger opnieuw om ze weer te bewaren.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>De geziene flitsen kunnen niet naar %1 worden geschreven (%2). Ze blijven in het geheugen en worden geschreven bij de eerstvolgende flits waarbij dat lukt; maak ruimte vrij of maak de map beschrijfbaar.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 minuten pauzeren</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>1 uur pauzeren</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Tot morgen pauzeren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Pauzeren boven vensters op volledig scherm</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>De opties konden niet worden opgeslagen in %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>Het autostartitem %1 kon niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>Het autostartitem %1 kon niet worden verwijderd: %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Elke optie staat beschreven in de handleiding: voer &quot;man tavrinel-messenger&quot; uit in een terminal, of zie &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Niet opgeslagen: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>het kan niet worden geopend</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>een map met die naam staat in de weg</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>iets dat geen gewoon bestand is staat in de weg</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>een koppeling die een andere gebruiker heeft gemaakt staat in de weg en wordt niet gevolgd</translation>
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
        <translation>Het zinnenbestand %1 kan niet worden gebruikt: %2. Tot dat weer kan, flitst de zin uit het instellingenvenster.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>het is geen tekstbestand</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>het is geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>regel %1 is langer dan %2 tekens</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>het bevat geen zin</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>het ontbreekt</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>het kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>het is groter dan 1 MiB</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Helpt u stap voor stap te veranderen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>Uw autosuggestie </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Willekeurig een positieve zin voorstellen</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>Uw autosuggestie hier</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Instellingen </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Toon elke </translation>
    </message>
    <message>
        <source>For </source>
        <translation>Voor </translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>Positie van het bericht</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Dit venster geminimaliseerd houden zolang actief</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>De hele dag door</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>De volgende dag automatisch hervatten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Startberichten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>De eindtijd kan niet vóór de begintijd liggen</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        Er is geen &quot;HELP&quot; 
    en die komt er nooit.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Kies hoe vaak het bericht verschijnt (&quot;Toon elke&quot;) en hoe lang (&quot;Voor&quot;) voordat u op Toepassen klikt.</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>hoe vaak het bericht flitst</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>hoe lang het te zien is</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>het uur waarop het flitsen begint</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>het uur waarop het flitsen stopt</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>waar op het scherm het verschijnt</translation>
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
        <translation>Instellingen tonen</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: gestopt</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: actief</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
