// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ConfText.h"

#include <QIODevice>
#include <QList>
#include <QStringDecoder>
#include <QVariant>

#include <utility>

// Why a syntax of our own rather than QSettings::IniFormat: Qt's INI reader turns an unquoted
// value with commas into a list, escapes non-ASCII text and spaces in keys, and treats a
// "General" section specially. A high score record such as "Marnoc, 1, 4/3/2009, 100" must come
// back as the very text a player typed into the file, so values are read as raw text.
//
// Syntax details:
// - A value is the text after the first '=', without the blanks around it. A value that would
//   not survive that (blanks at its ends, control characters, a leading double quote) is
//   written in double quotes with C-style escapes; a quoted value is read back only when it
//   parses completely, otherwise the raw text is the value.
// - Section and key names escape the characters the syntax uses as %XX.
// - A line that is not valid UTF-8, holds control characters or has no recognisable shape is
//   skipped; keys below a broken section header are skipped until the next good header.

namespace quorvel {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool IsControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

QString TrimBlanks(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && IsBlank(s[first])) {
        ++first;
    }
    while (last > first && IsBlank(s[last - 1])) {
        --last;
    }
    return s.mid(first, last - first);
}

int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    return -1;
}

void AppendHex(QString& out, char16_t c) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    out += QChar(kDigits[(c >> 4) & 0xF]);
    out += QChar(kDigits[c & 0xF]);
}

bool NameCharNeedsEscape(QChar c) {
    switch (c.unicode()) {
    case u'%':
    case u'/':
    case u'\\':
    case u'=':
    case u'[':
    case u']':
    case u';':
    case u'#':
    case u'"':
        return true;
    default:
        return IsControl(c);
    }
}

QString EncodeName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const bool edgeBlank = c == u' ' && (i == 0 || i == name.size() - 1);
        if (NameCharNeedsEscape(c) || edgeBlank) {
            out += u'%';
            AppendHex(out, c.unicode());
        } else {
            out += c;
        }
    }
    return out;
}

// Only ASCII is ever escaped; any other %-sequence is taken literally.
QString DecodeName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] == u'%' && i + 2 < name.size() && HexValue(name[i + 1]) >= 0 &&
            HexValue(name[i + 2]) >= 0) {
            const int value = HexValue(name[i + 1]) * 16 + HexValue(name[i + 2]);
            if (value < 0x80) {
                out += QChar(static_cast<char16_t>(value));
                i += 2;
                continue;
            }
        }
        out += name[i];
    }
    return out;
}

// Names as they appear in the settings map: always escaped, so that every map key is exactly
// "section/key" however the file was edited.
QString MapName(const QString& fileName) {
    return EncodeName(DecodeName(fileName));
}

bool ValueNeedsQuotes(const QString& v) {
    if (v.isEmpty()) {
        return false;
    }
    if (IsBlank(v.front()) || IsBlank(v.back()) || v.front() == u'"') {
        return true;
    }
    for (QChar c : v) {
        if (IsControl(c)) {
            return true;
        }
    }
    return false;
}

QString QuoteValue(const QString& v) {
    QString out = QStringLiteral("\"");
    for (QChar c : v) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (IsControl(c)) {
                out += QStringLiteral("\\x");
                AppendHex(out, c.unicode());
            } else {
                out += c;
            }
        }
    }
    out += u'"';
    return out;
}

bool UnquoteValue(const QString& raw, QString& out) {
    if (raw.size() < 2 || raw.front() != u'"' || raw.back() != u'"') {
        return false;
    }
    out.clear();
    const qsizetype end = raw.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = raw[i];
        if (c == u'"') {
            return false;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= end) {
            return false;
        }
        switch (raw[i].unicode()) {
        case u'\\':
            out += u'\\';
            break;
        case u'"':
            out += u'"';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u't':
            out += u'\t';
            break;
        case u'x': {
            if (i + 2 >= end) {
                return false;
            }
            const int high = HexValue(raw[i + 1]);
            const int low = HexValue(raw[i + 2]);
            if (high < 0 || low < 0) {
                return false;
            }
            out += QChar(static_cast<char16_t>(high * 16 + low));
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

QString ParseValue(const QString& raw) {
    QString unquoted;
    return UnquoteValue(raw, unquoted) ? unquoted : raw;
}

bool DecodeLine(const QByteArray& bytes, QString& line) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    line = decoder.decode(bytes);
    if (decoder.hasError()) {
        return false;
    }
    for (QChar c : line) {
        if (IsControl(c) && c != u'\t') {
            return false;
        }
    }
    return true;
}

} // namespace

QString ConfEntryName(const std::string& section, const std::string& key) {
    const QString name = EncodeName(QString::fromStdString(key));
    // Like QSettings, which drops the leading slash of "/key": a key without a section lives
    // above the first section header.
    return section.empty() ? name : EncodeName(QString::fromStdString(section)) + u'/' + name;
}

ConfEntries ParseConf(const QByteArray& data) {
    ConfEntries entries;
    QString section;
    bool sectionReadable = true;
    for (QByteArray bytes : data.split('\n')) {
        if (bytes.endsWith('\r')) {
            bytes.chop(1);
        }
        QString line;
        if (!DecodeLine(bytes, line)) {
            continue;
        }
        line = TrimBlanks(line);
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#') {
            continue;
        }
        if (line.front() == u'[') {
            section = TrimBlanks(line.mid(1, line.size() - 2));
            sectionReadable = line.back() == u']' && !section.isEmpty();
            if (sectionReadable) {
                section = MapName(section);
            }
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString key = TrimBlanks(line.left(equals));
        if (!sectionReadable || equals < 0 || key.isEmpty()) {
            continue;
        }
        const QString name = section.isEmpty() ? MapName(key) : section + u'/' + MapName(key);
        entries.insert(name, ParseValue(TrimBlanks(line.mid(equals + 1))));
    }
    // Unreadable lines are dropped rather than reported: the rest of the file is still good.
    return entries;
}

QByteArray FormatConf(const ConfEntries& entries) {
    // Piece by piece rather than with temporaries: a stray value of many megabytes is copied
    // once, not once per operator.
    QString text;
    const auto addLine = [&text](const QString& key, const QString& shown) {
        text += key;
        text += u'=';
        text += shown;
        text += u'\n';
    };
    QMap<QString, QList<std::pair<QString, QString>>> sections;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QString& value = it.value();
        const QString shown = ValueNeedsQuotes(value) ? QuoteValue(value) : value;
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0) {
            addLine(it.key(), shown);
        } else {
            sections[it.key().left(slash)].append({it.key().mid(slash + 1), shown});
        }
    }
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        if (!text.isEmpty()) {
            text += u'\n';
        }
        text += u'[';
        text += it.key();
        text += QStringLiteral("]\n");
        for (const auto& [key, shown] : it.value()) {
            addLine(key, shown);
        }
    }
    return text.toUtf8();
}

namespace {

bool ReadThroughSettings(QIODevice& device, QSettings::SettingsMap& map) {
    const ConfEntries entries = ParseConf(device.readAll());
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        map.insert(it.key(), it.value());
    }
    return true;
}

bool WriteThroughSettings(QIODevice& device, const QSettings::SettingsMap& map) {
    ConfEntries entries;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        entries.insert(it.key(), it.value().toString());
    }
    const QByteArray bytes = FormatConf(entries);
    return device.write(bytes) == bytes.size();
}

} // namespace

QSettings::Format ConfSettingsFormat() {
    // Qt keeps registered formats for the whole process and has only a few slots, so the
    // format is registered once.
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("conf"), ReadThroughSettings, WriteThroughSettings, Qt::CaseSensitive);
    return format;
}

} // namespace quorvel
