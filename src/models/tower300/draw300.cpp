// Drawer of crane type 300: the tower's parts in the plan's fixed order, or
// back to front in elevation and the 3-D view. A part that cannot be drawn
// is told once for the crane and the parts after it are still drawn.
#include "models/tower300/draw300.h"

#include "cranedata/data_messages.h"
#include "geometry/angles.h"
#include "models/tower300/draw300_order.h"
#include "models/tower300/model300.h"
#include "parts/crane_base.h"
#include "parts/part_pen.h"
#include "parts/tower_dims300.h"
#include "scene/primitives.h"

#include <cmath>
#include <set>
#include <string>

namespace veltrano {

namespace {

using P = TowerPart;

// Index, platform and side flags stay at 0 or false for parts that take none. The orders here pass
// indices of 1 to 4, well inside the range of the 8-bit fields.
TowerPartCall Call(TowerPart part, int index = 0, int platform = 0, bool a = false,
                   bool b = false) {
    return TowerPartCall{part, static_cast<std::int8_t>(index), static_cast<std::int8_t>(platform),
                         a, b};
}

// The failures of one drawing, the first kept to be returned.
struct Failures {
    // Starts as success and is set by the first failure only, so one object handed through the
    // nested orders gives the first failure of the whole drawing.
    Status first;
    void Note(const CraneTypeContext& c, TowerPart part, const Status& s) {
        if (s) return;
        // Reported once for each crane file, part and fault, not on every
        // redraw; a drawing that keeps no messages does not count.
        static std::set<std::string> told;
        // The part name carries no index, so the same fault in all four support pads gives one key
        // and one message. A context without a lift uses an empty crane file name.
        const std::string key = (c.Lift ? c.Lift->CraneFileName : std::string()) + "|" +
                                TowerPartName(part) + "|" + s.error().description;
        if (c.Messages && told.insert(key).second) c.Messages->Add(s.error().description);
        // Kept even when the message was told before: a redraw with the same fault adds no message
        // but still returns the error.
        if (first) first = s;
    }
};

// Declared ahead because DrawOne and RunOrder call each other. The recursion ends after one level,
// since neither the base order nor the slewing frame order contains a nested order.
Status RunOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike, const TowerOrder& order,
                Failures& f);

Status DrawOne(CraneTypeContext& c, DrawingTarget& t, bool printLike, const TowerPartCall& k,
               Failures& f) {
    switch (k.part) {
    case P::SupportPad:
        return DrawTowerSupportPad(c, t, printLike, k.index);
    case P::BaseFrame:
        return DrawTowerBaseFrame(c, t, printLike);
    case P::BaseArm:
        return DrawTowerBaseArm(c, t, printLike, k.index);
    case P::MastPlatformSide:
        return DrawMastPlatformSide(c, t, printLike, k.index, k.platform);
    case P::Mast:
        return DrawTowerMast(c, t, printLike);
    case P::WalkwayA:
        return DrawWalkwayA(c, t, printLike);
    case P::WalkwayB:
        return DrawWalkwayB(c, t, printLike);
    case P::AxisCylinderA:
        return DrawAxisCylinderA(c, t, printLike);
    case P::AxisCylinderB:
        return DrawAxisCylinderB(c, t, printLike);
    case P::AxisBlock:
        return DrawAxisBlock(c, t, printLike);
    case P::Cab:
        return DrawTowerCab(c, t, printLike);
    case P::SlewingSection:
        return DrawSlewingSection(c, t, printLike);
    case P::BoxPart:
        return DrawTowerBoxPart(c, t, printLike, k.index);
    case P::RailedPlatform:
        return DrawRailedPlatform(c, t, printLike, k.index, k.sideA, k.sideB);
    case P::Counterweight:
        return DrawTowerCounterweight(c, t, printLike);
    case P::Trolley:
        return DrawTrolley(c, t, printLike);
    case P::Jib:
        return DrawTowerJib(c, t, printLike);
    case P::OuterJib:
        return DrawOuterJib(c, t, printLike);
    case P::TowerHead:
        return DrawTowerHead(c, t, printLike);
    case P::CounterJibTie:
        return DrawCounterJibTie(c, t, printLike, k.index);
    case P::TowerHeadTop:
        return DrawTowerHeadTop(c, t, printLike);
    case P::BaseInOrder:
        // The base does not slew, so its sector comes from the carrier angle alone, while the
        // slewing frame below takes the jib's view angle. Both run with the caller's failure
        // record.
        return RunOrder(c, t, printLike, TowerBaseOrder(TowerViewSector(c.Pose->CarrierAngle)), f);
    case P::SlewingFrameInOrder:
        return RunOrder(c, t, printLike, SlewingFrameOrder(TowerViewSector(TowerJibViewAngle(c))),
                        f);
    }
    // Reached only by a value outside the enumeration; nothing is drawn and it counts as success.
    return Status{};
}

// Every call of the order, whatever an earlier one did; the nested orders
// note their own parts' failures.
Status RunOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike, const TowerOrder& order,
                Failures& f) {
    for (const TowerPartCall& k : order.view()) {
        const Status s = DrawOne(c, t, printLike, k, f);
        // A nested order returns the first failure of the whole drawing, which may even come from
        // a part drawn before it. Noting that here would tell the same fault again under the name
        // "base" or "counter-jib side".
        if (k.part != P::BaseInOrder && k.part != P::SlewingFrameInOrder) f.Note(c, k.part, s);
    }
    return f.first;
}

Status NotPosed() {
    return AppError{errnum::InvalidCall,
                    "The tower crane (type 300) was not posed, so it is not drawn."};
}

// Has to pass before a sector or an order is worked out, because those steps read the pose and the
// dimension list through pointers. The finite test also turns away an infinite scale, which the
// test against 0 alone would let through.
bool Drawable(const CraneTypeContext& c) {
    return CranePosed(c) && c.DimensionVector && std::isfinite(c.DrawingScale) &&
           c.DrawingScale > 0.0;
}

// Back to front for the jib's view angle; entry 41 above 0 puts the cab with
// walkway B.
TowerOrder DepthOrderOf(const CraneTypeContext& c) {
    const std::vector<float>& d = *c.DimensionVector;
    // The size is tested first so that a list too short to hold entry 41 is not read past its end;
    // the cab then goes with walkway A.
    const bool cabWithB = d.size() > 41 && Dims300{RawEntries{d}}.CabSideZ() > 0.0f;
    return TowerDepthOrder(TowerViewSector(TowerJibViewAngle(c)), cabWithB);
}

} // namespace

// These names are part of the key that keeps a message from being repeated. Walkways A and B share
// one name, as do the two axis cylinders, so a fault both have is told once for the pair.
const char* TowerPartName(TowerPart part) {
    switch (part) {
    case P::SupportPad:
        return "support pad";
    case P::BaseFrame:
        return "base frame";
    case P::BaseArm:
        return "base arm";
    case P::MastPlatformSide:
        return "mast platform";
    case P::Mast:
        return "mast";
    case P::WalkwayA:
    case P::WalkwayB:
        return "side walkway";
    case P::AxisCylinderA:
    case P::AxisCylinderB:
        return "axis cylinder";
    case P::AxisBlock:
        return "axis block";
    case P::Cab:
        return "cab";
    case P::SlewingSection:
        return "slewing section";
    case P::BoxPart:
        return "box part";
    case P::RailedPlatform:
        return "railed platform";
    case P::Counterweight:
        return "counterweight";
    case P::Trolley:
        return "trolley";
    case P::Jib:
        return "jib";
    case P::OuterJib:
        return "outer jib section";
    case P::TowerHead:
        return "tower head";
    case P::CounterJibTie:
        return "counter-jib tie";
    case P::TowerHeadTop:
        return "tower head top";
    case P::BaseInOrder:
        return "base";
    case P::SlewingFrameInOrder:
        return "counter-jib side";
    }
    return "part";
}

TowerOrder TowerPlanOrder() {
    TowerOrder o;
    for (int pad = 1; pad <= 4; ++pad)
        o.Add(Call(P::SupportPad, pad));
    o.Add(Call(P::BaseFrame));
    o.Add(Call(P::BaseArm, 1)); // the whole base in plan
    // All four sides of platform 1 come before those of platform 2. The side travels as the call's
    // index and the platform number separately.
    for (int platform = 1; platform <= 2; ++platform)
        for (int side = 1; side <= 4; ++side)
            o.Add(Call(P::MastPlatformSide, side, platform));
    for (P p : {P::Mast, P::WalkwayA, P::WalkwayB, P::AxisCylinderA, P::AxisCylinderB, P::AxisBlock,
                P::Cab, P::SlewingSection})
        o.Add(Call(p));
    o.Add(Call(P::BoxPart, 1));
    o.Add(Call(P::BoxPart, 2));
    // In plan one call with both side flags set does for each platform; the back-to-front order
    // calls each platform twice, once for each railing.
    for (int k = 1; k <= 4; ++k)
        o.Add(Call(P::RailedPlatform, k, 0, true, true));
    for (P p : {P::Counterweight, P::Trolley, P::Jib, P::TowerHead})
        o.Add(Call(p));
    o.Add(Call(P::CounterJibTie, 1));
    o.Add(Call(P::CounterJibTie, 2));
    o.Add(Call(P::TowerHeadTop));
    o.Add(Call(P::OuterJib));
    return o;
}

TowerOrder TowerDepthOrder(int sector, bool cabWithB) {
    TowerOrder o;
    // In sectors 1 and 2 the jib side is at the back and the counter-jib side
    // in front; in 3 and 4 the other way round. The walkway at the back goes
    // before the axis parts, the other after the head; the cab goes with its
    // walkway.
    const bool jibFirst = sector <= 2;
    const bool aFirst = sector == 1 || sector == 4;
    const P early = aFirst ? P::WalkwayA : P::WalkwayB;
    const P late = aFirst ? P::WalkwayB : P::WalkwayA;
    // True when the cab's walkway is the one drawn early. In sector 1 walkway A is early, so a cab
    // with walkway B gives true != true, which is false, and the cab is drawn after the tower
    // head, just before walkway B.
    const bool cabEarly = cabWithB != aFirst;
    auto axis = [&] {
        o.Add(Call(P::AxisCylinderA));
        o.Add(Call(P::AxisCylinderB));
        o.Add(Call(P::AxisBlock));
    };
    if (jibFirst) {
        o.Add(Call(P::Trolley));
        if (cabEarly) o.Add(Call(P::Cab));
        o.Add(Call(P::OuterJib));
        o.Add(Call(P::Jib));
        o.Add(Call(early));
        axis();
        o.Add(Call(P::BaseInOrder));
        o.Add(Call(P::SlewingSection));
        o.Add(Call(P::TowerHead));
        if (!cabEarly) o.Add(Call(P::Cab));
        o.Add(Call(late));
        o.Add(Call(P::SlewingFrameInOrder));
    } else {
        // Roughly the other branch read backwards, but the early walkway and the axis parts still
        // come before the head, slewing section and base, which are therefore drawn over them.
        o.Add(Call(P::SlewingFrameInOrder));
        o.Add(Call(early));
        if (cabEarly) o.Add(Call(P::Cab));
        axis();
        o.Add(Call(P::TowerHead));
        o.Add(Call(P::SlewingSection));
        o.Add(Call(P::BaseInOrder));
        o.Add(Call(late));
        o.Add(Call(P::Jib));
        o.Add(Call(P::OuterJib));
        if (!cabEarly) o.Add(Call(P::Cab));
        o.Add(Call(P::Trolley));
    }
    return o;
}

// The sector indexes the table without a check, so it must be 1 to 4, the values TowerViewSector
// gives.
TowerOrder TowerBaseOrder(int sector) {
    struct Row {
        int pads[4];
        int back, front;
    };
    // One row per sector: the pads in drawing order, then the arm behind the mast and the arm in
    // front of it. A carrier angle of 0 is sector 3, giving pads 4, 1, 3, 2, then arm 1, the mast,
    // arm 2 and the frame.
    static constexpr Row kRows[4] = {
        {{2, 1, 3, 4}, 2, 1}, {{3, 2, 4, 1}, 2, 1}, {{4, 1, 3, 2}, 1, 2}, {{1, 2, 4, 3}, 1, 2}};
    const Row& r = kRows[sector - 1];
    TowerOrder o;
    for (int pad : r.pads)
        o.Add(Call(P::SupportPad, pad));
    // Only arms 1 and 2 are listed. The arm drawer adds arms 3 and 4 itself when the crane has
    // them: beside the struts in elevation, after arms 1 and 2 in the 3-D view.
    o.Add(Call(P::BaseArm, r.back));
    o.Add(Call(P::Mast));
    o.Add(Call(P::BaseArm, r.front));
    o.Add(Call(P::BaseFrame));
    return o;
}

TowerOrder SlewingFrameOrder(int sector) {
    TowerOrder o;
    auto platforms = [&](bool rising, bool a, bool b) {
        // Rising runs platforms 1 to 4, otherwise 4 down to 1.
        for (int i = 0; i < 4; ++i)
            o.Add(Call(P::RailedPlatform, rising ? i + 1 : 4 - i, 0, a, b));
    };
    // Sectors 1 and 2 put tie, head top, platforms and box 1 at the back;
    // 3 and 4 draw from the counterweight end. The side flags and the tie
    // drawn first follow the side of the jib that faces the viewer.
    switch (sector) {
    case 1:
    case 2: {
        // Sector 1 draws tie 1 and the -z railings first and leaves tie 2 and the +z railings for
        // after box part 1; sector 2 swaps the sides.
        const bool s1 = sector == 1;
        o.Add(Call(P::CounterJibTie, s1 ? 1 : 2));
        o.Add(Call(P::TowerHeadTop));
        platforms(true, s1, !s1);
        o.Add(Call(P::BoxPart, 1));
        o.Add(Call(P::CounterJibTie, s1 ? 2 : 1));
        o.Add(Call(P::Counterweight));
        platforms(true, !s1, s1);
        o.Add(Call(P::BoxPart, 2));
        break;
    }
    default: {
        // Sector 3 draws the +z railings before the counterweight and the -z railings after it;
        // sector 4 does the reverse.
        const bool s3 = sector == 3;
        platforms(false, !s3, s3);
        o.Add(Call(P::Counterweight));
        o.Add(Call(P::CounterJibTie, 2));
        platforms(false, s3, !s3);
        o.Add(Call(P::BoxPart, 2));
        o.Add(Call(P::BoxPart, 1));
        o.Add(Call(P::CounterJibTie, 1));
        o.Add(Call(P::TowerHeadTop));
        break;
    }
    }
    return o;
}

Status DrawTowerBaseInOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!Drawable(c)) return DrawTowerMast(c, t, printLike); // refuses and says why
    Failures f;
    return RunOrder(c, t, printLike, TowerBaseOrder(TowerViewSector(c.Pose->CarrierAngle)), f);
}

Status DrawSlewingFrameInOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    // An undrawable crane is handed to a single part drawer, whose own refusal becomes the result;
    // no order is run and nothing is noted.
    if (!Drawable(c)) return DrawTowerHeadTop(c, t, printLike);
    Failures f;
    return RunOrder(c, t, printLike, SlewingFrameOrder(TowerViewSector(TowerJibViewAngle(c))), f);
}

Status DrawTowerInDepthOrder(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!Drawable(c)) return DrawTowerHead(c, t, printLike);
    Failures f;
    return RunOrder(c, t, printLike, DepthOrderOf(c), f);
}

Status DrawCrane300(CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    if (!Drawable(c)) return NotPosed();
    WindowValues w;
    SetupDrawingScale(&t, printLike, w);
    Failures f;
    // The 3-D document leaves here, before the base block and the pen width reset, which belong to
    // the canvas and the printer page.
    if (IsCadTarget(&t)) return RunOrder(c, t, printLike, DepthOrderOf(c), f);
    (void)DrawRotatedLatticePart(c, t, printLike);
    (void)RunOrder(c, t, printLike,
                   c.ViewMode == kElevationViewMode ? DepthOrderOf(c) : TowerPlanOrder(), f);
    // The part drawers change the pen width, so it is put back for whatever is drawn next. The
    // result of the order above can be dropped because the failure record holds the same first
    // failure.
    t.DrawWidth = 1.0f;
    return f.first;
}

float TowerJibViewAngle(const CraneTypeContext& c) {
    // Swing 30 and carrier 0 add up to 210, which wraps to -150 and falls in sector 4; swing -30
    // gives 150, sector 1.
    return WrapAngle180(c.Pose->SwingAngle + c.Pose->CarrierAngle + 180.0f);
}

} // namespace veltrano
