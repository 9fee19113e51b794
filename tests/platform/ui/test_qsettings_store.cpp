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
};

QTEST_MAIN(TestQSettingsStore)
#include "test_qsettings_store.moc"
