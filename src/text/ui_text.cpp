#include "text/ui_text.h"

namespace veltrano {

static TextState g_texts;

TextState& texts() {
    return g_texts;
}
void ResetTextState() {
    g_texts = TextState{};
}

const std::string& UIText(int slot) {
    static const std::string empty;
    if (slot < 1 || slot > kTextSlotCount) return empty;
    return g_texts.slots[static_cast<std::size_t>(slot)];
}

void SetPhraseVariable(int slot, const std::string& text) {
    if (slot < 1 || slot > kTextSlotCount) return;
    g_texts.slots[static_cast<std::size_t>(slot)] = text;
}

void SetLabelsToEnglish() {
    // The start-up error message; the full table arrives with the language files.
    SetPhraseVariable(183, "Error number ");
    SetPhraseVariable(184, " has occurred.  Please contact Kestrand Veltrano technical support "
                           "at 1-(800) 555-0197 x7731 for help.");
}

void ApplyLanguageTable() {
    if (g_texts.UILanguage >= 0 && g_texts.UILanguage <= 5) SetLabelsToEnglish();
}

} // namespace veltrano
