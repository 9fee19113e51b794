// The INI-backed settings store keeps registry types and survives a reopen.
#include "platform/qt/qsettings_store.h"
#include "settings/reg_api.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace veltrano;

class TestQSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void roundTripsEveryTypeAcrossReopen() {
        QTemporaryDir dir;
        QString ini = dir.filePath("settings.ini");
        const std::string key = "Software\\Veltrano\\Defaults";
        {
            setSettingsStore(std::make_unique<QSettingsStore>(ini));
            CRegAPI reg;
            reg.SetKeyValue(key, "Language Preference", std::int32_t{3}, 4);
            reg.SetKeyValue(key, "Owner Name", std::string("Kr\xC3\xA4n & Co / Yard\\2"), 1);
            reg.SetKeyValue(key, "Flag", true, 4);
            reg.SetKeyValue(key, "Blob", Bytes{0, 255, 7}, 3);
            reg.SetKeyValue(key, "Empty", std::string(), 1);
        }
        setSettingsStore(std::make_unique<QSettingsStore>(ini));
        CRegAPI reg;
        QCOMPARE(reg.QueryValue(key, "language preference"), SettingValue(std::int32_t{3}));
        QCOMPARE(reg.QueryValue("SOFTWARE\\Veltrano\\Defaults", "Owner Name").ToText(),
                 std::string("Kr\xC3\xA4n & Co / Yard\\2"));
        QCOMPARE(reg.QueryValue(key, "Flag"), SettingValue(std::int32_t{-1}));
        QCOMPARE(reg.QueryValue(key, "Blob"), SettingValue(Bytes{0, 255, 7}));
        QCOMPARE(reg.QueryValue(key, "Empty"), SettingValue(std::string()));
        QVERIFY(reg.QueryValue(key, "Missing").IsNothing());
        QVERIFY(reg.QueryValue("Software\\Veltrano\\Nope", "x").IsNothing());
        setSettingsStore(nullptr);
    }

    void handEditedGarbageReadsAsMissing() {
        QTemporaryDir dir;
        QString ini = dir.filePath("settings.ini");
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[HKCU]\nsoftware\\veltrano\\defaults\\units=metric\n");
        f.close();
        setSettingsStore(std::make_unique<QSettingsStore>(ini));
        CRegAPI reg;
        QVERIFY(reg.QueryValue("Software\\Veltrano\\Defaults", "Units").IsNothing());
        setSettingsStore(nullptr);
    }

    // A key exists when it holds a value or a key below it, whether the
    // program made it (with its marker) or it came in a hand-made file.
    void keysExistWithOrWithoutTheirMarker() {
        QTemporaryDir dir;
        QString ini = dir.filePath("settings.ini");
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[HKCU]\n"
                "software\\veltrano\\handmade\\units=sz:METRIC\n"
                "software\\veltrano\\outer\\inner\\width=dword:3\n");
        f.close();
        QSettingsStore store(ini);
        const std::string made = "Software\\Veltrano\\Made";
        store.CreateKey(Hive::CurrentUser, made);
        store.Write(Hive::CurrentUser, "Software\\Veltrano\\Written", "Width",
                    {regtype::Dword, {1, 0, 0, 0}});
        struct Case {
            const char* key;
            bool exists;
        };
        const Case cases[] = {
            {"Software\\Veltrano\\Made", true},
            {"SOFTWARE\\veltrano\\made", true},
            {"Software\\Veltrano\\Written", true},
            {"Software\\Veltrano\\Handmade", true},
            {"Software\\Veltrano\\Outer", true},
            {"Software\\Veltrano\\Outer\\Inner", true},
            {"Software\\Veltrano", true},
            {"Software\\Veltrano\\Missing", false},
            {"Software\\Veltrano\\Outer\\Missing", false},
        };
        for (const Case& c : cases)
            QVERIFY2(store.KeyExists(Hive::CurrentUser, c.key) == c.exists, c.key);
        QVERIFY(!store.KeyExists(Hive::LocalMachine, made));
        store.DeleteKey(Hive::CurrentUser, made);
        QVERIFY(!store.KeyExists(Hive::CurrentUser, made));
        store.DeleteValue(Hive::CurrentUser, "Software\\Veltrano\\Handmade", "Units");
        QVERIFY(!store.KeyExists(Hive::CurrentUser, "Software\\Veltrano\\Handmade"));
    }

    // A settings file that cannot be written stores nothing: every write of
    // a run of changes says so, not only the first.
    void aFileThatCannotBeWrittenStoresNothing() {
        QSettingsStore store("/proc/veltrano-no-such-folder/settings.ini");
        const StoredValue one{regtype::Dword, {1, 0, 0, 0}};
        QVERIFY(!store.Write(Hive::CurrentUser, "Software\\Veltrano\\Defaults", "A", one));
        QVERIFY(!store.Write(Hive::CurrentUser, "Software\\Veltrano\\Defaults", "B", one));
        store.Sync();
        QVERIFY(!store.Write(Hive::CurrentUser, "Software\\Veltrano\\Defaults", "C", one));

        QTemporaryDir dir;
        QSettingsStore writable(dir.filePath("settings.ini"));
        QVERIFY(writable.Write(Hive::CurrentUser, "Software\\Veltrano\\Defaults", "A", one));
        QVERIFY(writable.Write(Hive::CurrentUser, "Software\\Veltrano\\Defaults", "B", one));
    }

    // The store writes its file when the event loop next runs after a change;
    // while writes are held the changes wait, and the end of the hold writes
    // them all at once.
    void heldWritesWaitForTheEndOfTheHold() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("settings.ini");
        auto owned = std::make_unique<QSettingsStore>(ini);
        QSettingsStore* store = owned.get();
        setSettingsStore(std::move(owned));
        const std::string key = "Software\\Veltrano\\Defaults";
        // The file itself: another QSettings in this process would share the
        // changes not yet written.
        const auto onDisk = [&](const char* name) {
            QFile f(ini);
            return f.open(QIODevice::ReadOnly) &&
                   f.readAll().contains(QByteArray(name).toLower() + "=");
        };
        CRegAPI reg;
        reg.SetKeyValue(key, "Before", std::int32_t{1}, 4);
        QCoreApplication::processEvents();
        QCOMPARE(store->FileWrites(), 1LL);
        QVERIFY(onDisk("Before"));
        {
            SettingsWritesHeld held;
            for (int i = 0; i < 5; ++i) {
                reg.SetKeyValue(key, "Held" + std::to_string(i), std::int32_t{i}, 4);
                QCoreApplication::processEvents();
            }
            QCOMPARE(store->FileWrites(), 1LL);
            QVERIFY(!onDisk("Held4"));
            held.End();
            QCOMPARE(store->FileWrites(), 2LL);
            QVERIFY(onDisk("Held4"));
        }
        QCOMPARE(store->FileWrites(), 2LL); // nothing was left to write
        reg.SetKeyValue(key, "After", std::int32_t{1}, 4);
        QCoreApplication::processEvents();
        QCOMPARE(store->FileWrites(), 3LL);
        QVERIFY(onDisk("After"));
        setSettingsStore(nullptr);
    }
};

QTEST_MAIN(TestQSettingsStore)
#include "test_qsettings_store.moc"
