<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>无法写入 Run 注册表项</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>停止显示</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>开始显示</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger：%1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger：%1
单击停止，双击打开设置</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger：%1
单击开始，双击打开设置</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>酸橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水绿色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>删除线(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>消息的字体</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>消息的颜色</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>字体(&amp;F)：</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>字形(&amp;Y)：</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>大小(&amp;S)：</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字形</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>无法读取设置文件 %1：%2。将使用默认设置。</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>设置文件 %1 在第 %2 行中断：该行缺失，或不是程序写入的格式。从该行起的设置不从文件中读取。</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>尚未选择间隔或显示时长</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>无法将设置保存到 %1：%2。</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>暂停至 %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>屏幕锁定期间暂停</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>在全屏窗口上方时暂停</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>请输入你的自我暗示</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>请选择消息出现的频率（“显示间隔”）和时长（“持续”），然后按“应用更改”。</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>正在启动.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>正在启动..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>正在启动...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>已启动</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>您离开期间已暂停</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>勿扰模式开启期间已暂停</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>屏幕保持常亮期间已暂停</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 为“%2”，不是 %3；将使用 %4。</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 之一</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 为“%2”，既不是 true 也不是 false；将使用 %3。</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>形如 mon,tue,wed 的星期列表</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>无法读取选项文件 %1（%2）；将使用默认值。</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>它比选项文件应有的大小更大，因此保持原样</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>选项文件 %1 大于 %2 KiB；前 %2 KiB 之后的内容未被读取，该文件也不会被修改。</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>0 到 %1 之间的整数分钟</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger 选项</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>句子</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>设置窗口中的句子(&amp;S)</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>列表中的句子(&amp;L)：</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>依次</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>选择(&amp;C)...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>每行一句；以 # 开头的行会被跳过</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>句子列表</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>列表中句子的顺序</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>句子文件</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>保存列表(&amp;V)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天数</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>显示于：显示消息条的屏幕</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>主屏幕</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>鼠标指针所在的屏幕</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>所有屏幕</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>在全屏窗口上方时暂停(&amp;F)</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>让消息条变大以容纳整个句子(&amp;B)</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>否则消息条保持通常大小，并截去放不下的部分</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>登录时开始显示(&amp;G)</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>登录时 Tavrinel Messenger 以最小化方式启动并开始显示</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>显示于(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>文件中有 %n 个句子</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>未使用：%1。</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>在这么长时间内没有键盘或鼠标输入时不再显示</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>桌面开启勿扰模式时暂停</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>离开多久后暂停：</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>最近 %n 天：</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>句子</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>这些天显示最多的句子：</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>已显示</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>今天已显示 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>视频或演示文稿使屏幕保持常亮时暂停</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>否则，播放视频也算作您在场，显示会继续</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>已看到的显示次数会计数，但不会保存：无法读取 %1（%2）。请把该文件移走，然后重新启动 Tavrinel Messenger，即可再次保存。</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>无法将已看到的显示次数写入 %1（%2）。这些次数保留在内存中，会在下一次能够写入的显示时写入；请释放空间或让该文件夹可写。</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>暂停 15 分钟</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>暂停 1 小时</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>暂停到明天</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>在全屏窗口上方时暂停</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>无法将选项保存到 %1：%2。</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>无法写入登录时启动的条目 %1：%2。</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>无法删除登录时启动的条目 %1：%2。</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>每个选项都在手册页中有说明：在终端中运行“man tavrinel-messenger”，或查看 /usr/share/doc/tavrinel-messenger/README.md 中的“Options”。</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>未保存：%1。</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>有同名的文件夹挡在那里</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>有不是普通文件的东西挡在那里</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>存在其他用户创建的链接，程序不会跟随该链接</translation>
    </message>
</context>
<context>
    <name>SeenChart</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>SentenceFeed</name>
    <message>
        <source>The sentences file %1 cannot be used: %2. The sentence of the settings window is flashed until it can.</source>
        <translation>句子文件 %1 无法使用：%2。在可以使用之前，将显示设置窗口中的句子。</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>不是文本文件</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>第 %1 行超过 %2 个字符</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>其中没有句子</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>大于 1 MiB</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>帮助你一点一点地改变</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>你的自我暗示 </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>随机生成积极的句子</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>在此输入你的自我暗示</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>设置 </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>显示间隔 </translation>
    </message>
    <message>
        <source>For </source>
        <translation>持续 </translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>消息位置</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>运行时保持此窗口最小化</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>次日自动重新开始</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>启动消息</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>结束时间不能早于开始时间</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        没有“帮助” 
    以后也不会有。

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>在按“应用更改”之前，请选择消息出现的频率（“显示间隔”）和时长（“持续”）。</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>消息显示的间隔</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>显示的时长</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>开始显示的时刻</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>停止显示的时刻</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>在屏幕上的显示位置</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a list&apos;s name and what it chooses</comment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger：已停止</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger：运行中</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger：</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
</TS>
