/*
 * Loads the stored preferences into the running program and writes them back. Loading has a fixed
 * order: the registry rows, then the one-shot text file that may override language and units, then
 * the switch to metric, then the default job specification, and last a full save that stores
 * corrected values. The data goes through StoredPreferenceValues, a bundle of references, so
 * reading a row changes the live state at once; the interface language is the exception and lives
 * in texts(). In many rows 0 counts as missing, which shapes how on and off are stored.
 */
#include "app/preferences.h"

#include "app/user_info.h"
#include "cranedata/crane_data_state.h"
#include "files/job_files.h"
#include "files/job_spec_file.h"
#include "geometry/view_state.h"
#include "library/crane_groups.h"
#include "library/crane_library_model.h"
#include "library/crane_library_store.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "print/title_block_editor.h"
#include "settings/configuration_lists.h"
#include "settings/log_file.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "text/desktop_language.h"
#include "text/ui_text.h"
#include "util/today_date.h"

#include "platform/file_exists.h"
#include "project/lift_project.h"
#include "util/number_text.h"
#include <cstdlib>
#include <system_error>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace veltrano {

std::string GivenSampleDataFolder() {
    const char* env = std::getenv("VELTRANO_SAMPLE_DATA");
    // An unset variable gives a null pointer, from which a std::string must not be built, so unset
    // and empty both come back as an empty text.
    return env ? std::string(env) : std::string();
}

std::string SampleDataFolderFromEnvironment() {
    const char* env = std::getenv("VELTRANO_SAMPLE_DATA");
    if (!env || !*env) return {};
    std::error_code ec;
    if (!FindPathNoCase(env, "user.inf")) return {};
    // With an error code, absolute() returns an empty path on failure instead of throwing, so the
    // caller gets the same empty text as for a folder without the file.
    return fs::absolute(env, ec).string();
}

// The folder from the environment wins. If the variable names a folder without "user.inf", the
// first lookup comes back empty and the bundled folder is still tried.
std::string SampleDataFolderToOffer() {
    if (std::string given = SampleDataFolderFromEnvironment(); !given.empty()) return given;
    const fs::path installed = ProgramFolder() / kBundledSampleDataFolder;
    std::error_code ec;
    if (!FindPathNoCase(installed, "user.inf")) return {};
    return fs::absolute(installed, ec).string();
}

namespace {

constexpr std::int32_t kText = 1;
constexpr std::int32_t kDword = 4;

// Reads one stored preference. A value that cannot be converted is logged and
// read as missing, so its row's own default (and write-back) applies and no
// other preference is touched.
class PrefReader {
public:
    explicit PrefReader(CRegAPI& reg) : reg_(reg) {}

    // A 32-bit row: nothing when the value is missing or unreadable.
    std::optional<std::int32_t> dword(const char* key, const char* name) {
        SettingValue v = reg_.QueryValue(key, name);
        if (v.IsNothing()) return std::nullopt;
        auto n = v.ToInt32();
        // To the caller an unreadable row looks just like a missing one; only the log line tells
        // them apart. The language row needs the difference and therefore asks the registry a
        // second time.
        if (!n) return bad(name, n.error());
        return n.value();
    }
    // A 32-bit row as a number with its fraction (the two excess bounds).
    std::optional<double> number(const char* key, const char* name) {
        SettingValue v = reg_.QueryValue(key, name);
        if (v.IsNothing()) return std::nullopt;
        auto n = v.ToNumber();
        if (!n) return bad(name, n.error());
        return n.value();
    }
    // Has no separate missing state: callers that need a default test for an empty text.
    std::string text(const char* key, const char* name) {
        return reg_.QueryValue(key, name).ToText();
    }
    void write(const char* key, const char* name, const SettingInput& value, std::int32_t type) {
        reg_.SetKeyValue(key, name, value, type);
    }

private:
    // Returns nullopt_t rather than one kind of optional, so that both dword() and number() can
    // hand its result straight on.
    std::nullopt_t bad(const char* name, const AppError& error) {
        WriteLogLine(std::string("Preference \"") + name + "\" could not be read (" +
                     error.description + "); its default is used.");
        return std::nullopt;
    }
    // Only borrowed: the reader must not outlive the registry object it was made with.
    CRegAPI& reg_;
};

// Zero or missing gives the default, written back.
std::int32_t dwordOrDefault(PrefReader& r, const char* name, std::int32_t fallback,
                            const char* key = kDefaultsKey) {
    auto v = r.dword(key, name);
    // A row read this way cannot keep 0 as a choice of its own: with a fallback of 1, a stored 0
    // comes back as 1 and is overwritten, while a stored 2 is returned untouched. A setting for
    // which 0 is a real value, such as "Show Jibs Preference", goes through dword() instead.
    if (!v || *v == 0) {
        r.write(key, name, fallback, kDword);
        return fallback;
    }
    return *v;
}

std::string titleBlockName(int item, int column) {
    char buf[32];
    // Item 7, column 2 gives "TitleBlock_07_2". Column 1 holds the shown flag, 2 the text and 3
    // the position; reading and saving share this function so that the names agree.
    std::snprintf(buf, sizeof buf, "TitleBlock_%02d_%d", item, column);
    return buf;
}

// The items a first start shows besides the owner and the date: the lift's
// own figures, which a plan the crew signs must carry (load radius, boom
// length, load weight, capacity and the percentage of chart).
constexpr int kFirstStartLiftItems[] = {6, 7, 12, 13, 19};

// Default title block: the owner, the date and the lift's figures shown, the
// rest hidden.
void setDefaultTitleBlockRows(PreferencesState& p) {
    p.NumTitleblockItems = 5;
    for (int i = 1; i <= kTitleBlockItemCount; ++i) {
        p.TitleBlockItems[i].shown = "0";
        p.TitleBlockItems[i].text.clear();
    }
    p.TitleBlockItems[1].shown = "1";
    p.TitleBlockItems[2].shown = "1";
    for (int item : kFirstStartLiftItems)
        p.TitleBlockItems[item].shown = "1";
    // The owner must be known by now: readRegistryPreferences reads "Owner Banner" well before it
    // reaches the title block.
    p.TitleBlockItems[1].text = p.OwnerName;
    p.TitleBlockItems[2].text = TodayMmDdYyyy();
    ApplyDefaultTitleBlockOrder(p.TitleBlockItems);
}

// Works row by row and writes a default back where it finds a value missing or unusable. Later
// steps lean on earlier ones: the title block defaults need the owner, and the drawing font copies
// the finished info box font, so rows cannot be moved freely.
void readRegistryPreferences(CRegAPI& reg, const StoredPreferenceValues& values) {
    PrefReader r(reg);
    PreferencesState& p = values.prefs;
    const char* K = kDefaultsKey;

    auto v = r.dword(K, "ShowCraneLetter");
    // The row holds the opposite of its name: 0 or missing shows the letter and any other number
    // hides it. SavePreferences writes 0 for shown to match.
    p.ShowCraneLetter = !v || *v == 0;
    v = r.dword(K, "DontShowLatticeLines");
    p.HideLatticeLines = v && *v == 1;
    p.CustomLanguageName = r.text(K, "CustomLanguage");
    if (p.CustomLanguageName.empty()) p.CustomLanguageName = UIText(1199);
    v = r.dword(K, "UseCustomLanguage");
    p.UseCustomLanguage = v && *v == 1;
    v = r.dword(K, "TitleMode");
    p.TitleMode = v.value_or(0);

    // The snap step as the editor stored it (a number text such as "2.5"),
    // or a whole number from older versions.
    const std::optional<double> increment = r.number(K, "DrawIncrement");
    // A step of 0 is kept in the registry as a negative number, because a stored 0 counts as
    // missing. So 0 gives 1, -1 gives 0, and 2.5 stays 2.5. The finite test has to stand in this
    // first branch: a NaN is not below 0 either and would otherwise end up as the step.
    if (!increment || *increment == 0 || !std::isfinite(*increment)) {
        p.DrawIncrement = 1;
        r.write(K, "DrawIncrement", 1, kDword);
    } else if (*increment < 0) {
        p.DrawIncrement = 0;
        r.write(K, "DrawIncrement", -1, kDword);
    } else {
        p.DrawIncrement = *increment;
    }

    p.LogoFilename = r.text(K, "LogoFilename");
    p.PrintLogo = r.text(K, "PrintLogo") == "TRUE";
    p.ShowInfoBoxAsList = r.text(K, "ShowInfoBoxAsList") == "TRUE";
    std::string hide = r.text(K, "HideInfoBox");
    // Rows holding TRUE or FALSE differ in what a missing one means: the info box and the print
    // description are on without a row, the logo and the list form are off.
    p.ShowInfoBox = hide == "FALSE" || hide.empty();
    std::string describe = r.text(K, "PrintDescription");
    p.PrintDescription = describe == "TRUE" || describe.empty();

    std::string units = r.text(K, "English_Or_Metric");
    if (units == "METRIC") {
        p.MetricUnits = 1;
    } else {
        p.MetricUnits = 0;
        // The comparison is exact, so "metric" in small letters counts as unknown; it gives
        // English units and the row is rewritten.
        if (units != "ENGLISH") r.write(K, "English_Or_Metric", std::string("ENGLISH"), kText);
    }

    p.OwnerName = r.text(K, "Owner Banner");

    std::string project = r.text(K, "Project Path");
    // A stored folder counts only while it exists. Otherwise the replacement chosen below also
    // becomes the stored path, since load_defaults saves at its end.
    if (!project.empty() && FolderExists(project)) {
        p.ProjectDir = project;
    } else {
        // The program's own "My Projects" folder; made when it is not there
        // yet. Projects saved where earlier releases kept it stay there and
        // are found.
        std::error_code ec;
        const std::filesystem::path earlier = EarlierProjectsFolder();
        const std::filesystem::path folder =
            earlier != DefaultProjectFolder() && HoldsUserProjects(earlier)
                ? earlier
                : DefaultProjectFolder();
        // A folder that already exists is no error here. When it cannot be made, the path is kept
        // all the same and loading goes on.
        std::filesystem::create_directories(folder, ec);
        p.ProjectDir = folder.string();
    }

    v = r.dword(K, "Show Print Window");
    // Both states need a number other than 0: 1 is hidden, 2 is shown. SavePreferences uses the
    // same pair.
    if (!v || *v == 0) {
        p.ShowPrintArea = true;
        r.write(K, "Show Print Window", 2, kDword);
    } else {
        p.ShowPrintArea = *v != 1;
    }
    v = r.dword(K, "ShowGraphicalSearch");
    // Only seeds the row; no field is set from it here.
    if (!v || *v == 0) r.write(K, "ShowGraphicalSearch", 2, kDword);

    p.AutoFitToPage = dwordOrDefault(r, "Auto Fit To Page", 1);
    p.AutoSetLoadRadius = dwordOrDefault(r, "Auto Set Load Radius", 1);
    v = r.dword(K, "Show Jibs Preference");
    // Here 0 is a valid value, so a missing row and a stored 0 give the same result.
    p.HideJibResults = v.value_or(0);
    if (!v || *v == 0) r.write(K, "Show Jibs Preference", 0, kDword);
    p.LatticeCraneColor = dwordOrDefault(r, "Lattice Color", -1);
    p.TelescopicCraneColor = dwordOrDefault(r, "Telescopic Color", -1);
    p.SortResultsByExcess = dwordOrDefault(r, "Sorting Order", 1);

    auto n = r.number(K, "Sorting Min");
    p.MinExcessCapacity = static_cast<float>(n.value_or(0.0));
    // A missing row arrives as 0 and is caught by the same test as a value that is too small: 0.5
    // becomes 1. The upper bound below works alike with its own limit, so 1.5 becomes 100.
    if (p.MinExcessCapacity < 1.0f) {
        p.MinExcessCapacity = 1.0f;
        r.write(K, "Sorting Min", 1, kDword);
    }
    n = r.number(K, "Sorting Max");
    p.MaxExcessCapacity = static_cast<float>(n.value_or(0.0));
    if (p.MaxExcessCapacity < 2.0f) {
        p.MaxExcessCapacity = 100.0f;
        r.write(K, "Sorting Max", 100, kDword);
    }

    // A reference to the caller's string, so the assignments below change the crane data folder
    // itself.
    std::string& dataFolder = values.dataFolder;
    dataFolder = r.text(K, "Kestrand Pathname");
    if (dataFolder.empty()) {
        // A fresh machine started by scripts/run.sh works on the bundled sample
        // folder until the user picks a crane data folder of their own.
        dataFolder = SampleDataFolderFromEnvironment();
        // Without a sample folder this stores an empty text, which reads as missing again, so the
        // environment is asked anew at the next start.
        r.write(K, "Kestrand Pathname", dataFolder, kText);
    }
    PrintFontState& fonts = values.fonts;
    fonts.InfoBoxFontName = r.text(K, "InfoBox FontName");
    if (fonts.InfoBoxFontName.empty()) r.write(K, "InfoBox FontName", std::string(), kText);
    // The font size is 16-bit; a stored size it cannot hold is no font size.
    std::int32_t size = dwordOrDefault(r, "InfoBox FontSize", 10);
    // A stored 40000 or -3 gives 10. The row itself is corrected later, by the save that ends
    // load_defaults.
    fonts.InfoBoxFontSize = size > 0 && size <= 32767 ? static_cast<std::int16_t>(size) : 10;
    v = r.dword(K, "InfoBox FontItalic");
    fonts.InfoBoxFontItalic = v && *v != 0;
    if (!v || *v == 0) r.write(K, "InfoBox FontItalic", 0, kDword);
    v = r.dword(K, "InfoBox FontBold");
    fonts.InfoBoxFontBold = v && *v != 0;
    if (!v || *v == 0) r.write(K, "InfoBox FontBold", 0, kDword);

    // The two scales are stored as text; a text that spells no number counts
    // as missing.
    auto scaleText = [&](const char* name) -> std::optional<double> {
        std::string t = r.text(K, name);
        if (t.empty()) return std::nullopt;
        auto parsed = SettingValue(t).ToNumber();
        if (!parsed) {
            WriteLogLine(std::string("Preference \"") + name + "\" could not be read (" +
                         parsed.error().description + "); its default is used.");
            return std::nullopt;
        }
        return parsed.value();
    };
    auto printerScale = scaleText("Printer Scale");
    // The test is made after the cast because a tiny number such as 1e-50 is not 0 as a double but
    // becomes 0 as a float.
    if (!printerScale || static_cast<float>(*printerScale) == 0.0f) {
        p.PrinterScale = 10.0f;
        r.write(K, "Printer Scale", std::string("10"), kText);
    } else {
        p.PrinterScale = static_cast<float>(*printerScale);
    }
    auto drawingScale = scaleText("LDScale");
    // The scale is kept with single precision.
    float scale = drawingScale ? static_cast<float>(*drawingScale) : 0.0f;
    ViewState& view = values.view;
    // Written as "not greater than 0" so that a NaN, for which each comparison is false, also gets
    // the default, along with 0 and negative scales.
    if (!(scale > 0.0f)) {
        view.DrawingScale = kDefaultDrawingScale;
        r.write(K, "LDScale", FormatShortest(kDefaultDrawingScale), kText);
    } else {
        view.DrawingScale = scale;
    }

    view.ViewOriginX = static_cast<float>(dwordOrDefault(r, "LDXOffset", 4000));
    view.ViewOriginY = static_cast<float>(dwordOrDefault(r, "LDYOffset", 300));
    view.ViewOriginZ = static_cast<float>(dwordOrDefault(r, "LDZOffset", 3276));
    p.CapacityColumnMode = dwordOrDefault(r, "Capacity Preference", 2);
    // This row lives below a key of its own, and SavePreferences does not write it.
    p.DimensionDigits = dwordOrDefault(r, "Digits", -1, kDimensionsKey);

    if (p.TitleBlockItems[1].order.empty()) ApplyDefaultTitleBlockOrder(p.TitleBlockItems);

    v = r.dword(K, "Num Titleblock Items");
    if (!v || *v == 0) {
        // The defaults are written to the registry first because the loop further down reads the
        // items back from there for both cases. Without these writes it would replace the fresh
        // defaults with whatever the rows hold.
        setDefaultTitleBlockRows(p);
        r.write(K, "Num Titleblock Items", 5, kDword);
        for (int i = 1; i <= kTitleBlockItemCount; ++i) {
            const auto& item = p.TitleBlockItems[i];
            r.write(K, titleBlockName(i, 1).c_str(), item.shown, kText);
            r.write(K, titleBlockName(i, 2).c_str(), item.text, kText);
            r.write(K, titleBlockName(i, 3).c_str(), item.order, kText);
        }
    } else {
        p.NumTitleblockItems = *v;
    }
    for (int i = 1; i <= kTitleBlockItemCount; ++i) {
        auto& item = p.TitleBlockItems[i];
        item.shown = r.text(K, titleBlockName(i, 1).c_str());
        item.text = r.text(K, titleBlockName(i, 2).c_str());
        item.order = r.text(K, titleBlockName(i, 3).c_str());
    }
    // Stored positions that are not one each of 1..30 would leave items off
    // the page and stop the editor's moves.
    RepairTitleBlockOrder(p.TitleBlockItems);

    LoadConfigurationLists(reg, p);

    // A fresh user meets the desktop's language; a stored choice wins, and a
    // stored value that is no number reads as English.
    const bool languageStored = !reg.QueryValue(K, "Language Preference").IsNothing();
    v = r.dword(K, "Language Preference");
    texts().UILanguage = v ? *v : languageStored ? lang::English : DesktopLanguage();
    if (!v || *v == 0) r.write(K, "Language Preference", texts().UILanguage, kDword);

    // Copied last, once the info box font has its final values. The drawing font has no rows of
    // its own here.
    fonts.DrawingFontName = fonts.InfoBoxFontName;
    fonts.DrawingFontSize = fonts.InfoBoxFontSize;
    fonts.DrawingFontItalic = fonts.InfoBoxFontItalic;
    fonts.DrawingFontBold = fonts.InfoBoxFontBold;
}

// "Preferences.txt": the interface language number and the units flag,
// separated by a comma or a line break. Applied once and deleted.
void applyPreferencesFile(CRegAPI& reg, PreferencesState& p) {
    auto path = FindPathNoCase(UserDataFolder(), "Preferences.txt");
    // A folder that happens to have this name is left alone.
    if (!path || !std::filesystem::is_regular_file(*path)) return;
    auto contents = ReadTextFile(*path);
    if (!contents) {
        WriteLogLine("Preferences.txt: " + contents.error().description);
    } else {
        // List items: a comma or a line break ends one; a line break right
        // after a comma ends nothing more.
        std::vector<std::string> items;
        std::string item;
        bool afterComma = false;
        // The text "3,", a line break and "1" gives the items "3" and "1": the comma ends the
        // first item and sets afterComma, so the line break is skipped. Blanks between comma and
        // line break keep the flag set. Without a comma the line break itself ends the item, with
        // the same result.
        for (char c : contents.value()) {
            if (c == '\r') continue;
            if (c == ',' || (c == '\n' && !afterComma)) {
                items.push_back(TrimBlanks(item));
                item.clear();
                afterComma = c == ',';
            } else if (c != '\n') {
                item += c;
                if (c != ' ' && c != '\t') afterComma = false;
            }
        }
        // The last item has no separator after it and is added here; a blank rest, as after a
        // final line break, is dropped.
        if (!TrimBlanks(item).empty()) items.push_back(TrimBlanks(item));
        auto itemNumber = [&](std::size_t i) -> std::optional<std::int32_t> {
            if (i >= items.size()) return std::nullopt;
            auto n = SettingValue(items[i]).ToInt32();
            if (!n) return std::nullopt;
            return n.value();
        };
        if (auto language = itemNumber(0))
            texts().UILanguage = *language;
        else
            WriteLogLine("Preferences.txt: no interface language number in " + path->string());
        auto metric = itemNumber(1);
        // The flag must fit 16 bits, so 40000 is refused and the units stay as the registry gave
        // them. Within the range any number but 0 means metric, -1 included.
        if (metric && *metric >= -32768 && *metric <= 32767)
            p.MetricUnits = static_cast<std::int16_t>(*metric != 0 ? 1 : 0);
        else
            WriteLogLine("Preferences.txt: no units flag in " + path->string());
    }
    // Stored before the file is deleted, so the override outlasts it. Both rows are written even
    // when the file gave no usable value; they then repeat what was loaded.
    reg.SetKeyValue(kDefaultsKey, "Language Preference", texts().UILanguage, kDword);
    reg.SetKeyValue(kDefaultsKey, "English_Or_Metric",
                    std::string(p.MetricUnits != 0 ? "METRIC" : "ENGLISH"), kText);
    std::error_code ec;
    std::filesystem::remove(*path, ec);
    // A file that cannot be deleted stays in place and is applied again at the next start.
    if (ec) WriteLogLine("Preferences.txt could not be deleted: " + ec.message());
}

} // namespace

std::filesystem::path DefaultProjectFolder() {
    return ProgramProjectsFolder();
}
std::filesystem::path DefaultJobSpecPath() {
    return ProgramProjectsFolder() / "default_job.spc";
}
std::filesystem::path DefaultJobSpecToRead() {
    const std::filesystem::path path = DefaultJobSpecPath();
    const std::filesystem::path earlier = EarlierProjectsFolder() / "default_job.spc";
    std::error_code ec;
    // The earlier file is used only while the new one is absent. As saving goes to the new path,
    // that file takes over once it has been written. When neither exists the new path is returned,
    // and the caller has to test for it.
    if (!std::filesystem::exists(path, ec) && std::filesystem::is_regular_file(earlier, ec))
        return earlier;
    return path;
}

bool HoldsUserProjects(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that is missing or cannot be opened sets the error code, which ends the loop before
    // its first pass, and the answer is false.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // These names are passed over because the program makes such files itself; a folder with
        // nothing but "default_job.spc" would otherwise count as the user's.
        if (name == kHandOffJobFileName || name == kBackupJobFileName || name == "default_job.spc")
            continue;
        std::string ext = it->path().extension().string();
        // "Site.PRJ" is found as ".prj". The cast to unsigned char is needed because tolower() is
        // undefined for negative values, which a plain char can have.
        for (char& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".prj" || ext == ".job" || ext == ".spc") return true;
    }
    return false;
}

// Fills the live program objects, not copies. The text file must come after the registry, whose
// values it overrides, and before the unit test, so that its flag decides about metric.
void load_defaults() {
    LiftProject& project = liftProject();
    const StoredPreferenceValues values{
        prefs(),     craneData().DataDir,     printFonts(),   view(),
        project.Job, project.SelectedCrane(), project.Rigging};
    CRegAPI& reg = AppRegistry();
    readRegistryPreferences(reg, values);
    applyPreferencesFile(reg, values.prefs);
    if (values.prefs.MetricUnits == 1) MMmnuMetric_Click(values.prefs, values.dataFolder);
    // A missing default job specification (as at every first start) leaves
    // the built-in one and is nothing to log; one that cannot be read is.
    const std::filesystem::path spec = DefaultJobSpecToRead();
    std::error_code missing;
    // An error while looking counts as a missing file, because exists() then returns false;
    // nothing is thrown or logged.
    if (std::filesystem::exists(spec, missing))
        if (Status s = ReadJobSpecs(spec.string(), -1, values.job, values.lifting, values.rigging);
            !s)
            WriteLogLine("Default job specification not read: " + s.error().description);
    // Brings the registry in line with what was loaded, including values replaced in memory only,
    // such as an unusable font size.
    SavePreferences(values);
}

void save_defaults() {
    LiftProject& project = liftProject();
    // Binds the same objects as load_defaults. The crane is the one selected at the time of the
    // call, so its load weight is the one handed over with the job.
    SavePreferences({prefs(), craneData().DataDir, printFonts(), view(), project.Job,
                     project.SelectedCrane(), project.Rigging});
}

void SavePreferences(const StoredPreferenceValues& values) {
    CRegAPI& reg = AppRegistry();
    const PreferencesState& p = values.prefs;
    const char* K = kDefaultsKey;
    reg.SetKeyValue(K, "English_Or_Metric", std::string(p.MetricUnits == 1 ? "METRIC" : "ENGLISH"),
                    kText);
    reg.SetKeyValue(K, "Project Path", p.ProjectDir, kText);
    reg.SetKeyValue(K, "Owner Banner", p.OwnerName, kText);
    reg.SetKeyValue(K, "Show Print Window", p.ShowPrintArea ? 2 : 1, kDword);
    reg.SetKeyValue(K, "ShowCraneLetter", p.ShowCraneLetter ? 0 : 1, kDword);
    reg.SetKeyValue(K, "Auto Fit To Page", p.AutoFitToPage, kDword);
    reg.SetKeyValue(K, "Auto Set Load Radius", p.AutoSetLoadRadius, kDword);
    reg.SetKeyValue(K, "Show Jibs Preference", p.HideJibResults, kDword);
    reg.SetKeyValue(K, "Lattice Color", p.LatticeCraneColor, kDword);
    reg.SetKeyValue(K, "Telescopic Color", p.TelescopicCraneColor, kDword);
    reg.SetKeyValue(K, "Sorting Order", p.SortResultsByExcess, kDword);
    reg.SetKeyValue(K, "Sorting Min", p.MinExcessCapacity, kDword);
    reg.SetKeyValue(K, "Sorting Max", p.MaxExcessCapacity, kDword);
    reg.SetKeyValue(K, "Kestrand Pathname", values.dataFolder, kText);
    const PrintFontState& fonts = values.fonts;
    reg.SetKeyValue(K, "InfoBox FontName", fonts.InfoBoxFontName, kText);
    reg.SetKeyValue(K, "InfoBox FontSize", fonts.InfoBoxFontSize, kDword);
    reg.SetKeyValue(K, "InfoBox FontItalic", fonts.InfoBoxFontItalic, kDword);
    reg.SetKeyValue(K, "InfoBox FontBold", fonts.InfoBoxFontBold, kDword);
    reg.SetKeyValue(K, "Printer Scale", FormatShortest(p.PrinterScale), kText);
    const ViewState& view = values.view;
    reg.SetKeyValue(K, "LDScale", FormatShortest(view.DrawingScale), kText);
    reg.SetKeyValue(K, "LDXOffset", view.ViewOriginX, kDword);
    reg.SetKeyValue(K, "LDYOffset", view.ViewOriginY, kDword);
    reg.SetKeyValue(K, "LDZOffset", view.ViewOriginZ, kDword);
    reg.SetKeyValue(K, "Capacity Preference", p.CapacityColumnMode, kDword);
    reg.SetKeyValue(K, "Num Titleblock Items", p.NumTitleblockItems, kDword);
    // The language comes from texts(), not from the preferences, just as load_defaults puts it
    // there.
    reg.SetKeyValue(K, "Language Preference", texts().UILanguage, kDword);
    // Only the positions are written; the rows for the shown flags and the texts keep what they
    // hold.
    for (int i = 1; i <= kTitleBlockItemCount; ++i)
        reg.SetKeyValue(K, titleBlockName(i, 3), p.TitleBlockItems[i].order, kText);

    // The two files are independent: one that cannot be written does not
    // keep the other from being saved.
    if (Status s = WriteJobSpecFileIfChanged(DefaultJobSpecPath(), values.job, values.lifting,
                                             values.rigging);
        !s)
        WriteLogLine("Default job specification not written: " + s.error().description);
    // The library window edits its own nodes; once it has been opened they are
    // what the folders file must hold, or the user's folder edits are lost.
    const auto& edited = craneLibraryModel().CraneLibrary;
    if (Status s = edited.empty() ? SaveCraneGroups() : SaveLibraryToGroupsFile(edited); !s)
        WriteLogLine("Crane library folders not written: " + s.error().description);
}

// Can run without load_defaults: it opens its own registry object and touches this one field. A
// missing, unreadable or zero value gives 55, which is also stored.
void LoadQuickButtonSetting(PreferencesState& p) {
    CRegAPI reg;
    auto v = reg.QueryValue(kQuickButtonKey, "Capacity").ToInt32();
    if (!v || v.value() == 0) {
        reg.SetKeyValue(kQuickButtonKey, "Capacity", 55, kDword);
        p.CapacityQuickButton = 55;
    } else {
        p.CapacityQuickButton = v.value();
    }
}

// A 0 saved here comes back as 55 at the next load.
void SaveQuickButtonSetting(const PreferencesState& p) {
    CRegAPI reg;
    reg.SetKeyValue(kQuickButtonKey, "Capacity", p.CapacityQuickButton, kDword);
}

} // namespace veltrano
