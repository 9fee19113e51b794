// The INI-backed settings store keeps registry types and survives a reopen.
#include "platform/qt/qsettings_store.h"
#include "settings/reg_api.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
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

    // Two programs on one home folder: each writes back only the values it
    // changed, so that the second to end keeps the first one's change (here
    // to metric units) and adds its own; the last change of a value wins.
    void twoProgramsOnOneFileKeepEachOthersChanges() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("own/settings.ini");
        QVERIFY(QDir(dir.path()).mkdir("own"));
        // The other program reaches the file by another path: its settings
        // object is its own, as in another process.
        QVERIFY(QFile::link(dir.filePath("own"), dir.filePath("other")));
        const QString otherIni = dir.filePath("other/settings.ini");
        const std::string key = "Software\\Veltrano\\Defaults";
        auto dword = [](std::uint8_t n) { return StoredValue{regtype::Dword, {n, 0, 0, 0}}; };
        // The file as a third program reads it, by a path of its own.
        int views = 0;
        auto value = [&](const char* name) {
            const QString view = dir.filePath(QString("view%1").arg(++views));
            if (!QFile::link(dir.filePath("own"), view)) return -2;
            QSettingsStore fresh(view + "/settings.ini");
            auto v = fresh.Read(Hive::CurrentUser, key, name);
            return v && v->data.size() == 4 ? int(v->data[0]) : -1;
        };
        // A settings file tells a change by its time and size; the programs'
        // writes stand as far apart as a user's actions.
        auto later = [] { QThread::msleep(30); };
        {
            QSettingsStore first(ini);
            first.Write(Hive::CurrentUser, key, "Metric Units", dword(0));
            first.Write(Hive::CurrentUser, key, "Language Preference", dword(0));
            first.Write(Hive::CurrentUser, key, "Sound", dword(1));
        }
        later();
        QSettingsStore second(ini); // started first, ends last
        QCOMPARE(int(second.Read(Hive::CurrentUser, key, "Metric Units")->data[0]), 0);
        QCOMPARE(int(second.Read(Hive::CurrentUser, key, "Language Preference")->data[0]), 0);
        QCOMPARE(int(second.Read(Hive::CurrentUser, key, "Sound")->data[0]), 1);
        later();
        {
            QSettingsStore first(otherIni);
            (void)first.Read(Hive::CurrentUser, key, "Metric Units");
            QVERIFY(first.Write(Hive::CurrentUser, key, "Metric Units", dword(1)));
            QVERIFY(first.Write(Hive::CurrentUser, key, "Sound", dword(0)));
        } // the first program ends
        QCOMPARE(value("Metric Units"), 1);
        later();
        // The second changes the language, writes the file for that, and at
        // its end writes back every value as it holds it.
        QVERIFY(second.Write(Hive::CurrentUser, key, "Language Preference", dword(2)));
        second.Sync();
        later();
        QVERIFY(second.Write(Hive::CurrentUser, key, "Metric Units", dword(0)));
        QVERIFY(second.Write(Hive::CurrentUser, key, "Language Preference", dword(2)));
        // A value both changed: the later change wins.
        QVERIFY(second.Write(Hive::CurrentUser, key, "Sound", dword(3)));
        second.Sync();
        QCOMPARE(value("Metric Units"), 1);
        QCOMPARE(value("Language Preference"), 2);
        QCOMPARE(value("Sound"), 3);
        later();
        // A value the second changed and set back is written back too.
        QVERIFY(second.Write(Hive::CurrentUser, key, "Language Preference", dword(0)));
        second.Sync();
        QCOMPARE(value("Language Preference"), 0);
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
