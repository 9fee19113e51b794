#include "text/builtin_tables.h"

#include <algorithm>
#include <array>
#include <vector>

namespace veltrano {

namespace {

constexpr TextEntry kEnglishTexts[] = {
#include "text/english_texts.inc"
};

constexpr AddressTextEntry kEnglishAddressTexts[] = {
#include "text/english_address_texts.inc"
};

struct EnglishList {
    std::vector<int> slots;
    std::array<std::string, 1724> text; // by slot number; 1723 slots at most
};

const EnglishList& englishList() {
    static const EnglishList list = [] {
        EnglishList l;
        for (const auto& e : kEnglishTexts) {
            l.slots.push_back(e.slot);
            l.text[static_cast<std::size_t>(e.slot)] = std::string(e.text);
        }
        for (const auto& e : kEnglishAddressTexts) {
            l.slots.push_back(e.slot);
            l.text[static_cast<std::size_t>(e.slot)] =
                std::string(e.before) + std::string(AddressOf(e.address)) + std::string(e.after);
        }
        std::sort(l.slots.begin(), l.slots.end());
        return l;
    }();
    return list;
}

// Slots each table sets. The other languages give their wording of the
// older slots only; Brazilian Portuguese also of a few later ones.
bool coversAll(int) {
    return true;
}
bool coversOlderSlots(int slot) {
    return slot >= 1 && slot <= 1331;
}
bool coversBrazilianPortuguese(int slot) {
    return coversOlderSlots(slot) || slot == 1653 || slot == 1657 ||
           (slot >= 1675 && slot <= 1677) || (slot >= 1679 && slot <= 1723);
}

// The wording known for each language. Slots a table covers but for which no
// wording is listed here get the English text; the language's file, shipped
// beside the program, completes the translation.
constexpr TextEntry kFrenchWording[] = {{2, " (pi/po)"}};
constexpr TextEntry kGermanWording[] = {{2, " (ft/in)"}};
constexpr TextEntry kSpanishWording[] = {{2, " (pies/pulgadas)"}};
constexpr TextEntry kItalianWording[] = {{2, " (ft/in)"}};
constexpr TextEntry kBrazilianPortugueseWording[] = {
    {2, " (ft/in)"},
    {183, "Ocorreu o erro número "},
    {184, ".  Contate o suporte técnico do Kestrand Veltrano no (800) 555-0197 (EUA) para obter "
          "ajuda."},
};

constexpr std::string_view kItalianEn = "&Italian";
constexpr std::string_view kBrazilianPortugueseEn = "Brazilian &Portuguese";
constexpr std::string_view kInvalidOutriggerFolderEn =
    "You did not select a valid Outrigger Directory";

const std::array<LanguageTable, 6> kTables = {{
    {0, {}, coversAll, {kItalianEn, kBrazilianPortugueseEn, kInvalidOutriggerFolderEn}},
    {1, kFrenchWording, coversOlderSlots, {"&Italiano", "Portugais du &Brésil", {}}},
    {2, kGermanWording, coversOlderSlots, {"&Italienisch", "&Brasilianisches Portugiesisch", {}}},
    {3, kSpanishWording, coversOlderSlots, {"I&taliano", "Portugués de &Brasil", {}}},
    {4, kItalianWording, coversOlderSlots, {"&Italiano", "Portoghese &brasiliano", {}}},
    {5,
     kBrazilianPortugueseWording,
     coversBrazilianPortuguese,
     {"I&taliano", "Português do &Brasil", kInvalidOutriggerFolderEn}},
}};
} // namespace

std::span<const TextEntry> EnglishPlainTexts() {
    return kEnglishTexts;
}
std::span<const AddressTextEntry> EnglishAddressTexts() {
    return kEnglishAddressTexts;
}

std::string EnglishText(int slot) {
    if (slot < 1 || slot > 1723) return {};
    return englishList().text[static_cast<std::size_t>(slot)];
}

std::span<const int> EnglishSlots() {
    return englishList().slots;
}

const LanguageTable& BuiltInTable(std::int32_t language) {
    return kTables.at(static_cast<std::size_t>(language));
}

} // namespace veltrano
