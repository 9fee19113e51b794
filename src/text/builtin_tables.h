#pragma once
// The built-in language tables as data: the English texts of every listed
// slot, and for each other language the wording it gives and the slots it
// covers.
#include "text/contact_addresses.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace veltrano {

struct TextEntry {
    int slot;
    std::string_view text;
};

// A text that holds an address: before, the address, after.
struct AddressTextEntry {
    int slot;
    std::string_view before;
    ContactAddress address;
    std::string_view after;
};

struct NamedTexts {
    std::string_view ItalianMenuCaption;
    std::string_view BrazilianPortugueseMenuCaption;
    // Empty: the table leaves InvalidOutriggerFolderMessage as it is.
    std::string_view InvalidOutriggerFolderMessage;
};

struct LanguageTable {
    std::int32_t language;
    // The language's own wording of English slots; a covered slot without
    // one gets the English text.
    std::span<const TextEntry> wording;
    // Whether the table sets a slot of the English list.
    bool (*covers)(int slot);
    NamedTexts named;
};

// Every English text with a slot number, address texts joined, in slot order.
std::span<const TextEntry> EnglishPlainTexts();
std::span<const AddressTextEntry> EnglishAddressTexts();
// The full English text of a slot in the English list; empty when the list
// gives that slot none.
std::string EnglishText(int slot);
// Every slot number the English list gives a text, ascending.
std::span<const int> EnglishSlots();

const LanguageTable& BuiltInTable(std::int32_t language);

} // namespace veltrano
