// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWindow.h"

#include "Accessibility.h"
#include "FontDialog.h"
#include "Fonts.h"
#include "MessageBox.h"
#include "Translations.h"
#include "Version.h"
#include "platform/WindowSystem.h"
#include "rules/ChoiceTables.h"
#include "rules/RandomSource.h"
#include "rules/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

namespace {

// Lays out the main window at fixed places and carries values between its controls and
// AppliedSettings. The constructor builds and connects the controls; fillLists then has to supply
// the lists' entries before showLoaded or setDefaults can choose among them. readChoices turns the
// chosen positions back into seconds and milliseconds by way of the choice tables. Applying the
// settings and a newly chosen font leave as signals, so the window itself does not carry them out.
// Minimizing depends on whether the window manager can do it, and closing the window ends the
// program.
QFont sansFont(double pointSize, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// W needs a constructor taking a text and a parent. With a point size of 0 no font is set, so the
// widget inherits its parent's, and bold and italic have no effect.
template <typename W>
W* make(QWidget* parent, const char* name, const QString& text, QRect geometry, double pointSize = 0, bool bold = false,
    bool italic = false)
{
    auto* w = new W(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    if (pointSize > 0)
        w->setFont(sansFont(pointSize, bold, italic));
    return w;
}

// The list starts empty; its entries come later from fillLists.
QComboBox* makeList(QWidget* parent, const char* name, QRect geometry)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    list->setEditable(false);
    list->setMaxVisibleItems(12);
    return list;
}

// Takes -1 as "nothing chosen". With 24 entries, -1 to 23 are accepted; 24 is refused and the list
// keeps its choice.
bool setListPosition(QComboBox* list, qint16 position)
{
    if (position < -1 || position >= list->count())
        return false;
    list->setCurrentIndex(position);
    return true;
}

} // namespace

// CustomizeWindowHint drops the usual title bar buttons and the hints after it bring back only the
// title and Close. The controls must be built before the connections, which use their pointers.
SettingsWindow::SettingsWindow(const ChoiceTables& tables, RandomSource& random)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_tables(tables)
    , m_random(random)
{
    installFontSubstitutes();
    setObjectName(QStringLiteral("settingsWindow"));
    installAccessibility();
    setWindowTitle(QStringLiteral("Tavrinel Messenger v") + QLatin1String(ProgramVersion));
    setWindowIcon(
        QIcon::fromTheme(QStringLiteral("tavrinel-messenger"), QIcon(QStringLiteral(":/tavrinel/hicolor/64x64.png"))));
    // The controls stand at fixed coordinates and no layout moves them, so the window must not
    // change size.
    setFixedSize(InnerWidth, InnerHeight);
    // Inherited by the controls that are made without a point size of their own.
    setFont(sansFont(8.25));
    buildControls();
    // Its places are fixed; a longer translation is set smaller rather than cut.
    if (windowsAreTranslated())
        shrinkTextsToFit(this);

    // Only the To list runs the check; choosing another From hour does not.
    connect(m_toHourList, &QComboBox::currentIndexChanged, this, &SettingsWindow::checkEndTime);
    connect(m_startStopButton, &QPushButton::clicked, this, &SettingsWindow::startStopClicked);
    // From the keyboard: Enter starts or stops, as the window's main button; a button with the
    // focus is pressed instead.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] {
            // With the focus on the text box, a list or an option button the cast gives null, and
            // the key goes to Start/Stop.
            if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
                button->animateClick();
            else if (m_startStopButton->isEnabled())
                m_startStopButton->animateClick();
        });
    connect(m_fontButton, &QPushButton::clicked, this, &SettingsWindow::chooseFont);
    connect(m_helpButton, &QPushButton::clicked, this, &SettingsWindow::showHelp);
    connect(m_optionsButton, &QPushButton::clicked, this, &SettingsWindow::optionsRequested);
    connect(m_applyButton, &QPushButton::clicked, this, &SettingsWindow::requestApply);
    connect(m_readySentenceButton, &QPushButton::clicked, this, &SettingsWindow::pickReadySentence);
    connect(m_defaultsButton, &QPushButton::clicked, this, &SettingsWindow::setDefaults);
    // textEdited comes from the user's editing and not from setText, so setSentence does not run
    // sentenceEdited.
    connect(m_sentenceEdit, &QLineEdit::textEdited, this, &SettingsWindow::sentenceEdited);
}

SettingsWindow::~SettingsWindow() = default;

// Makes the controls first, then names, stacks and orders them, since those steps read the
// captions and pointers set before. Places inside a frame count from the frame's corner: the "Show
// every" label at 32, 24 in a frame at 56, 200 lies at 88, 224 in the window, level with its list
// at 171, 224.
void SettingsWindow::buildControls()
{
    m_titleLabel = make<QLabel>(this, "titleLabel", QStringLiteral("Tavrinel Messenger"), {86, 16, 337, 41}, 24, true);
    m_subtitleLabel = make<QLabel>(
        this, "subtitleLabel", tr("Helping you make a gradual change"), {94, 56, 321, 25}, 13.5, false, true);
    m_helpButton = make<QPushButton>(this, "helpButton", tr("Help"), {6, 6, 55, 28});
    // In the free corner opposite Help, so nothing else moves; out of the Tab order, which stays
    // as it was, and reached from the keyboard with Alt+O.
    m_optionsButton = make<QPushButton>(this, "optionsButton", tr("&Options"), {448, 6, 55, 28});
    m_optionsButton->setFocusPolicy(Qt::ClickFocus);

    m_sentenceFrame = make<QGroupBox>(this, "sentenceFrame", tr("Your Autosuggestion "), {54, 96, 401, 73});
    m_fontButton = make<QPushButton>(m_sentenceFrame, "fontButton", tr("Set Font"), {312, 48, 73, 17});
    m_readySentenceButton = make<QPushButton>(
        m_sentenceFrame, "readySentenceButton", tr("Randomly generate positive suggestions"), {16, 48, 289, 17});

    // A child of the window, though it lies within the sentence frame, so its place is given in
    // window coordinates.
    m_sentenceEdit = new QLineEdit(QString::fromLatin1(InitialSentence), this);
    m_sentenceEdit->setObjectName(QStringLiteral("sentenceEdit"));
    m_sentenceEdit->setGeometry(70, 112, 369, 28);
    m_sentenceEdit->setFont(sansFont(12));
    m_sentenceEdit->setMaxLength(TypedSentenceMax);
    m_sentenceEdit->setToolTip(tr("Your autosuggestion here"));
    // Blue and of normal weight only until fillLists makes it bold and red.
    QPalette palette = m_sentenceEdit->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    m_sentenceEdit->setPalette(palette);

    m_scheduleFrame = make<QGroupBox>(this, "scheduleFrame", tr("Settings "), {56, 200, 401, 241});
    m_intervalLabel = make<QLabel>(m_scheduleFrame, "intervalLabel", tr("Show every "), {32, 24, 73, 17}, 9.75);
    m_displayTimeLabel = make<QLabel>(m_scheduleFrame, "displayTimeLabel", tr("For "), {208, 24, 25, 17}, 9.75);
    m_toLabel = make<QLabel>(m_scheduleFrame, "toLabel", tr("To"), {208, 72, 25, 25}, 9.75);
    m_positionLabel = make<QLabel>(m_scheduleFrame, "positionLabel", tr("Message position"), {32, 112, 121, 25}, 9.75);
    m_keepMinimizedBox = make<QCheckBox>(
        m_scheduleFrame, "keepMinimizedBox", tr("Keep this window minimized when active"), {30, 162, 333, 28}, 9.75);
    m_defaultsButton = make<QPushButton>(m_scheduleFrame, "defaultsButton", tr("Set Defaults"), {112, 208, 81, 25});
    m_applyButton = make<QPushButton>(m_scheduleFrame, "applyButton", tr("Apply Changes"), {200, 208, 81, 25});
    for (QLabel* label : {m_intervalLabel, m_displayTimeLabel, m_toLabel, m_positionLabel})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The lists and option buttons lie over the frame but belong to the window, so the two
    // option buttons form one group.
    m_intervalList = makeList(this, "intervalList", {171, 224, 81, 21});
    m_displayTimeList = makeList(this, "displayTimeList", {288, 224, 81, 21});
    m_wholeDayOption
        = make<QRadioButton>(this, "wholeDayOption", tr("Throughout the whole day"), {88, 256, 209, 17}, 9.75);
    m_hourWindowOption = make<QRadioButton>(this, "hourWindowOption", tr("From"), {88, 272, 81, 25}, 9.75);
    // One of the two must be checked from the start, because only the checked one can be reached
    // with Tab.
    m_hourWindowOption->setChecked(true);
    m_fromHourList = makeList(this, "fromHourList", {171, 272, 81, 21});
    m_toHourList = makeList(this, "toHourList", {288, 272, 81, 21});
    m_positionList = makeList(this, "positionList", {208, 312, 201, 21});
    m_restartNextDayBox = make<QCheckBox>(
        this, "restartNextDayBox", tr("Automatically restart on the next day"), {87, 345, 281, 17}, 9.75);
    m_restartNextDayBox->setChecked(true);

    m_launchCaption = make<QLabel>(this, "launchCaption", QString(), {170, 448, 169, 17}, 9.75, true);
    m_launchCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_startStopButton = make<QPushButton>(this, "startStopButton", tr("Start"), {214, 472, 81, 33}, 9.75, true);

    // For a screen reader: the lists named by the labels beside them, the text box by its frame,
    // and no stray blanks of the captions in the names.
    m_intervalLabel->setBuddy(m_intervalList);
    m_displayTimeLabel->setBuddy(m_displayTimeList);
    m_toLabel->setBuddy(m_toHourList);
    m_positionLabel->setBuddy(m_positionList);
    // In the user's language: what the window shows beside each control.
    const auto shown = [](const QString& text) { return QString(text).remove(QLatin1Char('&')).trimmed(); };
    // Taken from the captions themselves, so a translation carries over; "Show every " becomes
    // "Show every".
    const std::pair<QWidget*, QString> names[]{{m_sentenceEdit, shown(m_sentenceFrame->title())},
        {m_intervalList, shown(m_intervalLabel->text())}, {m_displayTimeList, shown(m_displayTimeLabel->text())},
        {m_fromHourList, shown(m_hourWindowOption->text())}, {m_toHourList, shown(m_toLabel->text())},
        {m_positionList, shown(m_positionLabel->text())}, {m_sentenceFrame, shown(m_sentenceFrame->title())},
        {m_scheduleFrame, shown(m_scheduleFrame->title())}};
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(name);
    for (QLabel* label : {m_intervalLabel, m_displayTimeLabel, m_toLabel, m_positionLabel})
        label->setAccessibleName(shown(label->text()));
    m_launchCaption->setAccessibleName(tr("Launch messages"));
    // A screen reader on Linux names a list by the choice it shows; the description says what it
    // chooses.
    const std::pair<QWidget*, QString> descriptions[]{{m_intervalList, tr("how often the message flashes")},
        {m_displayTimeList, tr("how long it shows")}, {m_fromHourList, tr("the hour the flashes begin")},
        {m_toHourList, tr("the hour the flashes end")}, {m_positionList, tr("where on the screen it shows")}};
    // Builds on the names set above, so it must come after them: the interval list reads "Show
    // every: how often the message flashes".
    for (const auto& [widget, description] : descriptions)
        widget->setAccessibleDescription(
            tr("%1: %2", "a list's name and what it chooses").arg(widget->accessibleName(), description));

    // Drawn over the frames.
    for (QWidget* w : std::initializer_list<QWidget*>{m_sentenceEdit, m_intervalList, m_displayTimeList,
             m_wholeDayOption, m_hourWindowOption, m_fromHourList, m_toHourList, m_positionList, m_restartNextDayBox})
        w->raise();

    // The policy holds for the frame alone; the buttons inside it can still take the focus.
    for (QWidget* w : std::initializer_list<QWidget*>{m_titleLabel, m_subtitleLabel, m_intervalLabel,
             m_displayTimeLabel, m_toLabel, m_positionLabel, m_launchCaption, m_sentenceFrame, m_scheduleFrame})
        w->setFocusPolicy(Qt::NoFocus);

    // Start/Stop follows right after the lists, and the buttons inside the frames come near the
    // end. A control added to the window needs a place here, or its Tab position is left to the
    // order of creation.
    const std::initializer_list<QWidget*> order{m_sentenceEdit, m_intervalList, m_displayTimeList, m_fromHourList,
        m_toHourList, m_positionList, m_startStopButton, m_restartNextDayBox, m_wholeDayOption, m_hourWindowOption,
        m_keepMinimizedBox, m_defaultsButton, m_applyButton, m_readySentenceButton, m_fontButton, m_helpButton};
    // Tab reaches only the selected option button, in the place of the pair.
    const auto optionFocus = [this] {
        // StrongFocus takes both Tab and clicks, ClickFocus clicks alone, so the option that is
        // not selected can still be chosen with the mouse.
        m_wholeDayOption->setFocusPolicy(m_wholeDayOption->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        m_hourWindowOption->setFocusPolicy(m_hourWindowOption->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // The two options exclude each other, so choosing either one toggles this one, and a single
    // connection serves both.
    connect(m_wholeDayOption, &QRadioButton::toggled, this, optionFocus);
    connect(m_keepMinimizedBox, &QCheckBox::toggled, this, &SettingsWindow::keepMinimizedChanged);
    // Run once by hand, since the first choice was made before the connection.
    optionFocus();

    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        // setTabOrder joins two widgets at a time, so each is linked to the one before it and the
        // first has none.
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    m_sentenceEdit->setFocus();
}

void SettingsWindow::placeInitially()
{
    const QRect wanted(217, 150, InnerWidth, InnerHeight);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen this is an empty rectangle, which contains nothing; neither branch below
    // then runs and the window is not placed here.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (available.contains(wanted)) {
        setGeometry(wanted);
    } else if (screen) {
        QRect centred(QPoint(), wanted.size());
        centred.moveCenter(available.center());
        setGeometry(centred);
    }
}

// Must run before positions are set: in an empty list setListPosition refuses everything but -1.
// Running it again clears the choices made in the lists.
void SettingsWindow::fillLists()
{
    QFont font = m_sentenceEdit->font();
    font.setBold(true);
    m_sentenceEdit->setFont(font);
    QPalette palette = m_sentenceEdit->palette();
    palette.setColor(QPalette::Text, QColor(255, 0, 0));
    m_sentenceEdit->setPalette(palette);

    // The lists start without a selection. A combo box selects its first entry by itself; that
    // is no change of the user's or the program's, so the end-time check must not see it.
    const auto fill = [](QComboBox* list, const QStringList& labels) {
        // Holds until the lambda returns, so it covers all three calls. Without it, putting the To
        // list back to -1 while From is also at -1 would pass the test in checkEndTime and open
        // its message.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(labels);
        list->setCurrentIndex(-1);
    };
    fill(m_intervalList, m_tables.intervalLabels);
    fill(m_displayTimeList, m_tables.displayTimeLabels);
    fill(m_fromHourList, m_tables.fromHourLabels);
    fill(m_toHourList, m_tables.toHourLabels);
    fill(m_positionList, m_tables.positionLabels);
}

// Sets the controls only; nothing is applied by it. From is set before To, so that the end-time
// check compares the new pair and not a new To with an old From.
void SettingsWindow::setDefaults()
{
    m_intervalList->setCurrentIndex(Defaults::IntervalIndex);
    m_displayTimeList->setCurrentIndex(Defaults::DisplayTimeIndex);
    m_wholeDayOption->setChecked(Defaults::WholeDay);
    m_fromHourList->setCurrentIndex(Defaults::FromHourIndex);
    m_toHourList->setCurrentIndex(Defaults::ToHourIndex);
    m_positionList->setCurrentIndex(Defaults::PositionIndex);
    m_restartNextDayBox->setChecked(Defaults::RestartNextDay);
    m_keepMinimizedBox->setChecked(Defaults::KeepMinimized);
}

// Returns false if the interval or the display time is not chosen. By then the positions and check
// marks have been written to settings but the times may not have been, so the caller must not use
// them. The hour and screen positions are passed on unchecked and can be -1.
bool SettingsWindow::readChoices(AppliedSettings& settings) const
{
    settings.intervalIndex = static_cast<qint16>(m_intervalList->currentIndex());
    settings.displayTimeIndex = static_cast<qint16>(m_displayTimeList->currentIndex());
    settings.wholeDay = m_wholeDayOption->isChecked();
    settings.hourWindow = m_hourWindowOption->isChecked();
    settings.fromHourIndex = static_cast<qint16>(m_fromHourList->currentIndex());
    settings.toHourIndex = static_cast<qint16>(m_toHourList->currentIndex());
    settings.positionIndex = static_cast<qint16>(m_positionList->currentIndex());
    settings.restartNextDay = m_restartNextDayBox->checkState() != Qt::Unchecked;
    settings.keepMinimized = m_keepMinimizedBox->checkState() != Qt::Unchecked;

    const auto& intervals = m_tables.intervalSeconds;
    // Checked against the table of values rather than the list of labels, since the value is what
    // gets read. With 20 values, 0 to 19 pass and -1, for no choice, does not.
    if (settings.intervalIndex < 0 || settings.intervalIndex >= static_cast<int>(intervals.size()))
        return false;
    settings.intervalSeconds = intervals[settings.intervalIndex];
    const auto& displayTimes = m_tables.displayTimesMs;
    if (settings.displayTimeIndex < 0 || settings.displayTimeIndex >= static_cast<int>(displayTimes.size()))
        return false;
    settings.displayTimeMs = displayTimes[settings.displayTimeIndex];
    return true;
}

// The sentence is set in any case. The first position outside its list ends the rest: what was set
// before it stays, and the controls after it keep their state.
void SettingsWindow::showLoaded(const QString& sentence, const AppliedSettings& settings)
{
    setSentence(sentence);
    if (!setListPosition(m_intervalList, settings.intervalIndex)
        || !setListPosition(m_displayTimeList, settings.displayTimeIndex))
        return;
    // Both are set because Qt ignores unchecking the checked button of an exclusive pair. Going
    // from whole day to hours, the first call does nothing and the second moves the choice.
    m_wholeDayOption->setChecked(settings.wholeDay);
    m_hourWindowOption->setChecked(!settings.wholeDay);
    // From before To: setting To runs the end-time check.
    if (!setListPosition(m_fromHourList, settings.fromHourIndex) || !setListPosition(m_toHourList, settings.toHourIndex)
        || !setListPosition(m_positionList, settings.positionIndex))
        return;
    m_restartNextDayBox->setChecked(settings.restartNextDay);
    m_keepMinimizedBox->setChecked(settings.keepMinimized);
}

QString SettingsWindow::sentence() const
{
    return m_sentenceEdit->text();
}

void SettingsWindow::setSentence(const QString& sentence)
{
    // The limit is for typing: a longer sentence from the settings file stays whole.
    m_sentenceEdit->setMaxLength(std::max<int>(TypedSentenceMax, static_cast<int>(sentence.size())));
    // Set after the limit is raised, because setText cuts a text at the limit in force.
    m_sentenceEdit->setText(sentence);
}

// The limit follows the text down. If the typing limit were 100, a loaded sentence of 120 cut to
// 110 could grow back to 110 but no further, and once below 100 it would have the usual limit of
// 100 again.
void SettingsWindow::sentenceEdited(const QString& text)
{
    // Once shortened, a loaded long sentence cannot grow back past the typing limit.
    if (m_sentenceEdit->maxLength() > TypedSentenceMax)
        m_sentenceEdit->setMaxLength(std::max<int>(TypedSentenceMax, static_cast<int>(text.size())));
}

// Changes the caption alone; a click is passed on in the same way with either one.
void SettingsWindow::setRunningLook(bool running)
{
    m_startStopButton->setText(running ? tr("Stop") : tr("Start"));
}

void SettingsWindow::showLaunchCaption(const QString& caption)
{
    m_launchCaption->setText(caption);
    // Paints at once instead of waiting for the event loop, so the caption is seen even if the
    // caller goes straight on working.
    repaint();
}

// A button that is disabled loses the focus. A caller can ask startStopHasFocus beforehand and
// give the focus back with focusStartStop once the button is enabled again.
void SettingsWindow::setStartStopEnabled(bool enabled)
{
    m_startStopButton->setEnabled(enabled);
}

bool SettingsWindow::startStopHasFocus() const
{
    return m_startStopButton->hasFocus();
}

void SettingsWindow::focusStartStop()
{
    m_startStopButton->setFocus();
}

bool SettingsWindow::keepMinimized() const
{
    return m_keepMinimizedBox->checkState() == Qt::Checked;
}

// The minimized flag is added to the state in force, so a state such as maximized is not lost;
// bringToFront takes off that one flag again.
void SettingsWindow::minimize()
{
    // Where the window manager minimizes nothing (a tiling one), the window is set aside whole;
    // the badge and the tray bring it back as from a minimized state.
    if (WindowSystem::managerMinimizes())
        setWindowState(windowState() | Qt::WindowMinimized);
    else
        hide();
}

// Where the manager cannot minimize, the window is not shown at all by this call.
void SettingsWindow::showMinimizedStart()
{
    if (WindowSystem::managerMinimizes())
        showMinimized();
}

void SettingsWindow::showEvent(QShowEvent* event)
{
    // The native window exists by the time of the show event; in the constructor windowHandle()
    // would still be null.
    WindowSystem::letMinimize(windowHandle());
    QWidget::showEvent(event);
}

// Esc sets the window aside, as it would close a dialog (closing it would end the program). Taken
// here rather than as a shortcut, so an open list's popup keeps its own Esc.
void SettingsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        minimize();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsWindow::minimizeIfKeptMinimized()
{
    // A window set aside with hide() is not minimized but not visible either, so both are asked
    // before it is set aside.
    if (keepMinimized() && isVisible() && !isMinimized())
        minimize();
}

void SettingsWindow::bringToFront()
{
    // The flag goes first, or show() would bring the window back still minimized. raise() then
    // puts it above other windows and activateWindow() asks for the keyboard focus.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Only remembers the look, as the starting point for the font dialog; the text box is restyled in
// chooseFont.
void SettingsWindow::setMessageLook(const QFont& font, const QColor& color)
{
    m_messageFont = font;
    m_messageColor = color;
}

void SettingsWindow::checkEndTime()
{
    // Compares places in the lists, not hours, and equal places count as too early: From 8 with To
    // 8 brings the message, To 9 does not. It only warns; the choice stays.
    if (m_toHourList->currentIndex() <= m_fromHourList->currentIndex())
        showMessageBox(this, tr("Ending time can not be earlier than start time"));
}

// Sends fontDialogOpenChanged on both sides of the choice. An early return added between them
// would leave the receiver believing that the dialog is still open.
void SettingsWindow::chooseFont()
{
    // No message flashes over the dialog.
    emit fontDialogOpenChanged(true);
    QFont font = m_messageFont;
    QColor color = m_messageColor;
    bool chosen = false;
    // A chooser that has been set takes the dialog's place; its answer counts as Accepted does
    // below.
    if (m_fontChooser) {
        chosen = m_fontChooser(font, color);
    } else {
        FontDialog dialog(this);
        dialog.setCurrent(font, color);
        chosen = dialog.exec() == QDialog::Accepted;
        // The dialog object outlives exec(), so its selection can still be read. After Cancel it
        // is read too, but dropped, as chosen is false.
        font = dialog.selectedFont();
        color = dialog.selectedColor();
    }
    if (chosen) {
        setMessageLook(font, color);
        m_sentenceEdit->setFont(font);
        QPalette palette = m_sentenceEdit->palette();
        palette.setColor(QPalette::Text, color);
        m_sentenceEdit->setPalette(palette);
        // Sent after the window has taken over the new look, so a receiver that asks the window
        // finds it up to date.
        emit messageLookChosen(font, color);
    }
    emit fontDialogOpenChanged(false);
}

// arg() works on the second text alone, so the translated part needs no place for the version.
QString SettingsWindow::helpText()
{
    return tr("        There is no \"HELP\" \n"
              "    and there will never be.\n"
              "\n")
        + QStringLiteral(
            "Tavrinel Messenger v%1, by the Tavrinel Messenger developers; free software, GPL-3.0-or-later.\n"
            "Written in December 2026.")
              .arg(QLatin1String(ProgramVersion));
}

void SettingsWindow::showProblem(const QString& text)
{
    showMessageBox(this, text);
}

void SettingsWindow::showHelp()
{
    showMessageBox(this, helpText());
}

// Asks for the same two choices that readChoices cannot do without. The signal goes out only when
// both are made; missing hours or a missing position do not hold it back.
void SettingsWindow::requestApply()
{
    if (m_intervalList->currentIndex() < 0 || m_displayTimeList->currentIndex() < 0) {
        showMessageBox(this,
            tr("Please choose how often the message shows (\"Show every\") and for how long "
               "(\"For\") before you press Apply Changes."));
        return;
    }
    emit applyRequested();
}

// Goes through setSentence, so a ready sentence longer than the typing limit is not cut.
void SettingsWindow::pickReadySentence()
{
    setSentence(m_tables.readySentences[m_random.index(12)]);
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    // Nothing may go on flashing once the window that controls it is gone.
    event->accept();
    // Asked for outright, because another open window, such as the options, would otherwise keep
    // the program running. quit() only tells the event loop to end, so this handler still returns
    // normally.
    QCoreApplication::quit();
}
