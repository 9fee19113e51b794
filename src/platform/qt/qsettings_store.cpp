#include "platform/qt/qsettings_store.h"

#include "platform/qt/settings_file_form.h"

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSettings>
#include <QStringList>

namespace veltrano {

namespace {

// What a value is, to tell a change from a value written back as it was.
QString Repr(const QVariant& v) {
    if (v.typeId() == QMetaType::QByteArray)
        return "b:" + QString::fromLatin1(v.toByteArray().toHex());
    if (v.typeId() == QMetaType::Int) return "i:" + QString::number(v.toInt());
    return "s:" + v.toString();
}

bool BelowVeltrano(const QString& lowerKey) {
    return !lowerKey.startsWith("hkey_current_user/") &&
           !lowerKey.startsWith("hkey_local_machine/");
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
    : settings_(std::make_unique<QSettings>(SettingsFileFormat(), QSettings::UserScope, "Veltrano",
                                            "Veltrano4")),
      syncRequests_(std::make_unique<SyncRequests>(*this)) {
    settings_->installEventFilter(syncRequests_.get());
    Rewrite();
}

QSettingsStore::QSettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, SettingsFileFormat())),
      syncRequests_(std::make_unique<SyncRequests>(*this)) {
    settings_->installEventFilter(syncRequests_.get());
    Rewrite();
}

void QSettingsStore::Rewrite() {
    // A file of an earlier release was read as the same values: it is
    // written once in the plain form, every value of the file as it was read
    // (and nothing of a system-wide file QSettings falls back on).
    QFile file(settings_->fileName());
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray text = file.readAll();
    file.close();
    if (!IsEarlierSettingsForm(text)) return;
    QSettings::SettingsMap values;
    ReadSettingsText(text, values);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings_->setValue(it.key(), it.value());
    dirty_ = true;
    writable_ = settings_->isWritable();
    Sync();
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
    // The file was read again: another program's keys may have come.
    keysStale_ = true;
    ++fileWrites_;
}

void QSettingsStore::Index() const {
    if (!keysStale_) return;
    keys_.clear();
    groups_.clear();
    for (const QString& key : settings_->allKeys())
        Indexed(key);
    keysStale_ = false;
}

void QSettingsStore::Indexed(const QString& key) const {
    const QString lower = key.toLower();
    keys_.insert(lower, key);
    if (BelowVeltrano(lower)) groups_.insert(QString());
    for (qsizetype slash = lower.lastIndexOf('/'); slash > 0;
         slash = lower.lastIndexOf('/', slash - 1))
        groups_.insert(lower.left(slash));
}

void QSettingsStore::Respell(const QString& found, const QString& wanted) {
    // The whole group takes the new spelling of its name, so that a file of
    // an earlier release (all in lower case) keeps one group for each key.
    const qsizetype at = wanted.lastIndexOf('/');
    const QString group = at < 0 ? QString() : wanted.left(at);
    const QString foundGroup = at < 0 ? QString() : found.left(found.lastIndexOf('/'));
    QStringList moving{found};
    if (group != foundGroup)
        for (auto it = keys_.cbegin(); it != keys_.cend(); ++it)
            if (it.value() != found && it.value().left(it.value().lastIndexOf('/')) == foundGroup)
                moving << it.value();
    for (const QString& key : moving) {
        const QString to = key == found ? wanted : group + key.mid(foundGroup.size());
        const QVariant held = settings_->value(key);
        settings_->remove(key);
        settings_->setValue(to, held);
        keys_.insert(to.toLower(), to);
    }
}

QString QSettingsStore::Resolve(const QString& key) const {
    Index();
    return keys_.value(key.toLower());
}

QString QSettingsStore::fileName() const {
    return settings_->fileName();
}

bool QSettingsStore::KeyExists(Hive hive, const std::string& key) const {
    // Every read and write asks first whether its key exists: the groups of
    // all keys are known by their lower-case names.
    Index();
    const QString group = SettingsGroupOf(hive, key).toLower();
    if (groups_.contains(group)) return true;
    // "Software" holds "Software\Veltrano".
    return hive == Hive::CurrentUser && CanonicalKey(key) == "software" &&
           groups_.contains(QString());
}

void QSettingsStore::CreateKey(Hive hive, const std::string& key) {
    if (KeyExists(hive, key)) return;
    const QString group = SettingsGroupOf(hive, key);
    const QString marker =
        group.isEmpty() ? QString(kEmptyKeyMarker) : group + "/" + kEmptyKeyMarker;
    settings_->setValue(marker, QString());
    Indexed(marker);
    Changed();
}

std::optional<StoredValue> QSettingsStore::Read(Hive hive, const std::string& key,
                                                const std::string& name) const {
    const QString wanted = SettingsKeyOf(hive, key, name);
    const QString found = Resolve(wanted);
    if (found.isEmpty()) return std::nullopt;
    const QVariant v = settings_->value(found);
    if (!v.isValid()) return std::nullopt;
    const QString lower = wanted.toLower();
    if (!seen_.contains(lower)) seen_.insert(lower, Repr(v));
    return StoredValueOf(v);
}

bool QSettingsStore::Write(Hive hive, const std::string& key, const std::string& name,
                           const StoredValue& value) {
    const auto variant = SettingsVariantOf(value);
    if (!variant) return false; // no value the settings file holds
    const QString wanted = SettingsKeyOf(hive, key, name);
    const QString lower = wanted.toLower();
    // The program's spelling of the key replaces the file's, the value as
    // the file has it.
    if (const QString found = Resolve(wanted); !found.isEmpty() && found != wanted) {
        Respell(found, wanted);
        if (!dirty_) writable_ = settings_->isWritable();
        dirty_ = true;
    }
    const QString repr = Repr(*variant);
    // Unchanged by this program: another one's change to it stands.
    if (auto it = seen_.constFind(lower); it != seen_.cend() && *it == repr) {
        ++valuesWritten_;
        if (!dirty_) writable_ = settings_->isWritable();
        return settings_->status() == QSettings::NoError && writable_;
    }
    seen_.insert(lower, repr);
    settings_->setValue(wanted, *variant);
    Indexed(wanted);
    Changed();
    // A file that cannot be written, or whose last write failed, stores nothing.
    return settings_->status() == QSettings::NoError && writable_;
}

void QSettingsStore::DeleteValue(Hive hive, const std::string& key, const std::string& name) {
    const QString wanted = SettingsKeyOf(hive, key, name);
    seen_.remove(wanted.toLower());
    if (const QString found = Resolve(wanted); !found.isEmpty()) settings_->remove(found);
    keysStale_ = true;
    Changed();
}

void QSettingsStore::DeleteKey(Hive hive, const std::string& key) {
    Index();
    const QString group = SettingsGroupOf(hive, key).toLower();
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it) {
        const bool below =
            group.isEmpty() ? BelowVeltrano(it.key()) : it.key().startsWith(group + "/");
        if (!below) continue;
        seen_.remove(it.key());
        settings_->remove(it.value());
    }
    keysStale_ = true;
    Changed();
}

std::vector<std::string> QSettingsStore::ValueNames(Hive hive, const std::string& key) const {
    Index();
    const QString group = SettingsGroupOf(hive, key).toLower();
    const QString prefix = group.isEmpty() ? QString() : group + "/";
    QStringList names;
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it) {
        if (!it.key().startsWith(prefix)) continue;
        const QString name = it.value().mid(prefix.size());
        if (name.contains('/') || name == kEmptyKeyMarker) continue;
        names << name;
    }
    names.sort();
    std::vector<std::string> out;
    for (const QString& n : names)
        out.push_back(SettingsValueName(n));
    return out;
}

std::vector<std::string> QSettingsStore::SubKeys(Hive hive, const std::string& key) const {
    Index();
    const QString group = SettingsGroupOf(hive, key).toLower();
    const QString prefix = group.isEmpty() ? QString() : group + "/";
    QStringList subs;
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it) {
        if (!it.key().startsWith(prefix) || (group.isEmpty() && !BelowVeltrano(it.key()))) continue;
        const QString rest = it.value().mid(prefix.size());
        const qsizetype slash = rest.indexOf('/');
        if (slash > 0 && !subs.contains(rest.left(slash), Qt::CaseInsensitive))
            subs << rest.left(slash);
    }
    subs.sort();
    std::vector<std::string> out;
    for (const QString& g : subs)
        out.push_back(SettingsValueName(g));
    return out;
}

} // namespace veltrano
