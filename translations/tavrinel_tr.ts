<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>Run anahtarı yazılamıyor</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>durduruldu</translation>
    </message>
    <message>
        <source>running</source>
        <translation>çalışıyor</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>Gösterimleri durdur</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>Gösterimleri başlat</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger: %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Durdurmak için tıklayın, ayarlar için çift tıklayın</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger: %1
Başlatmak için tıklayın, ayarlar için çift tıklayın</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kestane</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Zeytin</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Lacivert</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Camgöbeği koyu</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limon yeşili</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuşya</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Üstü çizili</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Altı çizili</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>İletinin yazı tipi</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>İletinin rengi</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Özel...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efektler</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Renk:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Örnek</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Yazı tipi:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Biçem:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>B&amp;oyut:</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Özel renk</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Yazı tipi stili</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Renk</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>%1 ayar dosyası okunamıyor: %2. Varsayılan ayarlar kullanılıyor.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>%1 ayar dosyası %2. satırda kesiliyor; bu satır eksik ya da programın yazdığı biçimde değil. Bu satırdan itibaren ayarlar dosyadan alınmaz.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>aralık ya da gösterim süresi seçilmedi</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Ayarlar %1 dosyasına kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>%1 saatine kadar duraklatıldı</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>ekran kilitliyken duraklatıldı</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>tam ekran pencere üzerinde duraklatıldı</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Lütfen telkininizi girin</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>İletinin ne sıklıkta (&quot;Aralık&quot;) ve ne kadar süre (&quot;Süre&quot;) görüneceğini seçin, sonra Uygula düğmesine basın.</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>Başlatılıyor.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>Başlatılıyor..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>Başlatıldı</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>siz yokken duraklatıldı</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>Rahatsız Etmeyin açıkken duraklatıldı</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>ekran açık tutulduğu sürece duraklatıldı</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 değeri &quot;%2&quot;, bu %3 değil; %4 kullanılıyor.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>şunlardan biri: %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 değeri &quot;%2&quot;, bu ne true ne de false; %3 kullanılıyor.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>mon,tue,wed gibi bir gün listesi</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>%1 seçenek dosyası okunamadı (%2); varsayılanlar kullanılıyor.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>bir seçenek dosyasının olabileceğinden büyük, bu yüzden olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>%1 seçenek dosyası %2 KiB boyutundan büyük; ilk %2 KiB sonrasındakiler okunmadı ve dosya değiştirilmeyecek.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>0 ile %1 arasında tam sayı dakika</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger Seçenekleri</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Cümleler</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>&amp;Ayarlar penceresindeki cümle</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Bir &amp;listeden cümleler:</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>sırayla</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>karışık</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Seç...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Her satırda bir cümle; # ile başlayan satırlar atlanır</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>Cümle listesi</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>Listedeki cümlelerin sırası</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>Cümle dosyası</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>Listeyi &amp;kaydet</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Günler</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Göster: çubuğun göründüğü ekranlar</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>birincil ekran</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>fare işaretçisinin altındaki ekran</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>her ekran</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Tam &amp;ekran pencerelerin üzerinde duraklat</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>&amp;Çubuk tüm cümleyi alacak kadar büyüsün</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>Aksi halde çubuk olağan boyutunu korur ve sığmayanı keser</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>Oturum açılınca göstermeye &amp;başla</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>Oturum açılınca Tavrinel Messenger simge durumunda başlar ve gösterime başlar</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>&amp;Göster:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>Dosyada %n cümle</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Kullanılmıyor: %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Metin dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>asla</translation>
    </message>
    <message>
        <source> min</source>
        <translation> dk</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>Bu süre boyunca klavye ya da fare kullanılmazsa gösterilmez</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Masaüstünün Rahatsız Etmeyin özelliği açıkken duraklat</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Şu süre yokken duraklat:</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>Son %n gün:</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Kez</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Cümle</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>Bu günlerde en çok gösterilenler:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Görülenler</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Bugün görülen: %n gösterim</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Bir video veya sunum ekranı açık tuttuğu sürece duraklat</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>Aksi halde video başındaymışsınız gibi sayılır ve göstermeler sürer</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>Görülen göstermeler sayılıyor ama kaydedilmiyor: %1 okunamıyor (%2). Kaydedilmeleri için o dosyayı başka yere taşıyın ve Tavrinel Messenger&apos;ı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>Görülen göstermeler %1 dosyasına yazılamıyor (%2). Bellekte tutulup yazılabildiği ilk göstermede yazılacaklar; yer açın ya da klasörü yazılabilir yapın.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>15 dakika duraklat</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>1 saat duraklat</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Yarına kadar duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Tam ekran pencerelerin üzerinde duraklat</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Seçenekler...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>Seçenekler %1 dosyasına kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>%1 oturum açılışı başlatma girdisi yazılamadı: %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>%1 oturum açılışı başlatma girdisi kaldırılamadı: %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Her seçenek kılavuz sayfasında anlatılır: bir uçbirimde &quot;man tavrinel-messenger&quot; komutunu çalıştırın ya da /usr/share/doc/tavrinel-messenger/README.md içindeki &quot;Options&quot; bölümüne bakın.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Kaydedilmedi: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>açılamıyor</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>bu adda bir klasör engel oluyor</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>normal dosya olmayan bir şey engel oluyor</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>başka bir kullanıcının oluşturduğu bir bağlantı engel oluyor ve izlenmiyor</translation>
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
        <translation>%1 cümle dosyası kullanılamıyor: %2. Kullanılabilene kadar ayarlar penceresindeki cümle gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>bir metin dosyası değil</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>UTF-8 metni değil</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>%1. satır %2 karakterden uzun</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>hiç cümle içermiyor</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>eksik</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>okunamıyor: %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>1 MiB&apos;den büyük</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Adım adım değişmenize yardım eder</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>Telkininiz </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Rastgele olumlu öneriler üret</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>Telkininiz buraya</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Ayarlar </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Aralık </translation>
    </message>
    <message>
        <source>For </source>
        <translation>Süre </translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>İletinin konumu</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Etkinken bu pencereyi simge durumunda tut</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Varsayılanlar</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>Gün boyunca</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>Ertesi gün kendiliğinden yeniden başla</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Başlatma iletileri</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>Bitiş saati başlangıç saatinden önce olamaz</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        &quot;YARDIM&quot; yok 
    ve hiç olmayacak.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Uygula düğmesine basmadan önce iletinin ne sıklıkta (&quot;Aralık&quot;) ve ne kadar süre (&quot;Süre&quot;) görüneceğini seçin.</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>iletinin ne sıklıkla gösterileceği</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>ne kadar süre görüneceği</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>gösterimlerin başlayacağı saat</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>gösterimlerin biteceği saat</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>ekranın neresinde görüneceği</translation>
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
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Ayarları göster</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger: durduruldu</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger: çalışıyor</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger: </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
</context>
</TS>
