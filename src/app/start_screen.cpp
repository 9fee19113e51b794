/*
 * Decides from three registry values whether the release notes are shown, finds their text, and
 * takes an update description apart. When a start screen loads, ReadReleaseNotesValues compares
 * the stored numbers with this build's constants. When the user answers, WriteReleaseNotesValues
 * stores the choice with those constants, so later loads follow the choice until a constant rises.
 * The choice of notes file depends on texts().UILanguage, which must be set first.
 */
#include "app/start_screen.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/reg_api.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "update/downloads.h"
#include "util/number_text.h"

namespace veltrano {

namespace {
const char* kDefaultsKey = "Software\\Veltrano\\Defaults";

// A value that gives no number reads as 0, which counts as unset and lies below both release notes
// constants.
std::int32_t ReadInt(const char* name) {
    return AppRegistry().QueryValue(kDefaultsKey, name).ToInt32().value_or(0);
}
} // namespace

void SetAgreementText() {
    SetPhraseVariable(kAgreementTextSlot, ProgramText(ProgramTextId::Disclaimer));
}

// A newer version or revision wins over a stored choice not to show. With 1 and version 439
// stored, 440 is written and true returned, but the 1 stays, so the next load returns false unless
// the user's answer changed it.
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

// Stores 2 or 1, never the 0 that ReadReleaseNotesValues takes as unset.
void WriteReleaseNotesValues(bool showReleaseNotes) {
    CRegAPI& reg = AppRegistry();
    reg.SetKeyValue(kDefaultsKey, "Show Release Notes", std::int32_t{showReleaseNotes ? 2 : 1}, 4);
    reg.SetKeyValue(kDefaultsKey, "Release Notes Version", std::int32_t{kReleaseNotesVersion}, 4);
    reg.SetKeyValue(kDefaultsKey, "Release Notes Revision", std::int32_t{kReleaseNotesRevision}, 4);
}

std::string ReleaseNotesFileName(std::int32_t language) {
    switch (language) {
    case lang::French:
        return "release_notes_French.txt";
    case lang::German:
        return "release_notes_German.txt";
    case lang::Spanish:
        return "release_notes_Spanish.txt";
    case lang::Italian:
        return "release_notes_Italian.txt";
    case lang::BrazilianPortuguese:
        return "release_notes_BrazilianPortuguese.txt";
    default:
        return "release_notes.txt";
    }
}

std::string ReleaseNotesText() {
    // The notes in the interface language where they are shipped, else the
    // English ones.
    auto path = FindPathNoCase(ProgramFolder(), ReleaseNotesFileName(texts().UILanguage));
    if (!path) path = FindPathNoCase(ProgramFolder(), "release_notes.txt");
    if (!path) return ProgramText(ProgramTextId::NoReleaseNotes);
    auto text = ReadTextFile(*path);
    if (!text) return {};
    std::string out;
    for (const auto& line : SplitLines(text.value()))
        out += line + "\r\n";
    return out;
}

std::string GetDescriptionUrl(const std::string& defaultFolder, const std::string& description) {
    // Only the first ">" splits. In "New charts > host/dir " the rest trims to "host/dir" before
    // the scheme goes in front and the slash behind; the default folder is returned as it is, with
    // no slash added.
    auto pos = description.find('>');
    if (pos == std::string::npos) return defaultFolder;
    return "http://" + TrimBlanks(description.substr(pos + 1)) + "/";
}

std::string GetDescriptionText(const std::string& description) {
    return DescriptionText(description);
}

} // namespace veltrano
