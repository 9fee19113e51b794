/*
 * Keeps the numbered interface texts in one shared state, g_texts, and fills them for a language.
 * runTable writes the built-in wording through SetPhraseVariable and then lays the language's file
 * over it, so the file has the last word. UIText reads a slot back and, on the way out, puts the
 * set phone number into the text or drops the sentence that names it. The stored text keeps the
 * number as written, so a new SupportPhone shows at the next UIText call without another table
 * run.
 */
#include "text/ui_text.h"

#include "text/builtin_tables.h"
#include "text/language_file.h"

#include <regex>
#include <utility>

namespace veltrano {

namespace {

TextState g_texts;

// Slots that share one text: either number shows what the other was set to.
constexpr std::pair<int, int> kSharedSlots[] = {
    {120, 204},  {122, 237},   {123, 893},   {124, 908},   {125, 909},   {126, 910},
    {127, 911},  {128, 913},   {129, 914},   {130, 941},   {131, 946},   {132, 954},
    {139, 1021}, {142, 1024},  {143, 1025},  {144, 1026},  {145, 1029},  {146, 1030},
    {147, 1031}, {148, 1047},  {151, 1050},  {152, 1051},  {153, 1072},  {154, 1073},
    {659, 683},  {1138, 1159}, {1231, 1237}, {1232, 1233}, {1533, 1586},
};

// Guards the array index for both reading and setting: the cells run from 0 to 1723, and cell 0 is
// never handed out.
bool settable(int slot) {
    return slot >= 1 && slot <= kTextSlotCount && slot != kNoTextSlot;
}

// Needs a language from 0 to 5; ApplyLanguageTableOf checks that for values that come from
// outside.
void runTable(std::int32_t language) {
    const LanguageTable& table = BuiltInTable(language);
    // The language's wording by slot, English where it gives none.
    std::array<const std::string_view*, kTextSlotCount + 1> wording{};
    // Pointers into the table avoid copying each text. If a slot is listed twice, the later entry
    // wins.
    for (const TextEntry& e : table.wording)
        wording[static_cast<std::size_t>(e.slot)] = &e.text;
    for (int slot : EnglishSlots()) {
        // A slot the table does not cover keeps the text it had before this run.
        if (!table.covers(slot)) continue;
        const std::string_view* own = wording[static_cast<std::size_t>(slot)];
        SetPhraseVariable(slot, own ? std::string(*own) : EnglishText(slot));
    }
    g_texts.ItalianMenuCaption = std::string(table.named.ItalianMenuCaption);
    g_texts.BrazilianPortugueseMenuCaption =
        std::string(table.named.BrazilianPortugueseMenuCaption);
    // An empty entry leaves the message already held in place instead of blanking it.
    if (!table.named.InvalidOutriggerFolderMessage.empty())
        g_texts.InvalidOutriggerFolderMessage =
            std::string(table.named.InvalidOutriggerFolderMessage);
    // Then the language's own file, whether or not it exists.
    ApplyLanguageFile(LanguageFilePath(LanguageFileEntryOf(language)));
}

} // namespace

TextState& texts() {
    return g_texts;
}
void ResetTextState() {
    // Assigning in place keeps references from texts() valid. The phone setting, the language and
    // the file paths are reset along with the slots.
    g_texts = TextState{};
}

namespace {
// The number as the texts write it: "1-(800) 555-0197 x7731",
// "(800) 555-0197 (EUA)", "1-800-555-0197".
const std::regex& textPhonePattern() {
    // Built once, on first use. The optional parts take the prefix and the extension into the
    // match, so replacing "1-(800) 555-0197 x7731" leaves no stray "1-" or " x7731" behind.
    static const std::regex pattern(R"((1-)?\(?800\)?[- ]555-0197( x7731| \(EUA\))?)");
    return pattern;
}
constexpr std::string_view kTextPhoneMark = "555-0197";

bool endsSentence(char c) {
    return c == '.' || c == '!' || c == '?';
}
} // namespace

std::string WithSupportPhone(const std::string& text, const std::string& phone) {
    if (text.find(kTextPhoneMark) == std::string::npos) return text;
    std::string out = text;
    std::smatch m;
    // Each pass handles one occurrence and searches again from the start, because the edit has
    // shifted every later position.
    while (std::regex_search(out, m, textPhonePattern())) {
        std::size_t at = static_cast<std::size_t>(m.position(0));
        std::size_t end = at + static_cast<std::size_t>(m.length(0));
        if (!phone.empty()) {
            out.replace(at, end - at, phone);
            // A set phone number that contains the mark could match the pattern again, and the
            // loop would then never end. Only the first occurrence is replaced in that case.
            if (phone.find(kTextPhoneMark) != std::string::npos) break;
            continue;
        }
        // The sentence begins after the last ". " (or "! ", "? ") before the
        // number and ends at the first full stop after it.
        std::size_t from = 0;
        // The blank after the stop is part of the test, so a dot inside a word or number does not
        // count. In "Saved. Call (800) 555-0197. Bye." the stop is at 5 and from becomes 6, the
        // blank; erasing from there up to the next stop gives "Saved. Bye."
        for (std::size_t i = at; i-- > 0;)
            if (endsSentence(out[i]) && i + 1 < out.size() && out[i + 1] == ' ') {
                from = i + 1;
                break;
            }
        std::size_t to = end;
        // Starts behind the match; without a closing stop, the rest of the text goes too.
        while (to < out.size() && !endsSentence(out[to]))
            ++to;
        if (to < out.size()) ++to;
        // With no sentence before it, the blank after the erased one would lead the text: "Call
        // (800) 555-0197. Bye." becomes "Bye."
        if (from == 0)
            while (to < out.size() && out[to] == ' ')
                ++to; // no blanks left in front
        out.erase(from, to - from);
    }
    return out;
}

std::string WithSupportPhoneSetting(const std::string& text) {
    if (text.find(kTextPhoneMark) == std::string::npos) return text;
    return WithSupportPhone(text, g_texts.SupportPhone);
}

// The reference points into g_texts, so its content changes when the slot is set again. Copy the
// text if it has to outlive that.
const std::string& UIText(int slot) {
    static const std::string empty;
    if (!settable(slot)) return empty;
    const std::string& text = g_texts.SlotTexts[static_cast<std::size_t>(slot)];
    if (text.find(kTextPhoneMark) == std::string::npos) return text;
    // The finished text gets a cell of its own, because writing it back to SlotTexts would lose
    // the number for a later change of SupportPhone.
    std::string& shown = g_texts.ShownSlotTexts[static_cast<std::size_t>(slot)];
    shown = WithSupportPhoneSetting(text);
    return shown;
}

int PairedSlot(int slot) {
    for (const auto& [a, b] : kSharedSlots) {
        if (slot == a) return b;
        if (slot == b) return a;
    }
    // 0 can mean "none" because slot numbers start at 1.
    return 0;
}

void SetPhraseVariable(int slot, const std::string& text) {
    if (!settable(slot)) return;
    g_texts.SlotTexts[static_cast<std::size_t>(slot)] = text;
    // Writes the partner's cell directly; calling this function for it would bounce between the
    // two numbers forever.
    if (int other = PairedSlot(slot)) g_texts.SlotTexts[static_cast<std::size_t>(other)] = text;
}

// Translates between two different orders: Spanish is 3 as a language but entry 1 as a file, while
// German is 2 and entry 3.
int LanguageFileEntryOf(std::int32_t language) {
    switch (language) {
    case lang::English:
        return static_cast<int>(LanguageFileEntry::English);
    case lang::French:
        return static_cast<int>(LanguageFileEntry::French);
    case lang::German:
        return static_cast<int>(LanguageFileEntry::German);
    case lang::Spanish:
        return static_cast<int>(LanguageFileEntry::Spanish);
    case lang::Italian:
        return static_cast<int>(LanguageFileEntry::Italian);
    case lang::BrazilianPortuguese:
        return static_cast<int>(LanguageFileEntry::BrazilianPortuguese);
    default:
        return -1;
    }
}

void SetLabelsToEnglish() {
    runTable(lang::English);
}
void SetLabelsToFrench() {
    runTable(lang::French);
}
void SetLabelsToGerman() {
    runTable(lang::German);
}
void SetLabelsToSpanish() {
    runTable(lang::Spanish);
}
void SetLabelsToItalian() {
    runTable(lang::Italian);
}
void SetLabelsToBrazilianPortuguese() {
    runTable(lang::BrazilianPortuguese);
}

bool ApplyLanguageTableOf(std::int32_t language) {
    // Checked before BuiltInTable is asked, so a bad setting leaves all texts as they are.
    if (language < 0 || language >= lang::Count) return false;
    runTable(language);
    return true;
}

void ApplyLanguageTable() {
    ApplyLanguageTableOf(g_texts.UILanguage);
}

} // namespace veltrano
