// The INI-backed settings store: a plain INI file that keeps every value
// across a reopen, and reads the typed file of earlier releases.
#include "platform/qt/qsettings_store.h"
#include "settings/reg_api.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <climits>

using namespace veltrano;

class TestQSettingsStore : public QObject {
    Q_OBJECT
private slots:
    // Every kind of value and name the registry class hands the store comes
    // back the same after a reopen, and the file is plain INI: a group for
    // each key, the names as written, no types and no escaped blanks.
    void roundTripsEveryValueAcrossReopen() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("settings.ini");
        struct Case {
            const char* key;
            std::string name;
            StoredValue value;
        };
        const auto text = [](const std::string& t) {
            StoredValue v{regtype::Sz, {t.begin(), t.end()}};
            v.data.push_back(0);
            return v;
        };
        const auto number = [](std::int32_t n) {
            const auto u = static_cast<std::uint32_t>(n);
            return StoredValue{regtype::Dword,
                               {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16),
                                std::uint8_t(u >> 24)}};
        };
        const char* defaults = "Software\\Veltrano\\Defaults";
        const Case cases[] = {
            {defaults, "Language Preference", number(3)},
            {defaults, "Flag", number(-1)},
            {defaults, "Lowest", number(INT32_MIN)},
            {defaults, "Highest", number(INT32_MAX)},
            {defaults, "Owner Banner", text("Kr\xC3\xA4n & Co / Yard\\2")},
            {defaults, "Empty", text("")},
            {defaults, "Digits as text", text("10")},
            {defaults, "Decimals", text("0.01923076923077")},
            {defaults, "Blanks", text("  at both ends  ")},
            {defaults, "Separators", text("a,b;c=d")},
            {defaults, "At", text("@ByteArray(not bytes)")},
            {defaults, "Quotes and escapes", text("say \"hi\"\\\ttab\r\nnext\x01\x7f")},
            {defaults, "After a NUL", StoredValue{regtype::Sz, {'a', 0, '1', 'b', 0}}},
            {defaults, "Blob", StoredValue{regtype::Binary, {0, 255, 7, '0', 'a', 0x80, '\n'}}},
            {defaults, "No bytes", StoredValue{regtype::Binary, {}}},
            {defaults, "", text("the key's own value")},
            {defaults, "a/b\\c=d%e", number(5)},
            {defaults, "@at;first", number(6)},
            {defaults, " padded ", number(7)},
            {"Software\\Veltrano\\Columns\\JobSpec", "Width 0", number(1500)},
            {"Software\\Veltrano", "Main Left", number(120)},
            {"Software\\Veltrano\\General", "Not the top", number(8)},
            {"Software\\Elsewhere", "Kept apart", number(9)},
        };
        {
            QSettingsStore store(ini);
            for (const Case& c : cases)
                QVERIFY2(store.Write(Hive::CurrentUser, c.key, c.name, c.value), c.name.c_str());
            QVERIFY(store.Write(Hive::LocalMachine, "Software\\Veltrano\\Defaults", "Machine",
                                number(10)));
            store.CreateKey(Hive::CurrentUser, "Software\\Veltrano\\WindowGeometry");
        }
        QSettingsStore reopened(ini);
        for (const Case& c : cases) {
            const auto back = reopened.Read(Hive::CurrentUser, c.key, c.name);
            QVERIFY2(back && *back == c.value, c.name.c_str());
        }
        QCOMPARE(reopened.Read(Hive::LocalMachine, "Software\\Veltrano\\Defaults", "Machine"),
                 std::optional<StoredValue>(number(10)));
        QVERIFY(!reopened.Read(Hive::CurrentUser, "Software\\Veltrano\\Defaults", "Machine"));
        QVERIFY(reopened.KeyExists(Hive::CurrentUser, "Software\\Veltrano\\WindowGeometry"));
        const auto names = reopened.ValueNames(Hive::CurrentUser, defaults);
        for (const Case& c : cases)
            if (std::string(c.key) == defaults)
                QVERIFY2(std::count(names.begin(), names.end(), c.name) == 1, c.name.c_str());
        QCOMPARE(reopened.SubKeys(Hive::CurrentUser, "Software\\Veltrano\\Columns"),
                 std::vector<std::string>{"JobSpec"});

        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString file = QString::fromUtf8(f.readAll());
        for (const char* line :
             {"[General]\nMain Left=120\n", "[Defaults]\n", "\nLanguage Preference=3\n",
              "\nOwner Banner=Kr\xC3\xA4n & Co / Yard\\\\2\n", "\nDigits as text=\"10\"\n",
              "\nDecimals=0.01923076923077\n", "[Columns/JobSpec]\nWidth 0=1500\n",
              "[WindowGeometry]\n", "[HKEY_CURRENT_USER/Software/Elsewhere]\n"})
            QVERIFY2(file.contains(QString::fromUtf8(line)), line);
        for (const char* gone : {"HKCU", "sz:", "dword:", "hex(", "Language%20", "software\\"})
            QVERIFY2(!file.contains(gone), gone);
    }

    // The file of an earlier release (registry paths below one [HKCU] group,
    // each value with its registry type, as QSettings' own INI writer wrote
    // it) is read as the same values and written back at once in the plain
    // form; nothing is lost, and the program's spelling of a name replaces
    // the lower-case one of the old file when it writes the value.
    void readsAnEarlierFileAndWritesItPlain() {
        QTemporaryDir dir;
        const QString earlier = dir.filePath("earlier/Veltrano4.ini");
        {
            QSettings old(earlier, QSettings::IniFormat);
            const QString d = "HKCU/software/veltrano/defaults/";
            old.setValue(d + "@key", "");
            old.setValue(d + "language preference", "dword:3");
            old.setValue(d + "flag", "dword:4294967295");
            old.setValue(d + "owner banner", "sz:Kr\u00e4n, Co / Yard\\2");
            old.setValue(d + "empty", "sz:");
            old.setValue(d + "digits", "sz:10");
            old.setValue(d + "a%2Fb", "sz:slash in the name");
            old.setValue(d + "@default", "sz:the key's own value");
            old.setValue("HKCU/software/veltrano/windowgeometry/@key", "");
            old.setValue("HKCU/software/veltrano/windowgeometry/frmmainmenu", "hex(3):00ff07");
            old.setValue("HKCU/software/veltrano/columns/jobspec/width0", "dword:1500");
            old.setValue("HKCU/software/veltrano/main left", "dword:120");
            old.setValue("HKCU/software/veltrano/defaults/expandable", "hex(2):41004200");
            old.setValue("HKLM/software/veltrano/defaults/machine", "dword:10");
        }
        const QString ini = dir.filePath("Veltrano4.ini");
        QVERIFY(QFile::copy(earlier, ini));
        setSettingsStore(std::make_unique<QSettingsStore>(ini));
        CRegAPI reg;
        const std::string key = "Software\\Veltrano\\Defaults";
        // The file is plain at once, before anything is written.
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString file = QString::fromUtf8(f.readAll());
        f.close();
        for (const char* gone : {"HKCU", "HKLM]", "sz:", "dword:", "hex(", "%20", "@key"})
            QVERIFY2(!file.contains(gone), gone);
        QVERIFY(file.contains("[defaults]\n"));
        QVERIFY(file.contains("\nlanguage preference=3\n"));
        QVERIFY(file.contains("\nowner banner=\"Kr\u00e4n, Co / Yard\\\\2\"\n"));
        // Every value reads as it did.
        QCOMPARE(reg.QueryValue(key, "Language Preference"), SettingValue(std::int32_t{3}));
        QCOMPARE(reg.QueryValue(key, "Flag"), SettingValue(std::int32_t{-1}));
        QCOMPARE(reg.QueryValue(key, "Owner Banner").ToText(),
                 std::string("Kr\xC3\xA4n, Co / Yard\\2"));
        QCOMPARE(reg.QueryValue(key, "Empty"), SettingValue(std::string()));
        QCOMPARE(reg.QueryValue(key, "Digits"), SettingValue(std::string("10")));
        QCOMPARE(reg.QueryValue(key, "A/B"), SettingValue(std::string("slash in the name")));
        QCOMPARE(reg.QueryValue(key, ""), SettingValue(std::string("the key's own value")));
        QCOMPARE(reg.QueryValue("Software\\Veltrano\\WindowGeometry", "frmMainMenu"),
                 SettingValue(Bytes{0, 255, 7}));
        QCOMPARE(reg.QueryValue("Software\\Veltrano\\Columns\\JobSpec", "Width0"),
                 SettingValue(std::int32_t{1500}));
        QCOMPARE(reg.QueryValue("Software\\Veltrano", "Main Left"),
                 SettingValue(std::int32_t{120}));
        QCOMPARE(reg.QueryValueLOCALMACHINE(key, "Machine"), SettingValue(std::int32_t{10}));
        // A type the registry class never read stays unread.
        QVERIFY(reg.QueryValue(key, "Expandable").IsNothing());

        // Written by the program, a value takes its spelling, and its key's.
        reg.SetKeyValue(key, "Language Preference", std::int32_t{2}, 4);
        reg.SetKeyValue(key, "Owner Banner", std::string("Kr\xC3\xA4n, Co / Yard\\2"), 1);
        SaveSettingsNow();
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString after = QString::fromUtf8(f.readAll());
        QVERIFY(after.contains("\nLanguage Preference=2\nOwner Banner="));
        QVERIFY(!after.contains("language preference"));
        QVERIFY(!after.contains("owner banner"));
        // The key's other values went with them: one group for the key.
        QVERIFY(after.contains("[Defaults]\n"));
        QVERIFY(!after.contains("[defaults]"));
        QVERIFY(after.contains("\nflag=-1\n"));
        setSettingsStore(nullptr);
        QSettingsStore again(ini);
        QCOMPARE(again.Read(Hive::CurrentUser, key, "flag"),
                 std::optional<StoredValue>(StoredValue{regtype::Dword, {255, 255, 255, 255}}));
    }

    // A file edited by hand reads as a user means it: a whole number is a
    // number, other text is text, commas and all.
    void aHandEditedFileReadsAsMeant() {
        QTemporaryDir dir;
        QString ini = dir.filePath("settings.ini");
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("; my settings\n"
                "[Defaults]\n"
                "Metric Units = 1\n"
                "Owner Banner=Smith, Jones & Co\n"
                "Printer Scale=\"10\"\n"
                "not a value\n"
                "\n"
                "[Programs]\n");
        f.close();
        setSettingsStore(std::make_unique<QSettingsStore>(ini));
        CRegAPI reg;
        QCOMPARE(reg.QueryValue("Software\\Veltrano\\Defaults", "metric units"),
                 SettingValue(std::int32_t{1}));
        QCOMPARE(reg.QueryValue("Software\\Veltrano\\Defaults", "Owner Banner"),
                 SettingValue(std::string("Smith, Jones & Co")));
        QCOMPARE(reg.QueryValue("Software\\Veltrano\\Defaults", "Printer Scale"),
                 SettingValue(std::string("10")));
        QVERIFY(settingsStore().KeyExists(Hive::CurrentUser, "Software\\Veltrano\\Programs"));
        QVERIFY(!settingsStore().KeyExists(Hive::CurrentUser, "Software\\Veltrano\\Links"));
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
                   f.readAll().contains("\n" + QByteArray(name) + "=");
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
