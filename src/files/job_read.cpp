/*
 * Turns the text of a job site or project file into a JobDocument, and refuses the whole input at
 * the first item that does not fit. ParseJobFile leads: the version decides which sections and
 * items to expect, ItemReader hands the items out one by one, and a reader per kind of record
 * stores them. A project goes on through readProject, whose result also tells whether a job
 * specification follows. Items carry no names, so the readers must ask for them in the file's
 * exact order; one too many or too few shifts what comes after it.
 */
#include "files/job_read.h"

#include "files/job_spec_file.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "platform/text_file.h"
#include "site/site_object_kinds.h"
#include "text/job_items.h"
#include "text/program_texts.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {

// ---- the gate table ------------------------------------------------------------
// For each kind of record, the number of its items (a prefix of the current
// record) from each version on. Every gate is a float compared with the
// file's version as a float, so a file whose version item is "3.81" passes
// the gate 3.81.
struct Gate {
    // The rows of a table must stand in ascending order of this version, because itemsFor keeps
    // the last row that matches.
    float from;
    // The total counted from the start of the record, not the number of items this version added.
    int items;
};
// Example: a line in a file of version 3.7 passes the gates 0.0, 3.3, 3.6 and 3.62 but not 3.75,
// so it has 18 items. The readers then compare this number with fixed totals such as `n >= 18`, so
// a changed gate table and the reader of that record must be kept in step.
template <std::size_t N> int itemsFor(const Gate (&gates)[N], float version) {
    int items = gates[0].items;
    for (const Gate& g : gates)
        if (version >= g.from) items = g.items;
    return items;
}
constexpr Gate kLineGates[] = {{0.0f, 9},   {3.3f, 10},  {3.6f, 14},
                               {3.62f, 18}, {3.75f, 20}, {3.81f, 22}};
// Version 3.75 adds eleven items at once: the tilt, five picture names and five picture fits,
// which takes a box from 18 items to 29.
constexpr Gate kBoxGates[] = {{0.0f, 9},   {3.3f, 10},  {3.6f, 14}, {3.62f, 18},
                              {3.75f, 29}, {3.81f, 31}, {3.83f, 32}};
constexpr Gate kCylinderGates[] = {{0.0f, 8},   {3.3f, 9},   {3.6f, 13},
                                   {3.62f, 17}, {3.75f, 18}, {3.81f, 20}};
// The first row applies in practice from 3.4 on, as ParseJobFile reads no dimension section in
// older files. The totals 17, 25, 29 and 31 are the ones readDimension tests for.
constexpr Gate kDimensionGates[] = {{0.0f, 17}, {3.6f, 25}, {3.62f, 29}, {3.81f, 31}};
constexpr Gate kTextLabelGates[] = {{0.0f, 10}, {3.6f, 17}, {3.62f, 21}, {3.75f, 22}, {3.81f, 24}};
// Pyramids and wedges are read from 3.7 on, when flags, role and angle were already part of a
// record, so the one later change is the two group items.
constexpr Gate kSolidGates[] = {{0.0f, 18}, {3.81f, 20}};
constexpr Gate kSurfaceGates[] = {{0.0f, 25}, {3.81f, 27}};

// Sections and item groups: present from these versions on.
constexpr float kNewCylinders = 3.3f; // cylinders as axis, radius and length with outline
constexpr float kDimensions = 3.4f;   // the dimension-line section
constexpr float kViewItems = 3.6f;    // rotation and text switch; much of the project
constexpr float kRotateLoad = 3.62f;  // and the load's turn and colour
constexpr float kHookBlock = 3.63f;
constexpr float kSolids = 3.7f;  // pyramids and wedges; rigging; 30 title-block rows
constexpr float kMarker = 3.76f; // the tail marker; surfaces only above it
constexpr float kCraneList = 3.81f;
constexpr float kCraneLoads = 3.83f; // per-crane load, arcs and flags
constexpr float kCraneWeight = 3.9f; // per-crane load weight
constexpr float kNewestVersion = 4.4f;

// Holds for the sections of a file together, not for each one, and is one below the largest value
// of a 16-bit integer.
constexpr std::int32_t kMaxObjects = 32766;

// ---- items ---------------------------------------------------------------------

class ItemReader {
public:
    ItemReader(std::vector<std::string> lines, std::string fileName)
        : lines_(std::move(lines)), file_(std::move(fileName)) {}

    // No further item in the file.
    bool atEnd() {
        (void)fill();
        // An error from fill() is dropped here on purpose: a line that cannot be split leaves
        // line_ where it was, so this answers false, and the next call of next() splits the line
        // again and reports the error.
        return line_ >= lines_.size();
    }
    // The 1-based line of the next item (or the last line).
    std::size_t lineNumber() const {
        return std::min(line_, lines_.empty() ? 0 : lines_.size() - 1) + 1;
    }
    // The lines after the line of the last item taken.
    std::size_t nextLineIndex() const { return takenLine_ + 1; }
    // Lets the job specification be parsed from the raw lines, starting at nextLineIndex(),
    // without going through the items.
    const std::vector<std::string>& lines() const { return lines_; }
    // Bytes left from the next item on: a bound on what the file still holds.
    std::size_t bytesLeft() const { return bytesLeft_; }

    // Names the line of the item still to come, which suits a message about something absent. For
    // an item that was read and found wrong use failTaken, since the reader may by then stand on a
    // later line.
    AppError fail(const std::string& what) const {
        return AppError{errnum::TypeMismatch, "line " + std::to_string(lineNumber()) + ": " + what};
    }

    // `what` names the expected item in the message when the file ends too early. Blank lines and
    // line ends do not matter to the caller: a record may be spread over several lines or share
    // one with others.
    Result<JobItem> next(const char* what) {
        if (Status s = fill(); !s) return s.error();
        if (line_ >= lines_.size())
            return AppError{errnum::InputPastEnd, "line " + std::to_string(lines_.size()) +
                                                      ": the file ends where " + what +
                                                      " should follow"};
        // The item is moved out before the position changes, because advanceLine clears items_ and
        // would destroy it.
        JobItem item = std::move(items_[item_]);
        takenLine_ = line_;
        // Leaving the line as soon as its last item is taken also takes its bytes off bytesLeft_,
        // so a count that ends its line is checked against the lines after it alone.
        if (++item_ >= items_.size()) advanceLine();
        return item;
    }

    // The base of the numeric readers. A Boolean item is accepted as -1 or 0, so a switch written
    // as #TRUE# can be read into a numeric field; a text or an empty item is refused. `v` is
    // written only on success.
    Status number(double& v, const char* what) {
        auto item = next(what);
        if (!item) return item.error();
        if (item->kind == JobItem::Boolean) {
            v = item->flag ? -1.0 : 0.0;
            return {};
        }
        if (item->kind != JobItem::Number)
            return failTaken(std::string(what) + " should be a number here, not " +
                             describe(*item));
        v = item->number;
        return {};
    }
    Status single(float& out, const char* what) {
        double v = 0;
        if (Status s = number(v, what); !s) return s;
        // Must come before the cast: converting a double beyond the float range is undefined in
        // C++. An item of 1e39 is refused here, while one of 1e38 passes.
        if (std::fabs(v) > std::numeric_limits<float>::max())
            return failTaken(std::string(what) + " is too large");
        out = static_cast<float>(v);
        return {};
    }
    // Keeps the full double; the drawing scale is read this way, while the other measures go
    // through single().
    Status dbl(double& out, const char* what) { return number(out, what); }
    Status integer(std::int16_t& out, const char* what) {
        double v = 0;
        if (Status s = number(v, what); !s) return s;
        // The range is tested on the double before anything is stored, so 40000 is refused with
        // its value in the message instead of wrapping to a negative number.
        auto n = ToInt16(v);
        if (!n)
            return failTaken(std::string(what) + " is " + FormatShortest(v) +
                             ", outside -32768 to 32767");
        out = *n;
        return {};
    }
    Status longItem(std::int32_t& out, const char* what) {
        double v = 0;
        if (Status s = number(v, what); !s) return s;
        auto n = ToInt32(v);
        if (!n)
            return failTaken(std::string(what) + " is " + FormatShortest(v) +
                             ", outside a whole number's range");
        out = *n;
        return {};
    }
    // A Boolean into a 16-bit flag: -1 true, 0 false.
    Status flag16(std::int16_t& out, const char* what) {
        // Going through boolean() makes the result uniform: an item 1, -1 or #TRUE# is stored as
        // -1. Flags read with integer() keep the number that stood in the file.
        bool b = false;
        if (Status s = boolean(b, what); !s) return s;
        out = b ? -1 : 0;
        return {};
    }
    Status boolean(bool& out, const char* what) {
        auto item = next(what);
        if (!item) return item.error();
        if (item->kind == JobItem::Boolean) {
            out = item->flag;
            return {};
        }
        // Numbers are accepted for a switch as well, and a value other than 0 means true. A text
        // such as "1" in quotes is refused.
        if (item->kind == JobItem::Number) {
            out = item->number != 0.0;
            return {};
        }
        return failTaken(std::string(what) + " should be #TRUE# or #FALSE# here, not " +
                         describe(*item));
    }
    Status string(std::string& out, const char* what) {
        auto item = next(what);
        if (!item) return item.error();
        // A number is not turned into text: an unquoted 25 where a caption belongs is refused,
        // which also shows early that the items have slipped out of step.
        if (item->kind == JobItem::String) {
            out = item->text;
            return {};
        }
        return failTaken(std::string(what) + " should be a text in quotes here, not " +
                         describe(*item));
    }

    // takenLine_ counts from 0, hence the 1 added. It still names the right line when the wrong
    // item was the last on its line and the reader has moved on.
    AppError failTaken(const std::string& what) const {
        return AppError{errnum::TypeMismatch,
                        "line " + std::to_string(takenLine_ + 1) + ": " + what};
    }

private:
    static std::string describe(const JobItem& item) {
        switch (item.kind) {
        case JobItem::String:
            return "the text \"" + item.text + "\"";
        case JobItem::Boolean:
            return item.flag ? "#TRUE#" : "#FALSE#";
        case JobItem::Number:
            return "the number " + item.text;
        default:
            return "an empty item";
        }
    }
    void advanceLine() {
        if (line_ < lines_.size()) {
            // The 2 stands for the line's end. The floor at 0 keeps the unsigned count from
            // wrapping to a huge value when the last line has no line end: with 10 bytes left and
            // a line of 10, used is 12 and the result 0.
            const std::size_t used = lines_[line_].size() + 2;
            bytesLeft_ = bytesLeft_ > used ? bytesLeft_ - used : 0;
        }
        ++line_;
        items_.clear();
        item_ = 0;
        tokenized_ = false;
    }
    // Tokenizes the current line when needed, passing over blank lines.
    Status fill() {
        // On success this leaves line_ either on a line with an item to take or at lines_.size().
        // The end of the file is no error at this level; next() makes it one, while atEnd() just
        // reports it.
        while (line_ < lines_.size()) {
            if (!tokenized_) {
                if (TrimBlanks(lines_[line_]).empty()) {
                    advanceLine();
                    continue;
                }
                auto items = TokenizeStatement(lines_[line_], line_ + 1);
                if (!items) return items.error();
                items_ = std::move(*items);
                item_ = 0;
                tokenized_ = true;
            }
            if (item_ < items_.size()) return {};
            advanceLine();
        }
        return {};
    }

public:
    // To be called with the size of the whole text before the first item is taken. The value
    // starts at 0, and with that the count checks would refuse a section with records in it.
    void countBytes(std::size_t total) { bytesLeft_ = total; }

private:
    std::vector<std::string> lines_;
    std::string file_;
    // Zero-based positions: the line and item to be taken next, and the line of the item taken
    // last, which next() sets before it moves on.
    std::size_t line_ = 0, item_ = 0, takenLine_ = 0;
    // The items of the current line alone. Those before item_ have been moved out and must not be
    // read again.
    std::vector<JobItem> items_;
    bool tokenized_ = false;
    std::size_t bytesLeft_ = 0;
};

// Evaluates a read once and leaves the enclosing function, or lambda, with its error. That
// function must return Status. The do/while form makes the macro a single statement, so it can
// stand unbraced after an if or a for.
#define READ(expr)                                                                                 \
    do {                                                                                           \
        if (Status s_ = (expr); !s_) return s_;                                                    \
    } while (0)

// The count of a section, checked against what the rest of the file can hold.
Status readCount(ItemReader& in, std::int16_t& count, int itemsPerRecord, std::int32_t objectsSoFar,
                 const char* section) {
    // The count is tested before memory is reserved for it. The sign comes first, because a
    // negative count turned into size_t would be enormous.
    READ(in.integer(count, "the number of objects"));
    if (count < 0)
        return in.failTaken(std::string("the ") + section + " section counts " +
                            std::to_string(count) + " objects");
    // objectsSoFar is the number of objects from the earlier sections. Both operands are widened
    // to 32 bits or more, so the sum cannot overflow.
    if (objectsSoFar + count > kMaxObjects)
        return in.failTaken("the job site would hold more than 32,766 objects");
    // Each item needs at least one character and one separator.
    if (static_cast<std::size_t>(count) * static_cast<std::size_t>(itemsPerRecord) * 2 >
        in.bytesLeft() + 2)
        return in.failTaken(std::string("the ") + section + " section counts " +
                            std::to_string(count) +
                            " objects, more than the rest of the file holds");
    return {};
}

// Swaps a pair on one axis so that the smaller value comes first.
void order(float& a, float& b) {
    if (a > b) std::swap(a, b);
}
// Makes 1 the low and 2 the high side on each axis separately. That keeps a box the same box, but
// it loses which end point belonged to which, so it does not suit a line or a surface.
void orderCorners(SiteObject& o) {
    order(o.X1, o.X2);
    order(o.Y1, o.Y2);
    order(o.Z1, o.Z2);
}

Status readColour(ItemReader& in, SiteObject& o) {
    READ(in.integer(o.Red, "the red part of a colour"));
    READ(in.integer(o.Green, "the green part of a colour"));
    READ(in.integer(o.Blue, "the blue part of a colour"));
    return {};
}
Status readFlags(ItemReader& in, SiteObject& o) {
    READ(in.flag16(o.TransparentElevation, "the flag transparent in elevation"));
    READ(in.flag16(o.TransparentPlan, "the flag transparent in plan"));
    READ(in.flag16(o.IgnoreCollisionsWithCrane, "the flag ignore crane collisions"));
    READ(in.flag16(o.IgnoreCollisionsWithLoad, "the flag ignore load collisions"));
    return {};
}
// Three items added together in version 3.62 for the older kinds of record, where the angle
// follows them directly; the callers read that angle themselves.
Status readRole(ItemReader& in, SiteObject& o) {
    READ(in.integer(o.Role, "the object's role"));
    READ(in.integer(o.UseCraneColor, "the part flag"));
    READ(in.integer(o.WedgeFlip, "the flip flag"));
    return {};
}
Status readGroup(ItemReader& in, SiteObject& o) {
    READ(in.integer(o.GroupNumber, "the group"));
    READ(in.integer(o.OwnerCrane, "the owning crane"));
    return {};
}
Status readSix(ItemReader& in, float (&v)[6], const char* what) {
    for (float& f : v)
        READ(in.single(f, what));
    return {};
}

// The type codes the records of each section are read as, from the kinds
// table: the kind the file keeps in the section (a dimension's by its kind
// item, 1 to 4; any other number reads as 1).
struct SectionKinds {
    std::int16_t box = 0, textLabel = 0, pyramid = 0, wedge = 0, surface = 0;
    std::int16_t cylinders[3] = {};
    // Five places, so that the file's kinds 1 to 4 index directly. Place 0 stays 0 and is not
    // handed out by dimension().
    std::int16_t dimensions[5] = {};

    std::int16_t dimension(std::int16_t kind) const {
        return kind >= 1 && kind <= 4 ? dimensions[kind] : dimensions[1];
    }
};

// Looks the codes up once for each file read. The cylinders are kept in the order X, Y, Z, which
// is also the order in which ParseJobFile expects their three sections.
SectionKinds SectionKindsOfTable() {
    using S = SiteFileSection;
    SectionKinds k;
    k.box = KindInFileSection(S::Box);
    k.textLabel = KindInFileSection(S::TextLabel);
    k.pyramid = KindInFileSection(S::Pyramid);
    k.wedge = KindInFileSection(S::Wedge);
    k.surface = KindInFileSection(S::Surface);
    k.cylinders[0] = KindInFileSection(S::XCylinder);
    k.cylinders[1] = KindInFileSection(S::YCylinder);
    k.cylinders[2] = KindInFileSection(S::ZCylinder);
    for (int n = 1; n <= 4; ++n)
        k.dimensions[n] = KindInFileSection(S::Dimension, n);
    return k;
}

// An item the file's version lacks is not read, and its field keeps the value a new SiteObject
// has. The end points go into a local array first, because their order is needed for the slopes
// before it is given up.
Status readLine(ItemReader& in, float version, SiteObject& o) {
    const int n = itemsFor(kLineGates, version);
    float u[6];
    READ(readSix(in, u, "an end point of a line"));
    READ(readColour(in, o));
    if (n >= 10) READ(in.integer(o.OutlineWidth, "the line width"));
    if (n >= 14) READ(readFlags(in, o));
    if (n >= 18) {
        READ(readRole(in, o));
        READ(in.single(o.Angle, "the angle"));
    }
    if (n >= 20) {
        READ(in.single(o.Tilt, "the tilt"));
        READ(in.integer(o.DashedOrLattice, "the dashed flag"));
    }
    if (n >= 22) READ(readGroup(in, o));
    // The order of the end points gives the slopes.
    const float d = (u[3] - u[0]) + 0.0001f;
    const bool risesInElevation = (u[4] - u[1]) / d > 0.0f;
    const bool risesInPlan = (u[5] - u[2]) / d > 0.0f;
    // The second argument is 0 for a line rising in both views, plus 1 when it does not rise in
    // plan and plus 2 when it does not rise in elevation. From (0, 0, 0) to (10, 5, -3), Y rises
    // and Z falls, which gives 1. A level line counts as not rising.
    o.TypeCode = LineTypeCode(0, (risesInPlan ? 0 : 1) + (risesInElevation ? 0 : 2));
    // Sorting the ends drops the direction, so from here on the type code is the sole record of
    // which diagonal of the box the line follows.
    o.X1 = std::min(u[0], u[3]);
    o.X2 = std::max(u[0], u[3]);
    o.Y1 = std::min(u[1], u[4]);
    o.Y2 = std::max(u[1], u[4]);
    o.Z1 = std::min(u[2], u[5]);
    o.Z2 = std::max(u[2], u[5]);
    return {};
}

Status readBox(ItemReader& in, float version, std::int16_t type, SiteObject& o) {
    const int n = itemsFor(kBoxGates, version);
    float u[6];
    READ(readSix(in, u, "a corner of a box"));
    READ(readColour(in, o));
    if (n >= 10) READ(in.integer(o.OutlineWidth, "the outline width"));
    if (n >= 14) READ(readFlags(in, o));
    if (n >= 18) {
        READ(readRole(in, o));
        READ(in.single(o.Angle, "the angle"));
    }
    if (n >= 29) {
        READ(in.single(o.Tilt, "the tilt"));
        // The five names come first and the five fits after them, both in the order right, front,
        // left, rear, top. The two lists must keep the same order, or a picture gets the fit of
        // another side.
        for (std::string* name : {&o.ImageFileRight, &o.ImageFileFront, &o.ImageFileLeft,
                                  &o.ImageFileRear, &o.ImageFileTop})
            READ(in.string(*name, "a side picture's file name"));
        for (std::int16_t* fit :
             {&o.ImageFitRight, &o.ImageFitFront, &o.ImageFitLeft, &o.ImageFitRear, &o.ImageFitTop})
            READ(in.integer(*fit, "a side picture's fit"));
    }
    if (n >= 31) READ(readGroup(in, o));
    // The same field holds a line's dashed flag; what it means depends on the object's type.
    if (n >= 32) READ(in.integer(o.DashedOrLattice, "the lattice flag"));
    o.TypeCode = type;
    o.X1 = u[0];
    o.Y1 = u[1];
    o.Z1 = u[2];
    o.X2 = u[3];
    o.Y2 = u[4];
    o.Z2 = u[5];
    orderCorners(o);
    return {};
}

// The file holds the start of the axis, a radius and a length; the object holds the box around the
// cylinder. The axis is not in the record: it follows from the section, through the type code.
Status readCylinder(ItemReader& in, float version, std::int16_t type, SiteObject& o) {
    const int n = itemsFor(kCylinderGates, version);
    float x = 0, y = 0, z = 0, r = 0, length = 0;
    READ(in.single(x, "the start of a cylinder's axis"));
    READ(in.single(y, "the start of a cylinder's axis"));
    READ(in.single(z, "the start of a cylinder's axis"));
    READ(in.single(r, "a cylinder's radius"));
    READ(in.single(length, "a cylinder's length"));
    READ(readColour(in, o));
    if (n >= 9) READ(in.integer(o.OutlineWidth, "the outline width"));
    if (n >= 13) READ(readFlags(in, o));
    if (n >= 17) {
        READ(readRole(in, o));
        READ(in.single(o.Angle, "the angle"));
    }
    if (n >= 18) READ(in.single(o.Tilt, "the tilt"));
    if (n >= 20) READ(readGroup(in, o));
    o.TypeCode = type;
    const SiteAxis axis = KindOf(type).Axis;
    // Example: along X from (10, 5, 0) with radius 2 and length 20, the box is X 10 to 30, Y 3 to
    // 7 and Z -2 to 2.
    if (axis == SiteAxis::X) {
        o.X1 = x, o.X2 = x + length, o.Y1 = y - r, o.Y2 = y + r, o.Z1 = z - r, o.Z2 = z + r;
    } else if (axis == SiteAxis::Y) {
        o.X1 = x - r, o.X2 = x + r, o.Y1 = y, o.Y2 = y + length, o.Z1 = z - r, o.Z2 = z + r;
    } else {
        o.X1 = x - r, o.X2 = x + r, o.Y1 = y - r, o.Y2 = y + r, o.Z1 = z, o.Z2 = z + length;
    }
    // A negative length or radius gives reversed sides; this puts them in order, so such a
    // cylinder is stored like one measured from its other end.
    orderCorners(o);
    return {};
}

// The five font items shared by dimensions and text labels, present from version 3.6 on.
Status readFont(ItemReader& in, SiteObject& o) {
    READ(in.string(o.FontName, "the font name"));
    READ(in.integer(o.FontSize, "the font size"));
    READ(in.flag16(o.FontBold, "the bold flag"));
    READ(in.flag16(o.FontItalic, "the italic flag"));
    READ(in.flag16(o.FontUnderline, "the underline flag"));
    return {};
}

Status readDimension(ItemReader& in, float version, const SectionKinds& kinds, SiteObject& o) {
    const int n = itemsFor(kDimensionGates, version);
    READ(in.single(o.X1, "a dimension's end point"));
    READ(in.single(o.Y1, "a dimension's end point"));
    READ(in.single(o.Z1, "a dimension's end point"));
    READ(in.single(o.X2, "a dimension's end point"));
    READ(in.single(o.Y2, "a dimension's end point"));
    READ(in.single(o.Z2, "a dimension's end point"));
    READ(readColour(in, o));
    READ(in.integer(o.OutlineWidth, "the line width"));
    // The kind stands in the middle of the record, so it is kept aside and turned into the type
    // code once the record is complete.
    std::int16_t kind = 0;
    READ(in.integer(kind, "the dimension kind"));
    READ(in.integer(o.GapStart, "the gap start"));
    READ(in.integer(o.DimReserved, "a dimension setting"));
    READ(in.integer(o.CenterLine, "the centre line"));
    READ(in.integer(o.TextTopOrGapWidth, "the gap width"));
    READ(in.integer(o.GapWidthOrTextLeft, "the text left"));
    READ(in.string(o.Text, "the dimension's caption"));
    if (n >= 25) {
        READ(readFont(in, o));
        READ(in.single(o.ArrowLength, "the arrow length"));
        READ(in.single(o.MadeAtRotation, "the rotation the dimension was made at"));
        READ(in.flag16(o.ShowAtAllAngles, "the show-at-all-angles flag"));
    }
    if (n >= 29) {
        READ(readRole(in, o));
        READ(in.single(o.Angle, "the angle"));
    }
    if (n >= 31) READ(readGroup(in, o));
    o.TypeCode = kinds.dimension(kind);
    orderCorners(o);
    return {};
}

// Unlike the other records, a label has no outline width and no transparency or collision flags;
// its text follows the colour directly.
Status readTextLabel(ItemReader& in, float version, std::int16_t type, SiteObject& o) {
    const int n = itemsFor(kTextLabelGates, version);
    READ(in.single(o.X1, "a text label's corner"));
    READ(in.single(o.Y1, "a text label's corner"));
    READ(in.single(o.Z1, "a text label's corner"));
    READ(in.single(o.X2, "a text label's corner"));
    READ(in.single(o.Y2, "a text label's corner"));
    READ(in.single(o.Z2, "a text label's corner"));
    READ(readColour(in, o));
    READ(in.string(o.Text, "the text label's text"));
    if (n >= 17) {
        READ(readFont(in, o));
        READ(in.single(o.MadeAtRotation, "the rotation the label was made at"));
        READ(in.flag16(o.ShowAtAllAngles, "the show-at-all-angles flag"));
    }
    if (n >= 21) {
        READ(readRole(in, o));
        READ(in.single(o.Angle, "the angle"));
    }
    if (n >= 22) READ(in.single(o.Tilt, "the text angle"));
    if (n >= 24) READ(readGroup(in, o));
    o.TypeCode = type;
    orderCorners(o);
    return {};
}

// Reads both pyramids and wedges, whose records are alike; the caller's `type` tells them apart.
Status readSolid(ItemReader& in, float version, std::int16_t type, SiteObject& o) {
    const int n = itemsFor(kSolidGates, version);
    READ(in.single(o.X1, "a corner"));
    READ(in.single(o.Y1, "a corner"));
    READ(in.single(o.Z1, "a corner"));
    READ(in.single(o.X2, "a corner"));
    READ(in.single(o.Y2, "a corner"));
    READ(in.single(o.Z2, "a corner"));
    READ(readColour(in, o));
    READ(in.integer(o.OutlineWidth, "the outline width"));
    READ(readFlags(in, o));
    READ(readRole(in, o));
    READ(in.single(o.Angle, "the angle"));
    if (n >= 20) READ(readGroup(in, o));
    o.TypeCode = type;
    orderCorners(o);
    return {};
}

// A surface has four free corners, twelve numbers in all. Sorting X1 against X2 alone would join
// the X of one corner to the Y and Z of another, so orderCorners is not used here.
Status readSurface(ItemReader& in, float version, std::int16_t type, SiteObject& o) {
    const int n = itemsFor(kSurfaceGates, version);
    for (float* f :
         {&o.X1, &o.Y1, &o.Z1, &o.X2, &o.Y2, &o.Z2, &o.X3, &o.Y3, &o.Z3, &o.X4, &o.Y4, &o.Z4})
        READ(in.single(*f, "a corner of a surface"));
    READ(readColour(in, o));
    READ(in.integer(o.OutlineWidth, "the outline width"));
    READ(readFlags(in, o));
    READ(readRole(in, o));
    READ(in.single(o.Angle, "the angle"));
    READ(in.single(o.Tilt, "the tilt"));
    if (n >= 27) READ(readGroup(in, o));
    o.TypeCode = type; // the corners stay as read
    return {};
}

// One section: its count (already read for `preCount`) and its records.
template <class ReadOne>
Status readSection(ItemReader& in, std::vector<SiteObject>& objects, int itemsPerRecord,
                   const char* name, ReadOne readOne, const std::int16_t* preCount = nullptr) {
    // The line section comes with preCount, since its count is read near the head of the file, in
    // old files as the very first item. The caller has then already checked it against the bytes
    // left.
    std::int16_t count = 0;
    if (preCount)
        count = *preCount;
    else
        READ(readCount(in, count, itemsPerRecord, static_cast<std::int32_t>(objects.size()), name));
    // The count has been checked by now, so a damaged one cannot ask for a huge amount of memory.
    objects.reserve(objects.size() + static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        SiteObject o;
        READ(readOne(o));
        // An object is added only after its whole record was read, so the list holds no
        // half-filled objects when an error ends the section.
        objects.push_back(std::move(o));
    }
    return {};
}

// ---- the project ---------------------------------------------------------------

Status readConfiguration(ItemReader& in, Crane& c) {
    READ(in.single(c.FixedJibLength, "the fixed jib length"));
    READ(in.single(c.BoomLength, "the boom length"));
    READ(in.single(c.LuffingJibLength, "the luffing jib length"));
    READ(in.single(c.TowerHeight, "the extra configuration value"));
    READ(in.single(c.MastLength, "the tower length"));
    READ(in.single(c.FixedJibOffset, "the fixed jib offset"));
    READ(in.single(c.MinBoomLength, "the shortest boom length"));
    READ(in.single(c.MaxBoomLength, "the longest boom length"));
    READ(in.single(c.BoomAngleMin, "the lowest boom angle"));
    READ(in.single(c.BoomAngleMax, "the highest boom angle"));
    READ(in.single(c.LuffingOffsetMin, "the lowest luffing offset"));
    READ(in.single(c.LuffingOffsetMax, "the highest luffing offset"));
    return {};
}

// Also shared by the current crane's items and the crane list; the same six values in the same
// order.
Status readLift(ItemReader& in, Crane& c) {
    READ(in.single(c.SwingAngle, "the swing angle"));
    READ(in.single(c.BoomAngle, "the boom angle"));
    READ(in.single(c.LuffingOffset, "the luffing offset"));
    READ(in.single(c.HookHeight, "the hook height"));
    READ(in.single(c.TipHeight, "the tip height"));
    READ(in.single(c.LoadRadius, "the load radius"));
    return {};
}

Status readLimits(ItemReader& in, Crane& c) {
    READ(in.single(c.SketchLoadRadius, "the job specification's load radius"));
    for (float& f : c.AdjustRanges)
        READ(in.single(f, "a value-adjust limit"));
    return {};
}

Status readTable(ItemReader& in, std::array<float, 9>& t) {
    // The file runs along the rows, while the array is filled by columns. The second item (row 1,
    // column 2) goes to index (2 - 1) * 3 + 0 = 3, and the fourth (row 2, column 1) to index 1.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            READ(in.single(t[static_cast<std::size_t>((column - 1) * 3 + row - 1)],
                           "a load table cell"));
    return {};
}

Status readAttachedJib(ItemReader& in, Crane& c) {
    READ(in.boolean(c.AttachedJibOn, "the attached-jib switch"));
    for (float& f : c.AttachedJibValues)
        READ(in.single(f, "an attached-jib value"));
    return {};
}

void defaultOrder(std::array<TitleBlockItem, kTitleBlockItemCount>& items) {
    // Entry i is the place of row i + 1: the third row is put at 13 and the fifth at 3. The
    // numbers 1 to 30 occur once each, so no two rows share a place.
    static const int order[kTitleBlockItemCount] = {1,  2,  13, 4,  3,  5,  6,  7,  8,  11,
                                                    12, 9,  10, 14, 15, 16, 17, 18, 19, 20,
                                                    21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    for (int i = 0; i < kTitleBlockItemCount; ++i)
        items[static_cast<std::size_t>(i)].order = std::to_string(order[i]);
}

Status readTitleBlock(ItemReader& in, float version, ProjectItems& p) {
    std::int16_t num = 0;
    // This number is stored but does not steer the reading: the file holds a fixed number of rows,
    // 21 before version 3.7 and the full table from then on.
    READ(in.integer(num, "the number of title-block rows"));
    p.NumTitleblockItems = num;
    auto& t = p.TitleBlock;
    if (version >= kSolids) {
        for (TitleBlockItem& item : t) {
            READ(in.string(item.shown, "a title-block row's shown flag"));
            READ(in.string(item.text, "a title-block row's text"));
            READ(in.string(item.order, "a title-block row's order"));
        }
    } else {
        for (int i = 0; i < 21; ++i) {
            TitleBlockItem& item = t[static_cast<std::size_t>(i)];
            READ(in.string(item.shown, "a title-block row's shown flag"));
            READ(in.string(item.text, "a title-block row's text"));
            if (version >= kViewItems) READ(in.string(item.order, "a title-block row's order"));
        }
        for (int i = 21; i < 30; ++i)
            t[static_cast<std::size_t>(i)] = TitleBlockItem{"0", "", std::to_string(i + 1)};
        // Older files have 21 rows, and their rows 14 to 21 belong at 22 to 29 in the table of 30.
        // Row 14 moves to 22 and row 21 to 29, and the places left behind are emptied. The two
        // ranges do not overlap, so no row is overwritten before it is moved.
        for (int n = 14; n <= 21; ++n) {
            t[static_cast<std::size_t>(n + 8 - 1)] = t[static_cast<std::size_t>(n - 1)];
            t[static_cast<std::size_t>(n - 1)] = TitleBlockItem{};
        }
        // The orders read with the old rows no longer match after the move. Clearing the first one
        // makes the test below set the default order for files from 3.6 to before 3.7.
        t[0].order.clear();
    }
    // An empty order in the first row stands for the whole table having none, so a newer file that
    // leaves it empty gets the default order too. Before 3.6 the orders stay as they are.
    if (version >= kViewItems && t[0].order.empty()) defaultOrder(t);
    return {};
}

// Must run before readCraneList in the same pass, because crane records of older versions copy the
// load's shape, tables and weight from p.current.
Status readLoadAndRigging(ItemReader& in, float version, ProjectItems& p) {
    Crane& c = p.current;
    READ(in.integer(c.Load.LoadShapeKind, "the load shape"));
    READ(in.single(c.LoadWeight, "the load weight"));
    READ(in.integer(c.Load.LoadAttached, "the load-attached switch"));
    READ(readTable(in, c.Load.LoadBoxTable.v));
    READ(readTable(in, c.Load.LoadCylinderTable.v));
    READ(in.single(c.TipOffsetOverride, "the tip offset"));
    READ(in.single(c.SheaveRadiusOverride, "the sheave radius"));
    // Before 3.7 neither the weights nor the attached jib are in the file; the flag lets later
    // code tell that apart from weights of zero.
    p.HasRigging = version >= kSolids;
    if (p.HasRigging) {
        READ(in.boolean(p.UseRiggingWeights, "the rigging-weights switch"));
        for (float& w : p.RiggingWeights)
            READ(in.single(w, "a rigging weight"));
        READ(readAttachedJib(in, c));
    }
    return {};
}

// Fills one record of the crane list. Unlike the project's own items, which grew by version, the
// first part of this record is the same in each version that has a list; only the load weight
// (3.9) and the load, arcs and flags (3.83) depend on it.
Status readCrane(ItemReader& in, float version, const ProjectItems& p, Crane& c) {
    bool hook = false;
    READ(in.boolean(hook, "the hook type"));
    c.HookBlock = hook ? -1 : 0;
    READ(in.single(c.CarrierAngle, "the carrier angle"));
    READ(in.string(c.CurrentCraneFile, "the crane's configuration file"));
    READ(in.string(c.CurrentChartFile, "the crane's chart file"));
    READ(in.integer(c.CraneTypeCode, "the crane type"));
    READ(in.string(c.CurrentCraneDescription, "the crane's description"));
    READ(readConfiguration(in, c));
    READ(in.single(c.CranePositionX, "the crane's X position"));
    // The positions stand in the order X, Z, Y, as they do among the project's own items.
    READ(in.single(c.CranePositionZ, "the crane's Z position"));
    READ(in.single(c.CranePositionY, "the crane's Y position"));
    READ(in.single(c.MattingDistance, "the matting distance"));
    READ(in.single(c.PedestalHeight, "the pedestal height"));
    READ(readLift(in, c));
    READ(readLimits(in, c));
    READ(in.integer(c.BoomLengthAdjustable, "the boom-length switch"));
    READ(in.integer(c.LuffingOffsetAdjustable, "the luffing-offset switch"));
    READ(in.single(c.TipOffsetOverride, "the tip offset"));
    READ(in.single(c.SheaveRadiusOverride, "the sheave radius"));
    READ(readAttachedJib(in, c));
    READ(in.longItem(c.LatticeCraneColor, "the lattice crane colour"));
    READ(in.longItem(c.TelescopicCraneColor, "the telescopic crane colour"));
    READ(in.boolean(c.ShowClearanceLines, "the clearance-lines switch"));
    READ(in.boolean(c.ShowClearanceText, "the clearance-text switch"));
    READ(in.boolean(c.BoomJibOnly, "the boom-and-jib-only switch"));
    // The weight is settled separately from the rest of the load, as versions 3.83 up to 3.9 have
    // a load for each crane but no weight.
    if (version >= kCraneWeight)
        READ(in.single(c.LoadWeight, "the crane's load weight"));
    else
        c.LoadWeight = p.current.LoadWeight;
    if (version < kCraneLoads) {
        // Records of these versions carry no load of their own: they take the
        // project's, so the current crane's load keeps its size.
        c.Load.LoadShapeKind = p.current.Load.LoadShapeKind;
        c.Load.LoadBoxTable = p.current.Load.LoadBoxTable;
        c.Load.LoadCylinderTable = p.current.Load.LoadCylinderTable;
        c.Load.ShowBaseLoad = true;
        c.Load.LoadAttached = 1;
        c.Load.LoadOutline.Colour = 16777215;
        c.Load.CurrentLoadColor = 16777215;
        c.Load.LoadAngle = 0;
        c.TrolleyDistance = 15.0f;
        c.LiftArcs.clear();
        c.HookRadiusOverride = 0;
        c.Load.RiggedLoadOn = c.Load.RotateLoad = c.Load.LatticeLoad = false;
        return {};
    }
    READ(in.integer(c.Load.LoadShapeKind, "the crane's load shape"));
    // Here the box and cylinder cells alternate, so readTable, which reads one whole table after
    // the other, does not fit. Items 1 and 2 are row 1, column 1 of the box and of the cylinder,
    // items 3 and 4 row 1, column 2; the index is the same as in readTable.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column) {
            const auto at = static_cast<std::size_t>((column - 1) * 3 + row - 1);
            READ(in.single(c.Load.LoadBoxTable.v[at], "a load table cell"));
            READ(in.single(c.Load.LoadCylinderTable.v[at], "a load table cell"));
        }
    std::int16_t showBase = 0;
    READ(in.integer(showBase, "the show-load switch"));
    c.Load.ShowBaseLoad = showBase != 0;
    READ(in.integer(c.Load.LoadAttached, "the load-attached switch"));
    READ(in.longItem(c.Load.LoadOutline.Colour, "the load's drawn colour"));
    READ(in.longItem(c.Load.CurrentLoadColor, "the load colour"));
    READ(in.single(c.Load.LoadAngle, "the load angle"));
    READ(in.single(c.TrolleyDistance, "the trolley distance"));
    std::int16_t arcs = 0;
    READ(in.integer(arcs, "the number of lift arcs"));
    if (arcs < 0) return in.failTaken("a crane counts " + std::to_string(arcs) + " lift arcs");
    // An arc has 11 items of at least two bytes each with its separator, hence 22: a count of 50
    // needs 1100 bytes. The test stands before the assign, so a damaged count reserves nothing.
    if (static_cast<std::size_t>(arcs) * 22 > in.bytesLeft() + 2)
        return in.failTaken("a crane counts " + std::to_string(arcs) +
                            " lift arcs, more than the rest of the file holds");
    c.LiftArcs.assign(static_cast<std::size_t>(arcs), LiftArc{});
    for (LiftArc& a : c.LiftArcs) {
        READ(in.single(a.Radius, "a lift arc's radius"));
        READ(in.single(a.StartAngle, "a lift arc's start angle"));
        READ(in.single(a.EndAngle, "a lift arc's end angle"));
        READ(in.single(a.Height1, "a lift arc's height"));
        READ(in.single(a.Height2, "a lift arc's height"));
        READ(in.longItem(a.Colour, "a lift arc's colour"));
        READ(in.string(a.Text, "a lift arc's text"));
        READ(in.string(a.SecondText, "a lift arc's second text"));
        READ(in.single(a.TextPercent, "a lift arc's text position"));
        READ(in.single(a.TextOffset, "a lift arc's text position"));
        READ(in.integer(a.LineWidth, "a lift arc's line width"));
    }
    READ(in.single(c.HookRadiusOverride, "the hook size"));
    READ(in.boolean(c.Load.RiggedLoadOn, "the rigged-load switch"));
    READ(in.boolean(c.Load.RotateLoad, "the rotate-load switch"));
    READ(in.boolean(c.Load.LatticeLoad, "the lattice-load switch"));
    return {};
}

Status readCraneList(ItemReader& in, float version, ProjectItems& p) {
    // The pass that calls this can run more than once for a file; clearing makes the last list
    // stand instead of adding to an earlier one.
    p.Cranes.clear();
    p.HasCraneList = version >= kCraneList;
    // Without a list the current-crane items describe the only crane, so its number is 1.
    if (!p.HasCraneList) {
        p.CurrentCrane = 1;
        return {};
    }
    std::int16_t count = 0;
    READ(in.integer(count, "the number of cranes"));
    if (count < 1) return in.failTaken("the site counts " + std::to_string(count) + " cranes");
    // Reckons with 56 items a crane at two bytes each: 10 cranes are refused when fewer than 1118
    // bytes are left.
    if (static_cast<std::size_t>(count) * 56 * 2 > in.bytesLeft() + 2)
        return in.failTaken("the site counts " + std::to_string(count) +
                            " cranes, more than the rest of the file holds");
    READ(in.integer(p.CurrentCrane, "the current crane"));
    p.Cranes.assign(static_cast<std::size_t>(count), Crane{});
    for (Crane& c : p.Cranes)
        READ(readCrane(in, version, p, c));
    return {};
}

// Collects the items in a local ProjectItems and moves it into the document when the reading ends
// well. Three outcomes are possible: success, a real error, or an AppError numbered 0, which means
// that the project was read and a job specification follows.
Status readProject(ItemReader& in, float version, JobDocument& doc) {
    ProjectItems p;
    p.CranesCarryLoads = version >= kCraneLoads;
    Crane& c = p.current;
    // What a file of an older version lacks.
    c.HookBlock = 0;
    c.Load.RotateLoad = false;
    c.CarrierAngle = 180.0f;
    c.Load.LoadAngle = 0.0f;
    // The items added last stand first, so the tests run from the newer version to the older. A
    // 3.62 file, for example, starts with the rotate-load switch, followed by the carrier angle,
    // the load angle and the load colour, with no hook type.
    if (version >= kHookBlock) {
        bool hook = false;
        READ(in.boolean(hook, "the hook type"));
        c.HookBlock = hook ? -1 : 0;
    }
    if (version >= kRotateLoad) READ(in.boolean(c.Load.RotateLoad, "the rotate-load switch"));
    if (version >= kViewItems) READ(in.single(c.CarrierAngle, "the carrier angle"));
    p.LoadColorFromFile = version >= kRotateLoad;
    if (p.LoadColorFromFile) {
        READ(in.single(c.Load.LoadAngle, "the load angle"));
        READ(in.longItem(c.Load.CurrentLoadColor, "the load colour"));
    }
    READ(in.string(c.CurrentCraneFile, "the crane's configuration file"));
    READ(in.integer(c.CraneTypeCode, "the crane type"));
    READ(in.string(c.CurrentCraneDescription, "the crane's description"));
    READ(readConfiguration(in, c));
    READ(in.dbl(p.DrawingScale, "the drawing scale"));
    // Written as a negated comparison so that a value that is not a number is refused along with
    // zero and negative scales.
    if (!(p.DrawingScale > 0.0) || p.DrawingScale > 1.0e6)
        return in.failTaken("the drawing scale " + FormatShortest(p.DrawingScale) +
                            " is not usable");
    READ(in.single(p.PrinterScale, "the printer scale"));
    READ(in.single(p.ViewOriginX, "the view origin"));
    READ(in.single(p.ViewOriginY, "the view origin"));
    READ(in.single(p.ViewOriginZ, "the view origin"));
    READ(in.single(c.CranePositionX, "the crane's X position"));
    READ(in.single(c.CranePositionZ, "the crane's Z position"));
    if (version >= kViewItems) {
        READ(in.single(c.CranePositionY, "the crane's Y position"));
        READ(in.single(p.BaseDistance, "the base distance"));
    }
    READ(readLift(in, c));
    READ(readLimits(in, c));
    for (float& s : p.Steps)
        READ(in.single(s, "a value-adjust step"));
    READ(in.integer(c.BoomLengthAdjustable, "the boom-length switch"));
    READ(in.integer(c.LuffingOffsetAdjustable, "the luffing-offset switch"));

    // The passes: title block, load and rigging, cranes, and the marker.
    p.HasPass = false;
    // A file may hold these parts several times in a row. Each pass writes over the same `p`, so
    // the last one counts. From 3.76 on the marker closes a pass; before that, the end of the file
    // ends the loop.
    while (true) {
        if (in.atEnd()) {
            // From 3.76 on this is reached only when no pass has been read, since a later end of
            // file leaves the loop right after the marker.
            if (version >= kMarker)
                return in.fail("the file ends where the title block or the marker \"job_spec\" or "
                               "\"no comment\" should follow");
            // Files older than 3.6 may end here without a title block, load or crane items;
            // HasPass stays false and tells the caller so.
            if (!p.HasPass && version >= kViewItems)
                return in.fail("the file ends where the title block should follow");
            break;
        }
        READ(readTitleBlock(in, version, p));
        READ(readLoadAndRigging(in, version, p));
        READ(readCraneList(in, version, p));
        p.HasPass = true;
        if (version >= kMarker) {
            std::string marker;
            READ(in.string(marker, "the marker \"job_spec\" or \"no comment\""));
            // The marker needs only to contain the word. With another text the loop stops at the
            // end of the file, or else reads one more pass.
            if (marker.find("job_spec") != std::string::npos) {
                doc.Project = std::move(p);
                return AppError{0, "job_spec"}; // not an error: the tail follows
            }
            if (in.atEnd()) break;
        }
    }
    doc.Project = std::move(p);
    return {};
}

} // namespace

float JobFileVersionOf(const std::string& firstItem) {
    std::string t = TrimBlanks(firstItem);
    // The oldest files have no version: their first item is the number of lines, a whole number.
    // So "25" gives 3.1, while "3.81" is taken as a version.
    if (t.find('.') == std::string::npos && t.find(',') == std::string::npos) return 3.1f;
    for (char& ch : t)
        if (ch == ',') ch = '.';
    // A decimal comma was changed to a point above, so "3,81" reads as 3.81. Text that is no
    // number gives -1, which ParseJobFile refuses as no version.
    auto v = ParseNumber(t);
    return v ? static_cast<float>(*v) : -1.0f;
}

Result<JobDocument> ParseJobFile(std::string_view bytes, std::int16_t kind,
                                 const std::string& fileName, const JobSpecification& baseJob,
                                 const RiggingState& baseRigging) {
    // The byte count below is taken from the decoded text, as the reader subtracts the lengths of
    // decoded lines from it.
    const std::string text = DecodeText(bytes);
    ItemReader in(SplitLines(text), fileName);
    in.countBytes(text.size());
    // Puts the file's name and the detail into the message for a damaged project or job site. An
    // error numbered 0 gets a real number here, so that a refusal cannot be mistaken for
    // readProject's signal.
    auto refuse = [&](const AppError& e) -> AppError {
        return AppError{e.number == 0 ? errnum::TypeMismatch : e.number,
                        FillText(ProgramText(kind == kProjectFile ? ProgramTextId::DamagedProject
                                                                  : ProgramTextId::DamagedJobSite),
                                 {fileName, DamagedFileDetail(e)})};
    };
    JobDocument doc;
    doc.Kind = kind == kProjectFile ? kProjectFile : kJobSiteFile;

    auto first = in.next("the version");
    if (!first) return refuse(first.error());
    // Copied because later messages quote it; `first` itself is still needed below, where an old
    // file's first item is the line count.
    const std::string firstText = first->text;
    const float version = JobFileVersionOf(firstText);
    if (first->kind != JobItem::Number && first->kind != JobItem::String)
        return refuse(in.failTaken("the first item should be the version"));
    if (version <= 0.0f) return refuse(in.failTaken("\"" + firstText + "\" is no version"));
    // Compared as floats on both sides, so a file marked 4.4 equals the limit and is read.
    if (version > kNewestVersion)
        return refuse(in.failTaken("the version " + FormatShortest(version) +
                                   " is newer than this program reads (4.4)"));
    doc.Version = version;

    std::int16_t lineCount = 0;
    // Shared by both layouts, because the count comes either from its own item or from the first
    // one. It also rejects a negative count before the unsigned arithmetic below.
    auto checkLines = [&](double v) -> Status {
        auto n = ToInt16(v);
        if (!n || *n < 0) return in.failTaken("the number of lines is " + FormatShortest(v));
        lineCount = *n;
        return {};
    };
    if (version > 3.1f) {
        if (doc.Kind == kProjectFile) {
            if (Status s = in.string(doc.ChartFile, "the chart file"); !s) return refuse(s.error());
        }
        if (Status s = in.integer(lineCount, "the number of lines"); !s) return refuse(s.error());
        if (Status s = checkLines(lineCount); !s) return refuse(s.error());
    } else {
        if (first->kind != JobItem::Number)
            return refuse(in.failTaken("the first item should be the number of lines"));
        if (Status s = checkLines(first->number); !s) return refuse(s.error());
    }
    // Nine items is the smallest line record, at two bytes an item: 100 lines need about 1800
    // bytes. The 2 added allows for a last item without a separator.
    if (static_cast<std::size_t>(lineCount) * 9 * 2 > in.bytesLeft() + 2)
        return refuse(in.failTaken("the line section counts " + std::to_string(lineCount) +
                                   " objects, more than the rest of the file holds"));

    auto& objects = doc.Objects;
    const SectionKinds kinds = SectionKindsOfTable();
    // A lambda so that READ can return a Status from inside it; ParseJobFile itself returns a
    // Result and has to pass errors through refuse. The order of the sections here is the order in
    // the file.
    auto body = [&]() -> Status {
        READ(readSection(
            in, objects, 9, "line", [&](SiteObject& o) { return readLine(in, version, o); },
            &lineCount));
        READ(readSection(in, objects, 9, "box",
                         [&](SiteObject& o) { return readBox(in, version, kinds.box, o); }));
        // Three sections, one for each axis, each with its own count even when that is 0.
        for (std::int16_t type : kinds.cylinders)
            READ(readSection(in, objects, 8, "cylinder",
                             [&](SiteObject& o) { return readCylinder(in, version, type, o); }));
        if (version >= kDimensions)
            READ(readSection(in, objects, 17, "dimension",
                             [&](SiteObject& o) { return readDimension(in, version, kinds, o); }));
        // Before 3.6 a file may stop after the cylinders or dimensions; it is then complete and
        // simply has no text labels.
        if (in.atEnd()) {
            if (version >= kViewItems)
                return in.fail("the file ends where the text labels should follow");
            return {};
        }
        READ(readSection(in, objects, 10, "text label", [&](SiteObject& o) {
            return readTextLabel(in, version, kinds.textLabel, o);
        }));
        if (version >= kSolids) {
            READ(readSection(in, objects, 18, "pyramid", [&](SiteObject& o) {
                return readSolid(in, version, kinds.pyramid, o);
            }));
            READ(readSection(in, objects, 18, "wedge", [&](SiteObject& o) {
                return readSolid(in, version, kinds.wedge, o);
            }));
        }
        if (version > kMarker)
            READ(readSection(in, objects, 25, "surface", [&](SiteObject& o) {
                return readSurface(in, version, kinds.surface, o);
            }));
        return {};
    };
    if (Status s = body(); !s) return refuse(s.error());

    // What a file before 3.6 means by leaving these two items out: no rotation, labels shown.
    doc.JobsiteRotation = 0;
    doc.ShowTextLabels = true;
    if (version >= kViewItems) {
        if (Status s = in.integer(doc.JobsiteRotation, "the job-site rotation"); !s)
            return refuse(s.error());
        if (Status s = in.boolean(doc.ShowTextLabels, "the text-label switch"); !s)
            return refuse(s.error());
    }
    // A job site ends here; items that might follow are not looked at.
    if (doc.Kind != kProjectFile) return doc;

    Status project = readProject(in, version, doc);
    // Error number 0 is readProject's sign that the marker announced a job specification. This
    // must be tested before the result is treated as a failure.
    const bool tail = !project && project.error().number == 0;
    if (!project && !tail) return refuse(project.error());
    if (tail) {
        // The section starts on the line after the marker's, so the rest of the marker's line is
        // passed over. From here on the lines are read directly and the ItemReader is no longer
        // used.
        std::size_t pos = in.nextLineIndex();
        auto section = ParseJobSpecSection(in.lines(), pos, baseJob, baseRigging);
        if (!section)
            return refuse(AppError{section.error().number,
                                   "in the job specification, " + section.error().description});
        doc.ReadJobSpec = std::move(*section);
    }
    return doc;
}

} // namespace veltrano
