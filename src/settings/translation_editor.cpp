/*
 * Keeps a reference language and the user's own translation as two lists under the same phrase
 * numbers, with one current position for both. Slot 0 of a list is a filler, so phrases run from 1
 * to PhraseCount. Open comes first: it sets CustomFile, which Save and Reset write. Edits change
 * the list in memory and raise UnsavedEdits; Save writes that list out, while Reset overwrites the
 * file from the reference and reads it back.
 */
#include "settings/translation_editor.h"

#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "text/unicode_text.h"
#include "util/number_text.h"

#include <algorithm>
#include <system_error>

namespace veltrano {

namespace {
const char* kDefaultsKey = "Software\\Veltrano\\Defaults";

std::string languageName(std::int32_t language) {
    switch (language) {
    case lang::English:
        return UIText(52);
    case lang::French:
        return UIText(54);
    case lang::German:
        return UIText(53);
    case lang::Spanish:
        return UIText(55);
    case lang::Italian:
        return texts().ItalianMenuCaption;
    case lang::BrazilianPortuguese:
        return texts().BrazilianPortugueseMenuCaption;
    default:
        return {};
    }
}

std::string withoutAccessKey(std::string name) {
    if (!name.empty() && name[0] == '&') name.erase(0, 1);
    return name;
}
} // namespace

std::string LowerForSearch(const std::string& text) {
    // Works on whole code points: letters beyond ASCII take several bytes in UTF-8, and adding to
    // single bytes would break them.
    std::u32string u = ToUtf32(text);
    for (char32_t& c : u) {
        // In ASCII and from U+00C0 to U+00DE the lower case lies 0x20 higher, so 0xC9 becomes
        // 0xE9. U+00D7 is the multiplication sign, not a letter, and U+0178 has its lower case
        // back at U+00FF.
        if (c >= U'A' && c <= U'Z')
            c += 0x20;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
            c += 0x20;
        else if (c == 0x178)
            c = 0xFF;
        else if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
                 c != 0x17F) {
            // Latin Extended-A pairs upper and lower case, the upper first;
            // from U+0139 to U+0148 and U+0179 on, the pairs start odd.
            const bool oddPairs = (c >= 0x139 && c <= 0x148) || c >= 0x179;
            // A letter is upper case when its parity is the one its range starts with: U+0141
            // becomes U+0142 and U+0152 becomes U+0153, while U+0153 fails the test and stays.
            if ((c % 2 == 1) == oddPairs) c += 1;
        }
    }
    return ToUtf8(u);
}

bool TranslationEditor::readCustom(const std::filesystem::path& path) {
    std::int16_t count = 0;
    // The file's own count is dropped, because PhraseCount follows the reference; without one,
    // Open derives it from the list.
    return ReadTranslationFile(CustomPhrases, path, count);
}

void TranslationEditor::fillMissingCustomPhrases() {
    if (!ReferenceLoaded) return;
    // One more than the count, for slot 0. With PhraseCount 1300 and 1201 entries, phrases 1201 to
    // 1300 are appended; entries already there stay, even empty ones.
    const std::size_t want = static_cast<std::size_t>(PhraseCount) + 1;
    while (CustomPhrases.size() < want) {
        const std::size_t k = CustomPhrases.size();
        CustomPhrases.push_back(k < ReferencePhrases.size() ? ReferencePhrases[k] : std::string());
    }
}

void TranslationEditor::ChooseReference(std::int32_t language) {
    if (LanguageFileEntryOf(language) < 0) return;
    ReferenceLanguage = language;
    ReferenceFile = LanguageFilePath(LanguageFileEntryOf(language));
    std::int16_t count = 0;
    ReferenceLoaded = ReadTranslationFile(ReferencePhrases, ReferenceFile, count);
    if (ReferenceLoaded) {
        // The count comes first, since both calls below measure against it. Setting the position
        // again clamps it: phrase 1250 becomes 1200 if the new reference ends there.
        PhraseCount = count;
        fillMissingCustomPhrases();
        SetCurrentPhrase(CurrentPhrase);
    }
}

bool TranslationEditor::copyReferenceOverCustom() {
    // The file is copied byte for byte, but it must also have been read as a translation before it
    // may replace the custom one. The list in memory is not changed, so callers read the new file
    // themselves.
    auto bytes = ReadFileBytes(ReferenceFile);
    if (!bytes || !ReferenceLoaded) {
        MsgBox(FillText(ProgramText(ProgramTextId::CustomLanguageNoReference),
                        {ReferenceFile.string()}),
               mb::OKOnly | mb::Exclamation, UIText(1198));
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(CustomFile.parent_path(), ec);
    if (Status s = WriteFileAtomic(CustomFile, bytes.value()); !s) {
        MsgBox(
            FillText(ProgramText(ProgramTextId::CustomLanguageNotSaved), {s.error().description}),
            mb::OKOnly | mb::Exclamation, UIText(1198));
        return false;
    }
    return true;
}

void TranslationEditor::askLanguageName() {
    // Cancelled or left empty, the language keeps the usual name.
    auto answer = InputBox(UIText(1200), UIText(1198), UIText(1199));
    std::string name = answer ? *answer : std::string();
    if (TrimBlanks(name).empty()) name = UIText(1199);
    prefs().CustomLanguageName = name;
    AppRegistry().SetKeyValue(kDefaultsKey, "CustomLanguage", name, 1);
}

void TranslationEditor::Open() {
    CustomPhrases.assign(1, std::string());
    CustomLoaded = false;
    // Goes before the custom file is read, because it gives the phrase count and the texts that
    // fill gaps.
    ChooseReference(texts().UILanguage);
    CustomFile = CustomLanguageFileForWriting();
    const std::filesystem::path existing = CustomLanguageFileForReading();
    std::error_code ec;
    const bool exists = std::filesystem::exists(existing, ec);
    if (exists && readCustom(existing)) {
        CustomLoaded = true;
        SaveEnabled = false;
        if (!ReferenceLoaded) {
            // No reference to count by: the custom file's own phrases are all shown.
            PhraseCount = static_cast<std::int16_t>(CustomPhrases.size() - 1);
        }
        fillMissingCustomPhrases();
    } else {
        if (exists) {
            // A damaged custom language is the user's work: replace it only
            // when asked to, and keep it aside.
            const std::string kept = existing.filename().string() + ".damaged";
            // No is the default button, so a hasty Enter leaves the damaged file alone;
            // CustomLoaded then stays false.
            const int answer =
                MsgBox(ReferenceLanguage >= 0
                           ? FillText(ProgramText(ProgramTextId::CustomLanguageDamaged),
                                      {existing.string(),
                                       withoutAccessKey(languageName(ReferenceLanguage)), kept})
                           : FillText(ProgramText(ProgramTextId::CustomLanguageDamagedNoReference),
                                      {existing.string(), "", kept}),
                       mb::YesNo | mb::Exclamation | mb::DefaultButton2, UIText(1198));
            if (answer != mb::Yes) return;
            std::filesystem::path aside = CustomFile;
            aside += ".damaged";
            std::filesystem::create_directories(CustomFile.parent_path(), ec);
            std::filesystem::copy_file(existing, aside,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            // copy_file sets ec anew, so this judges the copy alone. Without a copy kept aside,
            // the file must not be overwritten below.
            if (ec) {
                MsgBox(FillText(ProgramText(ProgramTextId::CustomLanguageNotKeptAside),
                                {aside.string(), ec.message()}),
                       mb::OKOnly | mb::Exclamation, UIText(1198));
                return;
            }
        }
        if (!copyReferenceOverCustom()) return;
        CustomLoaded = readCustom(CustomFile);
        if (!CustomLoaded) return;
        askLanguageName();
        // A fresh copy can be saved at once, but UnsavedEdits is cleared below, so closing without
        // an edit asks nothing.
        SaveEnabled = true;
    }
    UnsavedEdits = false;
    if (CustomLoaded) SetCurrentPhrase(1);
}

int TranslationEditor::PhraseOfRow(int row) const {
    // The current phrase sits in row kEditRow. With phrase 10 current, rows 0 to 6 show 7 to 13;
    // with phrase 2, row 0 works out as -1 and gives 0.
    const int i = CurrentPhrase - kEditRow + row;
    return i < 1 || i > PhraseCount ? 0 : i;
}

std::string TranslationEditor::ReferenceText(int row) const {
    const int i = PhraseOfRow(row);
    if (!i || !ReferenceLoaded || i >= static_cast<int>(ReferencePhrases.size())) return {};
    return ReferencePhrases[static_cast<std::size_t>(i)];
}

std::string TranslationEditor::CustomText(int row) const {
    const int i = PhraseOfRow(row);
    if (!i || !CustomLoaded || i >= static_cast<int>(CustomPhrases.size())) return {};
    return CustomPhrases[static_cast<std::size_t>(i)];
}

void TranslationEditor::SetCurrentPhrase(int phrase) {
    // std::clamp needs its lower bound not above the upper, so an empty list is handled apart and
    // gives 0.
    CurrentPhrase =
        static_cast<std::int16_t>(PhraseCount < 1 ? 0 : std::clamp<int>(phrase, 1, PhraseCount));
}

void TranslationEditor::NextPhrase() {
    if (CurrentPhrase < PhraseCount) SetCurrentPhrase(CurrentPhrase + 1);
}

void TranslationEditor::EditCurrentPhrase(const std::string& text) {
    if (!CustomLoaded || CurrentPhrase < 1) return;
    const std::size_t k = static_cast<std::size_t>(CurrentPhrase);
    if (CustomPhrases.size() <= k) CustomPhrases.resize(k + 1);
    // Unchanged text leaves both flags alone, so merely passing through a phrase does not count as
    // an edit.
    if (CustomPhrases[k] == text) return;
    CustomPhrases[k] = text;
    SaveEnabled = true;
    UnsavedEdits = true;
}

bool TranslationEditor::FindPhrase(const std::string& text) {
    if (PhraseCount < 1) return false;
    const std::string want = LowerForSearch(text);
    // With 5 phrases and 3 current, the order is 4, 5, 1, 2, 3. With none current it starts from
    // the last, so that phrase 1 is tried first. An empty text would match at once, which is why
    // both callers rule it out.
    const int start = CurrentPhrase < 1 ? PhraseCount : CurrentPhrase;
    int i = start;
    do {
        i = i + 1 > PhraseCount ? 1 : i + 1;
        const std::size_t k = static_cast<std::size_t>(i);
        const bool inReference =
            ReferenceLoaded && k < ReferencePhrases.size() &&
            LowerForSearch(ReferencePhrases[k]).find(want) != std::string::npos;
        const bool inCustom = CustomLoaded && k < CustomPhrases.size() &&
                              LowerForSearch(CustomPhrases[k]).find(want) != std::string::npos;
        if (inReference || inCustom) {
            SetCurrentPhrase(i);
            return true;
        }
    } while (i != start);
    return false;
}

void TranslationEditor::Find() {
    while (true) {
        auto answer = InputBox(UIText(1204), UIText(1198), SearchText);
        // Cancel empties SearchText as well, so a later FindNext does nothing.
        SearchText = answer ? *answer : std::string();
        if (SearchText.empty() || FindPhrase(SearchText)) return;
        MsgBox(UIText(1205), mb::OKOnly, UIText(1198));
    }
}

void TranslationEditor::FindNext() {
    if (!SearchText.empty()) FindPhrase(SearchText);
}

Status TranslationEditor::Save() {
    // Phrases past the reference's count are written too, so that a shorter
    // reference never drops a translation.
    const std::size_t written =
        std::max<std::size_t>(static_cast<std::size_t>(std::max<int>(PhraseCount, 0)),
                              CustomPhrases.empty() ? 0 : CustomPhrases.size() - 1);
    // Slot 0 is not counted: PhraseCount 1000 with a list of 1301 entries writes 1300 phrases. The
    // limit is the largest value the 16-bit count can hold.
    const std::int16_t count = static_cast<std::int16_t>(std::min<std::size_t>(written, 32767));
    Status s = WriteTranslationFile(CustomFile, CustomPhrases, count);
    if (!s) {
        MsgBox(
            FillText(ProgramText(ProgramTextId::CustomLanguageNotSaved), {s.error().description}),
            mb::OKOnly | mb::Exclamation, UIText(1198));
        return s;
    }
    SaveEnabled = false;
    UnsavedEdits = false;
    if (prefs().UseCustomLanguage) SetLabelsToCustom();
    return {};
}

void TranslationEditor::Reset() {
    if (MsgBox(UIText(1259), mb::YesNo | mb::Question, UIText(1198)) != mb::Yes) return;
    // A failed copy keeps the custom phrases in memory as they were.
    if (!copyReferenceOverCustom()) return;
    CustomLoaded = false;
    std::int16_t count = 0;
    CustomLoaded = ReadTranslationFile(CustomPhrases, CustomFile, count);
    if (CustomLoaded) PhraseCount = count;
    askLanguageName();
    UnsavedEdits = false;
    if (prefs().UseCustomLanguage) SetLabelsToCustom();
    SetCurrentPhrase(CurrentPhrase);
}

bool TranslationEditor::ConfirmExit() {
    if (!UnsavedEdits) return true;
    const int answer = MsgBox(ProgramText(ProgramTextId::CustomLanguageSaveBeforeClosing),
                              mb::YesNoCancel | mb::Question, UIText(1198));
    if (answer == mb::Cancel) return false;
    if (answer == mb::No) return true;
    // A failed save gives false, so the window stays open with the edits still in memory.
    return Save().ok();
}

} // namespace veltrano
