/*
 * Maps function keys to interface languages and switches to them, and decides which labels show
 * their caption as a tool tip.
 */
#include "text/language_keys.h"

#include "text/chart_header.h"
#include "text/ui_text.h"

namespace veltrano {

std::int32_t LanguageOfKey(int keyCode) {
    switch (keyCode) {
    case vk::F6:
        return lang::English;
    case vk::F7:
        return lang::German;
    case vk::F8:
        return lang::French;
    case vk::F9:
        return lang::Spanish;
    case vk::F10:
        return lang::Italian;
    case vk::F11:
        return lang::BrazilianPortuguese;
    default:
        return -1;
    }
}

void SwitchLanguageByKey(int KeyCode) {
    // Another key yields -1, so the table and UILanguage stay as they are and only the reload
    // below runs.
    if (std::int32_t language = LanguageOfKey(KeyCode); language >= 0) {
        ApplyLanguageTableOf(language);
        texts().UILanguage = language;
    }
    LoadTranslationFiles();
}

bool LabelToolTipsActive(bool developerMode) {
    return texts().UILanguage != lang::English || developerMode;
}

// An underscore anywhere rules a caption out, as does an empty or all-blank one, where
// find_first_not_of finds nothing.
bool LabelGetsToolTip(std::string_view caption, std::string_view tag) {
    return tag != kNoToolTag && caption.find('_') == std::string_view::npos &&
           caption.find_first_not_of(' ') != std::string_view::npos;
}

} // namespace veltrano
