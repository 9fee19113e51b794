/*
 * Turns registry-like keys and typed values into INI text and back, and offers that text to
 * QSettings as a format of its own. SettingsGroupOf and SettingsKeyOf build map keys that are
 * already escaped, so writing and reading pass names through unchanged and SettingsValueName
 * undoes the escapes for a caller. Values are escaped when written and parsed when read.
 * ReadSettingsText first checks for the earlier form, whose lines are translated into the same
 * keys. A group without values lives on through a marker entry in the map.
 */
#include "platform/qt/settings_file_form.h"

#include <QIODevice>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <climits>
#include <cstdint>

namespace veltrano {

namespace {

const QString kGeneral = "General";

bool IsControl(char16_t c) {
    return c < 0x20 || c == 0x7F;
}

// Gives "%2F" for "/" and "%09" for a tab. Two digits are enough because the characters escaped
// here all lie below 0x80.
QString Hex2(char16_t c) {
    return QString("%%1").arg(static_cast<int>(c), 2, 16, QChar('0')).toUpper();
}

// A part of a key as it stands in the file: the characters that would change
// how the line reads are written %XX, the rest as they are. `name`: a value
// name (before "="), else a part of a group (between "[" and "]").
QString EscapePart(const QString& part, bool name) {
    QString out;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const char16_t c = part[i].unicode();
        const bool atEnd = i == 0 || i + 1 == part.size();
        // "/" parts the levels of a map key, so one inside a value name has to be hidden: "a/b"
        // becomes "a%2Fb". "%" is escaped so that UnescapePart can tell it from an escape, and
        // blanks at the ends because the reader trims them away.
        bool escape = c == '%' || c == '/' || c == '\\' || IsControl(c) || (c == ' ' && atEnd);
        // The reader splits a line at its first "=", skips lines that begin with ";" or "#" and
        // looks for headings at "[". A leading "@" is kept for the program's own names such as
        // "@Default".
        if (name)
            escape =
                escape || c == '=' || (i == 0 && (c == ';' || c == '#' || c == '[' || c == '@'));
        else
            escape = escape || c == '[' || c == ']';
        out += escape ? Hex2(c) : QString(part[i]);
    }
    return out;
}

// A "%" counts as an escape only with two hex digits after it; otherwise it stays as it is, so a
// name typed by hand as "50%" survives.
QString UnescapePart(const QString& part) {
    QString out;
    for (qsizetype i = 0; i < part.size(); ++i) {
        bool ok = false;
        const int v = part[i] == '%' && i + 2 < part.size() ? part.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok) {
            out += QChar(static_cast<char16_t>(v));
            i += 2;
        } else {
            out += part[i];
        }
    }
    return out;
}

// Either slash separates and empty parts are dropped: "Software\Veltrano\" and "Software/Veltrano"
// give the same two parts.
std::vector<QString> KeyParts(const std::string& key) {
    std::vector<QString> parts;
    for (const QString& p :
         QString::fromStdString(key).split(QRegularExpression("[\\\\/]"), Qt::SkipEmptyParts))
        parts.push_back(p);
    return parts;
}

// Whole numbers are written as they are and read back as numbers; text that
// would read so is quoted.
bool IsPlainWholeNumber(const QString& s) {
    // Leading zeros and a plus sign do not match, so "007" stays text instead of turning into 7.
    // The pattern lets ten digits through, and the range test below then refuses 2147483648.
    static const QRegularExpression whole("^-?(0|[1-9][0-9]{0,9})$");
    if (!whole.match(s).hasMatch()) return false;
    bool ok = false;
    const qlonglong n = s.toLongLong(&ok);
    return ok && n >= INT32_MIN && n <= INT32_MAX;
}

bool IsHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Text as QSettings writes it in an INI file: backslash escapes for the
// characters a line cannot hold, quotes where blanks at an end or ";", ","
// and "=" would change its reading.
QString EscapeText(const QString& text, bool forceQuotes) {
    QString out;
    bool quotes = forceQuotes;
    bool hexFollows = false; // after "\x.." or "\0" a hex digit is escaped too
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') quotes = true;
        // The character 1 followed by "A" would be written "\x1A" and read back as the single
        // character 0x1A, so it is written "\x1\x41". The flag stays set through a run of hex
        // digits, since each of them would be drawn into the escape before it.
        if (hexFollows && IsHexDigit(c)) {
            out += QString("\\x%1").arg(static_cast<int>(c), 0, 16);
            continue;
        }
        hexFollows = false;
        switch (c) {
        case 0:
            out += "\\0";
            hexFollows = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += qc;
            break;
        default:
            if (IsControl(c)) {
                out += QString("\\x%1").arg(static_cast<int>(c), 0, 16);
                hexFollows = true;
            } else {
                out += qc;
            }
        }
    }
    // ParseValue trims the raw value before it looks at quotes, so a bare blank at an end would be
    // lost.
    if (!out.isEmpty() && (out.front() == ' ' || out.back() == ' ')) quotes = true;
    return quotes ? "\"" + out + "\"" : out;
}

QString ValueText(const QVariant& v) {
    if (v.typeId() == QMetaType::QByteArray)
        return "@ByteArray(" + EscapeText(QString::fromLatin1(v.toByteArray()), false) + ")";
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
        v.typeId() == QMetaType::UInt)
        return QString::number(v.toLongLong());
    QString s = v.toString();
    if (s.startsWith('@')) s.prepend('@');
    // The quotes carry the type: the text 42 is written "42" with quotes, the number 42 without.
    return EscapeText(s, IsPlainWholeNumber(s));
}

// A value as written after "=": quotes, backslash escapes, and what the
// unquoted text stands for (a whole number, bytes, text).
QVariant ParseValue(const QString& raw) {
    const QString s = raw.trimmed();
    QString out;
    bool quoted = false, inQuotes = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '"') {
            inQuotes = !inQuotes;
            quoted = true;
            continue;
        }
        // A backslash at the very end has nothing to escape and is kept as a character.
        if (c != '\\' || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        const char16_t e = s[++i].unicode();
        switch (e) {
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'v':
            out += '\v';
            break;
        case '"':
        case '\\':
        case '\'':
        case '?':
            out += QChar(e);
            break;
        case 'x': {
            // Reads up to four hex digits. In "\x41g" the scan stops at "g" with 0x41, and i is
            // set to the last digit because the loop steps on by itself. Without a digit the two
            // characters "\x" stay in the text.
            qsizetype j = i + 1;
            uint v = 0;
            while (j < s.size() && IsHexDigit(s[j].unicode()) && j - i <= 4)
                v = v * 16 + static_cast<uint>(QString(s[j++]).toUInt(nullptr, 16));
            if (j == i + 1) {
                out += "\\x";
            } else {
                out += QChar(static_cast<char16_t>(v));
                i = j - 1;
            }
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                // Up to three octal digits, so "\101" is 65, the letter A. The "\0" that
                // EscapeText writes for a NUL is read here as well.
                uint v = e - '0';
                qsizetype j = i + 1;
                while (j < s.size() && j - i < 3 && s[j] >= '0' && s[j] <= '7')
                    v = v * 8 + (s[j++].unicode() - '0');
                out += QChar(static_cast<char16_t>(v));
                i = j - 1;
            } else {
                // Not an escape: the backslash stands for itself.
                out += '\\';
                out += QChar(e);
            }
        }
    }
    // Must come before the tests below: a quoted value is text whatever it looks like.
    if (quoted) return out;
    // The opening "@ByteArray(" is 11 characters and the closing bracket one more, hence size -
    // 12: "@ByteArray(ab)" has 14 characters and leaves 2. Latin-1 turns each character back into
    // one byte.
    if (out.startsWith("@ByteArray(") && out.endsWith(')'))
        return out.mid(11, out.size() - 12).toLatin1();
    if (out.startsWith("@@")) return out.mid(1);
    if (IsPlainWholeNumber(out)) return out.toInt();
    return out;
}

// The form of earlier releases: QSettings' own INI escapes in the keys
// ("\" between parts, %XX and %UXXXX for other characters).
QString UnescapeEarlierKey(const QString& key) {
    QString out;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (c == '\\') {
            out += '/';
        } else if (c == '%' && i + 1 < key.size() && key[i + 1] == 'U' && i + 5 < key.size()) {
            bool ok = false;
            const uint v = key.mid(i + 2, 4).toUInt(&ok, 16);
            out += ok ? QChar(static_cast<char16_t>(v)) : c;
            if (ok) i += 5;
        } else if (c == '%' && i + 2 < key.size()) {
            bool ok = false;
            const uint v = key.mid(i + 1, 2).toUInt(&ok, 16);
            out += ok ? QChar(static_cast<char16_t>(v)) : c;
            if (ok) i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// A value name as earlier releases escaped it.
std::string EarlierValueName(QString n) {
    if (n == "@default") return {};
    // Works on a name from which UnescapeEarlierKey has already taken one layer of escapes. "%25"
    // comes last: "%252F" has to end as "%2F", and replacing "%25" first would turn it into "/".
    n.replace("%2F", "/").replace("%5C", "\\").replace("%25", "%");
    return n.toStdString();
}

// A value of earlier releases as the registry class read it: text, a whole
// number or bytes; another type, or a value cut short, read as nothing.
std::optional<StoredValue> EarlierValue(const QString& s) {
    StoredValue v;
    if (s.startsWith("sz:")) {
        const QByteArray text = s.mid(3).toUtf8();
        v.type = regtype::Sz;
        v.data.assign(text.begin(), text.end());
        // The closing NUL is part of stored text; SettingsVariantOf refuses text without it.
        v.data.push_back(0);
        return v;
    }
    if (s.startsWith("dword:")) {
        bool ok = false;
        const qint64 n = s.mid(6).toLongLong(&ok);
        // Signed and unsigned spellings are both accepted: -1 and 4294967295 give the same four
        // bytes FF FF FF FF. The lowest byte is stored first.
        if (!ok || n < INT32_MIN || n > UINT32_MAX) return std::nullopt;
        const auto u = static_cast<quint32>(n);
        v.type = regtype::Dword;
        v.data = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                  static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        return v;
    }
    const qsizetype close = s.indexOf("):");
    if (!s.startsWith("hex(") || close < 0) return std::nullopt;
    bool ok = false;
    // The type is the decimal number between "hex(" and "):", and the bytes follow as hex digits.
    const uint type = s.mid(4, close - 4).toUInt(&ok);
    const QByteArray bytes = QByteArray::fromHex(s.mid(close + 2).toLatin1());
    if (!ok) return std::nullopt;
    v.data.assign(bytes.begin(), bytes.end());
    if (type == regtype::Binary) {
        v.type = regtype::Binary;
        return v;
    }
    // Text without its closing NUL read as all but its last character, a
    // number of more than four bytes as its first four.
    if (type == regtype::Sz && !v.data.empty()) {
        v.data.back() = 0;
        v.type = regtype::Sz;
        return v;
    }
    if (type == regtype::Dword && v.data.size() >= 4) {
        v.data.resize(4);
        v.type = regtype::Dword;
        return v;
    }
    return std::nullopt;
}

// Translates line by line and drops what it cannot read, so one bad value does not cost the
// others.
bool ReadEarlierForm(const QStringList& lines, QSettings::SettingsMap& map) {
    Hive hive = Hive::CurrentUser;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            // Lines before a heading, and those under a heading other than [HKLM], belong to the
            // current user.
            hive = line == "[HKLM]" ? Hive::LocalMachine : Hive::CurrentUser;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) continue;
        const QString path = UnescapeEarlierKey(line.left(eq).trimmed());
        // The last slash parts key and name: "Software/Veltrano/Size" is the value "Size" of
        // "Software/Veltrano", and ends in the map as plain "Size".
        const qsizetype slash = path.lastIndexOf('/');
        const std::string key = slash < 0 ? std::string() : path.left(slash).toStdString();
        const QString name = slash < 0 ? path : path.mid(slash + 1);
        // This entry only records that a key exists. The program's top key needs no marker, as its
        // group is the empty one.
        if (name == "@key") {
            const QString group = SettingsGroupOf(hive, key);
            if (!group.isEmpty()) map.insert(group + "/" + kEmptyKeyMarker, QString());
            continue;
        }
        // ParseValue takes off the quotes and INI escapes first; only then can the "sz:", "dword:"
        // or "hex(" in front be recognised.
        const auto stored = EarlierValue(ParseValue(line.mid(eq + 1)).toString());
        const auto variant = stored ? SettingsVariantOf(*stored) : std::nullopt;
        if (variant) map.insert(SettingsKeyOf(hive, key, EarlierValueName(name)), *variant);
    }
    return true;
}

bool ReadDevice(QIODevice& device, QSettings::SettingsMap& map) {
    return ReadSettingsText(device.readAll(), map);
}

bool WriteDevice(QIODevice& device, const QSettings::SettingsMap& map) {
    const QByteArray text = WriteSettingsText(map);
    // A short write counts as a failure, which QSettings then learns of.
    return device.write(text) == text.size();
}

} // namespace

QSettings::Format SettingsFileFormat() {
    // Static because each registerFormat call would register one more format; all callers share
    // this one.
    static const QSettings::Format format =
        QSettings::registerFormat("ini", &ReadDevice, &WriteDevice);
    return format;
}

// The program's own prefix is cut off without regard to case: "Software\Veltrano\Recent\Files"
// becomes "Recent/Files", and "Software\Veltrano" itself the empty group. A machine key
// "Software\Other" becomes "HKEY_LOCAL_MACHINE/Software/Other".
QString SettingsGroupOf(Hive hive, const std::string& key) {
    std::vector<QString> parts = KeyParts(key);
    std::vector<QString> below;
    if (hive == Hive::CurrentUser && parts.size() >= 2 &&
        parts[0].compare("software", Qt::CaseInsensitive) == 0 &&
        parts[1].compare("veltrano", Qt::CaseInsensitive) == 0) {
        below.assign(parts.begin() + 2, parts.end());
    } else {
        // Keys elsewhere (nothing the program keeps) under the hive's name.
        below.push_back(hive == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE");
        below.insert(below.end(), parts.begin(), parts.end());
    }
    QStringList escaped;
    for (const QString& p : below)
        escaped << EscapePart(p, false);
    // [General] holds the values directly under "Software\Veltrano".
    if (escaped.size() == 1 && escaped[0].compare(kGeneral, Qt::CaseInsensitive) == 0)
        escaped[0] = Hex2(escaped[0][0].unicode()) + escaped[0].mid(1);
    // By now a single group called "General" reads "%47eneral", so its heading differs from that
    // of the values without a group.
    return escaped.join('/');
}

QString SettingsKeyOf(Hive hive, const std::string& key, const std::string& name) {
    const QString group = SettingsGroupOf(hive, key);
    const QString n =
        name.empty() ? QString("@Default") : EscapePart(QString::fromStdString(name), true);
    return group.isEmpty() ? n : group + "/" + n;
}

// Takes the name alone, without its group. "@Default" is compared before unescaping, so a value
// really called that, held as "%40Default", is not mistaken for the unnamed one.
std::string SettingsValueName(const QString& escapedName) {
    if (escapedName == "@Default") return {};
    return UnescapePart(escapedName).toStdString();
}

// Strict about the stored form: text needs its closing NUL, which is cut off, and a number exactly
// four bytes, lowest first. 2A 00 00 00 gives 42, and FF FF FF FF gives -1 because the result is
// signed. Other types and malformed data give nothing.
std::optional<QVariant> SettingsVariantOf(const StoredValue& v) {
    const QByteArray bytes(reinterpret_cast<const char*>(v.data.data()),
                           static_cast<qsizetype>(v.data.size()));
    if (v.type == regtype::Sz && !v.data.empty() && v.data.back() == 0)
        return QVariant(QString::fromUtf8(bytes.left(bytes.size() - 1)));
    if (v.type == regtype::Dword && v.data.size() == 4) {
        const auto u = static_cast<quint32>(v.data[0]) | (static_cast<quint32>(v.data[1]) << 8) |
                       (static_cast<quint32>(v.data[2]) << 16) |
                       (static_cast<quint32>(v.data[3]) << 24);
        return QVariant(static_cast<qint32>(u));
    }
    if (v.type == regtype::Binary) return QVariant(bytes);
    return std::nullopt;
}

// The way back from SettingsVariantOf. Numbers keep their low 32 bits, and a value that is neither
// a number nor bytes is stored as the text Qt makes of it, so an empty string becomes a single NUL
// byte.
std::optional<StoredValue> StoredValueOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    StoredValue v;
    const int type = value.typeId();
    if (type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong) {
        const auto u = static_cast<quint32>(static_cast<qint32>(value.toLongLong()));
        v.type = regtype::Dword;
        v.data = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                  static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        return v;
    }
    if (type == QMetaType::QByteArray) {
        const QByteArray b = value.toByteArray();
        v.type = regtype::Binary;
        v.data.assign(b.begin(), b.end());
        return v;
    }
    const QByteArray text = value.toString().toUtf8();
    v.type = regtype::Sz;
    v.data.assign(text.begin(), text.end());
    v.data.push_back(0);
    return v;
}

QByteArray WriteSettingsText(const QSettings::SettingsMap& map) {
    // Each group with its values in order, [General] first as QSettings
    // writes it; a group that holds only its marker is written empty.
    QMap<QString, QStringList> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The last slash is surely the border, since a slash within a name is held as "%2F".
        const qsizetype slash = it.key().lastIndexOf('/');
        const QString group = slash < 0 ? QString() : it.key().left(slash);
        const QString name = slash < 0 ? it.key() : it.key().mid(slash + 1);
        // Creates the group even if its marker is all it holds, which gives an empty group its
        // heading. The empty group name sorts before the others in the QMap.
        QStringList& lines = groups[group];
        if (name != kEmptyKeyMarker) lines << name + "=" + ValueText(it.value());
    }
    QString out;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!out.isEmpty()) out += "\n";
        out += "[" + (it.key().isEmpty() ? kGeneral : it.key()) + "]\n";
        for (const QString& line : it.value())
            out += line + "\n";
    }
    return out.toUtf8();
}

// A single line that is exactly one of these headings decides for the whole text. Trimming also
// takes off the carriage return of a CRLF file, and empty text counts as the current form.
bool IsEarlierSettingsForm(const QByteArray& text) {
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line == "[HKCU]" || line == "[HKLM]") return true;
    }
    return false;
}

bool ReadSettingsText(const QByteArray& text, QSettings::SettingsMap& map) {
    const QStringList lines = QString::fromUtf8(text).split('\n');
    if (IsEarlierSettingsForm(text)) return ReadEarlierForm(lines, map);
    QString group;
    bool groupEmpty = false;
    // Adds the marker for a heading that no value followed, the counterpart of the empty groups
    // WriteSettingsText writes.
    const auto closeGroup = [&] {
        if (groupEmpty && !group.isEmpty()) map.insert(group + "/" + kEmptyKeyMarker, QString());
    };
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            // Has to run before group changes, because it uses the name of the group that ends
            // here.
            closeGroup();
            group = line.mid(1, line.size() - 2).trimmed();
            if (group == kGeneral) group.clear();
            groupEmpty = true;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) continue; // a line that is no value is passed over
        const QString name = line.left(eq).trimmed();
        // "Size=42" under [Recent] becomes "Recent/Size" with the number 42. The name stays
        // escaped, and when it occurs twice in a group the later line wins.
        map.insert(group.isEmpty() ? name : group + "/" + name, ParseValue(line.mid(eq + 1)));
        groupEmpty = false;
    }
    // The last group has no heading after it to close it.
    closeGroup();
    return true;
}

} // namespace veltrano
