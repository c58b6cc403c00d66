<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>не удаётся записать раздел Run</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>остановлен</translation>
    </message>
    <message>
        <source>running</source>
        <translation>работает</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>Остановить показ</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>Начать показ</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Щелчок — остановить, двойной щелчок — настройки</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Щелчок — начать, двойной щелчок — настройки</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебряный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Морская волна</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Зачёркнутый</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Подчёркнутый</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>Шрифт сообщения</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>Цвет сообщения</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Другой...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Начертание:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Свой цвет</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>Не удаётся прочитать файл настроек %1: %2. Используются настройки по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>Файл настроек %1 обрывается на строке %2: её нет или она не такая, как её записывает программа. Настройки начиная с этой строки из файла не берутся.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>не выбраны интервал или время показа</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить настройки в %1: %2.</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>пауза до %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>пауза, пока экран заблокирован</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>пауза над полноэкранным окном</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Введите своё самовнушение</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>Выберите, как часто появляется сообщение («Каждые») и на сколько («На»), затем нажмите «Применить».</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>Запуск.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>Запуск..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>Запущено</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>пауза, пока вас нет</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>пауза, пока включён режим «Не беспокоить»</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>пауза, пока экрану не дают погаснуть</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 равно «%2», а это не %3; используется %4.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>одно из значений %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 равно «%2», а это ни true, ни false; используется %3.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>список дней, например mon,tue,wed</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>Не удалось прочитать файл параметров %1 (%2); используются значения по умолчанию.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>он больше, чем может быть файл параметров, поэтому оставлен как есть</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>Файл параметров %1 больше %2 КиБ; всё, что идёт после первых %2 КиБ, не прочитано, и файл не будет изменён.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>целое число минут от 0 до %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger — параметры</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Фразы</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>Фраза из окна &amp;настроек</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Фразы из &amp;списка:</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>по очереди</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>вперемешку</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Одна фраза в строке; строки, начинающиеся с #, пропускаются</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>Список фраз</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>Порядок фраз из списка</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>Файл фраз</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>Со&amp;хранить список</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Показывать на: экраны, на которых появляется полоса</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>основном экране</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>экране под указателем мыши</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>каждом экране</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Пауза над &amp;полноэкранными окнами</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>Растягивать п&amp;олосу, чтобы вместить всю фразу</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>Иначе полоса сохраняет обычный размер и обрезает то, что не помещается</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>Начинать показ при входе в с&amp;истему</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>При входе в систему Tavrinel Messenger запускается свёрнутым и начинает показ</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>По&amp;казывать на:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Пау&amp;за</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>%n фраза в файле</numerusform>
            <numerusform>%n фразы в файле</numerusform>
            <numerusform>%n фраз в файле</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Не используется: %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>Не показывать, если столько времени не было нажатий клавиш и движений мыши</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Пауза, пока на рабочем столе включён режим «Не беспокоить»</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Пауза, когда меня нет дольше:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>Последний %n день:</numerusform>
            <numerusform>Последние %n дня:</numerusform>
            <numerusform>Последние %n дней:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Раз</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Фраза</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>Чаще всего в эти дни:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Показано</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Сегодня показано: %n раз</numerusform>
            <numerusform>Сегодня показано: %n раза</numerusform>
            <numerusform>Сегодня показано: %n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Пауза, пока видео или презентация не дают экрану погаснуть</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>Иначе видео считается вашим присутствием, и показы продолжаются</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>Увиденные показы считаются, но не сохраняются: файл %1 не читается (%2). Уберите этот файл и снова запустите Tavrinel Messenger, чтобы они сохранялись.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>Увиденные показы не удаётся записать в %1 (%2). Они хранятся в памяти и будут записаны при следующем показе, когда это станет возможно; освободите место или разрешите запись в папку.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Пауза на 15 минут</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Пауза на 1 час</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Пауза до завтра</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Пауза над полноэкранными окнами</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметры...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить параметры в %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>Не удалось записать элемент автозапуска %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>Не удалось удалить элемент автозапуска %1: %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Все параметры описаны на странице руководства: выполните «man tavrinel-messenger» в терминале или см. «Options» в /usr/share/doc/tavrinel-messenger/README.md.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Не сохранено: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>его не удаётся открыть</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>мешает папка с таким именем</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>мешает что-то, что не является обычным файлом</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>мешает ссылка, созданная другим пользователем; по ней программа не переходит</translation>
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
        <translation>Файл фраз %1 нельзя использовать: %2. Пока это так, показывается фраза из окна настроек.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>это не текстовый файл</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>это не текст в UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>строка %1 длиннее %2 символов</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>в нём нет ни одной фразы</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>он отсутствует</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>его не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>он больше 1 МиБ</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Помогает меняться шаг за шагом</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>Ваше самовнушение </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Случайная позитивная фраза</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>Ваше самовнушение здесь</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Настройки </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Каждые </translation>
    </message>
    <message>
        <source>For </source>
        <translation>На </translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>Положение сообщения</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Держать это окно свёрнутым во время работы</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>Автоматически продолжать на следующий день</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Сообщения запуска</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>Время окончания не может быть раньше времени начала</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        «СПРАВКИ» нет 
    и никогда не будет.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Выберите, как часто появляется сообщение («Каждые») и на сколько («На»), прежде чем нажать «Применить».</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>как часто показывается сообщение</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>как долго оно видно</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>час, с которого начинается показ</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>час, когда показ заканчивается</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>в каком месте экрана оно появляется</translation>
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
        <translation>Старт</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Показать настройки</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: остановлен</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: работает</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
</TS>
