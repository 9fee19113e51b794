#include "platform/qt/qsettings_store.h"

#include <QEvent>
#include <QObject>
#include <QSettings>

namespace veltrano {

namespace {
// Registry keys are case-insensitive; INI keys are not. Groups and value
// names are kept in lower case, with the separators a value name may hold
// escaped so that they do not open a group.
QString groupOf(Hive hive, const std::string& key) {
    QString g = QString::fromStdString(CanonicalKey(key));
    g.replace('\\', '/');
    QString prefix = hive == Hive::CurrentUser ? "HKCU" : "HKLM";
    return g.isEmpty() ? prefix : prefix + "/" + g;
}
QString nameOf(const std::string& name) {
    QString n = QString::fromStdString(name).toLower();
    n.replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
    if (n.isEmpty()) n = "@default";
    return n;
}
QString unescape(QString n) {
    if (n == "@default") return {};
    n.replace("%2F", "/").replace("%5C", "\\").replace("%25", "%");
    return n;
}
const char* kKeyMarker = "@key";

QString encode(const StoredValue& v) {
    if (v.type == regtype::Sz && !v.data.empty() && v.data.back() == 0) {
        QByteArray text(reinterpret_cast<const char*>(v.data.data()),
                        static_cast<qsizetype>(v.data.size() - 1));
        return "sz:" + QString::fromUtf8(text);
    }
    if (v.type == regtype::Dword && v.data.size() == 4) {
        qint32 n = static_cast<qint32>(
            static_cast<quint32>(v.data[0]) | (static_cast<quint32>(v.data[1]) << 8) |
            (static_cast<quint32>(v.data[2]) << 16) | (static_cast<quint32>(v.data[3]) << 24));
        return "dword:" + QString::number(n);
    }
    QByteArray bytes(reinterpret_cast<const char*>(v.data.data()),
                     static_cast<qsizetype>(v.data.size()));
    return QString("hex(%1):").arg(v.type) + QString::fromLatin1(bytes.toHex());
}

std::optional<StoredValue> decode(const QString& s) {
    StoredValue v;
    if (s.startsWith("sz:")) {
        QByteArray text = s.mid(3).toUtf8();
        v.type = regtype::Sz;
        v.data.assign(text.begin(), text.end());
        v.data.push_back(0);
        return v;
    }
    if (s.startsWith("dword:")) {
        bool ok = false;
        qint64 n = s.mid(6).toLongLong(&ok);
        if (!ok || n < INT32_MIN || n > UINT32_MAX) return std::nullopt;
        auto u = static_cast<quint32>(n);
        v.type = regtype::Dword;
        v.data = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                  static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        return v;
    }
    if (s.startsWith("hex(")) {
        int close = s.indexOf("):");
        if (close < 0) return std::nullopt;
        bool ok = false;
        uint type = s.mid(4, close - 4).toUInt(&ok);
        if (!ok) return std::nullopt;
        QByteArray bytes = QByteArray::fromHex(s.mid(close + 2).toLatin1());
        v.type = type;
        v.data.assign(bytes.begin(), bytes.end());
        return v;
    }
    return std::nullopt; // hand-edited text that is no stored value reads as missing
}
} // namespace

// QSettings asks for its own write when the event loop next runs; the store
// takes that request so that the write goes through Sync and is counted.
class QSettingsStore::SyncRequests : public QObject {
public:
    explicit SyncRequests(QSettingsStore& store) : store_(store) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            // Held, the changes wait for the Sync that ends the hold.
            if (store_.holds_ == 0) store_.Sync();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSettingsStore& store_;
};

QSettingsStore::QSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Veltrano",
                                            "Veltrano4")),
      syncRequests_(std::make_unique<SyncRequests>(*this)) {
    settings_->installEventFilter(syncRequests_.get());
}

QSettingsStore::QSettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)),
      syncRequests_(std::make_unique<SyncRequests>(*this)) {
    settings_->installEventFilter(syncRequests_.get());
}

QSettingsStore::~QSettingsStore() {
    Sync();
    settings_->removeEventFilter(syncRequests_.get());
}

void QSettingsStore::Changed() {
    // The file is written only at Sync, so whether it can be written is asked
    // once, at the first change of each run (QSettings opens the file to
    // answer).
    if (!dirty_) writable_ = settings_->isWritable();
    dirty_ = true;
    ++valuesWritten_;
}

void QSettingsStore::Sync() {
    if (!dirty_) return;
    dirty_ = false;
    settings_->sync();
    ++fileWrites_;
}

QString QSettingsStore::fileName() const {
    return settings_->fileName();
}

bool QSettingsStore::KeyExists(Hive hive, const std::string& key) const {
    // Every read and write asks first whether its key exists. A key the
    // program made carries its marker, found with one look-up; only a key
    // that came without one (a hand-made file) is looked for among all keys.
    const QString group = groupOf(hive, key);
    if (settings_->contains(group + "/" + kKeyMarker)) return true;
    settings_->beginGroup(group);
    bool exists = !settings_->allKeys().isEmpty();
    settings_->endGroup();
    return exists;
}

void QSettingsStore::CreateKey(Hive hive, const std::string& key) {
    if (KeyExists(hive, key)) return;
    settings_->setValue(groupOf(hive, key) + "/" + kKeyMarker, "");
    Changed();
}

std::optional<StoredValue> QSettingsStore::Read(Hive hive, const std::string& key,
                                                const std::string& name) const {
    const QString path = groupOf(hive, key) + "/" + nameOf(name);
    QVariant v = settings_->value(path);
    if (!v.isValid()) return std::nullopt;
    const QString text = v.toString();
    if (!seen_.contains(path)) seen_.insert(path, text);
    return decode(text);
}

bool QSettingsStore::Write(Hive hive, const std::string& key, const std::string& name,
                           const StoredValue& value) {
    const QString path = groupOf(hive, key) + "/" + nameOf(name);
    const QString text = encode(value);
    // Unchanged by this program: another one's change to it stands.
    if (auto it = seen_.constFind(path); it != seen_.cend() && *it == text) {
        ++valuesWritten_;
        if (!dirty_) writable_ = settings_->isWritable();
        return settings_->status() == QSettings::NoError && writable_;
    }
    seen_.insert(path, text);
    settings_->setValue(path, text);
    Changed();
    // A file that cannot be written, or whose last write failed, stores nothing.
    return settings_->status() == QSettings::NoError && writable_;
}

void QSettingsStore::DeleteValue(Hive hive, const std::string& key, const std::string& name) {
    const QString path = groupOf(hive, key) + "/" + nameOf(name);
    seen_.remove(path);
    settings_->remove(path);
    Changed();
}

void QSettingsStore::DeleteKey(Hive hive, const std::string& key) {
    const QString group = groupOf(hive, key);
    seen_.removeIf([&](const QHash<QString, QString>::iterator& it) {
        return it.key().startsWith(group + "/");
    });
    settings_->remove(group);
    Changed();
}

std::vector<std::string> QSettingsStore::ValueNames(Hive hive, const std::string& key) const {
    std::vector<std::string> out;
    settings_->beginGroup(groupOf(hive, key));
    for (const QString& k : settings_->childKeys())
        if (k != kKeyMarker) out.push_back(unescape(k).toStdString());
    settings_->endGroup();
    return out;
}

std::vector<std::string> QSettingsStore::SubKeys(Hive hive, const std::string& key) const {
    std::vector<std::string> out;
    settings_->beginGroup(groupOf(hive, key));
    for (const QString& g : settings_->childGroups())
        out.push_back(g.toStdString());
    settings_->endGroup();
    return out;
}

} // namespace veltrano
