#pragma once
// The update runner's own texts, in the four languages it speaks.
#include <cstdint>
#include <string>

namespace veltrano {

struct RunnerTexts {
    std::string UpdateSuccessText; // after a run of at least one entry
    std::string NoUpdateText;      // the list held no entry
    std::string UpdateTitleText;   // window caption and title of every message
    std::string UpdateWaitText;    // the label while the runner works
    std::string UpdateErrorText;   // the run failed
};

// The user's "Language Preference" under "Software\Veltrano\Defaults"; 0
// when it is missing or no number.
std::int16_t GetLanguagePreference();

// The texts of a language index: 0 English, 1 French, 2 German, 3 Spanish.
// Any other index is set to 0 (the caller's value changes too), so the main
// program's Italian and Brazilian Portuguese get English.
// The error text names the support phone number set up (the "Support Phone"
// setting, passed as phone); without one, the sentence that would name it is
// left out.
RunnerTexts SetUpdateTexts(std::int16_t& languageIndex, const std::string& phone = {});

} // namespace veltrano
