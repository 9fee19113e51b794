/*
 * Translates load chart headers, which are comma-separated lines of boom, weight and similar
 * fields, into the language of the user interface. split cuts a header into numbered raw parts,
 * clean reduces each to the wording to look up, and translate swaps that wording through the
 * loaded tables and joins the parts again. LoadTranslationFiles fills the tables in g_headers, and
 * each load or reset raises their generation, which makes the UTF-32 copy and the cached answers
 * out of date. A header that does not fit the layout throws PieceMissing, which the public
 * functions turn into an error or, for display, into a pass of phrase replacement alone.
 */
#include "text/chart_header.h"

#include "platform/folders.h"
#include "platform/text_file.h"
#include "text/language_file.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "text/unicode_text.h"

#include <system_error>
#include <unordered_map>

namespace veltrano {

namespace {

using U = std::u32string;

// The loaded tables. Index 0 holds the phrases applied to a whole line; 1 to 6 hold wordings for
// single parts, chosen by kFileOfPart.
HeaderTranslationState g_headers;

// The same tables as UTF-32, which the grammar works on: positions count
// characters, and the grammar skips one character after each field comma.
struct PairTablesU {
    std::array<std::vector<U>, 7> source, target;
    // Starts at the highest value to mark tables that were not converted yet, so that pairsU
    // builds them on first use.
    std::uint64_t generation = ~0ull;
};
PairTablesU g_pairsU;

// An answer counts only while its generation equals that of g_headers. Errors are kept too, so a
// header that cannot be split is not parsed again at each redraw.
struct CachedHeader {
    std::uint64_t generation;
    Result<std::string> result;
};
std::unordered_map<std::string, CachedHeader> g_cache;
constexpr std::size_t kCacheLimit = 4096;

// Thrown inside the grammar when a piece would end before it starts; turned
// into an error at the edge of this file.
struct PieceMissing {};

// 1-based position of `pat` at or after `start`; 0 when absent.
std::size_t inStr(const U& s, std::u32string_view pat, std::size_t start = 1) {
    if (start < 1) start = 1;
    // One past the last character is still a valid start, as in a search that follows a hit at the
    // very end.
    if (start > s.size() + 1) return 0;
    std::size_t p = s.find(pat, start - 1);
    return p == U::npos ? 0 : p + 1;
}
// The next `pat` after position p (at a position greater than p).
std::size_t nextAfter(const U& s, std::u32string_view pat, std::size_t p) {
    // With p = 0, the result of a failed search, this starts again at the first character. The
    // callers in split depend on between to reject a missing separator.
    return inStr(s, pat, p + 1);
}
// Characters from position a up to position b - 1.
U between(const U& s, std::size_t a, std::size_t b) {
    // An absent separator has position 0, so using it as either end lands here. This is how a
    // header with too few commas is noticed.
    if (a < 1 || b < a) throw PieceMissing{};
    if (a > s.size()) return {};
    return s.substr(a - 1, b - a);
}
U from(const U& s, std::size_t a) {
    if (a < 1) throw PieceMissing{};
    if (a > s.size()) return {};
    return s.substr(a - 1);
}
U trim(const U& s) {
    std::size_t b = s.find_first_not_of(U' ');
    if (b == U::npos) return {};
    std::size_t e = s.find_last_not_of(U' ');
    return s.substr(b, e - b + 1);
}
// Changes ASCII letters only and keeps the length, so a position found in the lowered text is
// valid in the original.
U lower(U s) {
    for (auto& c : s)
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    return s;
}
bool contains(const U& s, std::u32string_view pat) {
    return s.find(pat) != U::npos;
}
bool beginsWith(const U& s, std::u32string_view pat) {
    return s.compare(0, pat.size(), pat) == 0;
}
bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
U replaceAll(const U& s, const U& find, const U& with) {
    // An empty search text would match at the same place without end. Unfilled table rows are
    // empty, so this case does occur.
    if (find.empty()) return s;
    U out;
    std::size_t pos = 0;
    for (std::size_t hit = s.find(find); hit != U::npos; hit = s.find(find, pos)) {
        out.append(s, pos, hit - pos);
        out += with;
        // Goes on behind the inserted text, so a replacement that contains the search text is not
        // replaced again.
        pos = hit + find.size();
    }
    out.append(s, pos, U::npos);
    return out;
}

// Digits with an optional sign, one decimal point, group separators and
// blanks around.
bool readsAsNumber(const U& text) {
    // "50,000" and "-5.5" pass; "50,000#" fails on the sign, and blank text or a lone "-" fails
    // for want of a digit.
    U t = trim(text);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == U'+' || t[i] == U'-')) ++i;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (isDigit(t[i]))
            digit = true;
        else if (t[i] == U',' && !point)
            continue;
        else if (t[i] == U'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// Parts 1..9 and the tail as the grammar cuts them.
struct PartsU {
    // raw is the part as it will appear in the result, numbers included; clean is the wording
    // inside it that is looked up. For "100' Boom" they are "100' Boom" and "Boom". Index 0 is
    // unused.
    std::array<U, 10> raw, clean;
    U tail;
    bool withPart = false;
};

// The text after the leading quantity of `marker` ("' " for feet, "m " for
// metres); a range "a' - b'" counts as one quantity.
U stripLength(const U& text, std::u32string_view marker, std::u32string_view range) {
    U t = text;
    std::size_t p = inStr(t, marker);
    // In "100' - 120' Boom" the first marker starts the range text "' -", so the text is cut to "
    // 120' Boom" and the second marker then leaves "Boom". A text without the marker throws
    // PieceMissing.
    if (between(t, p, p + 3) == range) t = from(t, p + 3);
    std::size_t q = inStr(t, marker);
    return trim(from(t, q + 2));
}

// Feet are tried before metres. A foot mark with no blank after it, as in "100'", finds no marker
// and throws.
U lengthText(const U& text) {
    if (contains(text, U"'")) return stripLength(text, U"' ", U"' -");
    if (contains(text, U"m ")) return stripLength(text, U"m ", U"m -");
    return text;
}

// Keeps what follows the last unit, so "7,000# CWT" gives "CWT". A bare number has no wording and
// gives empty text, while words without a unit are returned trimmed. Unlike lengthText it cannot
// throw PieceMissing.
U weightText(const U& text) {
    if (contains(text, U"#")) return trim(text.substr(text.rfind(U'#') + 1));
    if (std::size_t p = text.rfind(U"t "); p != U::npos) return trim(text.substr(p + 1));
    if (std::size_t p = lower(text).rfind(U"kg"); p != U::npos) return trim(text.substr(p + 2));
    if (readsAsNumber(text)) return {};
    return trim(text);
}

// The remainder of the header from position s: leading commas and blanks
// dropped; nothing when fewer than three characters are left.
U remainderFrom(const U& h, std::size_t s) {
    if (!(s + 2 < h.size())) return {};
    U r = from(h, s);
    std::size_t i = 0;
    while (i < r.size() && (r[i] == U',' || r[i] == U' '))
        ++i;
    return r.substr(i);
}

// Walks the commas from left to right, each search starting at the last one found. "+ 2" steps
// over a comma and the blank behind it. At least four commas are needed, and more when the weight
// has group separators.
void split(const U& h, PartsU& p) {
    const std::size_t end = h.size() + 1;
    // The first field, and a "+" field after it when a "+" comes first.
    std::size_t c = inStr(h, U",");
    std::size_t plus = inStr(h, U"+");
    bool plusField = plus > 0 && plus < c;
    // "100' Boom + 30' Jib, ..." gives raw[1] "100' Boom " and raw[6] "30' Jib"; without a plus
    // before the first comma, raw[1] runs up to that comma.
    p.raw[1] = between(h, 1, plusField ? plus : c);
    std::size_t q = c;
    if (plusField) {
        q = nextAfter(h, U",", plus);
        p.raw[6] = trim(between(h, plus + 1, q));
    }
    std::size_t r = nextAfter(h, U",", q);
    p.raw[2] = between(h, q + 2, r);
    // The weight field may hold group separators.
    std::size_t t = nextAfter(h, U",", r);
    // In "50,000# CWT" the text before the first comma is the bare number "50", so that comma
    // belongs to the weight and the field ends at the next one.
    std::size_t b = readsAsNumber(between(h, r + 2, t)) ? nextAfter(h, U",", t) : t;
    std::size_t v = nextAfter(h, U",", b);
    U g = between(h, b + 2, v);
    std::size_t w = b;
    // Digits behind b mean that the weight still goes on, unless they start a 360, 361 or 362
    // field. In "7,000# + 20,000#, 360 deg" b is the comma inside "20,000#" and g is "00#", so w
    // moves on to the comma before "360".
    if (!beginsWith(g, U"360") && !beginsWith(g, U"361") && !beginsWith(g, U"362") &&
        readsAsNumber(g.substr(0, 2)))
        w = nextAfter(h, U",", b + 1);
    p.raw[3] = between(h, r + 2, w);
    std::size_t f = nextAfter(h, U",", w);
    p.raw[4] = between(h, w + 2, f);
    // The fifth field ends at a comma, else at a colon, else at the end of the header.
    std::size_t gp = nextAfter(h, U",", f);
    if (gp == 0) gp = nextAfter(h, U":", f);
    if (gp == 0) gp = end;
    U x = between(h, f + 2, gp);
    // These beginnings mark a real part 5. A "[" starts the tail at once and leaves part 5 empty.
    if (beginsWith(x, U"(") || beginsWith(x, U"[") || beginsWith(x, U"SA") ||
        (!x.empty() && isDigit(x[0]))) {
        if (beginsWith(x, U"[")) {
            p.tail = remainderFrom(h, f);
        } else {
            p.raw[5] = x;
            p.tail = remainderFrom(h, gp);
        }
        return;
    }
    // The field belongs to part 4; part 5 is what follows, up to a "[".
    p.raw[4] = p.raw[4] + U", " + x;
    std::size_t hp = nextAfter(h, U"[", gp);
    if (hp == 0) hp = nextAfter(h, U"]", gp);
    if (hp == 0) hp = end;
    U y = between(h, gp + 2, hp);
    while (!y.empty() && (y.back() == U' ' || y.back() == U','))
        y.pop_back();
    if (!y.empty() && isDigit(y[0])) {
        p.raw[5] = y;
        p.tail = remainderFrom(h, hp);
    } else {
        // Text that does not start with a digit is taken whole as part 5, brackets included, and
        // the tail stays empty.
        p.raw[5] = remainderFrom(h, gp);
    }
}

// Cuts a jib part before its offset and its "at ..." position.
U cutJibPart(const U& part) {
    if (trim(part).empty()) return part;
    U t = part;
    U lo = lower(t);
    if ((contains(lo, U"deg fixed") || contains(lo, U"deg luffing")) && contains(t, U"("))
        t = trim(t.substr(0, t.find(U'(')));
    lo = lower(t);
    if (std::size_t at = lo.find(U"(at "); at != U::npos)
        t = trim(t.substr(0, at));
    else if (std::size_t at2 = lo.find(U"at "); at2 != U::npos)
        t = trim(t.substr(0, at2));
    return t;
}

// Has to run after split and changes raw as well as clean, because "+" pieces and the with-part
// move into slots 7 to 9.
void clean(PartsU& p) {
    // Part 1 and its with-part "(w/ ...)".
    p.clean[1] = lengthText(p.raw[1]);
    if (contains(p.clean[1], U"(w/")) {
        // The blank before the bracket is included when there is one, so removing the piece leaves
        // none behind. "100' Boom (w/ 30' Jib)" gives raw[1] "100' Boom", clean[1] "Boom" and
        // clean[7] "Jib".
        std::size_t start = inStr(p.clean[1], U" (w/");
        if (start == 0) start = inStr(p.clean[1], U"(w/");
        std::size_t close = inStr(p.clean[1], U")");
        if (close + 1 < start) throw PieceMissing{};
        U with = between(p.clean[1], start, close + 1);
        p.clean[1] = replaceAll(p.clean[1], with, U"");
        p.raw[1] = replaceAll(p.raw[1], with, U"");
        p.raw[7] = replaceAll(replaceAll(trim(with), U"(w/", U""), U")", U"");
        p.clean[7] = lengthText(p.raw[7]);
        p.withPart = true;
    } else {
        p.withPart = false;
    }
    // Part 6 and a second "+" piece of it.
    if (!trim(p.raw[6]).empty()) {
        if (std::size_t plus = p.raw[6].find(U'+'); plus != U::npos) {
            p.raw[7] = trim(p.raw[6].substr(plus + 1));
            p.clean[7] = lengthText(p.raw[7]);
            p.raw[6] = trim(p.raw[6].substr(0, plus));
        } else {
            // raw[7] is kept, and translate shows the raw text of a part whose clean text is
            // empty.
            p.clean[7].clear();
        }
        p.clean[6] = lengthText(p.raw[6]);
    }
    p.clean[6] = cutJibPart(p.clean[6]);
    p.clean[7] = cutJibPart(p.clean[7]);
    // Part 3 and its "+" pieces 8 and 9.
    if (std::size_t plus = p.raw[3].find(U'+'); plus != U::npos) {
        p.raw[8] = trim(p.raw[3].substr(plus + 1));
        p.raw[3] = trim(p.raw[3].substr(0, plus));
        if (std::size_t plus2 = p.raw[8].find(U'+'); plus2 != U::npos) {
            p.raw[9] = trim(p.raw[8].substr(plus2 + 1));
            p.raw[8] = trim(p.raw[8].substr(0, plus2));
        }
    }
    // Done after the split at "+", so that each piece loses its own number and unit.
    for (int k : {3, 8, 9})
        p.clean[k] = weightText(p.raw[k]);
    // Part 2 without its counterweight radius.
    p.clean[2] = p.raw[2];
    // Looked for without regard to case; the bracketed radius stays in raw[2] and only the lookup
    // text loses it.
    if (contains(lower(p.raw[2]), U"cwt radius)")) {
        std::size_t open = p.raw[2].find(U'(');
        if (open == U::npos) throw PieceMissing{};
        p.clean[2] = trim(p.raw[2].substr(0, open));
    }
    p.clean[4] = p.raw[4];
    p.clean[5] = p.raw[5];
    for (int k = 1; k <= 9; ++k) {
        p.raw[k] = trim(p.raw[k]);
        p.clean[k] = trim(p.clean[k]);
    }
}

AppError grammarError(const std::string& header) {
    return AppError{errnum::InvalidCall, "Invalid procedure call or argument: the chart header \"" +
                                             header +
                                             "\" lacks a separator the header layout needs"};
}

// Converts the tables again only when the generation has moved. Code that alters g_headers must
// raise the generation, or this copy and the cache stay old.
const PairTablesU& pairsU() {
    if (g_pairsU.generation != g_headers.generation) {
        for (int n = 0; n < 7; ++n) {
            g_pairsU.source[n].clear();
            g_pairsU.target[n].clear();
            for (const auto& s : g_headers.HeaderSourceTexts[n])
                g_pairsU.source[n].push_back(ToUtf32(s));
            for (const auto& s : g_headers.HeaderTargetTexts[n])
                g_pairsU.target[n].push_back(ToUtf32(s));
        }
        g_pairsU.generation = g_headers.generation;
    }
    return g_pairsU;
}

std::string translate(const std::string& header) {
    PartsU p;
    U h = ToUtf32(header);
    split(h, p);
    clean(p);
    const PairTablesU& pairs = pairsU();
    const int rows = g_headers.HeaderPairRows;
    // Parts 6 and 7 share table 6, and parts 3, 8 and 9 share table 3.
    static constexpr int kFileOfPart[10] = {0, 1, 2, 3, 4, 5, 6, 6, 3, 3};
    std::array<U, 10> part;
    for (int k = 1; k <= 9; ++k) {
        const int n = kFileOfPart[k];
        U current = p.clean[k];
        // Rows count from 1, as row 0 is an empty filler. After a failed load HeaderPairRows is
        // -1, so the loop does not run and the wording stays as it was.
        for (int j = 1; j <= rows && j < static_cast<int>(pairs.source[n].size()); ++j) {
            const U& src = pairs.source[n][static_cast<std::size_t>(j)];
            // The search goes on after a hit, so rows can chain: A to B followed by B to C turns A
            // into C. The order of rows in a file matters.
            if (!trim(src).empty() && src == current)
                current = pairs.target[n][static_cast<std::size_t>(j)];
        }
        // Only the wording inside the raw part is swapped, which keeps lengths and weights: with a
        // row from "Boom" to "Ausleger", "100' Boom" becomes "100' Ausleger".
        part[k] = trim(p.clean[k].empty() ? p.raw[k] : replaceAll(p.raw[k], p.clean[k], current));
    }
    U out = part[1];
    if (!part[6].empty()) out += U" + " + part[6];
    if (!part[7].empty()) out += p.withPart ? U" (w/ " + part[7] + U")" : U" + " + part[7];
    out += U", " + part[2] + U", " + part[3];
    if (!part[8].empty()) out += U" + " + part[8];
    if (!part[9].empty()) out += U" + " + part[9];
    out += U", " + part[4] + U", " + part[5] + U", " + p.tail;
    // Phrase pass over the whole result.
    for (int j = 1; j <= rows && j < static_cast<int>(pairs.source[0].size()); ++j)
        out = replaceAll(out, pairs.source[0][static_cast<std::size_t>(j)],
                         pairs.target[0][static_cast<std::size_t>(j)]);
    return ToUtf8(out);
}

// The phrase pass alone, for a header the grammar cannot split.
std::string phrasesOnly(const std::string& header) {
    const PairTablesU& pairs = pairsU();
    const int rows = g_headers.HeaderPairRows;
    U out = ToUtf32(header);
    for (int j = 1; j <= rows && j < static_cast<int>(pairs.source[0].size()); ++j) {
        const U& src = pairs.source[0][static_cast<std::size_t>(j)];
        if (src.empty()) continue;
        out = replaceAll(out, src, pairs.target[0][static_cast<std::size_t>(j)]);
    }
    return ToUtf8(out);
}

// Returns null for English and for unknown languages, which callers take to mean that there are no
// translation files.
const char* prefixOf(std::int32_t language) {
    switch (language) {
    case lang::French:
        return "\\Language\\French";
    case lang::German:
        return "\\Language\\German";
    case lang::Spanish:
        return "\\Language\\Spanish";
    case lang::Italian:
        return "\\Language\\Italian";
    case lang::BrazilianPortuguese:
        return "\\Language\\BrazilianPortuguese";
    default:
        return nullptr;
    }
}

// Items separated by commas or line ends; a quoted item is taken exactly and
// may hold commas. False when a quote is left open.
bool readItems(const std::string& text, std::vector<std::string>& items) {
    for (const std::string& line : SplitLines(text)) {
        std::size_t i = 0;
        const std::size_t n = line.size();
        auto skipBlanks = [&] {
            while (i < n && (line[i] == ' ' || line[i] == '\t'))
                ++i;
        };
        skipBlanks();
        if (i >= n) continue; // a blank line holds no item
        while (true) {
            skipBlanks();
            std::string item;
            if (i < n && line[i] == '"') {
                std::size_t close = line.find('"', i + 1);
                if (close == std::string::npos) return false;
                item = line.substr(i + 1, close - i - 1);
                // Text between the closing quote and the next comma is dropped.
                i = line.find(',', close + 1);
                if (i == std::string::npos) i = n;
            } else {
                std::size_t comma = line.find(',', i);
                if (comma == std::string::npos) comma = n;
                item = line.substr(i, comma - i);
                while (!item.empty() && (item.back() == ' ' || item.back() == '\t'))
                    item.pop_back();
                i = comma;
            }
            items.push_back(std::move(item));
            if (i >= n) break;
            ++i; // the comma
        }
    }
    return true;
}

} // namespace

HeaderTranslationState& headerTranslations() {
    return g_headers;
}

void ResetHeaderTranslationState() {
    // The count is carried over the reset and raised, so a copy made from the old tables is not
    // taken for current.
    std::uint64_t next = g_headers.generation + 1;
    g_headers = HeaderTranslationState{};
    g_headers.generation = next;
    g_cache.clear();
}

std::string HeaderTranslationFilePath(std::int32_t language, int n) {
    const char* prefix = prefixOf(language);
    if (!prefix || n < 0 || n > 6) return {};
    return std::string(prefix) + std::to_string(n) + ".hdr";
}

void LoadTranslationFiles() {
    // Everything is built in a local state and moved into g_headers at the end, so a load that
    // fails halfway does not leave old and new tables mixed.
    HeaderTranslationState fresh;
    fresh.generation = g_headers.generation + 1;
    for (int n = 0; n < 7; ++n) {
        // Fills row 0, which makes the first pair of each file row 1.
        fresh.HeaderSourceTexts[n].assign(1, std::string());
        fresh.HeaderTargetTexts[n].assign(1, std::string());
    }
    g_cache.clear();
    auto fail = [&] {
        // Marks the tables as unusable: with -1 rows the lookup and phrase loops do nothing, even
        // if some files had been read.
        fresh.HeaderPairRows = -1;
        g_headers = std::move(fresh);
    };
    const std::int32_t language = texts().UILanguage;
    if (!prefixOf(language)) return fail();
    for (int n = 0; n < 7; ++n) {
        std::string relative = HeaderTranslationFilePath(language, n);
        auto path = FindPathNoCase(ProgramFolder(), relative);
        std::error_code ec;
        if (!path || !std::filesystem::is_regular_file(*path, ec)) {
            // Only a missing phrase file is passed over; one that exists but cannot be read or
            // paired fails the load like the others.
            if (n == 0) continue; // the phrase file is optional
            return fail();
        }
        auto text = ReadTextFile(*path, kLanguageFileKind);
        if (!text) return fail();
        std::vector<std::string> items;
        // Sources and targets alternate, so an odd number of items means that a partner is
        // missing.
        if (!readItems(text.value(), items) || items.size() % 2 != 0) return fail();
        const std::size_t pairs = items.size() / 2;
        // The row count is stored as a std::int16_t, whose largest value is 32767.
        if (pairs > 32767) return fail();
        for (std::size_t j = 0; j < pairs; ++j) {
            fresh.HeaderSourceTexts[n].push_back(std::move(items[2 * j]));
            fresh.HeaderTargetTexts[n].push_back(std::move(items[2 * j + 1]));
        }
        if (static_cast<std::int16_t>(pairs) > fresh.HeaderPairRows)
            fresh.HeaderPairRows = static_cast<std::int16_t>(pairs);
    }
    // Every column as long as the longest, so a row number reads the same in all.
    for (int n = 0; n < 7; ++n) {
        // With files of 3 and 5 pairs all columns get 6 entries, row 0 included. The added rows
        // are empty, and the lookups pass over them.
        fresh.HeaderSourceTexts[n].resize(static_cast<std::size_t>(fresh.HeaderPairRows) + 1);
        fresh.HeaderTargetTexts[n].resize(static_cast<std::size_t>(fresh.HeaderPairRows) + 1);
    }
    g_headers = std::move(fresh);
}

// Splits and cleans without translating, so it needs no loaded tables and gives the same parts in
// every language.
Result<ChartHeaderParts> TranslateHeaderText(const std::string& header) {
    PartsU p;
    try {
        split(ToUtf32(header), p);
        clean(p);
    } catch (const PieceMissing&) {
        return grammarError(header);
    }
    ChartHeaderParts out;
    for (int k = 1; k <= 9; ++k) {
        out.RawHeaderParts[k] = ToUtf8(p.raw[k]);
        out.HeaderParts[k] = ToUtf8(p.clean[k]);
    }
    out.HeaderTail = ToUtf8(p.tail);
    out.HeaderHasWithPart = p.withPart;
    return out;
}

Result<std::string> TranslateLengthText(const std::string& text) {
    try {
        return ToUtf8(lengthText(ToUtf32(text)));
    } catch (const PieceMissing&) {
        return grammarError(text);
    }
}

std::string TranslateWeightText(const std::string& text) {
    return ToUtf8(weightText(ToUtf32(text)));
}

Result<std::string> TranslateChartHeader(const std::string& header, const std::string& caller) {
    (void)caller;
    const std::int32_t language = texts().UILanguage;
    // English returns before the grammar runs, so a header that could not be split is no error
    // here.
    if (language == lang::English) return header;
    // The capacity strip translates on every redraw: keep each answer for
    // its header, language and loaded tables.
    std::string key = std::to_string(language) + '\x1f' + header;
    if (auto it = g_cache.find(key);
        it != g_cache.end() && it->second.generation == g_headers.generation)
        return it->second.result;
    Result<std::string> result = [&]() -> Result<std::string> {
        try {
            return translate(header);
        } catch (const PieceMissing&) {
            return grammarError(header);
        }
    }();
    // A full cache is emptied as a whole, which bounds its memory; headers still in use are simply
    // translated again.
    if (g_cache.size() >= kCacheLimit) g_cache.clear();
    g_cache.insert_or_assign(key, CachedHeader{g_headers.generation, result});
    return result;
}

std::string ChartDescriptionToShow(const std::string& description, bool tower) {
    if (texts().UILanguage == lang::English) return description;
    std::string text = description;
    if (tower) {
        // A tower crane's jib is its boom ("Ausleger", "flèche"): the word
        // alone, never inside another word.
        const std::string jib = ProgramText(ProgramTextId::TowerJib);
        auto letter = [](char c) {
            // Bytes from 0x80 up belong to non-ASCII characters in UTF-8 and count as letters, so
            // "Jib" next to an accented letter is not taken for a word of its own.
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                   (static_cast<unsigned char>(c) & 0x80);
        };
        for (std::size_t at = text.find("Jib"); at != std::string::npos;
             at = text.find("Jib", at)) {
            const bool alone = (at == 0 || !letter(text[at - 1])) &&
                               (at + 3 == text.size() || !letter(text[at + 3]));
            if (!alone) {
                at += 3;
                continue;
            }
            text.replace(at, 3, jib);
            // Steps over the inserted word, so a translation that itself contains "Jib" cannot
            // make the loop run forever.
            at += jib.size();
        }
    }
    // Comes after the jib replacement, so a phrase row for "Jib" cannot change the word before the
    // tower wording is put in.
    return phrasesOnly(text);
}

std::string ChartLineToShow(const std::string& description, bool tower, const std::string& header,
                            const std::string& caller) {
    return ChartDescriptionToShow(description, tower) + " - " + ChartHeaderToShow(header, caller);
}

std::string ChartHeaderToShow(const std::string& header, const std::string& caller) {
    if (texts().UILanguage == lang::English) return header;
    if (Result<std::string> t = TranslateChartHeader(header, caller)) return *t;
    // A header that the grammar rejects is still shown, with just its known phrases translated, so
    // the caller has no error to handle.
    return phrasesOnly(header);
}

} // namespace veltrano
