<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>nie można zapisać klucza Run</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>zatrzymany</translation>
    </message>
    <message>
        <source>running</source>
        <translation>działa</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>Zatrzymaj wyświetlanie</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>Uruchom wyświetlanie</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Kliknij, aby zatrzymać, kliknij dwukrotnie, aby otworzyć ustawienia</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Kliknij, aby uruchomić, kliknij dwukrotnie, aby otworzyć ustawienia</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Przekreślenie</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dkreślenie</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>Czcionka wiadomości</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>Kolor wiadomości</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Własny...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Styl:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Własny kolor</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Styl czcionki</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2. Używane są ustawienia domyślne.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>Plik ustawień %1 urywa się w wierszu %2, którego brakuje lub który nie jest taki, jak zapisuje go program. Ustawienia od tego wiersza nie są brane z pliku.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>nie wybrano odstępu ani czasu wyświetlania</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Nie udało się zapisać ustawień w %1: %2.</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>wstrzymany do %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>wstrzymany, gdy ekran jest zablokowany</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>wstrzymany nad oknem pełnoekranowym</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Wpisz swoją autosugestię</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>Wybierz, jak często wiadomość się pojawia („Pokazuj co”) i na jak długo („Na”), a potem naciśnij Zastosuj zmiany.</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>Uruchamianie.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>Uruchamianie..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>Uruchamianie...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>Uruchomiono</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>wstrzymane podczas Twojej nieobecności</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>wstrzymane, gdy włączone jest „Nie przeszkadzać”</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>wstrzymany, dopóki ekran nie może się wygasić</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 ma wartość „%2”, która nie jest %3; używane jest %4.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>jedną z wartości %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 ma wartość „%2”, która nie jest ani true, ani false; używane jest %3.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>listą dni, np. mon,tue,wed</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>Nie można odczytać pliku opcji %1 (%2); używane są wartości domyślne.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>jest większy, niż może być plik opcji, więc pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>Plik opcji %1 jest większy niż %2 KiB; to, co następuje po pierwszych %2 KiB, nie zostało odczytane, a plik nie zostanie zmieniony.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>liczba całkowita minut od 0 do %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger – opcje</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Zdania</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>Zdanie z okna &amp;ustawień</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Zdania z &amp;listy:</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>po kolei</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>losowo</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Wybierz...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Jedno zdanie w wierszu; wiersze zaczynające się od # są pomijane</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>Lista zdań</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>Kolejność zdań z listy</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>Plik zdań</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>&amp;Zapisz listę</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Pokaż na: ekrany, na których pojawia się pasek</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>ekranie głównym</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>ekranie pod wskaźnikiem myszy</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>każdym ekranie</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Wstrzymuj nad oknami &amp;pełnoekranowymi</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>Powiększaj pasek, &amp;aby zmieścił całe zdanie</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>W przeciwnym razie pasek zachowuje zwykły rozmiar i obcina to, czego nie mieści</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>Zacznij wyświetlać po zal&amp;ogowaniu</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>Po zalogowaniu Tavrinel Messenger uruchamia się zminimalizowany i wyświetla zdania</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>Pokaż &amp;na:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Wst&amp;rzymaj</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>%n zdanie w pliku</numerusform>
            <numerusform>%n zdania w pliku</numerusform>
            <numerusform>%n zdań w pliku</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Nieużywany: %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>Bez wyświetlania, gdy przez tyle czasu nie użyto klawiatury ani myszy</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Wstrzymaj, gdy w pulpicie włączone jest „Nie przeszkadzać”</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Wstrzymaj, gdy mnie nie ma od:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>Ostatni %n dzień:</numerusform>
            <numerusform>Ostatnie %n dni:</numerusform>
            <numerusform>Ostatnie %n dni:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Razy</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Zdanie</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>Najczęściej wyświetlane w tych dniach:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Wyświetlone</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Dziś wyświetlono: %n raz</numerusform>
            <numerusform>Dziś wyświetlono: %n razy</numerusform>
            <numerusform>Dziś wyświetlono: %n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Wstrzymaj, gdy film lub prezentacja nie pozwala wygasić ekranu</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>W przeciwnym razie film liczy się jako Twoja obecność, a wyświetlenia trwają dalej</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>Widziane wyświetlenia są liczone, ale nie zapisywane: nie można odczytać %1 (%2). Przenieś ten plik gdzie indziej i uruchom ponownie Tavrinel Messenger, aby znów je zapisywać.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>Nie można zapisać widzianych wyświetleń w %1 (%2). Są przechowywane w pamięci i zostaną zapisane przy najbliższym wyświetleniu, przy którym się to uda; zwolnij miejsce lub nadaj folderowi prawo zapisu.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Wstrzymaj na 15 minut</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Wstrzymaj na 1 godzinę</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Wstrzymaj do jutra</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Wstrzymuj nad oknami pełnoekranowymi</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opcje...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>Nie udało się zapisać opcji w %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>Nie udało się zapisać wpisu autostartu %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>Nie udało się usunąć wpisu autostartu %1: %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Każda opcja jest opisana na stronie podręcznika: uruchom „man tavrinel-messenger” w terminalu albo zobacz „Options” w /usr/share/doc/tavrinel-messenger/README.md.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Nie zapisano: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>nie można go otworzyć</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>przeszkadza folder o tej nazwie</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>przeszkadza coś, co nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>przeszkadza dowiązanie utworzone przez innego użytkownika; nie jest ono śledzone</translation>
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
        <translation>Nie można użyć pliku zdań %1: %2. Do tego czasu wyświetlane jest zdanie z okna ustawień.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>nie jest plikiem tekstowym</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>wiersz %1 ma więcej niż %2 znaków</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>nie zawiera żadnego zdania</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>go brakuje</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>jest większy niż 1 MiB</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Pomaga ci zmieniać się krok po kroku</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>Twoja autosugestia </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Losuj pozytywne sugestie</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>Twoja autosugestia tutaj</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Ustawienia </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Pokazuj co </translation>
    </message>
    <message>
        <source>For </source>
        <translation>Na </translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>Położenie wiadomości</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Utrzymuj to okno zminimalizowane, gdy działa</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Zastosuj zmiany</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>Przez cały dzień</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>Automatycznie wznów następnego dnia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Komunikaty startowe</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>Godzina końca nie może być wcześniejsza niż godzina początku</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        Nie ma żadnej „POMOCY” 
    i nigdy nie będzie.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Wybierz, jak często wiadomość się pojawia („Pokazuj co”) i na jak długo („Na”), zanim naciśniesz Zastosuj zmiany.</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>jak często wyświetla się wiadomość</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>jak długo jest widoczna</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>godzina, od której wiadomości są wyświetlane</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>godzina, do której wiadomości są wyświetlane</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>w którym miejscu ekranu się pojawia</translation>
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
        <translation>Pokaż ustawienia</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: zatrzymany</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: działa</translation>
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
