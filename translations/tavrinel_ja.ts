<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>Run キーに書き込めません</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>表示を停止</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>表示を開始</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
クリックで停止、ダブルクリックで設定</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
クリックで開始、ダブルクリックで設定</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>紺</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青緑</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>フクシア</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>取り消し線(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下線(&amp;U)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>メッセージのフォント</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>メッセージの色</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>色(&amp;C):</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>フォント(&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>スタイル(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>カスタムの色</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>設定ファイル %1 を読み込めません: %2。既定の設定を使います。</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>設定ファイル %1 は %2 行目で途切れています。その行がないか、プログラムが書き込む形式ではありません。その行以降の設定はファイルから読み込まれません。</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>間隔または表示時間が選ばれていません</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>設定を %1 に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>%1 まで一時停止中</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>画面のロック中は一時停止中</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>全画面ウィンドウの上では一時停止中</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>自己暗示の文を入力してください</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>メッセージを表示する頻度 (「表示間隔」) と時間 (「表示時間」) を選んでから、「変更を適用」を押してください。</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>起動中.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>起動中..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>起動中...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>起動しました</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>離席中は一時停止中</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>おやすみモード中は一時停止中</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>画面がオンのまま保たれている間は一時停止</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 は「%2」で、%3 ではありません。%4 を使います。</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 のいずれか</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 は「%2」で、true でも false でもありません。%3 を使います。</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>mon,tue,wed のような曜日のリスト</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>オプションファイル %1 を読み込めませんでした (%2)。既定値を使います。</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>オプションファイルとしては大きすぎるため、そのままにしました</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>オプションファイル %1 は %2 KiB を超えています。先頭の %2 KiB より後は読み込まれず、このファイルは変更されません。</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>0 から %1 までの整数の分数</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger のオプション</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>文</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>設定ウィンドウの文(&amp;S)</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>リストの文(&amp;L):</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>順番に</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>選択(&amp;C)...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>1 行に 1 文。# で始まる行は使われません</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>文のリスト</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>リストの文の順序</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>文のファイル</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>リストを保存(&amp;V)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>表示先: バーを表示する画面</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>プライマリ画面</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>マウスポインターのある画面</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>すべての画面</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>全画面ウィンドウの上では一時停止(&amp;F)</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>文全体が収まるようにバーを広げる(&amp;B)</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>オフのときバーは通常の大きさのままで、収まらない部分は切れます</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>ログイン時に表示を開始(&amp;G)</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>ログイン時に Tavrinel Messenger は最小化して起動し、表示を始めます</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>表示先(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>ファイルに %n 文</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>使われていません: %1。</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>この時間キーボードやマウスの操作がないと表示しません</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>デスクトップのおやすみモード中は一時停止</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>離席時に一時停止するまで:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>過去 %n 日間:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>文</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>この期間によく表示された文:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>表示の記録</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>今日の表示: %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>動画やプレゼンテーションが画面をオンのままにしている間は一時停止</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>オフの場合、動画の再生中は在席中とみなされ、表示は続きます</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>表示の回数は数えていますが、保存されていません: %1 を読み込めません (%2)。このファイルを別の場所へ移し、Tavrinel Messenger を起動し直すと、再び保存されます。</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>表示の回数を %1 に書き込めません (%2)。回数はメモリーに保持され、書き込める次の表示のときに書き込まれます。空き容量を増やすか、フォルダーを書き込み可能にしてください。</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 分間一時停止</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>1 時間一時停止</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>明日まで一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>全画面ウィンドウの上では一時停止</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>オプションを %1 に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>ログイン時の自動起動エントリ %1 を書き込めませんでした: %2。</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>ログイン時の自動起動エントリ %1 を削除できませんでした: %2。</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>すべてのオプションはマニュアルページに書かれています: 端末で「man tavrinel-messenger」を実行するか、/usr/share/doc/tavrinel-messenger/README.md の「Options」を見てください。</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>保存されていません: %1。</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>同じ名前のフォルダーが邪魔をしています</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>通常のファイルではないものが邪魔をしています</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>別のユーザーが作成したリンクがあるため、そのリンクはたどりません</translation>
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
        <translation>文のファイル %1 は使えません: %2。使えるようになるまで、設定ウィンドウの文を表示します。</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>テキストファイルではありません</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>%1 行目が %2 文字を超えています</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>文が一つもありません</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>1 MiB を超えています</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>少しずつ変わるお手伝い</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>詳細(&amp;O)</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>あなたの自己暗示 </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>ランダムに前向きな文を提案</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>ここに自己暗示の文</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>設定 </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>表示間隔 </translation>
    </message>
    <message>
        <source>For </source>
        <translation>表示 </translation>
    </message>
    <message>
        <source>To</source>
        <translation>〜</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>メッセージの位置</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>実行中はこのウィンドウを最小化しておく</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>一日中</translation>
    </message>
    <message>
        <source>From</source>
        <translation>時間帯</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>翌日に自動で再開</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>起動メッセージ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>終了時刻を開始時刻より前にはできません</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        「ヘルプ」はありません 
    これからもありません。

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>「変更を適用」を押す前に、メッセージを表示する頻度 (「表示間隔」) と時間 (「表示時間」) を選んでください。</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>メッセージを表示する間隔</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>表示する長さ</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>表示を始める時刻</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>表示を終える時刻</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>画面のどこに表示するか</translation>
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
        <translation>開始</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>設定を表示</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に開始</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: 停止中</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: 実行中</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
</TS>
