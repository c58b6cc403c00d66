#include "OptionsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace OptionsFile {
namespace {

const QString PauseOverFullScreen = QStringLiteral("pause/fullscreen");
const QString SentencesSource = QStringLiteral("sentences/source");
const QString SentencesOrder = QStringLiteral("sentences/order");
const QString SentencesFile = QStringLiteral("sentences/file");
const QString ScheduleDays = QStringLiteral("schedule/days");
const QString ScreensShowOn = QStringLiteral("screens/show-on");

const QStringList SourceNames{QStringLiteral("single"), QStringLiteral("list")};
const QStringList OrderNames{QStringLiteral("in-turn"), QStringLiteral("shuffle")};
const QStringList ShowOnNames{QStringLiteral("primary"), QStringLiteral("pointer"), QStringLiteral("all")};

void badValue(
    const QSettings& settings, const QString& key, const QString& wanted, const QString& used, QStringList* problems)
{
    if (problems)
        problems->append(QStringLiteral("%1 is \"%2\", which is not %3; %4 is used.")
                             .arg(key, settings.value(key).toString(), wanted, used));
}

// One of names, as the enum's index.
template <typename Enum>
Enum readChoice(
    const QSettings& settings, const QString& key, const QStringList& names, Enum fallback, QStringList* problems)
{
    if (!settings.contains(key))
        return fallback;
    const qsizetype index = names.indexOf(settings.value(key).toString().trimmed().toLower());
    if (index >= 0)
        return static_cast<Enum>(index);
    badValue(settings, key, QStringLiteral("one of ") + names.join(QStringLiteral(", ")),
        names[static_cast<int>(fallback)], problems);
    return fallback;
}

template <typename Enum>
QString choiceName(const QStringList& names, Enum value)
{
    return names[static_cast<int>(value)];
}

bool readFlag(const QSettings& settings, const QString& key, bool fallback, QStringList* problems)
{
    if (!settings.contains(key))
        return fallback;
    const QString value = settings.value(key).toString().trimmed().toLower();
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    if (problems)
        problems->append(
            QStringLiteral("%1 is \"%2\", which is neither true nor false; %3 is used.")
                .arg(key, settings.value(key).toString(), fallback ? QStringLiteral("true") : QStringLiteral("false")));
    return fallback;
}

} // namespace

Options read(const QString& path, QStringList* problems)
{
    Options options;
    if (!QFileInfo(path).isFile())
        return options;
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        if (problems)
            problems->append(QStringLiteral("The options file %1 could not be read; the defaults are used.")
                                 .arg(QDir::toNativeSeparators(path)));
        return options;
    }
    options.pauseOverFullScreen = readFlag(settings, PauseOverFullScreen, options.pauseOverFullScreen, problems);
    options.sentenceSource = readChoice(settings, SentencesSource, SourceNames, options.sentenceSource, problems);
    options.sentenceOrder = readChoice(settings, SentencesOrder, OrderNames, options.sentenceOrder, problems);
    options.sentencesFile = settings.value(SentencesFile).toString().trimmed();
    options.showOn = readChoice(settings, ScreensShowOn, ShowOnNames, options.showOn, problems);
    if (settings.contains(ScheduleDays)) {
        // QSettings reads an unquoted list with commas as a list of strings.
        const QVariant value = settings.value(ScheduleDays);
        const QString text
            = value.canConvert<QStringList>() ? value.toStringList().join(QLatin1Char(',')) : value.toString();
        if (const std::optional<Weekdays::Mask> days = Weekdays::fromText(text))
            options.days = *days;
        else
            badValue(settings, ScheduleDays, QStringLiteral("a list of days such as mon,tue,wed"),
                Weekdays::toText(options.days), problems);
    }
    return options;
}

QString write(const QString& path, const Options& options)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create the folder %1")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    // QSettings keeps the keys it read and replaces the file through a temporary one. A file it
    // cannot parse is left as it is rather than rewritten without what it could not read.
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::FormatError)
        return QStringLiteral("its contents are damaged, so it was left as it is");
    settings.setValue(
        PauseOverFullScreen, options.pauseOverFullScreen ? QStringLiteral("true") : QStringLiteral("false"));
    settings.setValue(SentencesSource, choiceName(SourceNames, options.sentenceSource));
    settings.setValue(SentencesOrder, choiceName(OrderNames, options.sentenceOrder));
    if (options.sentencesFile.isEmpty())
        settings.remove(SentencesFile);
    else
        settings.setValue(SentencesFile, options.sentencesFile);
    settings.setValue(ScheduleDays, Weekdays::toText(options.days).split(QLatin1Char(',')));
    settings.setValue(ScreensShowOn, choiceName(ShowOnNames, options.showOn));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return settings.status() == QSettings::AccessError ? QStringLiteral("it cannot be written")
                                                           : QStringLiteral("its contents are damaged");
    return {};
}

} // namespace OptionsFile
