#pragma once
// The custom-language editor without its widgets: a custom translation kept
// phrase by phrase beside a reference language, saved to Custom.lng in the
// user data folder. The window frmTranslation shows seven rows around the
// current phrase and forwards its events here.
#include "text/language_file.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace veltrano {

class TranslationEditor {
public:
    static constexpr int kRows = 7;
    static constexpr int kEditRow = 3;

    PhraseList ReferencePhrases{std::string()};
    PhraseList CustomPhrases{std::string()};
    bool ReferenceLoaded = false;
    bool CustomLoaded = false;
    std::filesystem::path ReferenceFile;
    std::filesystem::path CustomFile; // where Save writes: the user data folder
    std::int16_t CurrentPhrase = 0;
    std::int16_t PhraseCount = 0;
    std::string SearchText;
    // The reference language chosen (0..5), or -1.
    std::int32_t ReferenceLanguage = -1;
    // Whether Save Changes is offered, and whether edits are not yet saved.
    bool SaveEnabled = false;
    bool UnsavedEdits = false;

    // Opening: chooses the reference of UILanguage, then reads Custom.lng.
    // A missing one becomes a copy of the reference and the user names it. A
    // damaged one is replaced only when the user agrees, after it is kept
    // aside. Afterwards CustomLoaded says whether the editor can be shown.
    void Open();

    // Reads the reference language's file; fills custom phrases that are
    // missing from it (existing ones are kept).
    void ChooseReference(std::int32_t language);

    // The phrase number of a row (0..6), or 0 when the row is beyond the list.
    int PhraseOfRow(int row) const;
    // The texts a row shows: reference and custom.
    std::string ReferenceText(int row) const;
    std::string CustomText(int row) const;

    // Makes a phrase current (clamped to 1..PhraseCount).
    void SetCurrentPhrase(int phrase);
    // Tab out of the edit box: the next phrase, staying on the last.
    void NextPhrase();
    // The edit box's text becomes the current custom phrase.
    void EditCurrentPhrase(const std::string& text);

    // The next phrase after the current one, round to the start and ending
    // with the current one, whose reference or custom text holds `text`
    // without regard to case. Makes it current.
    bool FindPhrase(const std::string& text);
    // Find: asks for the text, says when it is nowhere and asks again.
    void Find();
    // Find Next: searches again for the last text, saying nothing.
    void FindNext();

    // Save Changes. A failure is reported and keeps the phrases and the
    // Save button as they were.
    Status Save();
    // Reset Custom Language: after a Yes, the custom language becomes a copy
    // of the chosen reference language and is named anew.
    void Reset();
    // Exit: true when the window may close. With unsaved edits the user is
    // asked whether to save them first (Cancel keeps the window open).
    bool ConfirmExit();

private:
    bool copyReferenceOverCustom();
    void askLanguageName();
    void fillMissingCustomPhrases();
    bool readCustom(const std::filesystem::path& path);
};

// Lower-case for searching: ASCII and the Latin letters of the European
// languages.
std::string LowerForSearch(const std::string& text);

} // namespace veltrano
