<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>не вдається записати розділ Run</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>зупинено</translation>
    </message>
    <message>
        <source>running</source>
        <translation>працює</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>Зупинити показ</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>Почати показ</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Клацання — зупинити, подвійне клацання — налаштування</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Клацання — почати, подвійне клацання — налаштування</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Синьо-зелений</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Срібний</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксія</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Бірюзовий</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Закреслений</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Підкреслений</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>Шрифт повідомлення</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>Колір повідомлення</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Інший...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Ефекти</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Колір:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Накреслення:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Розмір:</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Власний колір</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Накреслення</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Колір</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>Не вдається прочитати файл налаштувань %1: %2. Використано типові налаштування.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>Файл налаштувань %1 уривається на рядку %2: його немає або він не такий, як його записує програма. Налаштування починаючи з цього рядка з файлу не беруться.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>не вибрано інтервал або час показу</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Не вдалося зберегти налаштування до %1: %2.</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>пауза до %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>пауза, поки екран заблоковано</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>пауза над повноекранним вікном</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Введіть своє самонавіювання</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>Виберіть, як часто з’являється повідомлення («Кожні») і на скільки («На»), потім натисніть «Застосувати».</translation>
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
        <translation>пауза, поки вас немає</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>пауза, поки ввімкнено «Не турбувати»</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>пауза, поки екрану не дають згаснути</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 має значення «%2», а це не %3; використано %4.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>одне зі значень %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 має значення «%2», а це ні true, ні false; використано %3.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>список днів, наприклад mon,tue,wed</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>Не вдалося прочитати файл параметрів %1 (%2); використано типові значення.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>він більший, ніж може бути файл параметрів, тому його залишено як є</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>Файл параметрів %1 більший за %2 КіБ; усе, що йде після перших %2 КіБ, не прочитано, і файл не буде змінено.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>ціле число хвилин від 0 до %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger — параметри</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Речення</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>Речення з вікна &amp;налаштувань</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Речення зі &amp;списку:</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>по черзі</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>упереміш</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Вибрати...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Одне речення в рядку; рядки, що починаються з #, пропускаються</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>Список речень</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>Порядок речень зі списку</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>Файл речень</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>&amp;Зберегти список</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дні</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Показувати на: екрани, на яких з’являється смуга</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>основному екрані</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>екрані під вказівником миші</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>кожному екрані</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Пауза над &amp;повноекранними вікнами</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>Розтягувати см&amp;угу, щоб умістити все речення</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>Інакше смуга зберігає звичайний розмір і обрізає те, що не вміщується</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>Починати показ під час вх&amp;оду в систему</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>Під час входу в систему Tavrinel Messenger запускається згорнутим і починає показ</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>По&amp;казувати на:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>%n речення у файлі</numerusform>
            <numerusform>%n речення у файлі</numerusform>
            <numerusform>%n речень у файлі</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Не використовується: %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстові файли (*.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ніколи</translation>
    </message>
    <message>
        <source> min</source>
        <translation> хв</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>Не показувати, якщо стільки часу не було натискань клавіш і рухів миші</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Пауза, поки на стільниці ввімкнено «Не турбувати»</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Пауза, коли мене немає довше:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>Останній %n день:</numerusform>
            <numerusform>Останні %n дні:</numerusform>
            <numerusform>Останні %n днів:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Разів</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Речення</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>Найчастіше в ці дні:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Показано</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Сьогодні показано: %n раз</numerusform>
            <numerusform>Сьогодні показано: %n рази</numerusform>
            <numerusform>Сьогодні показано: %n разів</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Пауза, поки відео чи презентація не дають екрану згаснути</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>Інакше відео вважається вашою присутністю, і показі тривають</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>Побачені показі рахуються, але не зберігаються: файл %1 не читається (%2). Приберіть цей файл і знову запустіть Tavrinel Messenger, щоб вони зберігалися.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>Побачені показі не вдається записати в %1 (%2). Вони зберігаються в пам’яті й будуть записані під час наступного показу, коли це вдасться; звільніть місце або дозвольте запис у теку.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Пауза на 15 хвилин</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Пауза на 1 годину</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Пауза до завтра</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Пауза над повноекранними вікнами</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметри...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>Не вдалося зберегти параметри до %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>Не вдалося записати елемент автозапуску %1: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>Не вдалося вилучити елемент автозапуску %1: %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Усі параметри описано на сторінці довідника: виконайте «man tavrinel-messenger» у терміналі або див. «Options» у /usr/share/doc/tavrinel-messenger/README.md.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Не збережено: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>його не вдається відкрити</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>немає такого файлу</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>заважає тека з такою назвою</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>заважає щось, що не є звичайним файлом</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>заважає посилання, створене іншим користувачем; програма за ним не переходить</translation>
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
        <translation>Файл речень %1 не можна використати: %2. Доки так, показується речення з вікна налаштувань.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>це не текстовий файл</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>це не текст у UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>рядок %1 довший за %2 символів</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>у ньому немає жодного речення</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>його немає</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>його не вдається прочитати: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>він більший за 1 МіБ</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Допомагає змінюватися крок за кроком</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>Ваше самонавіювання </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Випадкова позитивна фраза</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>Ваше самонавіювання тут</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Налаштування </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Кожні </translation>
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
        <translation>Місце повідомлення</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Тримати це вікно згорнутим під час роботи</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Типові</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>Увесь день</translation>
    </message>
    <message>
        <source>From</source>
        <translation>З</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>Автоматично продовжувати наступного дня</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Повідомлення запуску</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>Час завершення не може бути раніше за час початку</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        «ДОВІДКИ» немає 
    і ніколи не буде.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Виберіть, як часто з’являється повідомлення («Кожні») і на скільки («На»), перш ніж натиснути «Застосувати».</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>як часто показується повідомлення</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>як довго його видно</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>година, з якої починається показ</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>година, коли показ закінчується</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>у якому місці екрана воно з’являється</translation>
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
        <translation>Показати налаштування</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: зупинено</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: працює</translation>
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
