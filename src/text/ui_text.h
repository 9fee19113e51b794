#pragma once
// The interface texts: numbered slots 1..1723 that hold every caption and
// message, filled from a built-in table per language.
#include <array>
#include <cstdint>
#include <string>

namespace veltrano {

constexpr int kTextSlotCount = 1723;

struct TextState {
    std::array<std::string, kTextSlotCount + 1> slots; // slot 0 unused
    std::int32_t UILanguage = 0;
    // Paths below the program folder of the English, Spanish, French, German,
    // Italian, Brazilian Portuguese and Custom language files; empty until
    // start-up sets them.
    std::array<std::string, 7> LanguageFilePaths;
};

TextState& texts();
void ResetTextState();

// The current text of a slot; empty for numbers outside 1..1723.
const std::string& UIText(int slot);
// Sets one slot; numbers outside 1..1723 are ignored.
void SetPhraseVariable(int slot, const std::string& text);

// Fills the slots from the built-in table of UILanguage; any value outside
// 0..5 changes nothing.
void ApplyLanguageTable();
void SetLabelsToEnglish();

} // namespace veltrano
