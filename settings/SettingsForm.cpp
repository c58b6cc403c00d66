/*
 * Builds the settings window and moves the settings between its controls, m_core.applied and the
 * settings file. StartUp comes after construction: it fills the lists, then loads the file or sets
 * the defaults, and last calls ApplySettings, which copies the controls into m_core.applied and
 * looks up the delay and duration. Saving goes the other way, from m_core.applied to the file, so
 * ApplySettings has to run before SaveSettings. The message window is created by InitLists, so
 * code that uses m_msgForm needs StartUp to have run.
 */
#include "SettingsForm.h"

#include "core/Fonts.h"
#include "core/MessengerCore.h"
#include "core/MsgForm.h"
#include "core/RandomSource.h"
#include "core/Toggle.h"
#include "settings/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

QFont SansFont(double pointSize, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Creates a named control that its Qt parent owns and deletes. With pointSize 0 the control
// inherits the window's font, and bold and italic are ignored.
template <typename W>
W* Make(QWidget* parent, const char* name, const QString& text, QRect geometry, double pointSize = 0, bool bold = false,
    bool italic = false)
{
    auto* w = new W(text, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    if (pointSize > 0)
        w->setFont(SansFont(pointSize, bold, italic));
    return w;
}

QComboBox* MakeList(QWidget* parent, const char* name, QRect geometry)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setGeometry(geometry);
    combo->setEditable(false);
    combo->setMaxVisibleItems(12);
    return combo;
}

// Accepts -1, which means no selection, up to the last entry: a list of 12 takes -1 to 11.
// Anything else, as a damaged file may hold, leaves the list as it was and returns false.
bool SetListPosition(QComboBox* list, qint16 position)
{
    if (position < -1 || position >= list->count())
        return false;
    list->setCurrentIndex(position);
    return true;
}

} // namespace

SettingsForm::SettingsForm(MessengerCore& core, QString settingsPath)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_core(core)
    , m_settingsPath(std::move(settingsPath))
    , m_scheduler(core, this)
    , m_toggle(std::make_unique<Toggle>(*this))
{
    InstallFontSubstitutes();
    setObjectName(QStringLiteral("SettingsForm"));
    setWindowTitle(QStringLiteral("Tavrinel Messenger v1.0.0"));
    setWindowIcon(QIcon(QStringLiteral(":/tavrinel/tavrinel-messenger.png")));
    // The controls have fixed pixel positions and no layout, so the window must not be resized.
    setFixedSize(InnerWidth, InnerHeight);
    setFont(SansFont(8.25));
    // Has to precede the connections below, which use the controls it creates.
    BuildControls();

    m_scheduler.DueTickHook = [this] { KeepMinimizedRule(); };
    // Fires for changes made by the program too, so code that sets both times must set ComboFrom
    // first.
    connect(ComboTo, &QComboBox::currentIndexChanged, this, &SettingsForm::CheckEndTime);
    connect(Action, &QPushButton::clicked, this, [this] { m_toggle->ToggleMessenger(1); });
    connect(cmdFont, &QPushButton::clicked, this, &SettingsForm::SetMessageFont);
    connect(cmdHelp, &QPushButton::clicked, this, &SettingsForm::ShowHelp);
    connect(CommandApply, &QPushButton::clicked, this, &SettingsForm::ApplyChanges);
    connect(CommandRandom, &QPushButton::clicked, this, &SettingsForm::PickRandomSuggestion);
    connect(CommandSetDef, &QPushButton::clicked, this, &SettingsForm::SetDefaults);
}

// Defaulted here, where MsgForm and Toggle are complete types, as unique_ptr needs to delete them.
SettingsForm::~SettingsForm() = default;

void SettingsForm::BuildControls()
{
    Label1 = Make<QLabel>(this, "Label1", QStringLiteral("Tavrinel Messenger"), {86, 16, 337, 41}, 24, true);
    Label2 = Make<QLabel>(
        this, "Label2", QStringLiteral("Helping you make a gradual change"), {94, 56, 321, 25}, 13.5, false, true);
    cmdHelp = Make<QPushButton>(this, "cmdHelp", QStringLiteral("Help"), {6, 6, 55, 28});

    Frame1 = Make<QGroupBox>(this, "Frame1", QStringLiteral("Your Autosuggestion "), {54, 96, 401, 73});
    cmdFont = Make<QPushButton>(Frame1, "cmdFont", QStringLiteral("Set Font"), {312, 48, 73, 17});
    CommandRandom = Make<QPushButton>(
        Frame1, "CommandRandom", QStringLiteral("Randomly generate positive suggestions"), {16, 48, 289, 17});

    AutoSuggestion = new QLineEdit(QString::fromLatin1(InitialSuggestion), this);
    AutoSuggestion->setObjectName(QStringLiteral("AutoSuggestion"));
    AutoSuggestion->setGeometry(70, 112, 369, 28);
    AutoSuggestion->setFont(SansFont(12));
    // Also cuts longer text passed to setText, so a longer line from the settings file is
    // shortened to 80 characters.
    AutoSuggestion->setMaxLength(80);
    AutoSuggestion->setToolTip(QStringLiteral("Your autosuggestion here"));
    QPalette palette = AutoSuggestion->palette();
    // Blue lasts until InitLists turns the line red and bold.
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    AutoSuggestion->setPalette(palette);

    Frame2 = Make<QGroupBox>(this, "Frame2", QStringLiteral("Settings "), {56, 200, 401, 241});
    // Positions count from the parent's corner. Label3 at (32, 24) in Frame2, itself at (56, 200),
    // lies at (88, 224) in the window, level with ComboDelay, whose 224 is already a window
    // position. Moving Frame2 therefore means moving the lists and option buttons separately.
    Label3 = Make<QLabel>(Frame2, "Label3", QStringLiteral("Show every "), {32, 24, 73, 17}, 9.75);
    Label4 = Make<QLabel>(Frame2, "Label4", QStringLiteral("For "), {208, 24, 25, 17}, 9.75);
    Label6 = Make<QLabel>(Frame2, "Label6", QStringLiteral("To"), {208, 72, 25, 25}, 9.75);
    Label7 = Make<QLabel>(Frame2, "Label7", QStringLiteral("Message position"), {32, 112, 121, 25}, 9.75);
    CheckClose = Make<QCheckBox>(
        Frame2, "CheckClose", QStringLiteral("Keep this window minimized when active"), {30, 162, 333, 28}, 9.75);
    CommandSetDef = Make<QPushButton>(Frame2, "CommandSetDef", QStringLiteral("Set Defaults"), {112, 208, 81, 25});
    CommandApply = Make<QPushButton>(Frame2, "CommandApply", QStringLiteral("Apply Changes"), {200, 208, 81, 25});
    for (QLabel* label : {Label3, Label4, Label6, Label7})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The lists and option buttons lie over the frame but belong to the window, so the two
    // option buttons form one group.
    ComboDelay = MakeList(this, "ComboDelay", {171, 224, 81, 21});
    ComboMs = MakeList(this, "ComboMs", {288, 224, 81, 21});
    OptionWholeDay = Make<QRadioButton>(
        this, "OptionWholeDay", QStringLiteral("Throughout the whole day"), {88, 256, 209, 17}, 9.75);
    OptionTimely = Make<QRadioButton>(this, "OptionTimely", QStringLiteral("From"), {88, 272, 81, 25}, 9.75);
    // One of the pair has to be checked from the start; with neither checked, Tab would reach
    // neither.
    OptionTimely->setChecked(true);
    ComboFrom = MakeList(this, "ComboFrom", {171, 272, 81, 21});
    ComboTo = MakeList(this, "ComboTo", {288, 272, 81, 21});
    ComboPos = MakeList(this, "ComboPos", {208, 312, 201, 21});
    CheckAutoRestart = Make<QCheckBox>(
        this, "CheckAutoRestart", QStringLiteral("Automatically restart on the next day"), {87, 345, 281, 17}, 9.75);
    CheckAutoRestart->setChecked(true);

    lblMsg = Make<QLabel>(this, "lblMsg", QString(), {170, 448, 169, 17}, 9.75, true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Action = Make<QPushButton>(this, "Action", QStringLiteral("Start"), {214, 472, 81, 33}, 9.75, true);

    // Drawn over the frames.
    for (QWidget* w : std::initializer_list<QWidget*>{AutoSuggestion, ComboDelay, ComboMs, OptionWholeDay, OptionTimely,
             ComboFrom, ComboTo, ComboPos, CheckAutoRestart})
        w->raise();

    for (QWidget* w :
        std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label6, Label7, lblMsg, Frame1, Frame2})
        w->setFocusPolicy(Qt::NoFocus);

    const std::initializer_list<QWidget*> order{AutoSuggestion, ComboDelay, ComboMs, ComboFrom, ComboTo, ComboPos,
        Action, CheckAutoRestart, OptionWholeDay, OptionTimely, CheckClose, CommandSetDef, CommandApply, CommandRandom,
        cmdFont, cmdHelp};
    // Tab reaches only the selected option button, in the place of the pair.
    const auto optionFocus = [this] {
        OptionWholeDay->setFocusPolicy(OptionWholeDay->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        OptionTimely->setFocusPolicy(OptionTimely->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // One connection serves both buttons: they exclude each other, so checking either one toggles
    // OptionWholeDay, and by then both states are up to date.
    connect(OptionWholeDay, &QRadioButton::toggled, this, optionFocus);
    optionFocus();

    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        // setTabOrder links two neighbours at a time, so the first control has no link to make.
        // The sequence in order is the Tab sequence.
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    AutoSuggestion->setFocus();
}

// Takes the fixed position only if the whole window fits in the usable area of the primary screen,
// else centres it there. Without a screen the window is left where it is.
void SettingsForm::PlaceInitially()
{
    const QRect wanted(217, 150, InnerWidth, InnerHeight);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (available.contains(wanted)) {
        setGeometry(wanted);
    } else if (screen) {
        QRect centred(QPoint(), wanted.size());
        centred.moveCenter(available.center());
        setGeometry(centred);
    }
}

// The order matters: the lists must be filled before defaults or loaded positions can select an
// entry, and ApplySettings reads those selections. The messenger ends up stopped, with its tick
// count at zero.
void SettingsForm::StartUp()
{
    m_core.random.Seed(RandomSource::ClockSeed());
    InitLists();
    if (SettingsFile::IsMissingOrEmpty(m_settingsPath)) {
        SetDefaults();
        m_core.state.FirstRun = true;
    } else {
        // If the file cannot be read or is too short, the lists stay without a selection. StartUp
        // carries on, and ApplyChanges later asks the user to choose.
        LoadSettings();
    }
    ApplySettings();
    m_core.state.Running = false;
    m_scheduler.Timer1.stop();
    m_core.state.TickCount = 0;
}

void SettingsForm::InitLists()
{
    m_core.tables = BuildChoiceTables();

    // The initial styles; this first use creates the message window, hidden.
    if (!m_msgForm) {
        m_msgForm = std::make_unique<MsgForm>(m_core.applied, m_core.random);
        // The scheduler gets a plain pointer; m_msgForm keeps the ownership.
        m_scheduler.SetDisplay(m_msgForm.get());
    }
    m_msgForm->ApplyInitialStyle();
    QFont font = AutoSuggestion->font();
    font.setBold(true);
    AutoSuggestion->setFont(font);
    QPalette palette = AutoSuggestion->palette();
    palette.setColor(QPalette::Text, QColor(255, 0, 0));
    AutoSuggestion->setPalette(palette);

    // The lists start without a selection. A combo box selects its first entry by itself; that
    // is no change of the user's or the program's, so the end-time check must not see it.
    const auto fill = [](QComboBox* list, const QStringList& labels) {
        const QSignalBlocker quiet(list);
        list->addItems(labels);
        list->setCurrentIndex(-1);
    };
    fill(ComboDelay, m_core.tables.delayLabels);
    fill(ComboMs, m_core.tables.durationLabels);
    fill(ComboFrom, m_core.tables.fromLabels);
    fill(ComboTo, m_core.tables.toLabels);
    fill(ComboPos, m_core.tables.positionLabels);
}

// Changes the controls alone; m_core.applied follows at the next ApplySettings. From is set before
// To because setting To runs CheckEndTime: with an old From of 10, a To of 8 set first would bring
// up the message even if the new From were 2.
void SettingsForm::SetDefaults()
{
    ComboDelay->setCurrentIndex(Defaults::DelayIndex);
    ComboMs->setCurrentIndex(Defaults::DurationIndex);
    OptionWholeDay->setChecked(Defaults::WholeDay);
    ComboFrom->setCurrentIndex(Defaults::FromIndex);
    ComboTo->setCurrentIndex(Defaults::ToIndex);
    ComboPos->setCurrentIndex(Defaults::PositionIndex);
    CheckAutoRestart->setChecked(Defaults::AutoRestart);
    CheckClose->setChecked(Defaults::KeepMinimized);
}

// Copies every control, selected or not, then turns the delay and duration positions into seconds
// and milliseconds. On false, the positions are already stored, but the value whose position was
// out of range, and any after it, keeps its former amount.
bool SettingsForm::ApplySettings()
{
    AppliedSettings& a = m_core.applied;
    a.DelayIndex = static_cast<qint16>(ComboDelay->currentIndex());
    a.DurationIndex = static_cast<qint16>(ComboMs->currentIndex());
    a.WholeDay = OptionWholeDay->isChecked();
    a.Timely = OptionTimely->isChecked();
    a.FromIndex = static_cast<qint16>(ComboFrom->currentIndex());
    a.ToIndex = static_cast<qint16>(ComboTo->currentIndex());
    a.PositionIndex = static_cast<qint16>(ComboPos->currentIndex());
    a.AutoRestart = CheckAutoRestart->checkState() != Qt::Unchecked;
    a.KeepMinimized = CheckClose->checkState() != Qt::Unchecked;

    const auto& delays = m_core.tables.Delays;
    if (a.DelayIndex < 0 || a.DelayIndex >= static_cast<int>(delays.size()))
        return false;
    // The list position is used directly as the table index, so delayLabels and Delays must match
    // entry by entry, as must durationLabels and Durations.
    a.DelaySeconds = delays[a.DelayIndex];
    const auto& durations = m_core.tables.Durations;
    if (a.DurationIndex < 0 || a.DurationIndex >= static_cast<int>(durations.size()))
        return false;
    a.DurationMs = durations[a.DurationIndex];
    return true;
}

// Touches no control unless all ten values were read. After that it stops at the first position
// that does not fit its list, and the controls set before it keep their loaded values.
void SettingsForm::LoadSettings()
{
    QByteArray bytes;
    if (!SettingsFile::Read(m_settingsPath, bytes).ok)
        return;
    QString text;
    AppliedSettings& a = m_core.applied;
    // Decode stores values as it goes, so a short file may leave m_core.applied partly changed;
    // the ApplySettings call in StartUp then overwrites it from the controls.
    if (SettingsFile::Decode(bytes, text, a) < SettingsFile::ValueCount)
        return;

    AutoSuggestion->setText(text);
    if (!SetListPosition(ComboDelay, a.DelayIndex) || !SetListPosition(ComboMs, a.DurationIndex))
        return;
    // Qt ignores setChecked(false) on the checked button of an exclusive pair, so the switch is
    // made by whichever of these two calls passes true.
    OptionWholeDay->setChecked(a.WholeDay);
    OptionTimely->setChecked(!a.WholeDay);
    // From before To: setting To runs the end-time check.
    if (!SetListPosition(ComboFrom, a.FromIndex) || !SetListPosition(ComboTo, a.ToIndex)
        || !SetListPosition(ComboPos, a.PositionIndex))
        return;
    CheckAutoRestart->setChecked(a.AutoRestart);
    CheckClose->setChecked(a.KeepMinimized);
}

// Takes the text straight from the input line but everything else from m_core.applied, so list
// changes not yet applied are not written. The caller has to report a failure.
SettingsFile::Result SettingsForm::SaveSettings()
{
    return SettingsFile::Write(m_settingsPath, SettingsFile::Encode(AutoSuggestion->text(), m_core.applied));
}

QString SettingsForm::SaveFailureText(const SettingsFile::Result& result) const
{
    // Both values go into one arg call, so a "%2" inside the path is not taken for a placeholder.
    return QStringLiteral("The settings could not be saved to %1: %2.")
        .arg(QDir::toNativeSeparators(m_settingsPath), result.error);
}

// Compares list positions, not times, and only informs: both selections stay as they are.
void SettingsForm::CheckEndTime()
{
    if (ComboTo->currentIndex() <= ComboFrom->currentIndex())
        ShowMessage(this, QStringLiteral("Ending time can not be earlier than start time"));
}

// Called through DueTickHook. It adds the minimized bit and keeps the others, so a later restore
// brings back the former state.
void SettingsForm::KeepMinimizedRule()
{
    // Reads the box itself, so a change counts from the next due tick without Apply Changes.
    if (CheckClose->checkState() == Qt::Checked && !isMinimized())
        setWindowState(windowState() | Qt::WindowMinimized);
}

void SettingsForm::BringToFront()
{
    // show() alone would leave a minimized window minimized, so that bit is cleared first. While
    // CheckClose is checked, the next due tick minimizes the window again.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void SettingsForm::closeEvent(QCloseEvent* event)
{
    // Nothing may go on flashing once the window that controls it is gone.
    event->accept();
    // Ends the event loop, not the process, so code after exec() still runs.
    QCoreApplication::quit();
}
