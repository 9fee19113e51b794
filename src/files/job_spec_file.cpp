/*
 * Turns a job specification, its net load weight and its rigging into label and value lines, and
 * reads such lines back. Writing runs from JobSpecSectionLines, which works through Writer, to
 * JobSpecFileText and then WriteJobSpecText. Reading runs from ReadJobSpecFile to
 * ParseJobSpecSection, where one Reader moves through the lines and is handed on to readLayoutRows
 * and readRiggedLoad. Both directions must keep the same row order, because the reader mostly goes
 * by position and not by label text. Parsing fills a copy, so the caller's objects change only
 * after the whole section and its weights have been accepted.
 */
#include "files/job_spec_file.h"

#include "scene/scene_state.h"

#include "files/job_files.h"
#include "jobspec/job_inputs.h"
#include "platform/checked_read.h"
#include "platform/text_file.h"
#include "settings/app_state.h"
#include "text/job_items.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace veltrano {

namespace {

// The largest obstruction count the reader accepts. The count is checked before the coordinate
// arrays are sized from it, so a count of 11 ends the read with an error and allocates nothing.
constexpr int kMaxObstructions = 10;
// More entries than any rigged load has; a larger count is a damaged file.
constexpr long kMaxListEntries = 10000;
// Layouts before this version hold no clearances, no setup distance and no
// load shape, and keep the obstructions in an older form.
constexpr float kFirstFullLayout = 3.6f;

// ---- writing -----------------------------------------------------------------

// A double quote would end the item early and a line break split it: the
// item's form (two apostrophes, a blank) keeps it one item.
std::string quoted(const std::string& text) {
    return FormatStringItem(text);
}

// Collects the output lines. Each value method adds exactly two, the quoted label and then the
// value, which is the pairing that the Reader method of the same name takes apart.
struct Writer {
    std::vector<std::string> lines;
    void label(const std::string& text) { lines.push_back(quoted(text)); }
    void single(const std::string& name, float v) {
        label(name);
        lines.push_back(FormatShortest(v));
    }
    void dbl(const std::string& name, double v) {
        label(name);
        lines.push_back(FormatShortest(v));
    }
    void integer(const std::string& name, long v) {
        label(name);
        lines.push_back(std::to_string(v));
    }
    void boolean(const std::string& name, bool v) {
        label(name);
        // Written without quotes: Reader::parse tests for quotes first, so a quoted #TRUE# would
        // come back as Text and Reader::boolean would refuse it.
        lines.push_back(v ? "#TRUE#" : "#FALSE#");
    }
    void text(const std::string& name, const std::string& v) {
        label(name);
        lines.push_back(quoted(v));
    }
};

// ---- reading -----------------------------------------------------------------

struct Item {
    // Tells which of the fields below holds the value; the other two keep their defaults and mean
    // nothing.
    enum Kind { Text, Number, Boolean } kind = Text;
    std::string text;
    double number = 0.0;
    bool flag = false;
};

// A cursor over the lines, where pos_ is the zero-based index of the next line to take. Blank
// lines are skipped before each item, so they may stand anywhere between items. The cursor moves
// past an item only when that item could be parsed.
class Reader {
public:
    Reader(const std::vector<std::string>& lines, std::size_t pos) : lines_(lines), pos_(pos) {}

    std::size_t pos() const { return pos_; }
    bool atEnd() {
        skipBlank();
        return pos_ >= lines_.size();
    }

    // The next item without taking it.
    std::optional<Item> peek() {
        // The result is empty both at the end of the lines and for a line that is no item. Blank
        // lines are passed over for good, but the item itself stays for the next call.
        skipBlank();
        if (pos_ >= lines_.size()) return std::nullopt;
        return parse(lines_[pos_]);
    }

    Result<Item> next(const std::string& what) {
        skipBlank();
        if (pos_ >= lines_.size()) return fail("the file ends where " + what + " should follow");
        auto item = parse(lines_[pos_]);
        if (!item) return fail("\"" + TrimBlanks(lines_[pos_]) + "\" is not a value of the format");
        // Moved only after parsing succeeded, so fail() above still names the line that could not
        // be read.
        ++pos_;
        return *item;
    }

    // Takes any quoted item as the label; `what` serves only the error message and is not compared
    // with the text found. Callers for whom the wording matters, as with the pedestal or the setup
    // distance, look at the returned text themselves.
    Result<std::string> label(const std::string& what) {
        auto item = next("the label " + what);
        if (!item) return item.error();
        if (item->kind != Item::Text) return failAt("the label " + what + " is missing");
        return item->text;
    }

    // A label followed by a number of the float range.
    Result<float> single(const std::string& what) {
        if (auto l = label("\"" + what + "\""); !l) return l.error();
        return singleValue(what);
    }
    Result<float> singleValue(const std::string& what) {
        auto n = numberValue(what);
        if (!n) return n.error();
        // Tested while still a double, because converting a value beyond the float range is
        // undefined in C++.
        if (std::fabs(*n) > static_cast<double>(std::numeric_limits<float>::max()))
            return failAt(what + " is too large");
        return static_cast<float>(*n);
    }
    Result<double> dbl(const std::string& what) {
        if (auto l = label("\"" + what + "\""); !l) return l.error();
        return numberValue(what);
    }
    Result<long> integer(const std::string& what, long least, long most) {
        if (auto l = label("\"" + what + "\""); !l) return l.error();
        return integerValue(what, least, most);
    }
    Result<long> integerValue(const std::string& what, long least, long most) {
        auto n = numberValue(what);
        if (!n) return n.error();
        // 2 and 2.0 both pass, 2.5 does not. The range test that follows includes both limits and
        // comes before the cast, which is undefined for a double that does not fit a long.
        if (*n != std::floor(*n)) return failAt(what + " must be a whole number");
        if (*n < least || *n > most)
            return failAt(what + " is " + FormatShortest(*n) + ", outside " +
                          std::to_string(least) + " to " + std::to_string(most));
        return static_cast<long>(*n);
    }
    Result<bool> boolean(const std::string& what) {
        if (auto l = label("\"" + what + "\""); !l) return l.error();
        auto item = next(what);
        if (!item) return item.error();
        if (item->kind == Item::Boolean) return item->flag;
        // A plain number is accepted in place of the word: 0 is false, and 1 or -1 is true.
        if (item->kind == Item::Number) return item->number != 0.0;
        return failAt(what + " must be #TRUE# or #FALSE#");
    }
    Result<std::string> text(const std::string& what) {
        if (auto l = label("\"" + what + "\""); !l) return l.error();
        auto item = next(what);
        if (!item) return item.error();
        // An unquoted number or Boolean is accepted too and turned into text, so a number comes
        // back as FormatShortest writes it, not as the file spelt it.
        return raw(*item);
    }
    // Any item as the text it holds.
    static std::string raw(const Item& item) {
        if (item.kind == Item::Text) return item.text;
        if (item.kind == Item::Boolean) return item.flag ? "#TRUE#" : "#FALSE#";
        return FormatShortest(item.number);
    }

    AppError fail(const std::string& what) const {
        return AppError{errnum::InputPastEnd, "line " + std::to_string(pos_ + 1) + ": " + what};
    }
    // The fault lies in the item just taken.
    AppError failAt(const std::string& what) const {
        return AppError{errnum::TypeMismatch, "line " + std::to_string(pos_) + ": " + what};
    }

private:
    Result<double> numberValue(const std::string& what) {
        auto item = next(what);
        if (!item) return item.error();
        if (item->kind != Item::Number) return failAt(what + " is not a number");
        // An infinity or NaN has to stop here: every comparison with NaN is false, so it would
        // slip through the range tests in singleValue and integerValue and reach their casts.
        if (!std::isfinite(item->number)) return failAt(what + " is not a number");
        return item->number;
    }

    void skipBlank() {
        while (pos_ < lines_.size() && TrimBlanks(lines_[pos_]).empty())
            ++pos_;
    }

    static std::optional<Item> parse(const std::string& line) {
        std::string s = TrimBlanks(line);
        // A line that still carries its carriage return would not end in a quote or "#", and the
        // tests below would miss it.
        if (!s.empty() && s.back() == '\r') s.pop_back();
        Item item;
        // The size test keeps a lone quote from serving as both the opening and the closing one.
        // What stands between the outer quotes is taken as it is, inner blanks and quotes
        // included; nothing is converted back.
        if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
            item.kind = Item::Text;
            item.text = s.substr(1, s.size() - 2);
            return item;
        }
        // Only these exact capitals count as a Boolean; anything else goes on to the number test.
        if (s == "#TRUE#" || s == "#FALSE#") {
            item.kind = Item::Boolean;
            item.flag = s == "#TRUE#";
            return item;
        }
        auto n = ParseNumber(s);
        if (!n) return std::nullopt;
        item.kind = Item::Number;
        item.number = *n;
        return item;
    }

    // A reference, not a copy: the vector must outlive the Reader and stay unchanged while it is
    // in use.
    const std::vector<std::string>& lines_;
    std::size_t pos_;
};

// Evaluates `expr` once and either assigns its value or leaves the enclosing function with the
// error, so it fits only functions whose return type can be made from an AppError. Targets
// assigned before a failure keep their new values, which is why the parsing functions work on a
// copy of the caller's data.
#define TRY_ASSIGN(target, expr)                                                                   \
    do {                                                                                           \
        auto r_ = (expr);                                                                          \
        if (!r_) return r_.error();                                                                \
        target = *r_;                                                                              \
    } while (0)

// A length of the job: a number no lift can have is a damaged file.
Status checkLength(const Reader& in, const std::string& what, float v) {
    // The limit applies to the size of the number only, so negative lengths within it pass;
    // callers that need a positive length deal with that themselves.
    if (std::fabs(v) > kLargestLengthFeet)
        return in.failAt(what + " is " + FormatShortest(v) + " ft, larger than any lift");
    return {};
}

// The header's version: the number after the first ":" (a "," as decimal
// point allowed); 3.4 when there is none.
float headerVersion(const std::string& header) {
    // The label "Lift Depth QRDX Revision [2] QRDX version: 4.4" gives 4.4, and one ending in ":
    // 3,4" gives 3.4. A header without a readable version also counts as 3.4, which lies below
    // kFirstFullLayout and so selects the older layout.
    auto colon = header.find(':');
    if (colon == std::string::npos) return 3.4f;
    std::string v = TrimBlanks(header.substr(colon + 1));
    for (char& c : v)
        if (c == ',') c = '.';
    auto n = ParseNumber(v);
    return n ? static_cast<float>(*n) : 3.4f;
}

Status readLayoutRows(Reader& in, JobSpecification& j, RiggingState& r);

} // namespace

std::string JobSpecHeaderLabel(float programVersion) {
    // The version in the header decides which layout the reader expects. With a zero there,
    // ParseJobSpecSection would take the section for an old one and not expect the ceiling, setup
    // and load shape rows written below it.
    if (programVersion <= 0.0f) programVersion = 4.4f;
    return "Lift Depth QRDX Revision [2] QRDX version: " + FormatShortest(programVersion);
}

// The order of these rows is the format. A row added, moved or dropped here needs the same change
// at the same place in the reading functions, since a shifted row would be taken for its
// neighbour.
std::vector<std::string> JobSpecSectionLines(const JobSpecification& j, float loadWeight,
                                             const RiggingState& r, float programVersion) {
    Writer w;
    w.single(JobSpecHeaderLabel(programVersion), j.LiftDepth);
    w.single("Ceiling Height", j.CeilingHeight);
    w.single("Ceiling Clearance", j.CeilingClearance);
    w.single("Rear Obstruction", j.RearObstructionDistance);
    w.single("Rear Clearance", j.RearClearance);
    w.single("Matting Distance", j.MattingDistance);
    // An optional row: the reader finds out from the word "Pedestal" in the label whether it is
    // there, so that word has to stay.
    if (j.PedestalHeight != 0.0f) w.single("Pedestal Height", j.PedestalHeight);
    w.single("Building Widths", j.BuildingWidths);
    w.single(j.ExactSetupDistance ? "Exact Setup Distance" : "Min Setup Distance", j.SetupDistance);
    w.integer("Load Type", j.LoadType);
    w.single("Box Load Length", j.BoxLoadLength);
    w.single("Box Load Width", j.BoxLoadWidth);
    w.single("Lift Offset", j.LiftOffset);
    w.single("Load Weight", loadWeight);
    w.single("Clearance", j.BoomClearance);
    w.dbl("Jobsite XY Scale", j.SketchScale);
    w.integer("Crane Class (1-Telescopic  2-Lattice)", j.CraneClass);
    w.single("Load Elevation", j.LoadElevation);
    w.single("Load Height", j.LoadHeight);
    w.single("Load Cylinder Radius", j.LoadCylinderRadius);
    // A negative count is written as 0, and the loop below then writes no coordinates.
    const int n = std::max<int>(j.NumObstructions, 0);
    w.integer("Number of Obstructions", n);
    for (int i = 1; i <= n; ++i) {
        // The coordinate arrays count from 1 and leave slot 0 unused. If an array is shorter than
        // the count, the missing values go out as 0, so the number of rows still matches the
        // count.
        const auto at = static_cast<std::size_t>(i);
        w.single("Obstruction " + std::to_string(i) + " X",
                 at < j.ObstructionX.size() ? j.ObstructionX[at] : 0.0f);
        w.single("Obstruction " + std::to_string(i) + " Y",
                 at < j.ObstructionY.size() ? j.ObstructionY[at] : 0.0f);
    }
    w.label("Custom Load");
    w.integer("NumSpreaderBars", r.NumSpreaderBars);
    if (r.NumSpreaderBars > 0) {
        // These pairs carry no count; the "Rotate90" label written after them marks their end. An
        // item must therefore not bear that name itself.
        for (const auto& [name, value] : r.SpreaderBarItems) {
            w.label(name);
            // Goes out as it is, without quotes, so it must already be in number or Boolean form:
            // readRiggedLoad takes a quoted item in this place for the next label and reports the
            // value as missing.
            w.lines.push_back(value);
        }
    } else {
        w.integer("HitchType", r.HitchType);
        // Names and dimensions are written as pairs, so entries of the longer list that have no
        // partner are left out.
        const std::size_t h = std::min(r.HitchParamNames.size(), r.HitchDims.size());
        w.integer("Hitch Dimensions Count", static_cast<long>(h));
        for (std::size_t i = 0; i < h; ++i) {
            w.text("HitchParamName " + std::to_string(i + 1), r.HitchParamNames[i]);
            w.text("HitchDim " + std::to_string(i + 1), r.HitchDims[i]);
        }
    }
    w.boolean("Rotate90", r.LoadRotated90);
    w.integer("LoadType", r.RiggedLoadType);
    w.integer("Dimensions Count", static_cast<long>(r.RiggedLoadDimensions.size()));
    for (std::size_t i = 0; i < r.RiggedLoadDimensions.size(); ++i)
        w.text("LoadDim " + std::to_string(i + 1), r.RiggedLoadDimensions[i]);
    w.integer("gcRigLegend1 Count", static_cast<long>(r.gcRigLegend1.size()));
    for (std::size_t i = 0; i < r.gcRigLegend1.size(); ++i) {
        // An entry without "|" is written as empty text instead of being skipped, which keeps the
        // rows in step with the count above. Of three entries where the second has no "|", three
        // rows are written and the reader keeps two.
        const std::string& e = r.gcRigLegend1[i];
        w.text("gcRigLegend1 " + std::to_string(i + 1),
               e.find('|') != std::string::npos ? e : std::string());
    }
    return w.lines;
}

namespace {

// Reads the rows that stand between the lift depth and the lift offset in the full layout. It
// stops in front of the "Lift Offset" label, where ParseJobSpecSection carries on for both
// layouts.
Status readLayoutRows(Reader& in, JobSpecification& j, RiggingState&) {
    TRY_ASSIGN(j.CeilingHeight, in.single("Ceiling Height"));
    TRY_ASSIGN(j.CeilingClearance, in.single("Ceiling Clearance"));
    TRY_ASSIGN(j.RearObstructionDistance, in.single("Rear Obstruction"));
    TRY_ASSIGN(j.RearClearance, in.single("Rear Clearance"));
    TRY_ASSIGN(j.MattingDistance, in.single("Matting Distance"));
    for (auto [what, v] : {std::pair{"the ceiling height", j.CeilingHeight},
                           {"the ceiling clearance", j.CeilingClearance},
                           {"the rear obstruction distance", j.RearObstructionDistance},
                           {"the rear clearance", j.RearClearance},
                           {"the matting distance", j.MattingDistance}})
        if (Status s = checkLength(in, what, v); !s) return s;
    // The pedestal height is there only when the crane stands on one.
    std::string next;
    TRY_ASSIGN(next, in.label("\"Building Widths\""));
    // The job began as a copy of the base, so without this reset a file that has no pedestal row
    // would inherit the base's pedestal.
    j.PedestalHeight = 0.0f;
    if (next.find("Pedestal") != std::string::npos) {
        TRY_ASSIGN(j.PedestalHeight, in.singleValue("the pedestal height"));
        if (Status s = checkLength(in, "the pedestal height", j.PedestalHeight); !s) return s;
        TRY_ASSIGN(next, in.label("\"Building Widths\""));
    }
    TRY_ASSIGN(j.BuildingWidths, in.singleValue("the building widths"));
    if (Status s = checkLength(in, "the building widths", j.BuildingWidths); !s) return s;
    // A width of zero or less is replaced by a default instead of refusing the file; the box sizes
    // below are treated the same way.
    if (!(j.BuildingWidths > 0.0f)) j.BuildingWidths = 100.0f;
    std::string setup;
    TRY_ASSIGN(setup, in.label("of the setup distance"));
    TRY_ASSIGN(j.SetupDistance, in.singleValue("the setup distance"));
    if (Status s = checkLength(in, "the setup distance", j.SetupDistance); !s) return s;
    // The label carries the flag: the writer puts "Exact" or "Min" in front of "Setup Distance",
    // and there is no separate Boolean row.
    j.ExactSetupDistance = setup.find("Exact") != std::string::npos;
    long type = 0;
    TRY_ASSIGN(type, in.integer("Load Type", std::numeric_limits<std::int16_t>::min(),
                                std::numeric_limits<std::int16_t>::max()));
    // A type from 1 to 3 is kept and any other 16-bit number becomes a cylinder, so 7 reads as a
    // cylinder while 40000 was already refused by the range above.
    j.LoadType = static_cast<std::int16_t>(type >= 1 && type <= 3 ? type : loadtype::Cylinder);
    TRY_ASSIGN(j.BoxLoadLength, in.single("Box Load Length"));
    TRY_ASSIGN(j.BoxLoadWidth, in.single("Box Load Width"));
    if (Status s = checkLength(in, "the box load length", j.BoxLoadLength); !s) return s;
    if (Status s = checkLength(in, "the box load width", j.BoxLoadWidth); !s) return s;
    if (!(j.BoxLoadLength > 0.0f)) j.BoxLoadLength = 10.0f;
    if (!(j.BoxLoadWidth > 0.0f)) j.BoxLoadWidth = 10.0f;
    return {};
}

Status readRiggedLoad(Reader& in, RiggingState& r) {
    // Files of older versions may end with the obstructions.
    if (in.atEnd()) return {};
    if (auto l = in.label("\"Custom Load\""); !l) return l.error();
    // The lists still hold the base's entries, and the loops below append. When the file ended
    // before this section, the return above leaves the base's rigging in place.
    r.HitchParamNames.clear();
    r.HitchDims.clear();
    r.RiggedLoadDimensions.clear();
    r.gcRigLegend1.clear();
    r.SpreaderBarItems.clear();
    long bars = 0;
    TRY_ASSIGN(bars, in.integer("NumSpreaderBars", -1, 100));
    r.NumSpreaderBars = static_cast<std::int16_t>(bars);
    // Must match the writer's test for more than 0 bars: -1 and 0 lead to the hitch rows, 1 and
    // above to the spreader-bar pairs.
    if (bars < 1) {
        long hitch = 0, count = 0;
        TRY_ASSIGN(hitch, in.integer("HitchType", std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
        r.HitchType = static_cast<std::int16_t>(hitch);
        TRY_ASSIGN(count, in.integer("Hitch Dimensions Count", 0, kMaxListEntries));
        for (long i = 1; i <= count; ++i) {
            std::string name, dim;
            TRY_ASSIGN(name, in.text("HitchParamName " + std::to_string(i)));
            TRY_ASSIGN(dim, in.text("HitchDim " + std::to_string(i)));
            r.HitchParamNames.push_back(name);
            r.HitchDims.push_back(dim);
        }
    } else {
        // The spreader-bar set-up runs up to the turn of the load.
        for (;;) {
            // Only looks ahead, because the "Rotate90" label that ends the run must still be there
            // for in.boolean() after the loop.
            auto p = in.peek();
            if (!p) return in.fail("the file ends inside the spreader-bar set-up");
            if (p->kind == Item::Text && p->text == "Rotate90") break;
            std::string name;
            TRY_ASSIGN(name, in.label("of a spreader-bar value"));
            auto value = in.next(name);
            if (!value) return value.error();
            if (value->kind == Item::Text)
                return in.failAt("the spreader-bar value \"" + name + "\" is missing");
            if (name == "KeepLowerSlingsStraight")
                r.KeepLowerSlingsStraight =
                    value->kind == Item::Boolean ? value->flag : value->number != 0.0;
            // Stored from the parsed value, in the unquoted form the writer puts out unchanged.
            // KeepLowerSlingsStraight is stored here as well as in its own field, since the writer
            // goes by this list alone.
            r.SpreaderBarItems.emplace_back(name, value->kind == Item::Boolean
                                                      ? Reader::raw(*value)
                                                      : FormatShortest(value->number));
            // With no count to check beforehand, the limit is applied as the list grows: the
            // 10001st pair ends the read.
            if (r.SpreaderBarItems.size() > static_cast<std::size_t>(kMaxListEntries))
                return in.failAt("the spreader-bar set-up is longer than any rigging");
        }
    }
    TRY_ASSIGN(r.LoadRotated90, in.boolean("Rotate90"));
    long rigType = 0, dims = 0, legend = 0;
    TRY_ASSIGN(rigType, in.integer("LoadType", std::numeric_limits<std::int16_t>::min(),
                                   std::numeric_limits<std::int16_t>::max()));
    r.RiggedLoadType = static_cast<std::int16_t>(rigType);
    TRY_ASSIGN(dims, in.integer("Dimensions Count", 0, kMaxListEntries));
    for (long i = 1; i <= dims; ++i) {
        std::string d;
        TRY_ASSIGN(d, in.text("LoadDim " + std::to_string(i)));
        r.RiggedLoadDimensions.push_back(d);
    }
    TRY_ASSIGN(legend, in.integer("gcRigLegend1 Count", 0, kMaxListEntries));
    for (long i = 1; i <= legend; ++i) {
        std::string e;
        TRY_ASSIGN(e, in.text("gcRigLegend1 " + std::to_string(i)));
        if (e.find('|') != std::string::npos) r.gcRigLegend1.push_back(TrimBlanks(e));
    }
    return {};
}

} // namespace

Result<JobSpecSection> ParseJobSpecSection(const std::vector<std::string>& lines, std::size_t& pos,
                                           const JobSpecification& base,
                                           const RiggingState& baseRigging) {
    // Starts as a full copy of the base, so rows the section lacks keep the base's values and an
    // early return leaves the caller's objects alone.
    JobSpecSection out{base, baseRigging};
    JobSpecification& j = out.job;
    Reader in(lines, pos);
    std::string header;
    TRY_ASSIGN(header, in.label("of the lift depth"));
    // Compared here because label() accepts any text; otherwise some other kind of file could be
    // read on until a later row happened not to fit.
    if (header.find("Lift Depth") == std::string::npos)
        return in.failAt("\"" + header + "\" is not the start of a job specification");
    TRY_ASSIGN(j.LiftDepth, in.singleValue("the lift depth"));
    if (Status s = checkLength(in, "the lift depth", j.LiftDepth); !s) return s.error();
    const bool oldLayout = headerVersion(header) < kFirstFullLayout;
    if (!oldLayout) {
        if (Status s = readLayoutRows(in, j, out.rigging); !s) return s.error();
    } else {
        // An old layout has no rows for these, so they come from the base and are only brought
        // into range: a base setup distance of 12 becomes 15, and 20 stays. With obstructions
        // present, the setup distance is replaced again further down.
        if (!(j.MattingDistance > 0.0f)) j.MattingDistance = 0.0f;
        if (!(j.PedestalHeight > 0.0f)) j.PedestalHeight = 0.0f;
        if (!(j.BuildingWidths > 0.0f)) j.BuildingWidths = 100.0f;
        if (!(j.SetupDistance > 15.0f)) j.SetupDistance = 15.0f;
    }
    TRY_ASSIGN(j.LiftOffset, in.single("Lift Offset"));
    TRY_ASSIGN(out.LoadWeight, in.single("Load Weight"));
    if (out.LoadWeight < 0.0f || out.LoadWeight > kLargestWeightPounds)
        return in.failAt("the load weight " + FormatShortest(out.LoadWeight) +
                         " lb is outside what a lift can weigh");
    TRY_ASSIGN(j.BoomClearance, in.single("Clearance"));
    TRY_ASSIGN(j.SketchScale, in.dbl("Jobsite XY Scale"));
    if (!(j.SketchScale > 0.0) || j.SketchScale > 1.0e6)
        return in.failAt("the sketch scale " + FormatShortest(j.SketchScale) + " is not usable");
    long craneClass = 0;
    TRY_ASSIGN(craneClass, in.integer("Crane Class (1-Telescopic  2-Lattice)", 1, 2));
    j.CraneClass = static_cast<std::int16_t>(craneClass);
    TRY_ASSIGN(j.LoadElevation, in.single("Load Elevation"));
    TRY_ASSIGN(j.LoadHeight, in.single("Load Height"));
    TRY_ASSIGN(j.LoadCylinderRadius, in.single("Load Cylinder Radius"));
    for (auto [what, v] : {std::pair{"the lift offset", j.LiftOffset},
                           {"the boom clearance", j.BoomClearance},
                           {"the load elevation", j.LoadElevation},
                           {"the load height", j.LoadHeight},
                           {"the load cylinder radius", j.LoadCylinderRadius}})
        if (Status s = checkLength(in, what, v); !s) return s.error();
    long n = 0;
    TRY_ASSIGN(n, in.integer("Number of Obstructions", 0, kMaxObstructions));
    // One slot more than the count, because obstructions are numbered from 1 and slot 0 stays
    // unused.
    std::vector<float> xs(static_cast<std::size_t>(n) + 1, 0.0f), ys(xs);
    for (long i = 1; i <= n; ++i) {
        const std::string name = "Obstruction " + std::to_string(i);
        TRY_ASSIGN(xs[i], in.single(name + " X"));
        TRY_ASSIGN(ys[i], in.single(name + " Y"));
        if (Status s = checkLength(in, "the depth of obstruction " + std::to_string(i), xs[i]); !s)
            return s.error();
        if (Status s = checkLength(in, "the height of obstruction " + std::to_string(i), ys[i]); !s)
            return s.error();
    }
    // With three obstructions, X 20, 30, 45 and Y 10, 5, 5 become a setup distance of 20, X 30,
    // 45, 100 and Y 10, 15, 20.
    if (oldLayout && n > 0) {
        // Heights were kept as steps from one obstruction to the next, and the
        // first depth was the setup distance.
        for (long i = 2; i <= n; ++i)
            ys[i] += ys[i - 1];
        // Must be taken before the shift below, which overwrites xs[1].
        j.SetupDistance = xs[1];
        for (long i = 1; i < n; ++i)
            xs[i] = xs[i + 1];
        // After the shift the last obstruction has no following depth to take over, so it gets
        // this fixed one.
        xs[n] = 100.0f;
    }
    // Comes after the old-layout step, which needs the count as read. A file with 0 obstructions
    // therefore gives a job with one at 0, 0, and saving that job writes a count of 1.
    if (n == 0) {
        // No obstruction: one of no size, as the window keeps it.
        n = 1;
        xs.assign(2, 0.0f);
        ys.assign(2, 0.0f);
    }
    j.NumObstructions = static_cast<std::int16_t>(n);
    j.ObstructionX = xs;
    j.ObstructionY = ys;
    if (Status s = readRiggedLoad(in, out.rigging); !s) return s.error();
    // The caller's position moves only here, so after a failed read it still points to the start
    // of the section.
    pos = in.pos();
    return out;
}

std::string DamagedFileDetail(const AppError& error) {
    const std::string& d = error.description;
    if (texts().UILanguage == lang::English) return d;
    // The readers' accounts name the line as "line <n>".
    for (std::size_t at = d.find("line "); at != std::string::npos; at = d.find("line ", at + 1)) {
        std::size_t end = at + 5;
        while (end < d.size() && d[end] >= '0' && d[end] <= '9')
            ++end;
        if (end == at + 5) continue;
        const std::string line = d.substr(at + 5, end - at - 5);
        return FillText(ProgramText(error.number == errnum::InputPastEnd
                                        ? ProgramTextId::DamagedFileEndsDetail
                                        : ProgramTextId::DamagedFileLineDetail),
                        {line});
    }
    // Reached when the account names no numbered line; the reader's English wording is then
    // replaced by a general message.
    return ProgramText(ProgramTextId::DamagedFileContentsDetail);
}

Status ReadJobSpecFile(const std::filesystem::path& path, JobSpecification& target, Crane& lifting,
                       RiggingState& rigging) {
    auto lines = ReadTextLines(path, kJobSpecFileKind);
    if (!lines)
        return AppError{lines.error().number, FillText(ProgramText(ProgramTextId::FileNotReadable),
                                                       {path.string(), lines.error().description})};
    // The section is expected at the start of the file, and the target itself serves as the base,
    // so values the file lacks stay as they are. Lines after the section are not looked at.
    std::size_t pos = 0;
    auto section = ParseJobSpecSection(*lines, pos, target, rigging);
    if (!section)
        return AppError{section.error().number,
                        FillText(ProgramText(ProgramTextId::DamagedJobSpecification),
                                 {path.string(), DamagedFileDetail(section.error())})};
    // Parsing limited only the net load weight; this refuses a file whose load and rigging are too
    // heavy together. The sum itself is not kept, and the test has to come before the assignments
    // below.
    if (auto gross = GrossLoadWeightOf(section->LoadWeight, section->rigging); !gross)
        return AppError{
            gross.error().number,
            FillText(ProgramText(ProgramTextId::JobSpecificationWeightsTooLarge), {path.string()})};
    // Taken whole only once every value has been read.
    target = section->job;
    lifting.LoadWeight = section->LoadWeight;
    rigging = section->rigging;
    return {};
}

namespace {
// Builds the exact bytes of the file, with a carriage return and line feed after every line, the
// last included. Both write functions use it, so the comparison for an unchanged file is made with
// just what would be written. The header holds the program version, so a new version alone makes
// the text differ.
std::string JobSpecFileText(const JobSpecification& job, const Crane& lifting,
                            const RiggingState& rigging) {
    std::string text;
    for (const auto& line :
         JobSpecSectionLines(job, lifting.LoadWeight, rigging, app().ProgramVersion))
        text += line + "\r\n";
    return text;
}

Status WriteJobSpecText(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    // The error code keeps a failure here from being thrown and is not examined: if the folder
    // could not be made, the write below fails and supplies the message. A bare file name has no
    // parent folder to create.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (Status s = WriteFileAtomic(path, text); !s)
        return AppError{s.error().number,
                        UIText(312) + "\r\n(" + path.string() + ")\r\n" + s.error().description};
    return {};
}
} // namespace

Status WriteJobSpecFile(const std::filesystem::path& path, const JobSpecification& job,
                        const Crane& lifting, const RiggingState& rigging) {
    return WriteJobSpecText(path, JobSpecFileText(job, lifting, rigging));
}

Status WriteJobSpecFileIfChanged(const std::filesystem::path& path, const JobSpecification& job,
                                 const Crane& lifting, const RiggingState& rigging) {
    // The old file is read with a limit one byte above this text's size, so a longer file that
    // merely begins with the same bytes does not count as equal. A file that is missing or cannot
    // be read goes on to the write below.
    const std::string text = JobSpecFileText(job, lifting, rigging);
    // Anything that does not read back as exactly these bytes is written.
    if (auto old = ReadCheckedFileHead(path, text.size() + 1, kAnyFileKind);
        old && old.value() == text)
        return {};
    return WriteJobSpecText(path, text);
}

} // namespace veltrano
