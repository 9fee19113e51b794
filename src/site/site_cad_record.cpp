/*
 * Turns a site object into a flat list of coded values and back again. Three tables pair each
 * stored name with the member it belongs to, and both directions walk the same tables, so a new
 * row is written and read without further code. The encoder puts a mark and a format number first,
 * then name and value pairs, with texts escaped and cut into pieces. The decoder finds fields by
 * name rather than by position, and it gives up the whole record at the first entry it can't read.
 */
#include "site/site_cad_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace veltrano {

namespace {

// The decoder accepts exactly this number, so raising it makes records written with the old one
// come back as none.
constexpr int kFormat = 1;
// A string value of the extended data holds at most 255 bytes.
constexpr std::size_t kChunk = 240;

// The pointer to member lets one loop read or write whichever field a row names.
struct ShortField {
    const char* name;
    std::int16_t SiteObject::*member;
};
struct RealField {
    const char* name;
    float SiteObject::*member;
};
struct TextField {
    const char* name;
    std::string SiteObject::*member;
};

// These names are the keys inside saved drawings. Renaming or dropping a row makes a record that
// holds the old name decode to none, while the order of the rows doesn't matter to the decoder.
constexpr ShortField kShorts[] = {
    {"TypeCode", &SiteObject::TypeCode},
    {"Red", &SiteObject::Red},
    {"Green", &SiteObject::Green},
    {"Blue", &SiteObject::Blue},
    {"OutlineWidth", &SiteObject::OutlineWidth},
    {"DimReserved", &SiteObject::DimReserved},
    {"GapStart", &SiteObject::GapStart},
    {"CenterLine", &SiteObject::CenterLine},
    {"GapWidthOrTextLeft", &SiteObject::GapWidthOrTextLeft},
    {"TextTopOrGapWidth", &SiteObject::TextTopOrGapWidth},
    {"FontSize", &SiteObject::FontSize},
    {"FontBold", &SiteObject::FontBold},
    {"FontItalic", &SiteObject::FontItalic},
    {"FontUnderline", &SiteObject::FontUnderline},
    {"ShowAtAllAngles", &SiteObject::ShowAtAllAngles},
    {"IgnoreCollisionsWithCrane", &SiteObject::IgnoreCollisionsWithCrane},
    {"IgnoreCollisionsWithLoad", &SiteObject::IgnoreCollisionsWithLoad},
    {"TransparentElevation", &SiteObject::TransparentElevation},
    {"TransparentPlan", &SiteObject::TransparentPlan},
    {"Role", &SiteObject::Role},
    {"UseCraneColor", &SiteObject::UseCraneColor},
    {"WedgeFlip", &SiteObject::WedgeFlip},
    {"DashedOrLattice", &SiteObject::DashedOrLattice},
    {"ImageFitRight", &SiteObject::ImageFitRight},
    {"ImageFitFront", &SiteObject::ImageFitFront},
    {"ImageFitLeft", &SiteObject::ImageFitLeft},
    {"ImageFitRear", &SiteObject::ImageFitRear},
    {"ImageFitTop", &SiteObject::ImageFitTop},
    {"GroupNumber", &SiteObject::GroupNumber},
    {"OwnerCrane", &SiteObject::OwnerCrane},
};
constexpr RealField kReals[] = {
    {"X1", &SiteObject::X1},
    {"Y1", &SiteObject::Y1},
    {"Z1", &SiteObject::Z1},
    {"X2", &SiteObject::X2},
    {"Y2", &SiteObject::Y2},
    {"Z2", &SiteObject::Z2},
    {"X3", &SiteObject::X3},
    {"Y3", &SiteObject::Y3},
    {"Z3", &SiteObject::Z3},
    {"X4", &SiteObject::X4},
    {"Y4", &SiteObject::Y4},
    {"Z4", &SiteObject::Z4},
    {"ArrowLength", &SiteObject::ArrowLength},
    {"MadeAtRotation", &SiteObject::MadeAtRotation},
    {"Angle", &SiteObject::Angle},
    {"Tilt", &SiteObject::Tilt},
};
constexpr TextField kTexts[] = {
    {"Text", &SiteObject::Text},
    {"FontName", &SiteObject::FontName},
    {"ImageFileRight", &SiteObject::ImageFileRight},
    {"ImageFileFront", &SiteObject::ImageFileFront},
    {"ImageFileLeft", &SiteObject::ImageFileLeft},
    {"ImageFileRear", &SiteObject::ImageFileRear},
    {"ImageFileTop", &SiteObject::ImageFileTop},
};

// Texts travel as plain ASCII whatever the drawing's code page: every byte
// outside the printable range, a blank and the percent sign as "%XX".
std::string Escaped(const std::string& s) {
    std::string out;
    // The unsigned type keeps bytes from 0x80 up positive, so 0xE9 becomes "%E9". The text "A b%"
    // becomes "A%20b%25".
    for (unsigned char c : s) {
        if (c > 0x20 && c < 0x7F && c != '%') {
            out += static_cast<char>(c);
            continue;
        }
        char buf[4];
        std::snprintf(buf, sizeof buf, "%%%02X", c);
        out += buf;
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Two digits must follow the percent sign: "%4" has size 2 and is refused at i = 0, while
        // "%41" has size 3 and passes.
        if (i + 2 >= s.size()) return std::nullopt;
        unsigned v = 0;
        const auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
        // The end pointer catches a bad second digit: for "%4G" the conversion succeeds but stops
        // after the 4.
        if (ec != std::errc{} || p != s.data() + i + 3) return std::nullopt;
        out += static_cast<char>(v);
        i += 2;
    }
    return out;
}

// The shortest spelling that reads back as the same float, "." whatever
// the locale.
std::string Real(float v) {
    char buf[48];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// The standard conversion takes neither leading blanks nor a plus sign, so both are stripped
// first; " +12\r" reads as 12. Anything left after the number, as in "12a", gives none.
template <typename T> std::optional<T> Number(std::string_view v) {
    while (!v.empty() && v.front() == ' ')
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\r'))
        v.remove_suffix(1);
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    T out{};
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (v.empty() || ec != std::errc{} || p != v.data() + v.size()) return std::nullopt;
    return out;
}

} // namespace

std::vector<CadXData> EncodeSiteCadRecord(const SiteObject& o) {
    std::vector<CadXData> r;
    r.push_back({1000, kSiteRecordMark});
    r.push_back({1070, std::to_string(kFormat)});
    for (const ShortField& f : kShorts) {
        r.push_back({1000, f.name});
        r.push_back({1070, std::to_string(o.*f.member)});
    }
    for (const RealField& f : kReals) {
        r.push_back({1000, f.name});
        r.push_back({1040, Real(o.*f.member)});
    }
    for (const TextField& f : kTexts) {
        const std::string text = Escaped(o.*f.member);
        // Rounds up: 500 escaped characters give (500 + 239) / 240 = 3 pieces of 240, 240 and 20.
        // An empty text gives 0, and no piece follows the count.
        const std::size_t chunks = (text.size() + kChunk - 1) / kChunk;
        r.push_back({1000, f.name});
        r.push_back({1071, std::to_string(chunks)});
        for (std::size_t k = 0; k < chunks; ++k)
            r.push_back({1000, text.substr(k * kChunk, kChunk)});
    }
    return r;
}

std::optional<SiteObject> DecodeSiteCadRecord(const std::vector<CadXData>& r) {
    // The size test must come first, as the others index the list. A format that doesn't read is
    // an empty optional, which is unequal to any number and so is refused too.
    if (r.size() < 2 || r[0].code != 1000 || r[0].value != kSiteRecordMark || r[1].code != 1070 ||
        Number<int>(r[1].value) != kFormat)
        return std::nullopt;
    // Fields the record doesn't name keep the values a new SiteObject starts with.
    SiteObject o;
    bool typed = false;
    // The step is left out of the loop head because an entry's length varies: two values for a
    // number, two plus the pieces for a text.
    for (std::size_t i = 2; i < r.size();) {
        if (r[i].code != 1000 || i + 1 >= r.size()) return std::nullopt;
        const std::string& name = r[i].value;
        const CadXData& v = r[i + 1];
        i += 2;
        bool known = false;
        for (const ShortField& f : kShorts) {
            if (name != f.name) continue;
            // Read as a wider int so that 40000 is refused by the range test instead of wrapping
            // to a negative short.
            const auto n = Number<int>(v.value);
            if (v.code != 1070 || !n || *n < -32768 || *n > 32767) return std::nullopt;
            o.*f.member = static_cast<std::int16_t>(*n);
            typed = typed || f.member == &SiteObject::TypeCode;
            known = true;
        }
        for (const RealField& f : kReals) {
            if (name != f.name) continue;
            const auto d = Number<double>(v.value);
            // The conversion also reads "inf" and "nan" as numbers, hence the separate test for a
            // finite value.
            if (v.code != 1040 || !d || !std::isfinite(*d)) return std::nullopt;
            o.*f.member = static_cast<float>(*d);
            known = true;
        }
        for (const TextField& f : kTexts) {
            if (name != f.name) continue;
            const auto n = Number<long long>(v.value);
            // Here i already stands on the first piece, so the count may not exceed what is left:
            // with 10 values and i = 8, at most 2. This keeps the loop below inside the list.
            if (v.code != 1071 || !n || *n < 0 || static_cast<std::size_t>(*n) > r.size() - i)
                return std::nullopt;
            std::string text;
            for (long long k = 0; k < *n; ++k, ++i) {
                if (r[i].code != 1000) return std::nullopt;
                text += r[i].value;
            }
            // Pieces are joined before unescaping, because a cut can fall in the middle of a
            // "%XX".
            const auto plain = Unescaped(text);
            if (!plain) return std::nullopt;
            o.*f.member = *plain;
            known = true;
        }
        if (!known) return std::nullopt;
    }
    // The type code is the one field a record can't do without.
    if (!typed) return std::nullopt;
    return o;
}

} // namespace veltrano
