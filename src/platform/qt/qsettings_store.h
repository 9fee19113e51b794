#pragma once
// The production settings store: a plain INI file in the user's config
// folder (~/.config/Veltrano/Veltrano4.ini), in the form
// platform/qt/settings_file_form.h describes: a group for each key below
// "Software\Veltrano", the value names as the program spells them. Keys and
// names are matched without regard to case, as the registry matches them;
// a value written under another spelling than the file's takes the
// program's. A file in the form of earlier releases is read once and written
// again in this form, each value kept.
//
// One QSettings stays open; changes are kept in it and the file is written
// once for a run of changes: when the event loop next runs (after the user
// action that made them) unless writes are held, at Sync and when the store
// closes. A crash loses at most the changes of the action in hand.
//
// Several programs may share the file (two windows of the program on one
// home folder). A write reads the file again, lays this program's changes
// over it and writes it back, under the file's lock; a value this program
// writes as it first read it (the exit writes back every preference) is no
// change of its, and is left as the file has it: the last change of each
// value wins.
#include "platform/settings_store.h"

#include <memory>
#include <QHash>
#include <QSet>
#include <QString>

class QSettings;

namespace veltrano {

class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();                                // the user's settings file
    explicit QSettingsStore(const QString& iniPath); // a given file (tests)
    ~QSettingsStore() override;

    bool KeyExists(Hive hive, const std::string& key) const override;
    void CreateKey(Hive hive, const std::string& key) override;
    std::optional<StoredValue> Read(Hive hive, const std::string& key,
                                    const std::string& name) const override;
    bool Write(Hive hive, const std::string& key, const std::string& name,
               const StoredValue& value) override;
    void DeleteValue(Hive hive, const std::string& key, const std::string& name) override;
    void DeleteKey(Hive hive, const std::string& key) override;
    std::vector<std::string> ValueNames(Hive hive, const std::string& key) const override;
    std::vector<std::string> SubKeys(Hive hive, const std::string& key) const override;

    void Sync() override;
    void HoldWrites() override { ++holds_; }
    void ReleaseWrites() override {
        if (holds_ > 0) --holds_;
    }
    long long FileWrites() const override { return fileWrites_; }
    // Values stored (one written as it stood among them), keys made and
    // values removed since the store opened.
    long long ValuesWritten() const { return valuesWritten_; }

    QString fileName() const;

private:
    class SyncRequests;
    void Changed();
    // The settings object's key for a key of any spelling, empty when none.
    QString Resolve(const QString& key) const;
    void Index() const;
    void Indexed(const QString& key) const;
    void Respell(const QString& found, const QString& wanted);
    void Rewrite();

    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<SyncRequests> syncRequests_;
    bool dirty_ = false;
    int holds_ = 0;
    bool writable_ = true; // the answer for the run of changes in hand
    // Each value as this program first read it or last wrote it, by the
    // lower-case key.
    mutable QHash<QString, QString> seen_;
    // The settings object's keys by their lower-case form, made again after
    // the file was read again.
    mutable QHash<QString, QString> keys_;
    // Every group that holds a key, lower case; "" while any value is kept
    // below "Software\Veltrano".
    mutable QSet<QString> groups_;
    mutable bool keysStale_ = true;
    long long fileWrites_ = 0;
    long long valuesWritten_ = 0;
};

} // namespace veltrano
