<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autostart</name>
    <message>
        <source>the Run key cannot be written</source>
        <translation>la clé Run ne peut pas être écrite</translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marche</translation>
    </message>
    <message>
        <source>Stop the flashes</source>
        <translation>Arrêter les apparitions</translation>
    </message>
    <message>
        <source>Start the flashes</source>
        <translation>Démarrer les apparitions</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1</source>
        <translation>Tavrinel Messenger : %1</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to stop, double-click for the settings</source>
        <translation>Tavrinel Messenger : %1
Cliquer pour arrêter, double-cliquer pour les réglages</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: %1
Click to start, double-click for the settings</source>
        <translation>Tavrinel Messenger : %1
Cliquer pour démarrer, double-cliquer pour les réglages</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>The font of the message</source>
        <translation>La police du message</translation>
    </message>
    <message>
        <source>The colour of the message</source>
        <translation>La couleur du message</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>St&amp;yle :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Custom colour</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>Messenger</name>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used.</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu : %2. Les réglages par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>The settings file %1 stops at line %2, which is missing or not as the program writes it. The settings from that line on are not taken from the file.</source>
        <translation>Le fichier de réglages %1 s’arrête à la ligne %2, qui manque ou n’est pas telle que le programme l’écrit. Les réglages à partir de cette ligne ne sont pas pris dans le fichier.</translation>
    </message>
    <message>
        <source>the interval or the display time is not chosen</source>
        <translation>l&apos;intervalle ou la durée d&apos;affichage n&apos;est pas choisi</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1 : %2.</translation>
    </message>
    <message>
        <source>Please enter your autosuggestion</source>
        <translation>Veuillez saisir votre autosuggestion</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;), then press Apply Changes.</source>
        <translation>Veuillez choisir à quelle fréquence le message apparaît (« Toutes les ») et combien de temps (« Pour »), puis appuyez sur « Appliquer ».</translation>
    </message>
    <message>
        <source>Launching Messenger</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Launching Messenger.</source>
        <translation>Démarrage.</translation>
    </message>
    <message>
        <source>Launching Messenger..</source>
        <translation>Démarrage..</translation>
    </message>
    <message>
        <source>Launching Messenger...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Messenger Launched</source>
        <translation>Démarré</translation>
    </message>
    <message>
        <source>paused until %1</source>
        <translation>en pause jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>paused while the screen is locked</source>
        <translation>en pause tant que l&apos;écran est verrouillé</translation>
    </message>
    <message>
        <source>paused over a full-screen window</source>
        <translation>en pause sur une fenêtre plein écran</translation>
    </message>
    <message>
        <source>paused while you are away</source>
        <translation>en pause pendant votre absence</translation>
    </message>
    <message>
        <source>paused while do not disturb is on</source>
        <translation>en pause tant que « Ne pas déranger » est activé</translation>
    </message>
    <message>
        <source>paused while the screen is kept awake</source>
        <translation>en pause tant que l’écran est gardé allumé</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>%1 is &quot;%2&quot;, which is not %3; %4 is used.</source>
        <translation>%1 vaut « %2 », qui n&apos;est pas %3 ; %4 est utilisé.</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>une valeur parmi %1</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which is neither true nor false; %3 is used.</source>
        <translation>%1 vaut « %2 », qui n&apos;est ni true ni false ; %3 est utilisé.</translation>
    </message>
    <message>
        <source>a list of days such as mon,tue,wed</source>
        <translation>une liste de jours comme mon,tue,wed</translation>
    </message>
    <message>
        <source>The options file %1 could not be read (%2); the defaults are used.</source>
        <translation>Le fichier d&apos;options %1 n&apos;a pas pu être lu (%2) ; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>it is larger than an options file can be, so it was left as it is</source>
        <translation>il est plus grand qu&apos;un fichier d&apos;options ne peut l&apos;être, il a donc été laissé tel quel</translation>
    </message>
    <message>
        <source>The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will not be changed.</source>
        <translation>Le fichier d&apos;options %1 dépasse %2 Kio ; ce qui suit ses %2 premiers Kio n&apos;a pas été lu, et il ne sera pas modifié.</translation>
    </message>
    <message>
        <source>a whole number of minutes from 0 to %1</source>
        <translation>un nombre entier de minutes de 0 à %1</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Tavrinel Messenger Options</source>
        <translation>Tavrinel Messenger – Options</translation>
    </message>
    <message>
        <source>Sentences</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>The sentence of the &amp;settings window</source>
        <translation>La phrase de la fenêtre des &amp;réglages</translation>
    </message>
    <message>
        <source>Sentences from a &amp;list:</source>
        <translation>Phrases d&apos;une &amp;liste :</translation>
    </message>
    <message>
        <source>in turn</source>
        <translation>à tour de rôle</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>One sentence a line; lines starting with # are left out</source>
        <translation>Une phrase par ligne ; les lignes commençant par # sont ignorées</translation>
    </message>
    <message>
        <source>The list of sentences</source>
        <translation>La liste des phrases</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>The order of the sentences from the list</source>
        <translation>L&apos;ordre des phrases de la liste</translation>
    </message>
    <message>
        <source>Sentences file</source>
        <translation>Fichier de phrases</translation>
    </message>
    <message>
        <source>Sa&amp;ve list</source>
        <translation>&amp;Enregistrer la liste</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Show on: the screens the bar shows on</source>
        <translation>Afficher sur : les écrans où la barre apparaît</translation>
    </message>
    <message>
        <source>the primary screen</source>
        <translation>l&apos;écran principal</translation>
    </message>
    <message>
        <source>the screen under the mouse pointer</source>
        <translation>l&apos;écran sous le pointeur de la souris</translation>
    </message>
    <message>
        <source>every screen</source>
        <translation>chaque écran</translation>
    </message>
    <message>
        <source>Pause over &amp;full-screen windows</source>
        <translation>Pause sur les fenêtres &amp;plein écran</translation>
    </message>
    <message>
        <source>Start flashing at lo&amp;gin</source>
        <translation>À l&apos;ou&amp;verture de session, commencer les apparitions</translation>
    </message>
    <message>
        <source>At login the messenger starts minimized and flashing</source>
        <translation>À l&apos;ouverture de session, Tavrinel Messenger démarre réduit et fait apparaître la phrase</translation>
    </message>
    <message>
        <source>Show &amp;on:</source>
        <translation>Affic&amp;her sur :</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message numerus="yes">
        <source>%n sentence(s) in the file</source>
        <translation>
            <numerusform>%n phrase dans le fichier</numerusform>
            <numerusform>%n phrases dans le fichier</numerusform>
        </translation>
    </message>
    <message>
        <source>Not used: %1.</source>
        <translation>Non utilisé : %1.</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>shuffled</source>
        <translation>mélangées</translation>
    </message>
    <message>
        <source>Let the &amp;bar grow to hold the whole sentence</source>
        <translation>Agrandir la &amp;barre pour contenir toute la phrase</translation>
    </message>
    <message>
        <source>Otherwise the bar keeps its usual size and cuts what it cannot hold</source>
        <translation>Sinon la barre garde sa taille habituelle et coupe ce qu&apos;elle ne peut contenir</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>No flash once there has been no key or pointer input for this long</source>
        <translation>Plus d&apos;apparition quand ni le clavier ni la souris n&apos;ont servi pendant ce temps</translation>
    </message>
    <message>
        <source>Pause while the desktop&apos;s do-not-disturb is on</source>
        <translation>Pause tant que « Ne pas déranger » du bureau est activé</translation>
    </message>
    <message>
        <source>Pause when I am away for:</source>
        <translation>Pause quand je suis absent depuis :</translation>
    </message>
    <message numerus="yes">
        <source>The last %n day(s):</source>
        <translation>
            <numerusform>Le %n dernier jour :</numerusform>
            <numerusform>Les %n derniers jours :</numerusform>
        </translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Most shown in these days:</source>
        <translation>Les plus montrées ces jours-ci :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Seen</source>
        <translation>Vues</translation>
    </message>
    <message numerus="yes">
        <source>Seen today: %n flash(es)</source>
        <translation>
            <numerusform>Aujourd&apos;hui : %n apparition vue</numerusform>
            <numerusform>Aujourd&apos;hui : %n apparitions vues</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Pause while a video or presentation keeps the screen awake</source>
        <translation>Pause tant qu’une vidéo ou une présentation garde l’écran allumé</translation>
    </message>
    <message>
        <source>Otherwise a video counts as your being here, and the flashes go on</source>
        <translation>Sinon, une vidéo compte comme votre présence et les apparitions continuent</translation>
    </message>
    <message>
        <source>The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file away and start Tavrinel Messenger again to keep them.</source>
        <translation>Les apparitions vues sont comptées mais pas conservées : %1 ne peut pas être lu (%2). Déplacez ce fichier ailleurs et relancez Tavrinel Messenger pour les conserver de nouveau.</translation>
    </message>
    <message>
        <source>The flashes seen cannot be written to %1 (%2). They are kept in memory and written at the next flash that can be; free some space or make the folder writable.</source>
        <translation>Les apparitions vues ne peuvent pas être écrites dans %1 (%2). Elles sont gardées en mémoire et écrites à la prochaine apparition où c’est possible ; libérez de la place ou rendez le dossier accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>PauseMenu</name>
    <message>
        <source>Pause for 15 minutes</source>
        <translation>Pause de 15 minutes</translation>
    </message>
    <message>
        <source>Pause for 1 hour</source>
        <translation>Pause d&apos;une heure</translation>
    </message>
    <message>
        <source>Pause until tomorrow</source>
        <translation>Pause jusqu&apos;à demain</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause over full-screen windows</source>
        <translation>Pause sur les fenêtres plein écran</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The options could not be saved to %1: %2.</source>
        <translation>Les options n&apos;ont pas pu être enregistrées dans %1 : %2.</translation>
    </message>
    <message>
        <source>Every option is described in the manual page: run &quot;man tavrinel-messenger&quot; in a terminal, or see &quot;Options&quot; in /usr/share/doc/tavrinel-messenger/README.md.</source>
        <translation>Chaque option est décrite dans la page de manuel : lancez « man tavrinel-messenger » dans un terminal, ou voyez « Options » dans /usr/share/doc/tavrinel-messenger/README.md.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Non enregistré : %1.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be written: %2.</source>
        <translation>L&apos;entrée de démarrage à l&apos;ouverture de session %1 n&apos;a pas pu être écrite : %2.</translation>
    </message>
    <message>
        <source>The start-at-login entry %1 could not be removed: %2.</source>
        <translation>L&apos;entrée de démarrage à l&apos;ouverture de session %1 n&apos;a pas pu être supprimée : %2.</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>it cannot be opened</source>
        <translation>il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier de ce nom est dans le chemin</translation>
    </message>
    <message>
        <source>something that is not a regular file is in the way</source>
        <translation>quelque chose qui n&apos;est pas un fichier ordinaire est dans le chemin</translation>
    </message>
    <message>
        <source>a link that another user made is in the way, and is not followed</source>
        <translation>un lien créé par un autre utilisateur bloque l’accès ; il n’est pas suivi</translation>
    </message>
</context>
<context>
    <name>SeenChart</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>SentenceFeed</name>
    <message>
        <source>The sentences file %1 cannot be used: %2. The sentence of the settings window is flashed until it can.</source>
        <translation>Le fichier de phrases %1 ne peut pas être utilisé : %2. La phrase de la fenêtre des réglages apparaît en attendant.</translation>
    </message>
</context>
<context>
    <name>SentenceList</name>
    <message>
        <source>it is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>la ligne %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>it holds no sentence</source>
        <translation>il ne contient aucune phrase</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>il est absent</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>il dépasse 1 Mio</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Helping you make a gradual change</source>
        <translation>Pour vous aider à changer pas à pas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Your Autosuggestion </source>
        <translation>Votre autosuggestion </translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Randomly generate positive suggestions</source>
        <translation>Proposer au hasard une phrase positive</translation>
    </message>
    <message>
        <source>Your autosuggestion here</source>
        <translation>Votre autosuggestion ici</translation>
    </message>
    <message>
        <source>Settings </source>
        <translation>Réglages </translation>
    </message>
    <message>
        <source>Show every </source>
        <translation>Toutes les </translation>
    </message>
    <message>
        <source>For </source>
        <translation>Pour </translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Message position</source>
        <translation>Position du message</translation>
    </message>
    <message>
        <source>Keep this window minimized when active</source>
        <translation>Garder cette fenêtre réduite en fonctionnement</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Apply Changes</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Throughout the whole day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Automatically restart on the next day</source>
        <translation>Reprendre automatiquement le lendemain</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Launch messages</source>
        <translation>Messages de lancement</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ending time can not be earlier than start time</source>
        <translation>L&apos;heure de fin ne peut pas précéder l&apos;heure de début</translation>
    </message>
    <message>
        <source>        There is no &quot;HELP&quot; 
    and there will never be.

</source>
        <translation>        Il n&apos;y a pas d&apos;« AIDE » 
    et il n&apos;y en aura jamais.

</translation>
    </message>
    <message>
        <source>Please choose how often the message shows (&quot;Show every&quot;) and for how long (&quot;For&quot;) before you press Apply Changes.</source>
        <translation>Veuillez choisir à quelle fréquence le message apparaît (« Toutes les ») et combien de temps (« Pour ») avant d&apos;appuyer sur « Appliquer ».</translation>
    </message>
    <message>
        <source>how often the message flashes</source>
        <translation>à quelle fréquence le message apparaît</translation>
    </message>
    <message>
        <source>how long it shows</source>
        <translation>combien de temps il reste affiché</translation>
    </message>
    <message>
        <source>the hour the flashes begin</source>
        <translation>l&apos;heure à laquelle les apparitions commencent</translation>
    </message>
    <message>
        <source>the hour the flashes end</source>
        <translation>l&apos;heure à laquelle les apparitions s&apos;arrêtent</translation>
    </message>
    <message>
        <source>where on the screen it shows</source>
        <translation>à quel endroit de l&apos;écran il apparaît</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a list&apos;s name and what it chooses</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Show settings</source>
        <translation>Afficher les réglages</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: stopped</source>
        <translation>Tavrinel Messenger : arrêté</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: running</source>
        <translation>Tavrinel Messenger : en marche</translation>
    </message>
    <message>
        <source>Tavrinel Messenger: </source>
        <translation>Tavrinel Messenger : </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
</TS>
