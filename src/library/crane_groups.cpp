/*
 * Turns the text of "config.grp" into crane records and back, and owns the single library state
 * that loading, saving and the name lookups share. A load finds the file, decodes it, cuts it into
 * items and gathers the items into records that end at a Boolean; a save writes the same items in
 * the same order. Parsing and writing touch no shared state, so they can be used on their own. The
 * lookups answer from whatever the state holds at that moment, including changes made through
 * craneLibrary() since the last load.
 */
#include "library/crane_groups.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/program_texts.h"
#include "text/unicode_text.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace veltrano {

static CraneLibraryState g_library;

CraneLibraryState& craneLibrary() {
    return g_library;
}
// Assigns into the existing object, so a reference taken from craneLibrary() stays valid;
// iterators and pointers into the old vector do not.
void ResetCraneLibraryState() {
    g_library = CraneLibraryState{};
}

namespace {

constexpr const char* kFileName = "config.grp";
constexpr const char* kBackupName = "config.grp.bak";

struct Item {
    enum Kind { Text, Boolean, Damaged } kind = Text;
    std::string text;
    bool flag = false;
    int line = 1;
};

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

class ItemReader {
public:
    explicit ItemReader(std::string_view text) : s_(text) {}

    // Each round takes one item together with its separator, or one empty line, so at_ moves
    // forward every time and the loop ends. Two commas in a row give an empty text item; a comma
    // at the end of a line or of the text starts no further item.
    std::vector<Item> readAll() {
        std::vector<Item> items;
        for (;;) {
            skipBlanks();
            if (at_ >= s_.size()) break;
            if (IsLineEnd(s_[at_])) { // an empty line
                skipLineEnd();
                continue;
            }
            Item item;
            // Noted before reading, because finishItem may already have stepped to the next line.
            item.line = line_;
            if (s_[at_] == '"')
                readQuoted(item);
            else
                readBare(item);
            finishItem(item);
            items.push_back(std::move(item));
        }
        return items;
    }

private:
    void skipBlanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t'))
            ++at_;
    }
    void skipLineEnd() {
        // CR LF is one line end; counting both characters would put the reported line numbers out.
        if (s_[at_] == '\r' && at_ + 1 < s_.size() && s_[at_ + 1] == '\n') ++at_;
        ++at_;
        ++line_;
    }
    // A quoted text ends at its closing quote; two quotes stand for one. A
    // text still open at the end of its line is damaged.
    void readQuoted(Item& item) {
        ++at_;
        for (;;) {
            if (at_ >= s_.size() || IsLineEnd(s_[at_])) {
                item.kind = Item::Damaged;
                return;
            }
            // at_ now stands behind c, so s_[at_] is the look-ahead that tells a doubled quote
            // from a closing one: "a""b" is read as a"b.
            char c = s_[at_++];
            if (c != '"') {
                item.text += c;
            } else if (at_ < s_.size() && s_[at_] == '"') {
                item.text += '"';
                ++at_;
            } else {
                return;
            }
        }
    }
    void readBare(Item& item) {
        std::size_t start = at_;
        while (at_ < s_.size() && s_[at_] != ',' && !IsLineEnd(s_[at_]))
            ++at_;
        item.text = TrimBlanks(s_.substr(start, at_ - start));
        const std::string lower = ToLowerAscii(item.text);
        // Only an unquoted item can become a Boolean, so a folder may be named #TRUE# without
        // ending its record early.
        if (lower == "#true#" || lower == "#false#") {
            item.kind = Item::Boolean;
            item.flag = lower == "#true#";
        }
    }
    // An item ends at a comma, a line end or the end of the text; anything
    // else after it damages it and is skipped up to the next of those.
    void finishItem(Item& item) {
        skipBlanks();
        if (at_ >= s_.size()) return;
        if (s_[at_] == ',') {
            ++at_;
            return;
        }
        if (IsLineEnd(s_[at_])) {
            skipLineEnd();
            return;
        }
        item.kind = Item::Damaged;
        while (at_ < s_.size() && s_[at_] != ',' && !IsLineEnd(s_[at_]))
            ++at_;
        // The loop stopped at a comma, a line end or the end of the text, so this second call
        // returns at once and goes no deeper.
        finishItem(item);
    }

    std::string_view s_;
    std::size_t at_ = 0;
    int line_ = 1;
};

// Writes one item with its line end in the form readQuoted takes back. Each CR or LF inside the
// text becomes a space, so such a text returns changed, but the records after it stay in step.
void Quoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += "\"\"";
        else if (IsLineEnd(c))
            out += ' '; // a text stays on its line
        else
            out += c;
    }
    out += "\"\r\n";
}

// Needs from <= group.size(), as the subtraction is unsigned. The size test comes first and keeps
// the indexes below in range.
bool IsRecord(const std::vector<Item>& group, std::size_t from) {
    if (group.size() - from != 5) return false;
    for (std::size_t i = from; i < from + 4; ++i)
        if (group[i].kind != Item::Text) return false;
    return group[from + 4].kind == Item::Boolean;
}

} // namespace

CraneGroupsContent ParseCraneGroups(std::string_view text) {
    CraneGroupsContent out;
    auto damaged = [&out](int line) {
        ++out.DamagedRecords;
        // Lines count from 1, so 0 can mean that no damage has been met yet.
        if (out.FirstDamagedLine == 0) out.FirstDamagedLine = line;
    };
    std::vector<Item> group;
    for (Item& item : ItemReader(text).readAll()) {
        const bool ends = item.kind == Item::Boolean;
        group.push_back(std::move(item));
        if (!ends) continue;
        // A record ends at its flag; a longer run before a well-formed
        // record is what is left of a damaged one.
        const std::size_t from = group.size() >= 5 ? group.size() - 5 : 0;
        if (IsRecord(group, from)) {
            if (from > 0) damaged(group.front().line);
            out.Objects.push_back({group[from].text, group[from + 1].text, group[from + 2].text,
                                   group[from + 3].text, group[from + 4].flag});
        } else {
            damaged(group.front().line);
        }
        group.clear();
    }
    if (!group.empty()) damaged(group.front().line); // cut short at the end
    return out;
}

std::string WriteCraneGroups(const std::vector<CraneObject>& objects) {
    std::string out;
    for (const CraneObject& o : objects) {
        Quoted(out, o.Description);
        Quoted(out, o.Filename);
        Quoted(out, o.Key);
        Quoted(out, o.OwnerKey);
        // Written without quotes, since readBare is the only place that recognises a flag.
        out += o.AlwaysExpand ? "#TRUE#\r\n" : "#FALSE#\r\n";
    }
    return out;
}

// The user's own copy for this data folder first, then one the data folder
// holds (a shared library, or one written by an older version).
std::optional<fs::path> CraneGroupsFile() {
    const std::string& dataFolder = craneData().DataDir;
    if (dataFolder.empty()) return std::nullopt;
    if (auto own = UserMadeFile(MadeFileKind::Kept, kFileName)) return own;
    return FindPathNoCase(dataFolder, kFileName);
}

bool ConfigGroupFileExists() {
    auto path = CraneGroupsFile();
    // With the error code a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

Status LoadCraneGroups() {
    // Emptied before anything can fail, so a failed load never leaves the nodes of an earlier data
    // folder behind.
    g_library.CraneLibrary.clear();
    auto path = CraneGroupsFile();
    if (!path) return {}; // a data folder without user folders
    auto bytes = ReadFileBytes(*path, kCraneGroupFileKind);
    if (!bytes)
        return AppError{bytes.error().number,
                        FillText(ProgramText(ProgramTextId::CraneFoldersUnreadable),
                                 {path->string(), bytes.error().description})};
    CraneGroupsContent content = ParseCraneGroups(DecodeText(*bytes));
    g_library.CraneLibrary = std::move(content.Objects);
    if (content.DamagedRecords == 0) return {};

    std::string text = FillText(ProgramText(content.DamagedRecords == 1
                                                ? ProgramTextId::CraneFoldersOneEntryDamaged
                                                : ProgramTextId::CraneFoldersEntriesDamaged),
                                {path->string(), std::to_string(content.DamagedRecords),
                                 std::to_string(content.FirstDamagedLine)});
    // This path serves the message only; the write below goes by kind and name. The bare name
    // stands in when no target can be given.
    const fs::path backup =
        MadeFileTarget(MadeFileKind::Kept, kBackupName).value_or(fs::path(kBackupName));
    // The bytes as read are copied, not the decoded text, so nothing lost in decoding or parsing
    // is missing from the copy.
    if (Status st = WriteMadeFile(MadeFileKind::Kept, kBackupName, *bytes); st)
        text += FillText(ProgramText(ProgramTextId::DamagedFileKeptAs), {backup.string()});
    else
        text +=
            FillText(ProgramText(ProgramTextId::DamagedFileNotCopied), {st.error().description});
    return AppError{errnum::InputPastEnd, text};
}

Status SaveCraneGroups() {
    // A load that could not read the file leaves the library empty too, so saving straight after
    // it does not replace that file.
    if (g_library.CraneLibrary.empty()) return {};
    if (craneData().DataDir.empty())
        return AppError{errnum::PathNotFound, "Cannot save config.grp: no crane data folder"};
    // The user's folder for this data folder, never the data folder itself.
    return WriteMadeFile(MadeFileKind::Kept, kFileName, WriteCraneGroups(g_library.CraneLibrary));
}

std::string LibraryLowerCase(std::string_view text) {
    std::u32string s = ToUtf32(text);
    for (char32_t& c : s) {
        // The capitals from 0xC0 to 0xDE lie 0x20 below their small letters: 0xC4 becomes 0xE4.
        // 0xD7 is the multiplication sign, and adding 0x20 would turn it into the division sign.
        if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c += 0x20;
        else if (c == 0x152 || c == 0x160 || c == 0x17D)
            c += 1; // Œ Š Ž
        else if (c == 0x178)
            c = 0xFF; // Ÿ
    }
    return ToUtf8(s);
}

// The node that owns the description counts as well, so for a node already in the library the
// answer is true only when a second one matches. The search stops at that second match.
bool IsDuplicateDescription(std::string_view description) {
    const std::string wanted = NormalizeCraneName(LibraryLowerCase(description));
    int matches = 0;
    for (const CraneObject& o : g_library.CraneLibrary)
        if (NormalizeCraneName(LibraryLowerCase(o.Description)) == wanted && ++matches == 2)
            return true;
    return false;
}

// Compares without NormalizeCraneName, so names that only that step makes equal are still
// different here, unlike in IsDuplicateDescription.
bool IsNewDescription(std::string_view description) {
    const std::string wanted = LibraryLowerCase(description);
    for (const CraneObject& o : g_library.CraneLibrary)
        if (LibraryLowerCase(o.Description) == wanted) return false;
    return true;
}

bool IsNewKey(std::string_view key) {
    const std::string wanted = LibraryLowerCase(key);
    for (const CraneObject& o : g_library.CraneLibrary)
        if (LibraryLowerCase(o.Key) == wanted) return false;
    return true;
}

} // namespace veltrano
