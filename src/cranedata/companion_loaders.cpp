/*
 * Derives the names of a configuration's companion files and fills a crane's data from them. The
 * value G of the configuration parameters is part of the telescoping and component names, so those
 * parameters must be set before the names are asked for. The picture, telescoping and component
 * lists restart as one blank entry, so none of them is empty after a load. Failures differ by
 * loader: pictures return an error, components add to a report, and the telescoping loader falls
 * back to the chosen boom length.
 */
#include "cranedata/companion_loaders.h"

#include "cranedata/capacity_state.h"
#include "cranedata/companion_files.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/parse_cache.h"
#include "platform/text_file.h"
#include "util/number_text.h"
#include "util/text_concat.h"

#include <cmath>

namespace veltrano {

std::string CompanionName(const std::string& configFile, const std::string& extension) {
    return TextBefore(configFile, ".cfg") + extension;
}

bool HasAuxFile(const CraneChoice& choice) {
    return DataFilePresent(CompanionName(choice.CurrentCraneFile, ".aux"));
}
bool HasCcgFile(const std::string& f) {
    return DataFilePresent(CompanionName(f, ".ccg"));
}
bool HasJibFile(const std::string& f) {
    return MadeFilePresent(MadeFileKind::Kept, CompanionName(f, ".jib"));
}
bool HasListFile(const std::string& f, bool) {
    return MadeFilePresent(MadeFileKind::Remade, CompanionName(f, ".lst"));
}
bool HasPdfFile(const std::string& f) {
    return DataFilePresent(CompanionName(f, ".pdf"));
}

namespace {
// With G = 2 and the extension ".bci", "TR45.cfg" gives "TR45_2.bci"; with G = 0 it gives
// "TR45.bci".
std::string OptionName(const CraneChoice& choice, const CraneData& data,
                       const std::string& extension) {
    std::string name = TextBefore(choice.CurrentCraneFile, ".cfg");
    const float g = data.ConfigurationParameters.G;
    if (g != 0) name += Concat({"_", FormatShortest(g)});
    return name + extension;
}
} // namespace

std::string BciFileName(const CraneChoice& choice, const CraneData& data) {
    return OptionName(choice, data, ".bci");
}
std::string BcmFileName(const CraneChoice& choice, const CraneData& data) {
    return OptionName(choice, data, ".bcm");
}

bool HasLocFile(const CraneChoice& choice, const CraneData& data) {
    // The text before ".bcm" still holds the G suffix, so each component list pairs with a
    // location list of the same suffix.
    return DataFilePresent(TextBefore(BcmFileName(choice, data), ".bcm") + ".loc");
}

Status LoadAuxPictures(const CraneChoice& choice, CraneData& cd) {
    // The blank entry stays at index 0, so real pictures start at index 1 and a missing file
    // leaves a list of one.
    cd.AuxPictures.assign(1, AuxPicture{});
    const std::string name = CompanionName(choice.CurrentCraneFile, ".aux");
    auto path = DataFilePath(name);
    if (!path) return {};
    auto text = ReadTextFile(*path, kCraneDataFileKind);
    if (!text) return text.error();
    auto parsed = ParseAuxPictures(std::move(text).value(), name);
    if (!parsed) return parsed.error();
    for (AuxPicture p : parsed->Pictures) {
        // Pictures are looked for in the data folder only.
        auto picture = DataRelativePath(p.PictureFile);
        if (!picture)
            return AppError{errnum::FileNotFound, "The picture " + p.PictureFile + " named in " +
                                                      name + " is not in the crane data folder."};
        p.PicturePath = picture->string();
        cd.AuxPictures.push_back(std::move(p));
    }
    return {};
}

float LoadTelescopingIndex(const CraneChoice& choice, std::int32_t columnValue, CraneData& cd) {
    cd.TelescopingRows.assign(1, TelescopingRow{});
    const std::string name = OptionName(choice, cd, ".bci");
    if (auto path = DataFilePath(name)) {
        // The capacity check asks on every redraw: an unchanged file is not
        // read again.
        auto bytes = CachedFileBytesAt(*path, name);
        // A file that cannot be read or parsed leaves the blank row in the list and the section
        // values of an earlier call untouched.
        if (!bytes) return choice.BoomLength;
        auto rows = ParseTelescopingIndex(DecodeText(**bytes), name);
        if (!rows) return choice.BoomLength;
        if (!rows->empty()) cd.TelescopingRows = std::move(rows).value();
    }
    const std::int32_t key = columnValue;
    TelescopingRow lower, upper;
    bool found = false;
    // Only the first row of the key and its neighbour are used, so a pair must stand together in
    // the file, lower row first.
    for (std::size_t k = 0; k < cd.TelescopingRows.size(); ++k) {
        if (cd.TelescopingRows[k].Key != key) continue;
        // The row of the same key right after it is the upper one; without
        // it there is no pair and the boom length stands as it is.
        if (k + 1 >= cd.TelescopingRows.size() || cd.TelescopingRows[k + 1].Key != key)
            return choice.BoomLength;
        lower = cd.TelescopingRows[k];
        upper = cd.TelescopingRows[k + 1];
        found = true;
        break;
    }
    (void)found; // no row of the key: both rows stay all zero
    if (cd.TeleSectionCount <= 0) return choice.BoomLength;
    // The boom length one section adds at 100 percent, taking all sections as equal: a boom of 40
    // to 140 with 4 sections gives 25.
    const float step = (choice.MaxBoomLength - choice.MinBoomLength) / cd.TeleSectionCount;
    int moving = 0;
    for (int s = 0; s < 5; ++s)
        if (lower.Sections[s] != upper.Sections[s]) ++moving;
    std::array<std::int16_t, 5> percents{};
    std::array<std::int16_t, 5> flags{};
    for (int s = 0; s < 5; ++s) {
        if (lower.Sections[s] != upper.Sections[s]) {
            if (step == 0) return choice.BoomLength;
            // The length beyond the lower row is shared equally by the moving sections. With a
            // step of 25, a lower row of 60, a boom of 85 and two moving sections, each gets 25 /
            // 2 / 25 * 100 = 50 percent. The divisor moving is at least 1 here, because the same
            // comparison counted this section.
            double v =
                static_cast<double>(choice.BoomLength - lower.BoomLength) / moving / step * 100.0;
            auto p = ToInt16(v);
            if (!p) return choice.BoomLength;
            percents[s] = *p;
            flags[s] = 1;
        } else {
            percents[s] = lower.Sections[s];
        }
    }
    // Stored only now, so that an early return above cannot leave the crane with half-updated
    // sections.
    for (int s = 0; s < 5; ++s) {
        cd.SectionPercents[s] = percents[s];
        cd.SectionMovingFlags[s] = flags[s];
    }
    cd.TelescopingUpperBoomLength = upper.BoomLength;
    cd.TelescopingLowerBoomLength = lower.BoomLength;
    return upper.BoomLength;
}

DataReport LoadBoomComponentListsReported(CraneData& cd, const std::string& componentFile) {
    DataReport report;
    // Name and chart are recorded before the files are read, so a failed load is neither repeated
    // nor reported again until one of the two changes.
    if (componentFile == cd.LastComponentFile && cd.LoadedChartName == cd.PreviousChartName)
        return report;
    cd.BoomComponents.assign(1, BoomComponent{});
    cd.LastComponentFile = componentFile;
    cd.PreviousChartName = cd.LoadedChartName;
    auto fail = [&](const AppError& e) {
        report.Add(UnreadableConfigFileMessage(componentFile), e.description);
        return report;
    };
    if (auto path = DataFilePath(componentFile)) {
        auto text = ReadTextFile(*path, kCraneDataFileKind);
        if (!text) return fail(text.error());
        std::vector<BoomComponent> records;
        Status st = ParseBoomComponents(std::move(text).value(), componentFile, records);
        // Records read before a parse error are kept, and a file without records leaves the blank
        // one.
        if (!records.empty()) cd.BoomComponents = std::move(records);
        if (!st) return fail(st.error());
    }
    const std::string locName = TextBefore(componentFile, ".bcm") + ".loc";
    if (auto path = DataFilePath(locName)) {
        auto text = ReadTextFile(*path, kCraneDataFileKind);
        if (!text) return fail(text.error());
        std::vector<BoomLocation> records;
        Status st = ParseBoomLocations(std::move(text).value(), locName, records);
        cd.BoomLocations = std::move(records);
        if (!st) return fail(st.error());
    }
    return report;
}

} // namespace veltrano
