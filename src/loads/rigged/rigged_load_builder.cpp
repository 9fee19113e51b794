/*
 * Computes the parts, slings, pick points and load height of a rigged load from its text
 * description, without touching the job site. ComputeRiggedLoad runs a Builder once: readBody
 * fills the body's sizes, hitch or spreaders lays out the slings and sets T_, and the body is then
 * drawn below that depth. The hook point is the origin, Y runs upward so that what hangs below is
 * negative, X follows the load's length and Z its width. A problem in the description throws a
 * Refusal, which ComputeRiggedLoad turns into an error, so no partial result gets out.
 */
#include "loads/rigged/rigged_load_builder.h"

#include "loads/rigged/feet_inches.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "text/program_texts.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrano {

namespace {

constexpr float kHookEnd = -0.25f;    // where a leg meets the hook, below the hook point
constexpr float kClearance = 0.25f;   // slings run this far outside the body
constexpr float kEndMargin = 0.25f;   // added to a bar's half spreads along its axis
constexpr float kFlangeShare = 0.15f; // of a wide-flange bar's height
constexpr float kWebShare = 0.25f;    // of a wide-flange bar's width
constexpr float kCapThickness = 0.125f;
constexpr float kBodyGrey = 150.0f;
constexpr float kCapGrey = 50.0f;
// Lower slings whose drops differ by more than this cannot hold the load's
// top level; an inch.
constexpr float kPickLevelTolerance = 1.0f / 12.0f;

// The first problem of a description ends the build.
struct Refusal {
    // Put into the RiggedLoadNotBuilt message by ComputeRiggedLoad.
    std::string reason;
};

// A length in the display units with its unit as the interface language
// names it, set apart as a sentence does.
std::string lengthText(double feet) {
    return FormatScaledValue(static_cast<float>(feet)) + " " +
           LengthUnitName(prefs().MetricUnits != 0);
}

std::string text(ProgramTextId id, std::initializer_list<std::string_view> args = {}) {
    return FillText(ProgramText(id), args);
}

std::string ordinal(std::size_t i) {
    return std::to_string(i);
}

struct Point {
    float x, y, z;
};

class Builder {
public:
    // Keeps a reference, so the description must outlive the builder.
    explicit Builder(const RiggedLoadDescription& d) : d_(d) {}

    RiggedLoadBuild run() {
        out_.Built = true;
        // Comes first because the hitch, the spreaders and the drawing all work from the sizes in
        // b_.
        readBody();
        ClearRiggedLoadPoints(out_.Points);
        const std::int16_t bars = d_.Spreaders.NumSpreaderBars;
        // Spreader bars take precedence: the hitch type counts only when there are none.
        const bool customHitch = bars <= 0 && d_.HitchType == riggedhitch::CustomPickPoints;
        if (bars <= 0)
            hitch();
        else if (bars <= 3)
            spreaders();
        else
            throw Refusal{"the set-up names " + std::to_string(bars) +
                          " spreader bars; a rig has one to three"};
        // T_ is settled only now, after the slings are laid out. With the top 12 feet down and a
        // body 4 high, LoadHeight is 16, the depth of the body's underside.
        out_.LoadTopDepth = T_;
        out_.LoadHeight = T_ + b_.Height;
        // A custom hitch has already written its own load box, or two for a stepped body, in
        // customPickPoints; the plain envelope would replace it.
        if (!customHitch) {
            const Box body = bodyEnvelope();
            SetRiggedLoadBoxPoints(out_.Points, body.x1, body.y1, body.z1, body.x2, body.y2,
                                   body.z2, riggedbox::Load);
            out_.RiggedLoadRound = d_.RiggedLoadType == riggedload::UprightCylinder ||
                                   d_.RiggedLoadType == riggedload::CappedCylinder;
        }
        bodyParts();
        // Moves the result out, so run() is good for one call per builder.
        return std::move(out_);
    }

private:
    struct Box {
        float x1, y1, z1, x2, y2, z2;
    };

    // ---- reading the description

    std::optional<double> feetAt(const std::vector<std::string>& list, std::size_t i,
                                 const std::string& what, bool offset) const {
        // Items count from 1, as in the messages. A missing or blank offset is 0, while a missing
        // or unreadable length ends the build. Each path returns a value or throws, which is why
        // the callers dereference the result without a test.
        if (i > list.size()) {
            if (offset) return 0.0;
            throw Refusal{what + " (item " + ordinal(i) + ") is missing"};
        }
        const std::string& text = list[i - 1];
        if (offset && TrimBlanks(text).empty()) return 0.0;
        const auto inches = ParseFeetInches(text);
        if (!inches)
            throw Refusal{what + " (item " + ordinal(i) + "), \"" + text +
                          "\", is not a length in feet and inches"};
        // ParseFeetInches gives inches: 10' 6'' arrives as 126 and leaves as 10.5 feet.
        return *inches / 12.0;
    }

    float size(std::size_t i, const std::string& what) const {
        const double v = *feetAt(d_.RiggedLoadDimensions, i, "the load's " + what, false);
        if (!(v > 0.0)) throw Refusal{"the load's " + what + " must be above 0"};
        return static_cast<float>(v);
    }
    float thickness(std::size_t i, const std::string& what) const { return size(i, what); }
    float offset(std::size_t i, const std::string& what) const {
        return static_cast<float>(*feetAt(d_.RiggedLoadDimensions, i, "the load's " + what, true));
    }
    std::int16_t count(std::size_t i, const std::string& what) const {
        const auto& list = d_.RiggedLoadDimensions;
        if (i > list.size())
            throw Refusal{"the load's " + what + " (item " + ordinal(i) + ") is missing"};
        const auto v = ParseNumber(list[i - 1]);
        // The limit keeps the cast to 16 bits in range, and a count such as 2.5 is refused rather
        // than cut to 2.
        if (!v || *v != std::trunc(*v) || std::fabs(*v) > 32767.0)
            throw Refusal{"the load's " + what + " (item " + ordinal(i) + "), \"" + list[i - 1] +
                          "\", is not a whole number"};
        return static_cast<std::int16_t>(*v);
    }

    // Unlike size, this lets 0 and negative lengths through; hookDepth and gatherHeight add their
    // own limits.
    float hitchLength(std::size_t i, const std::string& what) const {
        return static_cast<float>(*feetAt(d_.HitchDims, i, "the hitch's " + what, false));
    }
    float hitchOffset(std::size_t i, const std::string& what) const {
        return static_cast<float>(*feetAt(d_.HitchDims, i, "the hitch's " + what, true));
    }
    float hookDepth(std::size_t i) const {
        const float t = hitchLength(i, "depth below the hook");
        if (!(t > 0.0f)) throw Refusal{"the hitch's depth below the hook must be above 0"};
        return t;
    }
    float gatherHeight(std::size_t i, float depth) const {
        const float g = hitchLength(i, "gather height");
        if (g < 0.0f) throw Refusal{"the hitch's gather height must not be below the load"};
        // The gather point is measured up from the load's top and must stay below the hook: with a
        // depth of 12, a height of 4 puts it at Y = -8, and a height of 12 is refused.
        if (!(g < depth))
            throw Refusal{
                text(ProgramTextId::RiggedGatherNotBelowHook, {lengthText(g), lengthText(depth)})};
        return g;
    }

    // The meaning of each item depends on the load type. SetRiggedLoadDimension writes entries by
    // the same order, so the two must change together.
    void readBody() {
        const std::int16_t type = d_.RiggedLoadType;
        using namespace riggedload;
        if (type >= FirstBox && type <= LastBox) {
            b_.Length = size(1, "length");
            b_.Height = size(2, "height");
            b_.Width = size(3, "width");
        } else if (type == LyingCylinder || type == LyingCylinder2) {
            b_.Length = size(1, "length");
            // Height and width are set to the diameter so that the slings and the envelope can
            // treat the cylinder as a box.
            b_.Diameter = b_.Height = b_.Width = size(2, "diameter");
        } else if (type == UprightCylinder || type == CappedCylinder) {
            b_.Diameter = b_.Length = b_.Width = size(1, "diameter");
            b_.Height = size(2, "height");
            if (type == CappedCylinder) b_.CapDiameter = size(3, "top disc's diameter");
        } else if (type >= ISection && type <= riggedload::Angle) {
            b_.Length = size(1, "length");
            b_.Height = size(2, "height");
            b_.Width = size(3, "width");
            b_.FlangeThickness = thickness(4, "flange thickness");
            b_.WebThickness = thickness(5, "web thickness");
            // An angle has one horizontal slab and the other sections two; only the hollow section
            // has two walls. Two flanges of 0.6 in a height of 1 take 1.2 and are refused, while
            // the single one of an angle fits.
            const int slabs = type == riggedload::Angle ? 1 : 2;
            const int walls = type == HollowSection ? 2 : 1;
            if (slabs * b_.FlangeThickness > b_.Height)
                throw Refusal{text(ProgramTextId::RiggedFlangesTooThick)};
            if (walls * b_.WebThickness > b_.Width)
                throw Refusal{text(ProgramTextId::RiggedWebTooThick)};
        } else if (type >= FirstBundle && type <= LastBundle) {
            b_.Length = size(1, "length");
            b_.Diameter = size(2, "item diameter");
            b_.BundleCount = count(3, "number of items");
            if (b_.BundleCount < 1 || b_.BundleCount > kMaxBundleItems)
                throw Refusal{"a bundle holds 1 to " + std::to_string(kMaxBundleItems) +
                              " items, not " + std::to_string(b_.BundleCount)};
            // The bundle is treated as a square block, as many item diameters high and wide as
            // BundleItemsAcross gives for the count.
            b_.Height = b_.Width = b_.Diameter * BundleItemsAcross(b_.BundleCount);
        } else if (type == SteppedBody) {
            b_.Length = size(1, "length");
            b_.Height = size(2, "height");
            b_.Width = size(3, "width");
            // Read with feetAt rather than size because a step of 0 is allowed; the upper limits
            // are tested below.
            b_.StepLength = static_cast<float>(
                *feetAt(d_.RiggedLoadDimensions, 4, "the load's step length", false));
            b_.StepHeight = static_cast<float>(
                *feetAt(d_.RiggedLoadDimensions, 5, "the load's step height", false));
            b_.StepSide = count(6, "step side");
            if (b_.StepLength < 0.0f || b_.StepLength > b_.Length)
                throw Refusal{text(ProgramTextId::RiggedStepLengthOutside)};
            if (b_.StepHeight < 0.0f || b_.StepHeight > b_.Height)
                throw Refusal{text(ProgramTextId::RiggedStepHeightOutside)};
        } else if (type == OffsetBox) {
            b_.Length = size(1, "length");
            b_.Height = size(2, "height");
            b_.Width = size(3, "width");
            b_.OffsetX = offset(4, "offset along its length");
            // The offset across is item 6; item 5 is not read for this type.
            b_.OffsetZ = offset(6, "offset across it");
        } else {
            throw Refusal{"load type " + std::to_string(type) +
                          " is not one this program can build"};
        }
    }

    // ---- parts

    void part(std::int16_t type, Box b, float grey, bool body) {
        RiggedLoadPart p;
        p.TypeCode = type;
        p.X1 = b.x1, p.Y1 = b.y1, p.Z1 = b.z1, p.X2 = b.x2, p.Y2 = b.y2, p.Z2 = b.z2;
        p.Red = p.Green = p.Blue = static_cast<std::int16_t>(grey);
        // True only for pieces of the load itself; slings, bars and the top disc pass false.
        p.LoadBody = body;
        out_.Parts.push_back(p);
    }
    // A sling stored as given: a line object with its two corners.
    void line(std::int16_t code, Point a, Point b) {
        // The corners go in unsorted. For codes 7 to 9 they need not be the sling's real ends:
        // coordinates are exchanged between them, and SegmentOfLinePart swaps them back.
        part(code, Box{a.x, a.y, a.z, b.x, b.y, b.z}, 0.0f, false);
    }
    void sling(Point a, Point b) { line(6, a, b); }
    // k counts from 1, the array from 0.
    void pick(std::size_t k, Point p) { SetPointXYZ(p.x, p.y, p.z, out_.Points.PickPoints[k - 1]); }

    // ---- rigs without spreader bars

    void hitch() {
        const float L = b_.Length, H = b_.Height, W = b_.Width;
        const float hw = W / 2 + kClearance;
        switch (d_.HitchType) {
        case 1:
        case 2: {
            // Hitches 1 and 2 wrap the middle of the body: one leg from the hook to the gather
            // point, two spreading from there to the sides, one down each side and one passing
            // 0.25 beneath.
            T_ = hookDepth(2);
            const float G = gatherHeight(3, T_);
            line(6, {0, G - T_, 0}, {0, kHookEnd, 0});
            line(7, {0, 0.25f - T_, 0}, {0, G - T_, hw});
            line(9, {0, 0.25f - T_, -hw}, {0, G - T_, 0});
            line(7, {0, -T_ - H, hw}, {0, -T_, hw});
            line(9, {0, -T_ - H, -hw}, {0, -T_, -hw});
            line(7, {0, -T_ - H - 0.25f, -hw}, {0, -T_ - H - 0.25f, hw});
            pick(1, {0, -T_, W / 2});
            pick(2, {0, -T_, -W / 2});
            break;
        }
        case 3:
        case 4:
        case 7:
        case 12: {
            const float inset = hitchLength(1, "end inset");
            T_ = hookDepth(2);
            const bool gathered = d_.HitchType == 3 || d_.HitchType == 4;
            const float G = gathered ? gatherHeight(3, T_) : 0.0f;
            const float xa = -L / 2 + inset, xb = L / 2 - inset;
            const float half = L / 2 - inset;
            // The sling is taken as a straight line from the body's underside to the hook point.
            // s1 and s2 are how far it has moved inward at the body's top and at the gather
            // height: with half 8, H 4, T_ 12 and G 4, s1 is 8 * 4 / 16 = 2 and s2 is 8 * 8 / 16 =
            // 4.
            const float s1 = half * H / (H + T_);
            const float s2 = half * (H + G) / (H + T_);
            if (gathered) {
                for (int side = 0; side < 2; ++side) {
                    const float x = side == 0 ? xa : xb;
                    const float sg = side == 0 ? 1.0f : -1.0f; // towards X = 0
                    // Front and back legs meet at the gather point, and this one leg carries on to
                    // the hook.
                    line(6, {x + sg * s2, G - T_, 0}, {0, kHookEnd, 0});
                    line(7, {x + sg * s1, 0.25f - T_, 0}, {x + sg * s2, G - T_, hw});
                    line(6, {x + sg * s1, 0.25f - T_, -hw}, {x + sg * s2, G - T_, 0});
                    line(7, {x, -T_ - H, hw}, {x + sg * s1, -T_, hw});
                    line(6, {x, -T_ - H, -hw}, {x + sg * s1, -T_, -hw});
                    line(7, {x, -T_ - H - 0.25f, -hw}, {x, -T_ - H - 0.25f, hw});
                }
            } else {
                // Ungathered, the front and back legs each go up to the hook. Code 7 exchanges the
                // Z values, so this leg really starts at Z = hw and ends at Z = 0.
                line(7, {xa + s1, 0.25f - T_, 0}, {0, kHookEnd, hw});
                line(6, {xa + s1, 0.25f - T_, -hw}, {0, kHookEnd, 0});
                line(7, {xa, -T_ - H, hw}, {xa + s1, -T_, hw});
                line(6, {xa, -T_ - H, -hw}, {xa + s1, -T_, -hw});
                line(7, {xa, -T_ - H - 0.25f, -hw}, {xa, -T_ - H - 0.25f, hw});
                // Code 8 exchanges the Y values: the leg really runs from the hook end at X = 0
                // down to X = xb - s1, Z = hw. Code 9 on the next line exchanges Z as well.
                line(8, {0, 0.25f - T_, 0}, {xb - s1, kHookEnd, hw});
                line(9, {0, 0.25f - T_, -hw}, {xb - s1, kHookEnd, 0});
                line(7, {xb, -T_ - H, hw}, {xb - s1, -T_, hw});
                line(6, {xb, -T_ - H, -hw}, {xb - s1, -T_, -hw});
                line(7, {xb, -T_ - H - 0.25f, -hw}, {xb, -T_ - H - 0.25f, hw});
            }
            // The pick points sit on the top edges at the inset itself, not where the drawn slings
            // cross the top, which is s1 further in.
            pick(1, {xa, -T_, W / 2});
            pick(2, {xa, -T_, -W / 2});
            pick(3, {xb, -T_, W / 2});
            pick(4, {xb, -T_, -W / 2});
            break;
        }
        case 5:
        case 6:
            // No sling and no pick point: the body's top lies at the hook point.
            T_ = 0.0f;
            break;
        case 8:
            T_ = hookDepth(2);
            line(6, {0, 0.25f - T_, 0}, {0, kHookEnd, 0});
            pick(1, {0, -T_, 0});
            break;
        case 9: {
            const float inset = hitchLength(1, "end inset");
            T_ = hookDepth(2);
            const float xa = -L / 2 + inset, xb = L / 2 - inset;
            line(6, {xa, 0.25f - T_, 0}, {0, kHookEnd, 0});
            line(7, {xb, 0.25f - T_, 0}, {0, kHookEnd, 0});
            pick(1, {xa, -T_, 0});
            pick(2, {xb, -T_, 0});
            break;
        }
        case 10: {
            const float R = hitchLength(1, "leg radius");
            T_ = hookDepth(2);
            // Three legs 120 degrees apart on a circle of radius R, one at Z = R and two at Z =
            // -b. For R = 4, a is about 3.46 and b is 2.
            const double angle = 30.0 * 3.141592654 / 180.0;
            const float a = static_cast<float>(R * std::cos(angle));
            const float b = static_cast<float>(R * std::sin(angle));
            line(6, {-a, 0.25f - T_, -b}, {0, kHookEnd, 0});
            line(7, {0, 0.25f - T_, 0}, {0, kHookEnd, R});
            line(9, {0, 0.25f - T_, -b}, {a, kHookEnd, 0});
            pick(1, {-a, -T_, -b});
            pick(2, {0, -T_, R});
            pick(3, {a, -T_, -b});
            break;
        }
        case 11: {
            const float sideInset = hitchLength(1, "side inset");
            T_ = hookDepth(2);
            // Here item 1 is the side inset and item 3 the end inset; hitches 3, 4, 7, 9 and 12
            // have the end inset in item 1.
            const float endInset = hitchLength(3, "end inset");
            float l = L, w = W;
            if (d_.RiggedLoadType == riggedload::UprightCylinder ||
                d_.RiggedLoadType == riggedload::CappedCylinder) {
                // The square inscribed in the circle.
                l = w = static_cast<float>(b_.Diameter * std::cos(45.0 * 3.141592654 / 180.0));
            }
            // For a diameter of 10 the square has sides of about 7.07, so with insets of 0 the
            // picks land on the rim rather than outside it.
            const float xa = -l / 2 + endInset, xb = l / 2 - endInset;
            const float za = -w / 2 + sideInset, zb = w / 2 - sideInset;
            line(6, {xa, 0.25f - T_, za}, {0, kHookEnd, 0});
            line(7, {xa, 0.25f - T_, 0}, {0, kHookEnd, zb});
            line(9, {0, 0.25f - T_, za}, {xb, kHookEnd, 0});
            line(8, {0, 0.25f - T_, 0}, {xb, kHookEnd, zb});
            pick(1, {xa, -T_, za});
            pick(2, {xa, -T_, zb});
            pick(3, {xb, -T_, za});
            pick(4, {xb, -T_, zb});
            break;
        }
        case 13: {
            T_ = hookDepth(2);
            const float G = gatherHeight(3, T_);
            line(6, {0, G - T_, 0}, {0, kHookEnd, 0});
            // The two legs from the ends of the top meet 0.25 below the point where the single leg
            // to the hook begins.
            line(6, {-L / 2, -T_, 0}, {0, G - T_ - 0.25f, 0});
            line(8, {0, -T_, 0}, {L / 2, G - T_ - 0.25f, 0});
            pick(1, {-L / 2, -T_, 0});
            pick(2, {L / 2, -T_, 0});
            break;
        }
        case riggedhitch::CustomPickPoints:
            customPickPoints();
            break;
        default:
            throw Refusal{"hitch type " + std::to_string(d_.HitchType) +
                          " is not one this program can build"};
        }
    }

    void customPickPoints() {
        const float L = b_.Length, H = b_.Height, W = b_.Width;
        // The depth is item 1 here, not item 2 as in the other hitches that have one.
        T_ = hookDepth(1);
        const float dx = hitchOffset(2, "pick datum along the load");
        const float dz = hitchOffset(3, "pick datum across the load");
        const float ox = hitchOffset(4, "step offset along the load");
        const float oz = hitchOffset(5, "step offset across the load");
        // Items 6 to 9 hold two pairs of distances, along and across, and items 10 to 13 two more.
        // Ten to twelve items already count as four points, so the first missing one refuses the
        // build.
        const bool four = d_.HitchDims.size() > 9;
        const int picks = four ? 4 : 2;
        const bool stepped = d_.RiggedLoadType == riggedload::SteppedBody;
        // A stepped body takes its offsets from the hitch. Other types keep what readBody set,
        // though unreadable text in items 4 and 5 refuses the build for them too.
        if (stepped) {
            b_.OffsetX = ox;
            b_.OffsetZ = oz;
        }
        float h[4] = {0, 0, 0, 0};
        if (stepped) {
            // Zero or negative, as readBody keeps StepHeight within the height: on a body 6 high
            // with its step at 4, the picks on the step lie 2 lower.
            const float step = b_.StepHeight - H;
            if (b_.StepSide == 1)
                h[0] = h[1] = step;
            else
                h[2] = h[3] = step;
        }
        Point p[4];
        for (int k = 0; k < picks; ++k) {
            const std::size_t at = 6 + 2 * static_cast<std::size_t>(k);
            const std::string n = std::to_string(k + 1);
            const float x = hitchLength(at, "pick point " + n + " along the load");
            const float z = hitchLength(at + 1, "pick point " + n + " across the load");
            // Two points on a stepped body: the second at the height of a
            // four-point rig's third and fourth.
            const float hk = (!four && stepped && k == 1) ? h[2] : h[k];
            // Distances count from the body's edge at the smallest X and Z, shifted by the datum:
            // with L 20, a datum of 1, no offset and x 3, the point lies at X = -10 + 1 + 3 = -6.
            p[k] = {-L / 2 + dx - b_.OffsetX + x, -T_ + hk, -W / 2 + dz - b_.OffsetZ + z};
        }
        // The legs, each from 0.25 above its point to the hook end.
        const std::int16_t codes[4] = {6, (!four && stepped) ? std::int16_t{9} : std::int16_t{7}, 9,
                                       8};
        for (int k = 0; k < picks; ++k) {
            const Point q{p[k].x, p[k].y + 0.25f, p[k].z};
            // Each code stores the leg with other coordinates exchanged between the corners. Once
            // SegmentOfLinePart has swapped them back, all four cases describe the leg between q
            // and the hook end.
            switch (codes[k]) {
            case 6:
                line(6, q, {0, kHookEnd, 0});
                break;
            case 7:
                line(7, {q.x, q.y, 0}, {0, kHookEnd, q.z});
                break;
            case 9:
                line(9, {0, q.y, q.z}, {q.x, kHookEnd, 0});
                break;
            default:
                line(8, {0, q.y, 0}, {q.x, kHookEnd, q.z});
                break;
            }
            pick(static_cast<std::size_t>(k + 1), p[k]);
        }
        // The load box where the body is drawn.
        const float x0 = -L / 2 - b_.OffsetX, x1 = L / 2 - b_.OffsetX;
        const float z0 = -W / 2 - b_.OffsetZ, z1 = W / 2 - b_.OffsetZ;
        const float yu = -T_ - H, yt = -T_;
        auto& pts = out_.Points;
        if (stepped) {
            out_.RiggedLoadStepped = true;
            const float slabTop = yu + b_.StepHeight;
            // With side 1 the low step is at the smaller X end: Load is the slab over the whole
            // length and SecondBlock the full-height rest. Any other side puts the step at the
            // larger X end and makes the tall block Load.
            if (b_.StepSide == 1) {
                SetRiggedLoadBoxPoints(pts, x0, yu, z0, x1, slabTop, z1, riggedbox::Load);
                SetRiggedLoadBoxPoints(pts, x0 + b_.StepLength, yu, z0, x1, yt, z1,
                                       riggedbox::SecondBlock);
            } else {
                SetRiggedLoadBoxPoints(pts, x0, yu, z0, x1 - b_.StepLength, yt, z1,
                                       riggedbox::Load);
                SetRiggedLoadBoxPoints(pts, x0, yu, z0, x1, slabTop, z1, riggedbox::SecondBlock);
            }
        } else {
            SetRiggedLoadBoxPoints(pts, x0, yu, z0, x1, yt, z1, riggedbox::Load);
        }
    }

    // ---- spreader-bar rigs

    // The drop of a sling of `length` over a horizontal `run`.
    static float drop(float length, double run, ProgramTextId which) {
        // Pythagoras, in doubles: a length of 10 over a run of 6 drops 8. A sling shorter than its
        // run gives a negative square and is refused with the shortfall; one exactly as long has a
        // drop of 0.
        const double d2 = static_cast<double>(length) * length - run * run;
        if (d2 < 0.0)
            throw Refusal{text(ProgramTextId::RiggedSlingsTooShort,
                               {ProgramText(which), lengthText(length), lengthText(run),
                                lengthText(run - length)})};
        return static_cast<float>(std::sqrt(d2));
    }

    const SpreaderBar& record(std::size_t level) const {
        // level counts from 1. A record is checked as it is fetched, so records beyond those a rig
        // uses are not looked at.
        const auto& bars = d_.Spreaders.SpreaderBars;
        if (bars.size() < level)
            throw Refusal{
                std::string(d_.Spreaders.NumSpreaderBars == 1
                                ? "one spreader bar"
                                : "a rig of " + std::to_string(d_.Spreaders.NumSpreaderBars) +
                                      " spreader bars") +
                " needs " + std::to_string(level) + " bar record" + (level > 1 ? "s" : "") +
                "; the set-up holds " + std::to_string(bars.size())};
        const SpreaderBar& r = bars[level - 1];
        if (!(r.SlingLength > 0.0f))
            throw Refusal{"the slings to bar level " + std::to_string(level) +
                          " must be longer than 0"};
        if (r.Height < 0.0f)
            throw Refusal{"bar level " + std::to_string(level) + " has a height below 0"};
        return r;
    }

    // A beam's parts and box: along X (centred on z = c) or along Z
    // (centred on x = c), its top face at yt.
    void beam(const SpreaderBar& r, bool alongX, float c, float yt, std::int32_t kind) {
        const float ha = r.Length / 2, hc = r.Width / 2, yb = yt - r.Height;
        // Takes coordinates along and across the bar and puts them on X and Z by its direction, so
        // that the parts below are written once for both.
        auto box = [&](float a1, float a2, float c1, float c2, float y1, float y2) {
            return alongX ? Box{a1, y1, c1, a2, y2, c2} : Box{c1, y1, a1, c2, y2, a2};
        };
        const Box whole = box(-ha, ha, c - hc, c + hc, yb, yt);
        if (r.BarType == 1.0f) {
            part(1, whole, kBodyGrey, false);
        } else if (r.BarType == 2.0f) {
            // A bar 1 high and 1 wide gets flanges 0.15 thick with a web 0.25 wide and 0.7 high
            // between them; web holds half the web's width.
            const float f = kFlangeShare * r.Height, web = kWebShare * r.Width / 2;
            part(1, box(-ha, ha, c - hc, c + hc, yt - f, yt), kBodyGrey, false);
            part(1, box(-ha, ha, c - web, c + web, yb + f, yt - f), kBodyGrey, false);
            part(1, box(-ha, ha, c - hc, c + hc, yb, yb + f), kBodyGrey, false);
        } else if (r.BarType == 0.0f) {
            // Code 2 is also what a load cylinder lying along X gets; along Z it is 4. A bar type
            // other than 0, 1 or 2 adds no part, yet its box points are still stored.
            part(alongX ? 2 : 4, whole, kBodyGrey, false);
        }
        SetRiggedLoadBoxPoints(out_.Points, whole.x1, whole.y1, whole.z1, whole.x2, whole.y2,
                               whole.z2, kind);
    }

    struct Lower {
        float sb, sl;
        double along; // the run along the bar's axis
    };
    Lower lowerSpread(const SpreaderBar& r, float extent) const {
        Lower l;
        // Half spreads at the bar (sb) and at the load (sl). With BotDist 8 and an extent of 12
        // they are 4.25 and 6.25, so the sling runs 2 along the bar; kept straight, both are 4.25
        // and that run is 0.
        l.sb = r.BotDist / 2 + kEndMargin;
        l.sl = d_.KeepLowerSlingsStraight ? l.sb : extent / 2 + kEndMargin;
        l.along = static_cast<double>(l.sl) - l.sb;
        return l;
    }
    float lowerDrop(const Lower& l, double across) const {
        // The run joins both horizontal directions: 3 along and 4 across make 5, over which a
        // sling of 13 drops 12.
        return drop(d_.Spreaders.SpreaderBarLowerSlingLength, std::hypot(l.along, across),
                    ProgramTextId::RiggedLowerSlings);
    }

    void spreaders() {
        const SpreaderSetup& s = d_.Spreaders;
        if (!(s.SpreaderBarLowerSlingLength > 0.0f))
            throw Refusal{"the lower slings must be longer than 0"};
        auto& P = out_.Points;
        const float fromTop = s.PickPointDistFromTopOfLoad;
        // Half distances from the centre: inner points 4 apart with the outer ones 3 further out
        // give pi = 2 and po = 5.
        const float pi = s.PickPointDistBetweenInnerPoints / 2;
        const float po = pi + s.PickPointDistBetweenInnerAndOuterPoints;

        if (s.NumSpreaderBars == 1) {
            const SpreaderBar& r = record(1);
            // An alignment other than 1 lays the bar along Z; at() exchanges the axes so that the
            // layout is worked out once.
            const bool alongX = s.SpreaderBarAlignment == 1;
            auto at = [alongX](float a, float y, float c) {
                return alongX ? Point{a, y, c} : Point{c, y, a};
            };
            const float t = r.TopDist / 2;
            const float U = drop(r.SlingLength, t, ProgramTextId::RiggedUpperSlingsOfBar);
            sling(at(-t, -U, 0), {0, 0, 0});
            store(P.BarUpperPoints[0], at(-t, -U, 0));
            // With no top spread both slings would coincide, so only the first is added and the
            // second upper point is not stored.
            if (r.TopDist > 0.0f) {
                sling({0, 0, 0}, at(t, -U, 0));
                store(P.BarUpperPoints[1], at(t, -U, 0));
            }
            beam(r, alongX, 0.0f, -U, riggedbox::Bar);
            const float yu = -U - r.Height;
            const Lower l = lowerSpread(r, alongX ? b_.Length : b_.Width);
            store(P.BarLowerPoints[0], at(-l.sb, yu, 0));
            store(P.BarLowerPoints[1], at(l.sb, yu, 0));
            float V = 0;
            // A single sling per end stays in the bar's own vertical plane. Otherwise two per end
            // spread by pi to either side, which makes four picks.
            if (s.SlingsPerBottomSpreaderBar == 1) {
                V = lowerDrop(l, 0.0);
                sling(at(-l.sb, yu, 0), at(-l.sl, yu - V, 0));
                sling(at(l.sb, yu, 0), at(l.sl, yu - V, 0));
                store(P.PickPoints[0], at(-l.sl, yu - V, 0));
                store(P.PickPoints[1], at(l.sl, yu - V, 0));
            } else {
                const float p = pi;
                V = lowerDrop(l, p);
                const float as[4] = {-l.sl, l.sl, -l.sl, l.sl};
                const float cs[4] = {-p, -p, p, p};
                for (int k = 0; k < 4; ++k) {
                    // Each sling starts from the bar end on the same side as its pick point.
                    const float from = as[k] < 0 ? -l.sb : l.sb;
                    sling(at(from, yu, 0), at(as[k], yu - V, cs[k]));
                    store(P.PickPoints[static_cast<std::size_t>(k)], at(as[k], yu - V, cs[k]));
                }
            }
            // The picks lie fromTop below the body's top, so that much comes off the depth: U 8, a
            // bar height of 1, V 5 and fromTop 0.5 put the top at 13.5.
            T_ = U + r.Height + V - fromTop;
            return;
        }

        if (s.NumSpreaderBars == 2) {
            const SpreaderBar& r = record(1);
            const float S = r.SlingLength, Lw = s.SpreaderBarLowerSlingLength;
            const float d0 = s.SlingsPerBottomSpreaderBar == 1
                                 ? pi
                                 : pi + s.PickPointDistBetweenInnerAndOuterPoints / 2;
            // Upper and lower sling are treated as one straight line reaching d0, and the bar
            // hangs at the upper sling's share of it: with S 10, Lw 5 and d0 6, d is 4. The bar's
            // height does not enter.
            const float d = S / (S + Lw) * d0;
            const float t = r.TopDist / 2;
            // Each upper sling goes out by d and along the bar by t, hence the diagonal as its
            // run.
            const float U = drop(S, std::hypot(d, t), ProgramTextId::RiggedUpperSlingsOfBars);
            sling({-d, -U, -t}, {0, 0, 0});
            sling({0, 0, 0}, {d, -U, -t});
            store(P.BarUpperPoints[0], {-d, -U, -t});
            store(P.SecondBarUpperPoints[0], {d, -U, -t});
            if (r.TopDist > 0.0f) {
                sling({-d, -U, t}, {0, 0, 0});
                sling({0, 0, 0}, {d, -U, t});
                store(P.BarUpperPoints[1], {-d, -U, t});
                store(P.SecondBarUpperPoints[1], {d, -U, t});
            }
            // Both bars are drawn from the one record, mirrored about X = 0.
            beam(r, false, -d, -U, riggedbox::Bar);
            beam(r, false, d, -U, riggedbox::SecondBar);
            const float yu = -U - r.Height;
            // These bars lie along Z, so the load's width is the extent their slings spread to.
            const Lower l = lowerSpread(r, b_.Width);
            const bool inner = s.SlingsPerBottomSpreaderBar == 2;
            // Each sling drops by its own run; all must meet the load's top.
            const float Vo = lowerDrop(l, d - po);
            const float Vi = inner ? lowerDrop(l, d - pi) : Vo;
            // Drops of 5 and 5.05 feet pass, 5 and 5.1 do not, as the limit is about 0.083.
            if (std::fabs(Vo - Vi) > kPickLevelTolerance)
                throw Refusal{
                    text(ProgramTextId::RiggedPickLevelsApart, {lengthText(Vi), lengthText(Vo)})};
            // The deeper level sets the body's depth; pick points on the other level are still
            // stored at their own drop.
            const float V = std::max(Vo, Vi);
            // first must be 0 or 1: outer points fill slots 0, 2, 4 and 6, inner ones 1, 3, 5 and
            // 7. Without inner slings the odd slots are not written.
            auto lowerSet = [&](float px, float v, std::size_t first) {
                sling({-d, yu, -l.sb}, {-px, yu - v, -l.sl});
                sling({-d, yu, l.sb}, {-px, yu - v, l.sl});
                sling({d, yu, -l.sb}, {px, yu - v, -l.sl});
                sling({d, yu, l.sb}, {px, yu - v, l.sl});
                store(P.PickPoints[first], {-px, yu - v, -l.sl});
                store(P.PickPoints[first + 2], {-px, yu - v, l.sl});
                store(P.PickPoints[first + 4], {px, yu - v, -l.sl});
                store(P.PickPoints[first + 6], {px, yu - v, l.sl});
            };
            lowerSet(po, Vo, 0);
            if (inner) lowerSet(pi, Vi, 1);
            store(P.BarLowerPoints[0], {-d, yu, -l.sb});
            store(P.BarLowerPoints[1], {-d, yu, l.sb});
            store(P.SecondBarLowerPoints[0], {d, yu, -l.sb});
            store(P.SecondBarLowerPoints[1], {d, yu, l.sb});
            T_ = U + r.Height + V - fromTop;
            return;
        }

        // A top bar along X over two lower bars along Z.
        const SpreaderBar& b1 = record(1);
        // Both lower bars share record 2, so a rig of three bars needs two records.
        const SpreaderBar& b2 = record(2);
        const float t1 = b1.TopDist / 2;
        const float U1 = drop(b1.SlingLength, t1, ProgramTextId::RiggedUpperSlingsOfTopBar);
        sling({-t1, -U1, 0}, {0, 0, 0});
        store(P.TopBarUpperPoints[0], {-t1, -U1, 0});
        if (b1.TopDist > 0.0f) {
            sling({0, 0, 0}, {t1, -U1, 0});
            store(P.TopBarUpperPoints[1], {t1, -U1, 0});
        }
        beam(b1, true, 0.0f, -U1, riggedbox::TopBar);
        const float Y1 = -U1 - b1.Height;
        const float b = b1.BotDist / 2;
        store(P.TopBarLowerPoints[0], {-b, Y1, 0});
        store(P.TopBarLowerPoints[1], {b, Y1, 0});
        // Halfway between the inner and outer points, so each lower bar hangs over the middle of
        // its picks.
        const float m = pi + s.PickPointDistBetweenInnerAndOuterPoints / 2;
        const float t2 = b2.TopDist / 2;
        // The run goes from the top bar's end at b to the lower bar at m, and out by t2 along that
        // bar. b - m may be negative, as hypot squares it.
        const float U2 =
            drop(b2.SlingLength, std::hypot(b - m, t2), ProgramTextId::RiggedSlingsToLowerBars);
        const float Ym = Y1 - U2;
        sling({-b, Y1, 0}, {-m, Ym, -t2});
        sling({-b, Y1, 0}, {-m, Ym, t2});
        sling({b, Y1, 0}, {m, Ym, -t2});
        sling({b, Y1, 0}, {m, Ym, t2});
        store(P.BarUpperPoints[0], {-m, Ym, -t2});
        store(P.BarUpperPoints[1], {m, Ym, -t2});
        store(P.SecondBarUpperPoints[0], {-m, Ym, t2});
        store(P.SecondBarUpperPoints[1], {m, Ym, t2});
        beam(b2, false, -m, Ym, riggedbox::Bar);
        beam(b2, false, m, Ym, riggedbox::SecondBar);
        const float Y2 = Ym - b2.Height;
        const Lower l = lowerSpread(b2, b_.Width);
        // One drop serves both sets: m - pi equals po - m, so inner and outer slings reach the
        // same level and the tolerance test of the two-bar rig is not needed.
        const float V = lowerDrop(l, m - pi);
        for (float px : {po, pi}) {
            sling({-m, Y2, -l.sb}, {-px, Y2 - V, -l.sl});
            sling({-m, Y2, l.sb}, {-px, Y2 - V, l.sl});
            sling({m, Y2, -l.sb}, {px, Y2 - V, -l.sl});
            sling({m, Y2, l.sb}, {px, Y2 - V, l.sl});
        }
        store(P.BarLowerPoints[0], {m, Y2, -l.sb});
        store(P.BarLowerPoints[1], {m, Y2, l.sb});
        store(P.SecondBarLowerPoints[0], {-m, Y2, -l.sb});
        store(P.SecondBarLowerPoints[1], {-m, Y2, l.sb});
        const Point picks[8] = {{pi, 0, -l.sl},  {po, 0, -l.sl},  {pi, 0, l.sl},  {po, 0, l.sl},
                                {-pi, 0, -l.sl}, {-po, 0, -l.sl}, {-pi, 0, l.sl}, {-po, 0, l.sl}};
        // The Y values in the table are not used; the common level Y2 - V goes in here.
        for (std::size_t k = 0; k < 8; ++k)
            store(P.PickPoints[k], {picks[k].x, Y2 - V, picks[k].z});
        T_ = U1 + b1.Height + U2 + b2.Height + V - fromTop;
    }

    static void store(Point4& to, Point p) { SetPointXYZ(p.x, p.y, p.z, to); }

    // ---- the body

    Box bodyEnvelope() const {
        const float L = b_.Length, W = b_.Width;
        // Offsets are subtracted: with L 20 and OffsetX 3 the box runs from X = -13 to X = 7.
        return Box{
            -L / 2 - b_.OffsetX, -T_ - b_.Height, -W / 2 - b_.OffsetZ, L / 2 - b_.OffsetX, -T_,
            W / 2 - b_.OffsetZ};
    }

    void bodyParts() {
        const float L = b_.Length, W = b_.Width;
        const float yu = -T_ - b_.Height, yt = -T_;
        const float F = b_.FlangeThickness, Wb = b_.WebThickness;
        auto slab = [&](float y1, float y2, float z1, float z2) {
            // A slab runs the full length, so the callers give only its height and its place
            // across the load.
            part(1, Box{-L / 2, y1, z1, L / 2, y2, z2}, kBodyGrey, true);
        };
        const Box whole{-L / 2, yu, -W / 2, L / 2, yt, W / 2};
        using namespace riggedload;
        const std::int16_t type = d_.RiggedLoadType;
        // Types unknown to readBody do not get this far, so the chain ends without an error
        // branch.
        if (type >= FirstBox && type <= LastBox) {
            part(1, whole, kBodyGrey, true);
        } else if (type == LyingCylinder || type == LyingCylinder2 ||
                   (type >= FirstBundle && type <= LastBundle)) {
            part(2, whole, kBodyGrey, true);
        } else if (type == UprightCylinder || type == CappedCylinder) {
            part(3, whole, kBodyGrey, true);
            if (type == CappedCylinder) {
                const float c = b_.CapDiameter / 2;
                // The disc stands on the body's top, so it reaches 0.125 above -T_ and lies
                // outside the load box.
                part(3, Box{-c, yt, -c, c, yt + kCapThickness, c}, kCapGrey, false);
            }
        } else if (type == ISection || type == Channel || type == HollowSection) {
            slab(yt - F, yt, -W / 2, W / 2);
            slab(yu, yu + F, -W / 2, W / 2);
            if (type == ISection) slab(yu + F, yt - F, -Wb / 2, Wb / 2);
            if (type == Channel) slab(yu + F, yt - F, W / 2 - Wb, W / 2);
            if (type == HollowSection) {
                slab(yu + F, yt - F, -W / 2, -W / 2 + Wb);
                slab(yu + F, yt - F, W / 2 - Wb, W / 2);
            }
        } else if (type == riggedload::Angle) {
            slab(yu, yu + F, -W / 2, W / 2);
            // The upright leg starts above the bottom slab, so the two do not overlap, and goes on
            // to the top since an angle has no upper flange.
            slab(yu + F, yt, W / 2 - Wb, W / 2);
        } else if (type == SteppedBody) {
            const float ox = b_.OffsetX, oz = b_.OffsetZ;
            const float top = yu + b_.StepHeight;
            part(1, Box{-L / 2 - ox, yu, -W / 2 - oz, L / 2 - ox, top, W / 2 - oz}, kBodyGrey,
                 true);
            // The upper block stands on the slab and leaves the step free: with L 20, StepLength 5
            // and no offset it runs from -5 to 10 for side 1, otherwise from -10 to 5.
            const float x1 = b_.StepSide == 1 ? -L / 2 + b_.StepLength : -L / 2;
            const float x2 = b_.StepSide == 1 ? L / 2 : L / 2 - b_.StepLength;
            part(1, Box{x1 - ox, top, -W / 2 - oz, x2 - ox, yt, W / 2 - oz}, kBodyGrey, true);
        } else if (type == OffsetBox) {
            part(1, bodyEnvelope(), kBodyGrey, true);
        }
    }

    const RiggedLoadDescription& d_;
    RiggedLoadBuild out_;
    // Refers into out_, which must therefore be declared before it. A copied builder would still
    // write to the first one's body.
    RiggedLoadBody& b_ = out_.Body;
    float T_ = 0; // the hook down to the top of the body
};

} // namespace

Result<RiggedLoadBuild> ComputeRiggedLoad(const RiggedLoadDescription& description) {
    // Returned without run(), which is where Built is set; buildAndCommit tests that flag to leave
    // the site alone for an empty description.
    if (description.RiggedLoadDimensions.empty()) return RiggedLoadBuild{};
    try {
        return Builder(description).run();
    } catch (const Refusal& r) {
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::RiggedLoadNotBuilt), {r.reason})};
    }
}

RiggedLoadSegment SegmentOfLinePart(const RiggedLoadPart& p) {
    RiggedLoadSegment s{{p.X1, p.Y1, p.Z1, 0}, {p.X2, p.Y2, p.Z2, 0}};
    // Codes 6 to 9 give variants 0 to 3: 0 keeps the corners, 1 swaps Z, 2 swaps Y and 3 swaps
    // both. Code 7 with corners (2, -8, 0) and (0, -0.25, 3) is the sling from (2, -8, 3) to (0,
    // -0.25, 0). Other codes keep their corners.
    const int variant = p.TypeCode - 6;
    if (variant == 1 || variant == 3) std::swap(s.a.z, s.b.z);
    if (variant == 2 || variant == 3) std::swap(s.a.y, s.b.y);
    return s;
}

} // namespace veltrano
