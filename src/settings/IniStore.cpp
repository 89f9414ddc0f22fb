#include "settings/IniStore.h"

#include "game/Product.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QSettings>
#include <QStringDecoder>
#include <QVariant>

#include <utility>

// Why a format of our own rather than QSettings::IniFormat: Qt's INI reader turns an unquoted
// value with commas into a list, escapes non-ASCII text and spaces in keys, and treats a
// "General" section specially. A high score record such as "Marnoc, 1, 4/3/2009, 100" must come
// back as the very text a player typed into the file, so values are read as raw text. The
// reader and writer below keep the same plain syntax ([section], key=value, ; comments), while
// QSettings still provides the per-user file location, the lock against a second writer and the
// atomic replacement of the file on every sync (QSaveFile, since atomic sync is required by
// default).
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

bool ReadConf(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray data = device.readAll();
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
        const QString mapKey = section.isEmpty() ? MapName(key) : section + u'/' + MapName(key);
        map.insert(mapKey, ParseValue(TrimBlanks(line.mid(equals + 1))));
    }
    // Unreadable lines are dropped rather than reported: the rest of the file is still good.
    return true;
}

bool WriteConf(QIODevice& device, const QSettings::SettingsMap& map) {
    QString text;
    QMap<QString, QList<std::pair<QString, QString>>> sections;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString value = it.value().toString();
        const QString shown = ValueNeedsQuotes(value) ? QuoteValue(value) : value;
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0) {
            text += it.key() + u'=' + shown + u'\n';
        } else {
            sections[it.key().left(slash)].append({it.key().mid(slash + 1), shown});
        }
    }
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        if (!text.isEmpty()) {
            text += u'\n';
        }
        text += u'[' + it.key() + QStringLiteral("]\n");
        for (const auto& [key, shown] : it.value()) {
            text += key + u'=' + shown + u'\n';
        }
    }
    const QByteArray bytes = text.toUtf8();
    return device.write(bytes) == bytes.size();
}

QSettings::Format ConfFormat() {
    // Qt keeps registered formats for the whole process and has only a few slots, so the
    // format is registered once.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), ReadConf, WriteConf, Qt::CaseSensitive);
    return format;
}

QString MapKey(const std::string& section, const std::string& key) {
    return EncodeName(QString::fromStdString(section)) + u'/' +
           EncodeName(QString::fromStdString(key));
}

} // namespace

IniStore::IniStore() {
    // The product names both the folder and the file: ~/.config/<product>/<product>.conf.
    const QString product =
        QString::fromUtf8(kProductName.data(), static_cast<qsizetype>(kProductName.size()));
    filePath_ = QSettings(ConfFormat(), QSettings::UserScope, product, product).fileName();
}

IniStore::IniStore(QString filePath) : filePath_(std::move(filePath)) {}

// A fresh QSettings per call: its status then tells about this call alone (Qt keeps an error
// status once set), and Qt's own cache still avoids re-parsing an unchanged file.
std::optional<std::string> IniStore::Read(const std::string& section,
                                          const std::string& key) const {
    if (key.empty()) {
        return std::nullopt;
    }
    const QSettings settings(filePath_, ConfFormat());
    const QVariant value = settings.value(MapKey(section, key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

bool IniStore::Write(const std::string& section, const std::string& key, const std::string& value) {
    if (key.empty()) {
        return false;
    }
    QSettings settings(filePath_, ConfFormat());
    settings.setValue(MapKey(section, key), QString::fromStdString(value));
    // Flushed at once, so a value written before the program is killed is not lost.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace quorvel
