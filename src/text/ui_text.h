#pragma once
// The interface texts: numbered slots 1..1723 that hold every caption and
// message, filled by the built-in table of a language and then by that
// language's file. Windows read a slot at the moment they caption themselves;
// nothing keeps a copy.
#include <array>
#include <cstdint>
#include <string>

namespace veltrano {

constexpr int kTextSlotCount = 1723;
// A slot that holds no text: setting it changes nothing, nothing reads it.
constexpr int kNoTextSlot = 1678;
// The slot the start screens write the disclaimer text into.
constexpr int kAgreementTextSlot = 189;

// Values of UILanguage.
namespace lang {
constexpr std::int32_t English = 0;
constexpr std::int32_t French = 1;
constexpr std::int32_t German = 2;
constexpr std::int32_t Spanish = 3;
constexpr std::int32_t Italian = 4;
constexpr std::int32_t BrazilianPortuguese = 5;
constexpr int Count = 6;
} // namespace lang

// Positions in LanguageFilePaths. Their order is not that of UILanguage, so
// a language's file is always found through LanguageFileEntryOf.
enum class LanguageFileEntry {
    English = 0,
    Spanish = 1,
    French = 2,
    German = 3,
    Italian = 4,
    BrazilianPortuguese = 5,
    Custom = 6,
};

struct TextState {
    // One cell per slot number; slot 0 unused. The two numbers of a shared
    // pair always hold the same text (SetPhraseVariable writes both).
    // (Not named "slots": Qt defines that word as a macro.)
    std::array<std::string, kTextSlotCount + 1> SlotTexts;
    // What UIText gives of the slots that name the support phone number.
    std::array<std::string, kTextSlotCount + 1> ShownSlotTexts;
    // The "Support Phone" setting as the start-up read it; empty when none
    // is set up (the texts then leave out the sentence that names it).
    std::string SupportPhone;
    // Texts without a slot number, so that no language file reaches them.
    std::string ItalianMenuCaption;
    std::string BrazilianPortugueseMenuCaption;
    std::string InvalidOutriggerFolderMessage;

    std::int32_t UILanguage = lang::English;
    // The language whose user was last told that the guide opens in
    // English; -1 while nobody was.
    std::int32_t EnglishGuideToldFor = -1;
    // Paths below the program folder of the English, Spanish, French, German,
    // Italian, Brazilian Portuguese and Custom language files, each beginning
    // with a backslash; empty until start-up sets them.
    std::array<std::string, 7> LanguageFilePaths;
};

TextState& texts();
void ResetTextState();

// The current text of a slot; empty for numbers outside 1..1723 and for 1678.
// Where the text names the support phone number, SupportPhone is shown in its
// place (see WithSupportPhone).
const std::string& UIText(int slot);
// The texts and language files name the support phone number as
// "1-(800) 555-0197 x7731" (or a short form of it). With a phone number set,
// that number is replaced by it; without one, the sentence that names the
// number is left out, so that no user is sent to a number nobody set up.
std::string WithSupportPhone(const std::string& text, const std::string& phone);
// WithSupportPhone with texts().SupportPhone.
std::string WithSupportPhoneSetting(const std::string& text);
// Sets one slot (both numbers of a shared pair); 1678 and numbers outside
// 1..1723 are ignored without a message.
void SetPhraseVariable(int slot, const std::string& text);
// The other number of a shared pair, or 0 when the slot shares with none.
int PairedSlot(int slot);

// The entry of LanguageFilePaths that holds a language's file; nothing
// (-1) for a value outside 0..5.
int LanguageFileEntryOf(std::int32_t language);

// The built-in tables: each sets its language's texts, then lays its
// language file over them (a missing file changes nothing).
void SetLabelsToEnglish();
void SetLabelsToFrench();
void SetLabelsToGerman();
void SetLabelsToSpanish();
void SetLabelsToItalian();
void SetLabelsToBrazilianPortuguese();
// Runs the table of UILanguage; any value outside 0..5 changes nothing.
void ApplyLanguageTable();
// Runs the table of a given language without touching UILanguage; false for
// a value outside 0..5.
bool ApplyLanguageTableOf(std::int32_t language);

} // namespace veltrano
