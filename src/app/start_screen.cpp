#include "app/start_screen.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/reg_api.h"
#include "text/ui_text.h"
#include "update/downloads.h"
#include "util/number_text.h"

namespace veltrano {

namespace {
const char* kDefaultsKey = "Software\\Veltrano\\Defaults";

std::int32_t ReadInt(const char* name) {
    return AppRegistry().QueryValue(kDefaultsKey, name).ToInt32().value_or(0);
}
} // namespace

void SetAgreementText() {
    SetPhraseVariable(
        189,
        "IMPORTANT - READ CAREFULLY BEFORE USING THIS PROGRAM.\r\n\r\n"
        "Kestrand Veltrano is a planning aid for qualified lifting personnel. The lift plans, "
        "capacities, clearances and outrigger loads it shows are computed from the crane data "
        "supplied with the program and from the values you enter. They do not replace the crane "
        "manufacturer's load charts, the operator's manual, the crane's rated capacity limiter or "
        "the judgement of a competent person.\r\n\r\n"
        "Before every lift the user must check the configuration, the load chart, the ground "
        "conditions and every load and clearance against the manufacturer's information and the "
        "conditions on site. The program's results depend on the accuracy of the data and of the "
        "input, and no warranty is given that they are free of error.\r\n\r\n"
        "By agreeing you accept that the responsibility for every lift rests with the user and "
        "the lift supervisor, and that the makers of this program are not liable for any damage, "
        "injury or loss arising from its use.");
}

bool ReadReleaseNotesValues() {
    CRegAPI& reg = AppRegistry();
    bool show = true;
    std::int32_t s = ReadInt("Show Release Notes");
    if (s == 0)
        reg.SetKeyValue(kDefaultsKey, "Show Release Notes", std::int32_t{2}, 4);
    else if (s == 1)
        show = false;
    if (ReadInt("Release Notes Version") < kReleaseNotesVersion) {
        reg.SetKeyValue(kDefaultsKey, "Release Notes Version", std::int32_t{kReleaseNotesVersion},
                        4);
        show = true;
    }
    if (ReadInt("Release Notes Revision") < kReleaseNotesRevision) {
        reg.SetKeyValue(kDefaultsKey, "Release Notes Revision", std::int32_t{kReleaseNotesRevision},
                        4);
        show = true;
    }
    return show;
}

void WriteReleaseNotesValues(bool showReleaseNotes) {
    CRegAPI& reg = AppRegistry();
    reg.SetKeyValue(kDefaultsKey, "Show Release Notes", std::int32_t{showReleaseNotes ? 2 : 1}, 4);
    reg.SetKeyValue(kDefaultsKey, "Release Notes Version", std::int32_t{kReleaseNotesVersion}, 4);
    reg.SetKeyValue(kDefaultsKey, "Release Notes Revision", std::int32_t{kReleaseNotesRevision}, 4);
}

std::string ReleaseNotesText() {
    auto path = FindPathNoCase(ProgramFolder(), "release_notes.txt");
    if (!path) return "No Current Release Notes";
    auto text = ReadTextFile(*path);
    if (!text) return {};
    std::string out;
    for (const auto& line : SplitLines(text.value()))
        out += line + "\r\n";
    return out;
}

std::string GetDescriptionUrl(const std::string& defaultFolder, const std::string& description) {
    auto pos = description.find('>');
    if (pos == std::string::npos) return defaultFolder;
    return "http://" + TrimBlanks(description.substr(pos + 1)) + "/";
}

std::string GetDescriptionText(const std::string& description) {
    return DescriptionText(description);
}

} // namespace veltrano
