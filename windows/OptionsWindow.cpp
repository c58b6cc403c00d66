// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsWindow.h"

#include "Accessibility.h"
#include "SeenChart.h"
#include "rules/SeenCounts.h"
#include "rules/SentenceList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The new widget has no parent unless one is among the arguments. It gets its owner when a layout
// installed on a window or group takes it in, so a widget made here and left out of every layout
// would leak.
template <typename W, typename... Args>
W* named(const char* name, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// Builds and fills every control first and connects the change signals last. Adding items to an
// empty combo box already moves its index from -1 to 0, which would otherwise send out half-built
// options. After that showOptions puts values in, chosenOptions reads them back, and emitChosen
// passes a change on.
OptionsWindow::OptionsWindow()
    : QWidget(nullptr, Qt::Window)
{
    installAccessibility();
    setObjectName(QStringLiteral("optionsWindow"));
    setWindowTitle(tr("Tavrinel Messenger Options"));

    auto* sentences = named<QGroupBox>("sentencesGroup", tr("Sentences"));
    m_singleOption = named<QRadioButton>("singleSentenceOption", tr("The sentence of the &settings window"));
    m_listOption = named<QRadioButton>("sentenceListOption", tr("Sentences from a &list:"));
    m_orderList = named<QComboBox>("orderList");
    // The position of an entry is its value: showOptions and chosenOptions cast between this index
    // and SentenceOrdering, so entries must stay in the order of the enum.
    m_orderList->addItems({tr("in turn"), tr("shuffled")});
    m_fileEdit = named<QLineEdit>("sentencesFileEdit");
    // The path is shown, not typed: it changes through chooseFile and comes back through
    // showOptions.
    m_fileEdit->setReadOnly(true);
    m_chooseFileButton = named<QPushButton>("chooseFileButton", tr("&Choose..."));
    m_listEditor = named<QPlainTextEdit>("listEditor");
    m_listEditor->setPlaceholderText(tr("One sentence a line; lines starting with # are left out"));
    m_listEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on, as everywhere else in the window; the editor takes no tabs.
    m_listEditor->setTabChangesFocus(true);
    m_listEditor->setAccessibleName(tr("The list of sentences"));
    m_orderList->setAccessibleName(tr("Order"));
    m_orderList->setAccessibleDescription(tr("The order of the sentences from the list"));
    m_fileEdit->setAccessibleName(tr("Sentences file"));
    m_saveListButton = named<QPushButton>("saveListButton", tr("Sa&ve list"));
    m_listStateLabel = named<QLabel>("listStateLabel");
    m_listStateLabel->setWordWrap(true);

    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_listOption);
    listRow->addWidget(m_orderList);
    listRow->addStretch();
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileEdit, 1);
    fileRow->addWidget(m_chooseFileButton);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(m_listStateLabel, 1);
    saveRow->addWidget(m_saveListButton);
    // Installed on the group box, so the widgets of the nested rows become its children too. Both
    // radio buttons thus share one parent, which is what makes them exclude each other although
    // they sit in different layouts.
    auto* sentencesLayout = new QVBoxLayout(sentences);
    sentencesLayout->addWidget(m_singleOption);
    sentencesLayout->addLayout(listRow);
    sentencesLayout->addLayout(fileRow);
    sentencesLayout->addWidget(m_listEditor, 1);
    sentencesLayout->addLayout(saveRow);

    auto* days = named<QGroupBox>("daysGroup", tr("Days"));
    auto* daysLayout = new QHBoxLayout(days);
    const char* const dayNames[]
        = {"mondayBox", "tuesdayBox", "wednesdayBox", "thursdayBox", "fridayBox", "saturdayBox", "sundayBox"};
    // QLocale counts days from 1 for Monday to 7 for Sunday, the arrays from 0: day 3 is
    // Wednesday, kept in m_dayBoxes[2] and named by dayNames[2].
    for (int day = 1; day <= 7; ++day) {
        m_dayBoxes[day - 1] = named<QCheckBox>(dayNames[day - 1], QLocale().dayName(day, QLocale::ShortFormat));
        daysLayout->addWidget(m_dayBoxes[day - 1]);
    }

    m_showOnList = named<QComboBox>("showOnList");
    m_showOnList->setAccessibleDescription(tr("Show on: the screens the bar shows on"));
    // As with the order list, the index is cast to and from ShowOn, so a new screen choice needs
    // the same place here and in the enum.
    m_showOnList->addItems({tr("the primary screen"), tr("the screen under the mouse pointer"), tr("every screen")});
    m_pauseFullScreenBox = named<QCheckBox>("pauseFullScreenBox", tr("Pause over &full-screen windows"));
    m_idleMinutesBox = named<QSpinBox>("idleMinutesBox");
    m_idleMinutesBox->setRange(0, Options::MaxIdleMinutes);
    // Shown in place of the number at the lowest value, so 0 reads as "never" instead of "0 min".
    // Zero is the value that turns the pause for being away off.
    m_idleMinutesBox->setSpecialValueText(tr("never"));
    m_idleMinutesBox->setSuffix(tr(" min"));
    m_idleMinutesBox->setToolTip(tr("No flash once there has been no key or pointer input for this long"));
    m_pauseDoNotDisturbBox
        = named<QCheckBox>("pauseDoNotDisturbBox", tr("Pause while the desktop's do-not-disturb is on"));
    m_pauseKeptAwakeBox
        = named<QCheckBox>("pauseKeptAwakeBox", tr("Pause while a video or presentation keeps the screen awake"));
    m_pauseKeptAwakeBox->setToolTip(tr("Otherwise a video counts as your being here, and the flashes go on"));
    m_barFitBox = named<QCheckBox>("barFitBox", tr("Let the &bar grow to hold the whole sentence"));
    m_barFitBox->setToolTip(tr("Otherwise the bar keeps its usual size and cuts what it cannot hold"));
    m_startAtLoginBox = named<QCheckBox>("startAtLoginBox", tr("Start flashing at lo&gin"));
    m_startAtLoginBox->setToolTip(tr("At login the messenger starts minimized and flashing"));
    auto* form = new QFormLayout;
    auto* showOnLabel = new QLabel(tr("Show &on:"));
    showOnLabel->setBuddy(m_showOnList);
    form->addRow(showOnLabel, m_showOnList);
    form->addRow(m_pauseFullScreenBox);
    auto* idleLabel = new QLabel(tr("Pause when I am away for:"));
    idleLabel->setBuddy(m_idleMinutesBox);
    // The box and the line inside it that takes the focus, for a screen reader.
    m_idleMinutesBox->setAccessibleName(idleLabel->text());
    if (auto* line = m_idleMinutesBox->findChild<QLineEdit*>())
        line->setAccessibleName(idleLabel->text());
    form->addRow(idleLabel, m_idleMinutesBox);
    form->addRow(m_pauseDoNotDisturbBox);
    form->addRow(m_pauseKeptAwakeBox);
    form->addRow(m_barFitBox);
    form->addRow(m_startAtLoginBox);

    m_pauseButton = named<QPushButton>("pauseButton", tr("&Pause"));
    m_pauseButton->setMenu(new QMenu(m_pauseButton));
    // Stays out of sight until addPauseActions brings something to put in its menu; an empty menu
    // would open to nothing.
    m_pauseButton->setVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help);
    // The action role neither accepts nor rejects, so opening the pause menu does not close the
    // window as the Close button does through rejected.
    buttons->addButton(m_pauseButton, QDialogButtonBox::ActionRole);
    buttons->setObjectName(QStringLiteral("closeButtons"));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("helpButton"));
    // Reached from the keyboard like the rest, and by F1.
    buttons->button(QDialogButtonBox::Help)->setText(tr("&Help"));
    connect(
        new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &OptionsWindow::helpRequested);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &OptionsWindow::helpRequested);
    // Connected to clicked, not toggled: clicked comes from the user alone, so showStartAtLogin
    // can set the box without the choice being sent back as a new one.
    connect(m_startAtLoginBox, &QCheckBox::clicked, this, &OptionsWindow::startAtLoginChosen);
    // Closed from the keyboard as a dialog is.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    auto* optionsPage = new QWidget;
    auto* optionsLayout = new QVBoxLayout(optionsPage);
    optionsLayout->addWidget(sentences, 1);
    optionsLayout->addWidget(days);
    optionsLayout->addLayout(form);

    auto* seenPage = new QWidget;
    m_seenTodayLabel = named<QLabel>("seenTodayLabel");
    m_seenChart = new SeenChart;
    auto* chartLabel = new QLabel(tr("The last %n day(s):", nullptr, SeenDays));
    chartLabel->setBuddy(m_seenChart);
    m_seenChart->setAccessibleName(chartLabel->text());
    m_mostShownList = named<QTreeWidget>("mostShownList");
    m_mostShownList->setHeaderLabels({tr("Times"), tr("Sentence")});
    m_mostShownList->setRootIsDecorated(false);
    m_mostShownList->setSelectionMode(QAbstractItemView::NoSelection);
    auto* mostLabel = new QLabel(tr("Most shown in these days:"));
    mostLabel->setBuddy(m_mostShownList);
    m_mostShownList->setAccessibleName(mostLabel->text());
    auto* seenLayout = new QVBoxLayout(seenPage);
    seenLayout->addWidget(m_seenTodayLabel);
    seenLayout->addWidget(chartLabel);
    seenLayout->addWidget(m_seenChart, 1);
    seenLayout->addWidget(mostLabel);
    seenLayout->addWidget(m_mostShownList, 1);
    m_seenProblemLabel = named<QLabel>("seenProblemLabel");
    m_seenProblemLabel->setWordWrap(true);
    seenLayout->addWidget(m_seenProblemLabel);
    // Gives the page its texts and an empty chart before any counts arrive. It writes to the
    // labels, the chart and the list, so it has to come after all of them are made.
    showSeen(SeenCounts(), QDate::currentDate());

    m_pages = named<QTabWidget>("optionsPages");
    // Its tab bar takes the focus, and is what a screen reader reads.
    m_pages->setFocusPolicy(Qt::NoFocus);
    m_pages->addTab(optionsPage, tr("Options"));
    m_pages->addTab(seenPage, tr("Seen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buttons);
    resize(460, 520);
    // The buttons at the bottom in the order they are seen, after everything above them (they were
    // made after the window's other controls were chained, and Tab went from Pause to the top).
    QWidget* help = buttons->button(QDialogButtonBox::Help);
    QWidget* close = buttons->button(QDialogButtonBox::Close);
    // Tab order can be set only between widgets of one window, so this waits until the pages and
    // the buttons are in the window's layout. Each call links a pair, and the chain is built from
    // the front to the back.
    setTabOrder(m_startAtLoginBox, m_seenChart);
    setTabOrder(m_seenChart, m_mostShownList);
    setTabOrder(m_mostShownList, help);
    setTabOrder(help, m_pauseButton);
    setTabOrder(m_pauseButton, close);

    // One connection serves both radio buttons: they exclude each other, so a switch either way
    // toggles this one. Connecting the other as well would send each switch twice.
    connect(m_singleOption, &QRadioButton::toggled, this, &OptionsWindow::emitChosen);
    connect(m_orderList, &QComboBox::currentIndexChanged, this, &OptionsWindow::emitChosen);
    connect(m_showOnList, &QComboBox::currentIndexChanged, this, &OptionsWindow::emitChosen);
    connect(m_pauseFullScreenBox, &QCheckBox::toggled, this, &OptionsWindow::emitChosen);
    connect(m_idleMinutesBox, &QSpinBox::valueChanged, this, &OptionsWindow::emitChosen);
    connect(m_pauseDoNotDisturbBox, &QCheckBox::toggled, this, &OptionsWindow::emitChosen);
    connect(m_pauseKeptAwakeBox, &QCheckBox::toggled, this, &OptionsWindow::emitChosen);
    connect(m_barFitBox, &QCheckBox::toggled, this, &OptionsWindow::emitChosen);
    for (QCheckBox* box : m_dayBoxes) {
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
            // No day at all would be a messenger that never flashes: the last day stays.
            if (!on && chosenOptions().days == 0) {
                // Checking the box again runs this handler a second time, now with `on` true, and
                // that inner run reaches emitChosen. The return below keeps the outer run from
                // sending the same options once more.
                box->setChecked(true);
                return;
            }
            emitChosen();
        });
    }
    connect(m_chooseFileButton, &QPushButton::clicked, this, &OptionsWindow::chooseFile);
    connect(
        m_saveListButton, &QPushButton::clicked, this, [this] { emit listSaveRequested(m_listEditor->toPlainText()); });
}

// Puts the given options into the controls without reporting them as the user's choice. The path
// to display comes separately and goes into the field only; the file kept in the options is left
// as given.
void OptionsWindow::showOptions(const Options& options, const QString& path)
{
    // The setters below fire the same change signals as the user does. While this is set
    // emitChosen returns at once; without it, options half old and half new would go out after the
    // first control changed.
    m_showing = true;
    // Kept as the base for chosenOptions, so that what has no control of its own to be read from,
    // such as sentencesFile, survives a change elsewhere in the window.
    m_shown = options;
    (options.sentenceSource == SentenceSource::List ? m_listOption : m_singleOption)->setChecked(true);
    m_orderList->setCurrentIndex(static_cast<int>(options.sentenceOrder));
    // The same text set again would be told to a screen reader as a new one, at every change.
    if (const QString shownPath = QDir::toNativeSeparators(path); m_fileEdit->text() != shownPath)
        m_fileEdit->setText(shownPath);
    for (int day = 0; day < 7; ++day)
        m_dayBoxes[day]->setChecked(options.days >> day & 1);
    m_showOnList->setCurrentIndex(static_cast<int>(options.showOn));
    m_pauseFullScreenBox->setChecked(options.pauseOverFullScreen);
    m_idleMinutesBox->setValue(options.idleMinutes);
    m_pauseDoNotDisturbBox->setChecked(options.pauseDoNotDisturb);
    m_pauseKeptAwakeBox->setChecked(options.pauseKeptAwake);
    m_barFitBox->setChecked(options.barFit);
    const bool fromList = options.sentenceSource == SentenceSource::List;
    // Done here as well as in emitChosen, which returns before its own line for this while
    // m_showing is set.
    m_orderList->setEnabled(fromList);
    m_showing = false;
}

void OptionsWindow::showSeen(const SeenCounts& counts, const QDate& today, const SeenTrouble& trouble)
{
    // Which file, and what the user can do about it.
    const QString file = QDir::toNativeSeparators(trouble.path);
    // An empty reason means no trouble, whatever the path says. Otherwise the advice depends on
    // whether the file could not be read or not be written. File and reason go in with one arg
    // call, so a "%2" inside a file name is not taken for a placeholder.
    m_seenProblemLabel->setText(trouble.why.isEmpty() ? QString()
            : trouble.fileUnreadable
            ? tr("The flashes seen are counted but not kept: %1 cannot be read (%2). Move that file "
                 "away and start Tavrinel Messenger again to keep them.")
                  .arg(file, trouble.why)
            : tr("The flashes seen cannot be written to %1 (%2). They are kept in memory and written "
                 "at the next flash that can be; free some space or make the folder writable.")
                  .arg(file, trouble.why));
    // Hidden when empty, so that it takes no room below the list.
    m_seenProblemLabel->setVisible(!trouble.why.isEmpty());
    const int todays = counts.countOn(today);
    m_seenTodayLabel->setText(tr("Seen today: %n flash(es)", nullptr, todays));
    m_seenChart->setDays(counts.lastDays(today, SeenDays));
    m_mostShownList->clear();
    // Asks for the same SeenDays as the chart above, so both parts of the page speak of the same
    // span ending today.
    for (const SeenCounts::SentenceCount& sentence : counts.mostShown(today, SeenDays, 10)) {
        // Given the list as its parent, the item adds itself at the end and belongs to the list,
        // which deletes it at the next clear.
        auto* item = new QTreeWidgetItem(m_mostShownList, {QLocale().toString(sentence.count), sentence.sentence});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_mostShownList->resizeColumnToContents(0);
}

void OptionsWindow::showListState(const SentenceList& list)
{
    // The label is shared with showSaveProblem: whichever is called last is what the user reads.
    m_listStateLabel->setText(list.usable()
            ? tr("%n sentence(s) in the file", nullptr, static_cast<int>(list.sentences.size()))
            : tr("Not used: %1.").arg(list.problem));
}

void OptionsWindow::loadList(const QByteArray& bytes)
{
    // A file that is not text is shown empty rather than as mojibake; it is not overwritten
    // unless the list is saved.
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Stored as a QString on purpose: decode returns an object that does its work when converted,
    // so with `auto` here hasError below would be asked before anything was decoded.
    const QString text = decoder.decode(bytes);
    // A zero byte is valid UTF-8 and raises no decoder error, hence the separate test. Setting the
    // text also clears the editor's undo history, so undo cannot bring back the list shown before.
    m_listEditor->setPlainText(decoder.hasError() || bytes.contains('\0') ? QString() : text);
}

void OptionsWindow::addPauseActions(const QList<QAction*>& actions)
{
    // The menu shows the actions but does not own them; whoever made them must keep them alive.
    // Actions are added to those already there, while the button's visibility follows the list of
    // this call alone.
    m_pauseButton->menu()->addActions(actions);
    m_pauseButton->setVisible(!actions.isEmpty());
}

void OptionsWindow::showStartAtLogin(bool on)
{
    m_startAtLoginBox->setChecked(on);
}

void OptionsWindow::showSaveProblem(const QString& text)
{
    m_listStateLabel->setText(text);
}

Options OptionsWindow::chosenOptions() const
{
    // Starts from the options last shown and overwrites what the controls hold. m_shown itself
    // changes only in showOptions.
    Options options = m_shown;
    options.sentenceSource = m_listOption->isChecked() ? SentenceSource::List : SentenceSource::Single;
    options.sentenceOrder = static_cast<SentenceOrdering>(m_orderList->currentIndex());
    options.days = 0;
    // Bit 0 is Monday and bit 6 Sunday. Monday and Wednesday checked give 1 | 4 = 5; all seven
    // give 127. The mask was cleared above because bits are only ever added here.
    for (int day = 0; day < 7; ++day)
        if (m_dayBoxes[day]->isChecked())
            options.days |= Weekdays::Mask(1u << day);
    options.showOn = static_cast<ShowOn>(m_showOnList->currentIndex());
    options.pauseOverFullScreen = m_pauseFullScreenBox->isChecked();
    options.idleMinutes = m_idleMinutesBox->value();
    options.pauseDoNotDisturb = m_pauseDoNotDisturbBox->isChecked();
    options.pauseKeptAwake = m_pauseKeptAwakeBox->isChecked();
    options.barFit = m_barFitBox->isChecked();
    return options;
}

void OptionsWindow::emitChosen()
{
    if (m_showing)
        return;
    // The order matters only for a list, so its box follows the radio buttons at once, before
    // anyone hears of the change.
    m_orderList->setEnabled(m_listOption->isChecked());
    emit optionsChosen(chosenOptions());
}

void OptionsWindow::chooseFile()
{
    // The field holds the path with the platform's separators, so it is turned back before the
    // dialog opens at that file.
    const QString path = QFileDialog::getOpenFileName(this, tr("Sentences file"),
        QDir::fromNativeSeparators(m_fileEdit->text()), tr("Text files (*.txt);;All files (*)"));
    // Empty when the dialog was cancelled: the file chosen before stays.
    if (path.isEmpty())
        return;
    // Sent from here rather than through emitChosen, which would build the options anew with the
    // old file from m_shown. The field is not touched either; it shows the new path once
    // showOptions is called with it.
    Options options = chosenOptions();
    options.sentencesFile = path;
    emit optionsChosen(options);
}
