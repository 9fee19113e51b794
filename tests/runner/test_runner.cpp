// The update runner: its list, its texts, and the checked installation of
// data packages into the crane data folder.
#include "platform/crypto.h"
#include "runner/data_package.h"
#include "runner/runner_texts.h"
#include "runner/update_run.h"
#include "settings/reg_api.h"
#include "support/tar_xz.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "update/signed_list.h"
#include "update/update_files.h"

#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace veltrano;
namespace fs = std::filesystem;
using test::TarItem;

namespace {
// Reads in binary, so the "\r\n" line ends come back unchanged for exact comparison. A file that
// cannot be opened gives an empty string, just as an empty file does.
std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces two of the three files that SetUp writes and leaves out Cranes/keep.lst, so an
// installation can be seen to merge into the data folder instead of replacing it whole.
const std::vector<TarItem> kGoodPackage = {
    {TarItem::Folder, "./", "", ""},
    {TarItem::File, "./config.cfg", "new crane list\r\n", ""},
    {TarItem::Folder, "./Cranes", "", ""},
    {TarItem::File, "./Cranes/TC50.asc", "new dimensions\r\n", ""},
};

// Each test gets its own environment, key pair and data folder. A test signs packages with
// Package(), names the ones to install with List(), then calls Run(); the two steps are separate
// so that a list can name something that was not signed.
struct RunnerFixture : ::testing::Test {
    test::TestEnv env;
    Ed25519KeyPair key = GenerateEd25519Key().value();
    fs::path downloads, data;
    std::map<std::string, std::string> packages; // name -> bytes, signed into the list

    void SetUp() override {
        downloads = EnsureDownloadsDir().value();
        data = env.root() / "CraneData";
        env.writeFile(data / "config.cfg", "old crane list\r\n");
        env.writeFile(data / "Cranes" / "TC50.asc", "old dimensions\r\n");
        env.writeFile(data / "Cranes" / "keep.lst", "kept\r\n");
        // Inputs() sets no data folder of its own, so this stored path is what leads a run to the
        // folder made here.
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Kestrand Pathname",
                                  data.string(), 1);
    }
    // Puts the package in the downloads folder and signs the whole list anew from the packages
    // map. After a second call the list therefore names both packages, and a repeated name
    // replaces its earlier entry.
    void Package(const std::string& name, const std::string& bytes) {
        packages[name] = bytes;
        env.writeFile(downloads / name, bytes);
        std::vector<SignedEntry> entries;
        for (const auto& [n, b] : packages) {
            // Size and hash come from the bytes given here, so even a malformed archive passes
            // these checks and reaches unpacking. A test that wants a mismatch must change the
            // file afterwards.
            SignedEntry e{n, b.size(), Sha256Of(b), "data", ""};
            if (auto v = DataPackageVersion(n)) e.version = HundredthsText(v.value());
            entries.push_back(e);
        }
        std::string list = SignedListText(entries);
        env.writeFile(downloads / kSignedListName, list);
        // The signature covers the exact bytes of the list just written, so the two files have to
        // be renewed together.
        env.writeFile(downloads / kSignedListSignatureName,
                      SignEd25519(list, key.privatePem).value());
    }
    void List(const std::string& text) { env.writeFile(downloads / kExeListFile, text); }
    // Keeps the inputs a real run would take and swaps in the public half of the fixture's key,
    // without which the lists signed by Package() would not verify.
    RunnerInputs Inputs() {
        auto in = CurrentRunnerInputs();
        EXPECT_TRUE(in) << in.error().description;
        RunnerInputs r = in.value();
        r.publicKeyPem = key.publicPem;
        return r;
    }
    RunOutcome Run() { return RunUpdateList(Inputs()); }
    // The version record lies in the user folder, not in the data folder, so a snapshot of the
    // data folder says nothing about it and tests look at it separately.
    fs::path Version() { return env.userDir() / kDataVersionFile; }
};
} // namespace

TEST(RunnerTexts, LanguagesOutsideTheFourGetEnglish) {
    test::TestEnv env;
    struct Case {
        std::optional<int> stored;
        std::int16_t index;
        const char* wait;
    };
    // The rows share one environment, so the row without a stored preference has to come first;
    // any later row would find the value its predecessor wrote.
    const Case cases[] = {{std::nullopt, 0, "Updating QRDX, please wait..."},
                          {0, 0, "Updating QRDX, please wait..."},
                          {1, 1, "Actualisation de QRDX en cours, attendez SVP..."},
                          {2, 2, "QRDX-Aktualisierung, bitte warten..."},
                          {3, 3, "Actualizando QRDX, por favor, espere..."},
                          {4, 0, "Updating QRDX, please wait..."},
                          {5, 0, "Updating QRDX, please wait..."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(-1));
        if (c.stored)
            AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Language Preference",
                                      std::int32_t{*c.stored}, 4);
        std::int16_t index = GetLanguagePreference();
        RunnerTexts t = SetUpdateTexts(index);
        // The index is compared after SetUpdateTexts has had it, so the test holds whichever of
        // the two calls turns 4 or 5 into 0.
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(t.UpdateWaitText, c.wait);
    }
    std::int16_t english = 0;
    EXPECT_EQ(SetUpdateTexts(english).UpdateSuccessText, "Update Successful!");
    EXPECT_EQ(SetUpdateTexts(english).NoUpdateText, "No update to execute!");
}

// The version is counted in hundredths: DATA_4_45 gives 4 * 100 + 45 = 445, and DATA_1_05 gives
// 105, the zero keeping its place. A QRDX name is refused as a program package under either
// ending, and a folder in front is refused although the name after it would be valid.
TEST(RunnerList, EntryNamesAreDataPackagesOnly) {
    struct Case {
        const char* entry;
        int hundredths; // -1: refused
        const char* why;
    };
    const Case cases[] = {
        {"DATA_4_45.tar.xz", 445, ""},
        {"DATA_1_05.tar.xz", 105, ""},
        {"DATA_445.tar.xz", -1, "no version"},
        {"DATA_4_45.exe", -1, "not a data package"},
        {"QRDX_4_50.exe", -1, "program package"},
        {"QRDX_4_50.tar.xz", -1, "program package"},
        {"../DATA_4_45.tar.xz", -1, "path"},
        {"/tmp/DATA_4_45.tar.xz", -1, "path"},
        {"setup.sh", -1, "not a data package"},
        {"DATA_4_4x.tar.xz", -1, "no version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        auto v = DataPackageVersion(c.entry);
        if (c.hundredths >= 0) {
            ASSERT_TRUE(v);
            EXPECT_EQ(v.value(), c.hundredths);
        } else {
            ASSERT_FALSE(v);
            EXPECT_NE(v.error().description.find(c.why), std::string::npos)
                << v.error().description;
        }
    }
}

// A list that is not there is a failure, unlike an empty one, which counts as nothing to do. No
// backup may appear, since there was nothing to rename.
TEST_F(RunnerFixture, MissingListRenamesNothing) {
    RunOutcome r = Run();
    EXPECT_EQ(r.kind, RunOutcome::Failed);
    EXPECT_NE(r.detail.find(kExeListFile), std::string::npos) << r.detail;
    EXPECT_FALSE(fs::exists(downloads / kExeListBackupFile));
}

TEST_F(RunnerFixture, EmptyListIsRetired) {
    // An older backup is already in place, so retiring the list has to replace it and not stop at
    // the taken name.
    env.writeFile(downloads / kExeListBackupFile, "an older list\r\n");
    List("");
    RunOutcome r = Run();
    EXPECT_EQ(r.kind, RunOutcome::NoUpdate);
    EXPECT_FALSE(fs::exists(downloads / kExeListFile));
    EXPECT_EQ(FileText(downloads / kExeListBackupFile), "");
}

// Follows one package through all that a success leaves behind: the merged data, the version
// record, one log line, and the list renamed to its backup.
TEST_F(RunnerFixture, PackageIsInstalledAndRecorded) {
    Package("DATA_4_45.tar.xz", test::MakeTarXz(kGoodPackage));
    List("DATA_4_45.tar.xz\r\n");
    RunOutcome r = Run();
    ASSERT_EQ(r.kind, RunOutcome::Success) << r.detail;
    EXPECT_EQ(FileText(data / "config.cfg"), "new crane list\r\n");
    EXPECT_EQ(FileText(data / "Cranes" / "TC50.asc"), "new dimensions\r\n");
    EXPECT_EQ(FileText(data / "Cranes" / "keep.lst"), "kept\r\n"); // the rest stays
    EXPECT_EQ(env.readLines(Version()), std::vector<std::string>{"4.45"});
    // The record is text but is read back as a float, hence the tolerance.
    EXPECT_NEAR(GetDataVersion(), 4.45f, 1e-6);
    auto log = env.readLines(downloads / kExeListLogFile);
    ASSERT_EQ(log.size(), 1u);
    // Only the part from the separator on is looked for; what the log line holds before it is left
    // open.
    EXPECT_NE(log[0].find("  :  DATA_4_45.tar.xz"), std::string::npos);
    EXPECT_TRUE(fs::exists(downloads / kExeListBackupFile));
    EXPECT_FALSE(fs::exists(downloads / kExeListFile));
    // Nothing is left beside the data folder.
    EXPECT_FALSE(fs::exists(InstallCopyFolder(data)));
    EXPECT_FALSE(fs::exists(InstallOldFolder(data)));
}

// The order in the list matters: once the first entry is in, the record holds 1.02, and 1.03 is
// accepted because it is above that. Both packages write a.txt, so its content shows which came
// last, and each adds its own log line.
TEST_F(RunnerFixture, TwoPackagesLeaveTheLaterVersion) {
    Package("DATA_1_02.tar.xz", test::MakeTarXz({{TarItem::File, "a.txt", "one", ""}}));
    Package("DATA_1_03.tar.xz", test::MakeTarXz({{TarItem::File, "a.txt", "two", ""}}));
    List("DATA_1_02.tar.xz\r\nDATA_1_03.tar.xz\r\n");
    RunOutcome r = Run();
    ASSERT_EQ(r.kind, RunOutcome::Success) << r.detail;
    EXPECT_EQ(FileText(data / "a.txt"), "two");
    EXPECT_EQ(env.readLines(Version()), std::vector<std::string>{"1.03"});
    EXPECT_EQ(env.readLines(downloads / kExeListLogFile).size(), 2u);
}

TEST_F(RunnerFixture, TheSwapWorksWithTwoRenamesToo) {
    Package("DATA_1_02.tar.xz", test::MakeTarXz(kGoodPackage));
    List("DATA_1_02.tar.xz\r\n");
    RunnerInputs in = Inputs();
    // Forces the swap that moves the data folder aside and then moves the new copy into its place.
    // The old folder exists for a while on this path, so its removal is checked as well.
    in.install.twoRenames = true;
    RunOutcome r = RunUpdateList(in);
    ASSERT_EQ(r.kind, RunOutcome::Success) << r.detail;
    EXPECT_EQ(FileText(data / "config.cfg"), "new crane list\r\n");
    EXPECT_FALSE(fs::exists(InstallOldFolder(data)));
}

TEST_F(RunnerFixture, BadListsStopBeforeAnythingIsInstalled) {
    // This package is signed and sound, so the rows that name it behind a path or before a comma
    // fail on the form of the entry alone.
    Package("DATA_1_02.tar.xz", test::MakeTarXz(kGoodPackage));
    const auto before = test::TreeSnapshot(data);
    struct Case {
        const char* name;
        std::string list;
        const char* why;
    };
    const Case cases[] = {
        {"a program package", "QRDX_4_50.exe\r\n", "program package"},
        {"a path", "/tmp/DATA_1_02.tar.xz\r\n", "path"},
        {"a comma", "DATA_1_02.tar.xz,DATA_1_03.tar.xz\r\n", "comma"},
        {"an unknown name", "installer.run\r\n", "not a data package"},
        {"an old name", "DATA_445.exe\r\n", "not a data package"},
        {"a package not in the signed list", "DATA_1_07.tar.xz\r\n",
         "not in the signed update list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of the row before is still there, because a failed run keeps it; this
        // overwrites it.
        List(c.list);
        RunOutcome r = Run();
        EXPECT_EQ(r.kind, RunOutcome::Failed);
        EXPECT_NE(r.detail.find(c.why), std::string::npos) << r.detail;
        EXPECT_EQ(test::TreeSnapshot(data), before);
        EXPECT_TRUE(fs::exists(downloads / kExeListFile)); // the list stays
        EXPECT_FALSE(fs::exists(Version()));
    }
}

TEST_F(RunnerFixture, AFailedEntryStopsTheRunAndKeepsTheList) {
    Package("DATA_1_02.tar.xz", test::MakeTarXz({{TarItem::File, "a.txt", "one", ""}}));
    // The middle archive is correctly signed and hashed but holds a name that leads out of the
    // data folder. It therefore fails while being unpacked, after the first package has been
    // installed and recorded.
    Package("DATA_1_03.tar.xz", test::MakeTarXz({{TarItem::File, "../a.txt", "two", ""}}));
    Package("DATA_1_04.tar.xz", test::MakeTarXz({{TarItem::File, "a.txt", "three", ""}}));
    List("DATA_1_02.tar.xz\r\nDATA_1_03.tar.xz\r\nDATA_1_04.tar.xz\r\n");
    RunOutcome r = Run();
    ASSERT_EQ(r.kind, RunOutcome::Failed);
    EXPECT_NE(r.detail.find("DATA_1_03.tar.xz"), std::string::npos) << r.detail;
    EXPECT_EQ(FileText(data / "a.txt"), "one"); // the first stays installed, the third never ran
    EXPECT_EQ(env.readLines(Version()), std::vector<std::string>{"1.02"});
    EXPECT_TRUE(fs::exists(downloads / kExeListFile));
    // One line for the package that went in; the failed entry and the one after it add none.
    EXPECT_EQ(env.readLines(downloads / kExeListLogFile).size(), 1u);
}

// The signed list describes the good bytes throughout, and each row spoils what lies on disk.
// Damage carries over from row to row, so a row that needs a sound file has to make one again.
TEST_F(RunnerFixture, PackagesThatFailTheirChecksAreNotOpened) {
    const std::string good = test::MakeTarXz(kGoodPackage);
    Package("DATA_1_02.tar.xz", good);
    List("DATA_1_02.tar.xz\r\n");
    const auto before = test::TreeSnapshot(data);
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* why;
    };
    std::string changed = good;
    // Flips one bit in the middle and leaves the length alone, so the size agrees and the hash has
    // to find the change. The next row adds one byte and is reported by its size instead.
    changed[changed.size() / 2] ^= 0x20;
    const Case cases[] = {
        {"other bytes", [&] { env.writeFile(downloads / "DATA_1_02.tar.xz", changed); }, "SHA-256"},
        {"other size", [&] { env.writeFile(downloads / "DATA_1_02.tar.xz", good + "x"); },
         "larger than"},
        {"a link",
         [&] {
             // A link cannot be created under a name that is taken, so the file goes first. The
             // target holds the good bytes, which leaves the link itself as the reason for
             // refusal.
             fs::remove(downloads / "DATA_1_02.tar.xz");
             env.writeFile(env.root() / "elsewhere.tar.xz", good);
             fs::create_symlink(env.root() / "elsewhere.tar.xz", downloads / "DATA_1_02.tar.xz");
         },
         "link"},
        {"writable by others",
         [&] {
             // The link from the row before has to go, so that a plain file stands here again and
             // its mode is what gets refused.
             fs::remove(downloads / "DATA_1_02.tar.xz");
             env.writeFile(downloads / "DATA_1_02.tar.xz", good);
             ::chmod((downloads / "DATA_1_02.tar.xz").c_str(), 0666);
         },
         "others may change it"},
        {"a list signed with another key",
         [&] {
             // Removing the file takes its 0666 mode with it, which would otherwise be the reason
             // reported here.
             fs::remove(downloads / "DATA_1_02.tar.xz");
             env.writeFile(downloads / "DATA_1_02.tar.xz", good);
             // The list keeps its bytes and gets a signature from a key other than the one
             // Inputs() passes. This row has to stay last, since nothing restores the good
             // signature.
             auto other = GenerateEd25519Key().value();
             std::string list = FileText(downloads / kSignedListName);
             env.writeFile(downloads / kSignedListSignatureName,
                           SignEd25519(list, other.privatePem).value());
         },
         "signed update list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        RunOutcome r = Run();
        EXPECT_EQ(r.kind, RunOutcome::Failed);
        EXPECT_NE(r.detail.find(c.why), std::string::npos) << r.detail;
        EXPECT_EQ(test::TreeSnapshot(data), before);
    }
}

TEST_F(RunnerFixture, AVersionNotAboveTheInstalledOneIsRefused) {
    // Installed and offered version are equal, 1.02 against 1.02: a package has to be strictly
    // above the record to go in.
    env.writeFile(Version(), "1.02\r\n");
    Package("DATA_1_02.tar.xz", test::MakeTarXz(kGoodPackage));
    List("DATA_1_02.tar.xz\r\n");
    RunOutcome r = Run();
    EXPECT_EQ(r.kind, RunOutcome::Failed);
    EXPECT_NE(r.detail.find("not above"), std::string::npos) << r.detail;
}

TEST_F(RunnerFixture, BadArchivesLeaveTheDataFolderAsItWas) {
    std::string good = test::MakeTarXz(kGoodPackage);
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    // "Cranes/../../x" goes one folder down and two up, ending one above the data folder. "a.txt"
    // and "./a.txt" are one name once the "./" is dropped. "config.cfg/inner" needs a folder where
    // SetUp has put a file. The truncated archive keeps the first two thirds of a good one.
    const Case cases[] = {
        {"a name leading out", test::MakeTarXz({{TarItem::File, "Cranes/../../x", "x", ""}}),
         "leads out"},
        {"an absolute name", test::MakeTarXz({{TarItem::File, "/tmp/x", "x", ""}}), "absolute"},
        {"a symbolic link", test::MakeTarXz({{TarItem::Symlink, "etc", "", "/etc"}}), "link"},
        {"a hard link",
         test::MakeTarXz({{TarItem::File, "a", "x", ""}, {TarItem::Hardlink, "b", "", "a"}}),
         "link"},
        {"a device", test::MakeTarXz({{TarItem::Device, "null", "", ""}}), "device"},
        {"a pipe", test::MakeTarXz({{TarItem::Fifo, "pipe", "", ""}}), "special"},
        {"a file over its size",
         test::MakeTarXz({{TarItem::File, "big.bin", std::string(5000, 'b'), ""}}), "larger"},
        {"a truncated stream", good.substr(0, good.size() * 2 / 3), "cut short"},
        {"a name twice",
         test::MakeTarXz({{TarItem::File, "a.txt", "1", ""}, {TarItem::File, "./a.txt", "2", ""}}),
         "twice"},
        {"not an archive", std::string(400, 'z'), "not a .tar.xz"},
        {"a name through a file", test::MakeTarXz({{TarItem::File, "config.cfg/inner", "x", ""}}),
         "passes through"},
    };
    // Starting at 10 keeps the hundredths at two digits: the eleven rows become DATA_2_10 to
    // DATA_2_20. A fresh name for each row also means a fresh signed entry.
    int n = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = test::TreeSnapshot(data);
        std::string name = "DATA_2_" + std::to_string(n++) + ".tar.xz";
        // Size, hash and signature fit even the broken bytes, so the failure has to come from the
        // archive's content.
        Package(name, c.bytes);
        List(name + "\r\n");
        RunnerInputs in = Inputs();
        // Lowered so that the 5000 bytes of big.bin are over the limit, while the few bytes of the
        // other rows' files stay well under it.
        in.install.limits.maxFileBytes = 4096;
        RunOutcome r = RunUpdateList(in);
        EXPECT_EQ(r.kind, RunOutcome::Failed);
        EXPECT_NE(r.detail.find(c.why), std::string::npos) << r.detail;
        EXPECT_EQ(test::TreeSnapshot(data), before);
        EXPECT_FALSE(fs::exists(InstallCopyFolder(data)));
        EXPECT_FALSE(fs::exists(Version()));
    }
}

TEST_F(RunnerFixture, AReadOnlyDataFolderIsLeftAlone) {
    // The package is sound and the folder's parent stays writable, so the mode of the data folder
    // is what has to stop the run.
    Package("DATA_1_02.tar.xz", test::MakeTarXz(kGoodPackage));
    List("DATA_1_02.tar.xz\r\n");
    const auto before = test::TreeSnapshot(data);
    ::chmod(data.c_str(), 0555);
    RunOutcome r = Run();
    ::chmod(data.c_str(), 0755);
    // By now the folder's mode has been put back, so the snapshot is taken under the same
    // permissions as the first one.
    EXPECT_EQ(r.kind, RunOutcome::Failed);
    EXPECT_NE(r.detail.find("read-only"), std::string::npos) << r.detail;
    EXPECT_EQ(test::TreeSnapshot(data), before);
}

// The runner tells what kept a package out in the language it speaks.
TEST_F(RunnerFixture, TheReasonIsInTheRunnersLanguage) {
    // Both packages are signed: the good one is kept out by the folder's mode, the other by the
    // absolute name inside it. The Spanish row needs no package, as its entry is refused by name.
    Package("DATA_1_02.tar.xz", test::MakeTarXz(kGoodPackage));
    Package("DATA_1_03.tar.xz", test::MakeTarXz({{TarItem::File, "/tmp/x", "x", ""}}));
    struct Case {
        std::int32_t language;
        const char* list;
        bool readOnly;
        std::string says;
    };
    const Case cases[] = {
        {lang::French, "DATA_1_02.tar.xz\r\n", true,
         "Le dossier des données de grues « " + data.string() +
             " » est en lecture seule (ou son dossier parent l'est) ; rien n'a été installé."},
        {lang::German, "DATA_1_03.tar.xz\r\n", false,
         "Das Archiv enthält den absoluten Namen „/tmp/x“; es wurde nichts installiert."},
        {lang::Spanish, "QRDX_4_50.exe\r\n", false,
         "La entrada de la lista «QRDX_4_50.exe» es un paquete de programa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Sets the language directly in the shared texts, not through the stored preference, so it
        // holds from this row on until the next one changes it.
        texts().UILanguage = c.language;
        List(c.list);
        const auto before = test::TreeSnapshot(data);
        if (c.readOnly) ::chmod(data.c_str(), 0555);
        RunOutcome r = Run();
        ::chmod(data.c_str(), 0755);
        EXPECT_EQ(r.kind, RunOutcome::Failed);
        EXPECT_NE(r.detail.find(c.says), std::string::npos) << r.detail;
        EXPECT_EQ(test::TreeSnapshot(data), before);
    }
}

TEST_F(RunnerFixture, AStopMidUnpackLeavesTheDataFolder) {
    Package("DATA_1_02.tar.xz", test::MakeTarXz(kGoodPackage));
    List("DATA_1_02.tar.xz\r\n");
    const auto before = test::TreeSnapshot(data);
    // The flag is already raised when the run begins, so the outcome does not depend on timing. It
    // is handed over by address and has to outlive the run.
    std::atomic<bool> stop{true};
    RunnerInputs in = Inputs();
    in.install.stop = &stop;
    RunOutcome r = RunUpdateList(in);
    EXPECT_EQ(r.kind, RunOutcome::Failed);
    EXPECT_NE(r.detail.find("stopped"), std::string::npos) << r.detail;
    EXPECT_EQ(test::TreeSnapshot(data), before);
    EXPECT_FALSE(fs::exists(InstallCopyFolder(data)));
}

// Plays through both points at which a swap can break off. Which folder counts as the real one
// depends on whether the data folder itself exists.
TEST_F(RunnerFixture, AnInterruptedSwapIsRepairedAtTheNextRun) {
    const auto before = test::TreeSnapshot(data);
    // Stopped between the two renames: the data folder is gone, the old data
    // waits beside it, and a half-made copy is left too.
    fs::rename(data, InstallOldFolder(data));
    env.writeFile(InstallCopyFolder(data) / "half.txt", "half");
    // An empty list installs nothing, so the data folder can come back only if the run repairs
    // before it looks for work.
    List("");
    RunOutcome r = Run();
    EXPECT_EQ(r.kind, RunOutcome::NoUpdate) << r.detail;
    // The old data is back under its own name, and nothing of the half-made copy has got into it.
    EXPECT_EQ(test::TreeSnapshot(data), before);
    EXPECT_FALSE(fs::exists(InstallOldFolder(data)));
    EXPECT_FALSE(fs::exists(InstallCopyFolder(data)));

    // Stopped after the swap, before the old data was removed.
    env.writeFile(InstallOldFolder(data) / "config.cfg", "older");
    // Here the data folder is present next to the old one, so it is the one to keep: the old
    // folder is deleted, and its "older" config.cfg must not come back.
    ASSERT_TRUE(RepairInterruptedSwap(data));
    EXPECT_EQ(test::TreeSnapshot(data), before);
    EXPECT_FALSE(fs::exists(InstallOldFolder(data)));
}
