#include "text/desktop_language.h"

#include "text/ui_text.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace veltrano {

namespace {

EnvironmentReader& readerOverride() {
    static EnvironmentReader reader;
    return reader;
}

std::string_view valueOf(const EnvironmentReader& env, const char* name) {
    const char* v = env(name);
    return v ? std::string_view(v) : std::string_view();
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

std::int32_t LanguageOfLocaleName(std::string_view name) {
    // "de_DE.UTF-8@euro": the language is what stands before "_", "-", "." or "@".
    const auto end = name.find_first_of("_-.@");
    const std::string language = lowered(name.substr(0, end));
    if (language == "en") return lang::English;
    if (language == "fr") return lang::French;
    if (language == "de") return lang::German;
    if (language == "es") return lang::Spanish;
    if (language == "it") return lang::Italian;
    // The program's Portuguese is Brazil's; it serves every Portuguese desktop
    // better than English does.
    if (language == "pt") return lang::BrazilianPortuguese;
    return -1;
}

std::int32_t DesktopLanguage(const EnvironmentReader& env) {
    // The locale in force for messages: LC_ALL over LC_MESSAGES over LANG.
    std::string_view locale = valueOf(env, "LC_ALL");
    if (locale.empty()) locale = valueOf(env, "LC_MESSAGES");
    if (locale.empty()) locale = valueOf(env, "LANG");
    const bool plainC =
        locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.";
    // LANGUAGE lists the user's languages in order; the desktop ignores it
    // under the C locale.
    if (!plainC) {
        std::string_view list = valueOf(env, "LANGUAGE");
        while (!list.empty()) {
            const auto colon = list.find(':');
            const std::int32_t l = LanguageOfLocaleName(list.substr(0, colon));
            if (l >= 0) return l;
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    }
    if (plainC) return lang::English;
    const std::int32_t l = LanguageOfLocaleName(locale);
    return l >= 0 ? l : lang::English;
}

std::int32_t DesktopLanguage() {
    if (readerOverride()) return DesktopLanguage(readerOverride());
    return DesktopLanguage([](const char* name) { return std::getenv(name); });
}

void SetDesktopEnvironmentReader(EnvironmentReader reader) {
    readerOverride() = std::move(reader);
}

} // namespace veltrano
