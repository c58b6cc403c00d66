// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsFile.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <algorithm>
#include <optional>

namespace OptionsFile {
namespace {

// Reads the options file into an Options value and writes one back without losing lines it does
// not know. Both directions go through splitLines: parse looks its keys up in what valuesOf
// collects and checks each value, while update edits the same lines in place and joins them again.
// The key strings and name lists are shared by parse and update, so an option has to be handled in
// both to survive a save and a reload. A file over the size limit is still read in part, but write
// refuses to touch it.
const QString PauseOverFullScreen = QStringLiteral("pause/fullscreen");
const QString PauseIdleMinutes = QStringLiteral("pause/idle-minutes");
const QString PauseDoNotDisturb = QStringLiteral("pause/do-not-disturb");
const QString PauseKeptAwake = QStringLiteral("pause/kept-awake");
const QString SentencesSource = QStringLiteral("sentences/source");
const QString SentencesOrder = QStringLiteral("sentences/order");
const QString SentencesFile = QStringLiteral("sentences/file");
const QString ScheduleDays = QStringLiteral("schedule/days");
const QString ScreensShowOn = QStringLiteral("screens/show-on");
const QString DisplayBackendKey = QStringLiteral("display/backend");
const QString BarFit = QStringLiteral("bar/fit");

// A name's position in its list is the enum's numeric value: readChoice casts the index and
// choiceName indexes by the value, so each list must follow the order of its enum in Options.h.
// "shuffle", at index 1, is SentenceOrdering::Shuffle. The names stay lower case because
// readChoice lowers the file's text before it searches.
const QStringList SourceNames{QStringLiteral("single"), QStringLiteral("list")};
const QStringList OrderNames{QStringLiteral("in-turn"), QStringLiteral("shuffle")};
const QStringList ShowOnNames{QStringLiteral("primary"), QStringLiteral("pointer"), QStringLiteral("all")};
const QStringList BackendNames{QStringLiteral("auto"), QStringLiteral("x11"), QStringLiteral("wayland")};

// One line of the file as it was read: a key's line knows its section and key.
struct Line {
    // Without the LF, but with the CR of a CR LF pair still at the end.
    QByteArray bytes;
    QString section;
    QString key; // empty: a comment, blank, section or unreadable line
};

// Undoes quotedIfNeeded. Only a value with a quote at both ends is unescaped; a bare one keeps its
// backslashes as they are. Inside quotes \n and \t become a line break and a tab, and a backslash
// before another character yields that character.
QString unquoted(const QString& raw)
{
    const QString value = raw.trimmed();
    // The length test keeps a single quote character, which both starts and ends with a quote,
    // from counting as a quoted value.
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return value;
    QString out;
    for (qsizetype i = 1; i < value.size() - 1; ++i) {
        QChar c = value[i];
        // The closing quote is never taken as the escaped character: in "a\" the backslash is the
        // last one inside the quotes and stays as it is.
        if (c == QLatin1Char('\\') && i + 1 < value.size() - 1) {
            c = value[++i];
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (c == QLatin1Char('t'))
                c = QLatin1Char('\t');
        }
        out += c;
    }
    return out;
}

QString quotedIfNeeded(const QString& value)
{
    static const QString special = QStringLiteral("\"\\");
    // Outside quotes, blanks at either end would be trimmed away by unquoted.
    bool quote = value != value.trimmed();
    for (QChar c : value)
        quote = quote || special.contains(c) || c < QLatin1Char(' ');
    // A plain value is written bare; C:\list holds a backslash and becomes "C:\\list".
    if (!quote)
        return value;
    QString out = QStringLiteral("\"");
    for (QChar c : value) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QList<Line> splitLines(const QByteArray& bytes)
{
    QList<Line> lines;
    QString section;
    QByteArray text = bytes;
    // The byte order mark is dropped for good: update builds its output from these lines and
    // writes none.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // A CR alone ends a line too (old Mac files); CR LF stays whole in a line's bytes, so that a
    // rewrite keeps the file's own line ends.
    QList<QByteArray> raws;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool lf = text[i] == '\n';
        const bool loneCr = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
        if (lf || loneCr) {
            raws.append(text.mid(begin, i - begin));
            begin = i + 1;
        }
    }
    // What follows the last break, possibly nothing. Empty input gives one empty piece here, which
    // is removed below, so the list ends up empty.
    raws.append(text.mid(begin));
    for (const QByteArray& raw : std::as_const(raws)) {
        Line line{raw, section, {}};
        const QString content = QString::fromUtf8(raw).trimmed();
        if (content.startsWith(QLatin1Char('[')) && content.endsWith(QLatin1Char(']'))) {
            // A header belongs to the section it opens, not to the one before, so that update can
            // find a section that has no keys yet.
            section = content.mid(1, content.size() - 2).trimmed();
            line.section = section;
        } else if (!content.isEmpty() && !content.startsWith(QLatin1Char(';'))
            && !content.startsWith(QLatin1Char('#'))) {
            // A key needs a name before the first equals sign and a section above it;
            // "fullscreen=true" under [pause] gets the key "pause/fullscreen". Other lines keep an
            // empty key and so pass through update unchanged.
            const qsizetype equals = content.indexOf(QLatin1Char('='));
            if (equals > 0 && !section.isEmpty())
                line.key = section + QLatin1Char('/') + content.left(equals).trimmed();
        }
        lines.append(line);
    }
    // A final line break leaves an empty last piece, which is not a line of its own.
    if (!lines.isEmpty() && lines.last().bytes.isEmpty())
        lines.removeLast();
    return lines;
}

// A key given twice takes its last value, since insert replaces the earlier one. The value starts
// after the first equals sign, so further ones belong to it.
QHash<QString, QString> valuesOf(const QList<Line>& lines)
{
    QHash<QString, QString> values;
    for (const Line& line : lines) {
        if (line.key.isEmpty())
            continue;
        const QString content = QString::fromUtf8(line.bytes);
        values.insert(line.key, unquoted(content.mid(content.indexOf(QLatin1Char('=')) + 1)));
    }
    return values;
}

void badValue(
    const QString& key, const QString& value, const QString& wanted, const QString& used, QStringList* problems)
{
    // The four texts go in with one arg call, so a "%3" inside the user's value is not itself
    // filled in. The value is cut to 80 characters to keep the message short.
    if (problems)
        problems->append(QCoreApplication::translate("OptionsFile", "%1 is \"%2\", which is not %3; %4 is used.")
                             .arg(key, value.left(80), wanted, used));
}

// Case and outer blanks do not matter. A missing key gives the fallback silently, an unknown name
// gives it with a problem that lists the names.
template <typename Enum>
Enum readChoice(const QHash<QString, QString>& values, const QString& key, const QStringList& names, Enum fallback,
    QStringList* problems)
{
    if (!values.contains(key))
        return fallback;
    const qsizetype index = names.indexOf(values[key].trimmed().toLower());
    if (index >= 0)
        return static_cast<Enum>(index);
    badValue(key, values[key],
        QCoreApplication::translate("OptionsFile", "one of %1").arg(names.join(QStringLiteral(", "))),
        names[static_cast<int>(fallback)], problems);
    return fallback;
}

// Only the two words count, in either case; "1" or "yes" is reported and the fallback used.
bool readFlag(const QHash<QString, QString>& values, const QString& key, bool fallback, QStringList* problems)
{
    if (!values.contains(key))
        return fallback;
    const QString value = values[key].trimmed().toLower();
    if (value == QLatin1String("true"))
        return true;
    if (value == QLatin1String("false"))
        return false;
    if (problems)
        problems->append(
            QCoreApplication::translate("OptionsFile", "%1 is \"%2\", which is neither true nor false; %3 is used.")
                .arg(key, values[key].left(80), fallback ? QStringLiteral("true") : QStringLiteral("false")));
    return fallback;
}

int readMinutes(
    const QHash<QString, QString>& values, const QString& key, int fallback, int most, QStringList* problems)
{
    if (!values.contains(key))
        return fallback;
    bool ok = false;
    const int value = values[key].trimmed().toInt(&ok);
    // Out of range is refused, not clamped: with a limit of 1440, 1440 passes and 1441 gives the
    // fallback. Empty or overflowing text leaves ok false and ends the same way.
    if (ok && value >= 0 && value <= most)
        return value;
    badValue(key, values[key],
        QCoreApplication::translate("OptionsFile", "a whole number of minutes from 0 to %1").arg(most),
        QString::number(fallback), problems);
    return fallback;
}

template <typename Enum>
QString choiceName(const QStringList& names, Enum value)
{
    return names[static_cast<int>(value)];
}

} // namespace

// Each option falls back on its own, so one bad value does not cost the others. The defaults come
// from the fresh Options, and problems may be null.
Options parse(const QByteArray& bytes, QStringList* problems)
{
    const QHash<QString, QString> values = valuesOf(splitLines(bytes));
    Options options;
    options.pauseOverFullScreen = readFlag(values, PauseOverFullScreen, options.pauseOverFullScreen, problems);
    options.idleMinutes = readMinutes(values, PauseIdleMinutes, options.idleMinutes, Options::MaxIdleMinutes, problems);
    options.pauseDoNotDisturb = readFlag(values, PauseDoNotDisturb, options.pauseDoNotDisturb, problems);
    options.pauseKeptAwake = readFlag(values, PauseKeptAwake, options.pauseKeptAwake, problems);
    options.sentenceSource = readChoice(values, SentencesSource, SourceNames, options.sentenceSource, problems);
    options.sentenceOrder = readChoice(values, SentencesOrder, OrderNames, options.sentenceOrder, problems);
    options.sentencesFile = values.value(SentencesFile).trimmed();
    options.showOn = readChoice(values, ScreensShowOn, ShowOnNames, options.showOn, problems);
    options.backend = readChoice(values, DisplayBackendKey, BackendNames, options.backend, problems);
    options.barFit = readFlag(values, BarFit, options.barFit, problems);
    if (values.contains(ScheduleDays)) {
        if (const std::optional<Weekdays::Mask> days = Weekdays::fromText(values[ScheduleDays]))
            options.days = *days;
        else
            badValue(ScheduleDays, values[ScheduleDays],
                QCoreApplication::translate("OptionsFile", "a list of days such as mon,tue,wed"),
                Weekdays::toText(options.days), problems);
    }
    return options;
}

Options read(const QString& path, QStringList* problems)
{
    QByteArray bytes;
    // One byte past the limit is asked for, to tell a file of exactly MaxReadBytes, which is
    // accepted, from a larger one.
    const Result result = SafeFile::read(path, MaxReadBytes + 1, bytes);
    if (result.ok && bytes.size() > MaxReadBytes) {
        // Read as far as it can be, and said once: its later keys are not.
        const qsizetype lastLineEnd = bytes.lastIndexOf('\n', MaxReadBytes - 1);
        // Cutting after the last whole line keeps a half-read value, such as 12 out of 120, from
        // being taken as real. Without any LF the cut falls at the limit itself.
        bytes.truncate(lastLineEnd >= 0 ? lastLineEnd + 1 : MaxReadBytes);
        if (problems)
            problems->append(QCoreApplication::translate("OptionsFile",
                "The options file %1 is larger than %2 KiB; what follows its first %2 KiB was not read, and it will "
                "not be changed.")
                                 .arg(QDir::toNativeSeparators(path))
                                 .arg(MaxReadBytes / 1024));
    }
    if (!result.ok) {
        // No file is the usual case: the defaults, nothing to say.
        if (problems && QFileInfo::exists(path))
            problems->append(QCoreApplication::translate(
                "OptionsFile", "The options file %1 could not be read (%2); the defaults are used.")
                                 .arg(QDir::toNativeSeparators(path), result.error));
        return {};
    }
    return parse(bytes, problems);
}

// Needs the bytes of the whole file, as what is not in them is not in the result. Options at their
// defaults are written out too.
QByteArray update(const QByteArray& bytes, const Options& options)
{
    // Keys new to a section are each added behind its last key, so they appear in the file in this
    // order.
    const QList<std::pair<QString, QString>> wanted{
        {PauseOverFullScreen, options.pauseOverFullScreen ? QStringLiteral("true") : QStringLiteral("false")},
        {PauseIdleMinutes, QString::number(options.idleMinutes)},
        {PauseDoNotDisturb, options.pauseDoNotDisturb ? QStringLiteral("true") : QStringLiteral("false")},
        {PauseKeptAwake, options.pauseKeptAwake ? QStringLiteral("true") : QStringLiteral("false")},
        {SentencesSource, choiceName(SourceNames, options.sentenceSource)},
        {SentencesOrder, choiceName(OrderNames, options.sentenceOrder)},
        {SentencesFile, options.sentencesFile},
        {ScheduleDays, Weekdays::toText(options.days)},
        {ScreensShowOn, choiceName(ShowOnNames, options.showOn)},
        {DisplayBackendKey, choiceName(BackendNames, options.backend)},
        {BarFit, options.barFit ? QStringLiteral("true") : QStringLiteral("false")},
    };
    QList<Line> lines = splitLines(bytes);
    // Lines written anew end as the file's own do: CR LF in a file written on Windows.
    const bool crlf = std::any_of(lines.cbegin(), lines.cend(), [](const Line& l) { return l.bytes.endsWith('\r'); });
    // Only the CR, because the LF is added to every line when they are joined.
    const QByteArray end = crlf ? QByteArrayLiteral("\r") : QByteArray();
    for (const auto& [key, value] : wanted) {
        const QString section = key.section(QLatin1Char('/'), 0, 0);
        const QString name = key.section(QLatin1Char('/'), 1);
        const QByteArray text = (name + QLatin1Char('=') + quotedIfNeeded(value)).toUtf8() + end;
        // An empty file name means the default place: no line at all.
        const bool keep = !(key == SentencesFile && value.isEmpty());
        bool done = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].key != key)
                continue;
            // The first line with the key is rewritten and later ones are removed; valuesOf lets
            // the last one win, so a leftover would override the new value. After a removal the
            // index steps back, or the line that moved up would be skipped.
            if (keep && !done)
                lines[i].bytes = text;
            else
                lines.removeAt(i--);
            done = true;
        }
        if (done || !keep)
            continue;
        // After the section's last line, or in a new section at the end.
        qsizetype at = -1;
        // Settles on the last line with a key, or on the section's first line if it has none.
        // Comments and blanks after the last key thus stay below the new line.
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].section == section && (!lines[i].key.isEmpty() || at < 0))
                at = i;
        if (at < 0) {
            // A blank line sets the new section apart, unless the file is empty or already ends
            // with one.
            if (!lines.isEmpty() && !lines.last().bytes.trimmed().isEmpty())
                lines.append({end, QString(), QString()});
            lines.append({'[' + section.toUtf8() + ']' + end, section, QString()});
            at = lines.size() - 1;
        }
        // The section and key go in with the line, so the next key of this section finds it and
        // lands behind it.
        lines.insert(at + 1, {text, section, key});
    }
    QByteArray out;
    // Every line gets a break, so a file that ended without one gains it.
    for (const Line& line : lines)
        out += line.bytes + '\n';
    return out;
}

// Merges into what is on disk now. A missing file leaves the bytes empty, and update then builds
// every section from nothing.
Result write(const QString& path, const Options& options)
{
    QByteArray bytes;
    if (QFileInfo::exists(path)) {
        // What cannot be read is not rewritten without it.
        const Result read = SafeFile::read(path, MaxReadBytes + 1, bytes);
        if (!read.ok)
            return read;
        // Only the front of the file is in the buffer here; writing that back would lose the rest.
        if (bytes.size() > MaxReadBytes)
            return Result::failure(QCoreApplication::translate(
                "OptionsFile", "it is larger than an options file can be, so it was left as it is"));
    }
    return SafeFile::write(path, update(bytes, options));
}

} // namespace OptionsFile
