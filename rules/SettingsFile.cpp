// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "SafeFile.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace SettingsFile {
namespace {

// Converts the settings to and from a text of ten values in a fixed order: the sentence, two
// integers, two flags, three integers, two flags. encode() writes one value a line; decode() draws
// them through Reader, which takes commas as well, and parseInteger() or parseFlag() accepts or
// refuses each. The order is spelled out in both functions, so a change to one must be made in the
// other. read() and write() only pass bytes to and from SafeFile.
const QByteArray True = QByteArrayLiteral("#TRUE#");
const QByteArray False = QByteArrayLiteral("#FALSE#");

QByteArray flagText(bool value)
{
    return value ? True : False;
}

// Sequential reader of comma- or line-separated values.
class Reader {
public:
    // Keeps a reference, not a copy, so the bytes must outlive the reader.
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes)
    { }

    // The raw bytes of the next value, or nothing when the file has ended.
    std::optional<QByteArray> next()
    {
        skipBlanks();
        if (m_pos >= m_bytes.size())
            return std::nullopt;
        QByteArray value;
        // Within quotes, commas and line breaks belong to the value and a doubled quote stands for
        // one: "say ""hi""" gives say "hi".
        if (m_bytes[m_pos] == '"') {
            ++m_pos;
            // Without a closing quote the value runs to the end of the bytes, and the next call
            // returns nothing.
            while (m_pos < m_bytes.size()) {
                const char c = m_bytes[m_pos++];
                if (c != '"') {
                    value.append(c);
                } else if (m_pos < m_bytes.size() && m_bytes[m_pos] == '"') {
                    value.append('"');
                    ++m_pos;
                } else {
                    break;
                }
            }
            // Anything after the closing quote up to the separator is not part of the value.
            while (m_pos < m_bytes.size() && !isSeparator(m_bytes[m_pos]))
                ++m_pos;
        } else {
            while (m_pos < m_bytes.size() && !isSeparator(m_bytes[m_pos]))
                value.append(m_bytes[m_pos++]);
            while (!value.isEmpty() && isBlank(value.back()))
                value.chop(1);
        }
        // Takes one separator only, so "1,,2" gives 1, an empty value and 2. A line end after the
        // last value starts no further one.
        skipSeparator();
        return value;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }

    void skipBlanks()
    {
        while (m_pos < m_bytes.size() && isBlank(m_bytes[m_pos]))
            ++m_pos;
    }

    void skipSeparator()
    {
        if (m_pos >= m_bytes.size())
            return;
        const char c = m_bytes[m_pos++];
        // CR LF is one separator; taken as two, it would put an empty value after every line.
        if (c == '\r' && m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
            ++m_pos;
    }

    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

QString decodeText(const QByteArray& raw)
{
    // Stateless makes a sequence cut off at the end an error, where the decoder would otherwise
    // wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(raw);
    if (!utf8.hasError())
        return text;
    // Written elsewhere in an 8-bit code page.
    return QString::fromLatin1(raw);
}

std::optional<qint16> parseInteger(const QByteArray& raw)
{
    // At most eight characters, so the value always fits an int before its range is checked below.
    if (raw.isEmpty() || raw.size() > 8)
        return std::nullopt;
    qsizetype i = (raw[0] == '-' || raw[0] == '+') ? 1 : 0;
    // A sign with no digit after it.
    if (i == raw.size())
        return std::nullopt;
    for (qsizetype j = i; j < raw.size(); ++j) {
        if (raw[j] < '0' || raw[j] > '9')
            return std::nullopt;
    }
    const int value = raw.toInt();
    // Five digits can still be too many: "40000" is refused, as a qint16 ends at 32767.
    if (value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return static_cast<qint16>(value);
}

// Letter case is ignored, so "#true#" is taken. Other text gives nothing rather than false, which
// lets decode() tell a bad flag from a cleared one.
std::optional<bool> parseFlag(const QByteArray& raw)
{
    if (raw.compare(True, Qt::CaseInsensitive) == 0)
        return true;
    if (raw.compare(False, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

} // namespace

QByteArray encode(const QString& text, const AppliedSettings& a)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    QStringEncoder encoder(QStringConverter::System);
    QByteArray sentence = encoder.encode(quoted);
    // A sentence the system's code page cannot hold (Windows' ANSI page and Chinese, say) is kept
    // in UTF-8, which the reader tries first, rather than losing its letters.
    if (QStringDecoder(QStringConverter::System).decode(sentence) != quoted)
        sentence = quoted.toUtf8();
    QByteArray out;
    const auto line = [&out](const QByteArray& value) { out += value + "\r\n"; };
    line('"' + sentence + '"');
    line(QByteArray::number(a.intervalIndex));
    line(QByteArray::number(a.displayTimeIndex));
    line(flagText(a.wholeDay));
    line(flagText(a.hourWindow));
    line(QByteArray::number(a.fromHourIndex));
    line(QByteArray::number(a.toHourIndex));
    line(QByteArray::number(a.positionIndex));
    line(flagText(a.restartNextDay));
    line(flagText(a.keepMinimized));
    return out;
}

// Returns how many values were read, 0 to 10, and stops at the first one missing or refused.
// Values before it are already stored; that one and the rest keep what the caller had. A good
// sentence, then "1", then "x" returns 2 and leaves displayTimeIndex alone.
int decode(const QByteArray& bytes, QString& text, AppliedSettings& a)
{
    Reader reader(bytes);
    int read = 0;

    const auto textValue = [&](QString& target) {
        const auto raw = reader.next();
        if (!raw)
            return false;
        target = decodeText(*raw);
        return true;
    };
    const auto integer = [&](qint16& target) {
        const auto raw = reader.next();
        const auto value = raw ? parseInteger(*raw) : std::nullopt;
        if (!value)
            return false;
        target = *value;
        return true;
    };
    const auto flagValue = [&](bool& target) {
        const auto raw = reader.next();
        const auto value = raw ? parseFlag(*raw) : std::nullopt;
        if (!value)
            return false;
        target = *value;
        return true;
    };

    if (!textValue(text))
        return read;
    ++read;
    for (qint16* field : {&a.intervalIndex, &a.displayTimeIndex}) {
        if (!integer(*field))
            return read;
        ++read;
    }
    for (bool* field : {&a.wholeDay, &a.hourWindow}) {
        if (!flagValue(*field))
            return read;
        ++read;
    }
    for (qint16* field : {&a.fromHourIndex, &a.toHourIndex, &a.positionIndex}) {
        if (!integer(*field))
            return read;
        ++read;
    }
    for (bool* field : {&a.restartNextDay, &a.keepMinimized}) {
        if (!flagValue(*field))
            return read;
        ++read;
    }
    return read;
}

Result read(const QString& path, QByteArray& bytes)
{
    return SafeFile::read(path, MaxReadBytes, bytes);
}

Result write(const QString& path, const QByteArray& bytes)
{
    return SafeFile::write(path, bytes);
}

bool isMissingOrEmpty(const QString& path)
{
    const QFileInfo info(path);
    // A folder at this path is neither missing nor empty. A link to a file that is gone counts as
    // missing, since exists() follows links.
    return !info.exists() || (info.isFile() && info.size() == 0);
}

} // namespace SettingsFile
