#pragma once
// The interface language a fresh user meets: the desktop's own where the
// program has it (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), English
// otherwise. A language the user chose and the program stored wins over it.
#include <cstdint>
#include <functional>
#include <string_view>

namespace veltrano {

// Reads one environment variable: null or empty when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The language index (lang::…) of a locale name such as "de_DE.UTF-8",
// "fr", "pt_BR"; -1 when the program has no interface in that language.
std::int32_t LanguageOfLocaleName(std::string_view name);

// The desktop's interface language as the environment names it.
std::int32_t DesktopLanguage(const EnvironmentReader& env);
// The same from the process environment (or the reader set below).
std::int32_t DesktopLanguage();

// Replaces the process environment as the source of DesktopLanguage();
// an empty reader puts the process environment back.
void SetDesktopEnvironmentReader(EnvironmentReader reader);

} // namespace veltrano
