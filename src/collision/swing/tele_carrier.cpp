/*
 * Connects the depth order to the actual part drawers and draws a whole carrier for either crane
 * family. ProgramCarrierParts wraps the drawers as callbacks, and DrawCarrier measures the layout
 * from the model and passes both to DrawCarrierInDepthOrder. The two public carrier drawers supply
 * the family and the upper works. InstallSwingDrawers enters them, with the single-part drawers,
 * in a shared table of function pointers.
 */
#include "collision/swing/tele_carrier.h"

#include "collision/swing/carrier_order.h"
#include "collision/swing/carrier_parts.h"
#include "collision/swing/tele_superstructure.h"
#include "collision/swing/wheel_rows.h"
#include "parts/carrier_frame.h"
#include "parts/carrier_quad.h"
#include "parts/crane_base.h"
#include "parts/discs.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"

namespace veltrano {

// The callbacks hold references to the crane, target and window values and read the model when
// run, not when built. The result must not outlive those three objects, nor be run before the
// crane has a model.
CarrierParts ProgramCarrierParts(CraneTypeContext& c, DrawingTarget& t, bool printLike,
                                 WindowValues& w, Rgb colour, SwingPart upperWorks) {
    CarrierParts p;
    auto frame = [&c, &t, printLike, &w, colour](CarrierFrameFlags flags) -> SwingPart {
        // The flags are copied into the returned callable, since the parameter is gone by the time
        // it runs.
        return [&c, &t, printLike, &w, colour, flags] {
            return DrawCarrierFrame(c, t, c.ViewMode, printLike, w, colour,
                                    c.Model->CarrierFrameOutlinePoints, flags);
        };
    };
    // The first side face lies at z = entry 39 (the frame's inner face), the
    // second at entry 39 + 40.
    p.FrameWhole = frame({});
    // The flags stand the other way round from the part names: the second one selects the first
    // side face and the first one the second.
    p.FrameFirstFace = frame({false, true, false});
    p.FrameSecondFace = frame({true, false, false});
    p.FrameOutline = frame({false, false, true});
    p.FarWheelRow = [&c, &t, printLike, &w] { return DrawWheelRowOne(c, t, printLike, w); };
    p.NearWheelRow = [&c, &t, printLike, &w] { return DrawWheelRowTwo(c, t, printLike, w); };
    p.DeckBox = [&c, &t, printLike, colour] {
        const auto& d = c.Model->CarrierDeckBox;
        return DrawCarrierQuad(c, t, printLike, d[0], d[1], colour, false);
    };
    // The body takes the model's own carrier colour, while the deck box and frame take the colour
    // passed in.
    p.BodyBox = [&c, &t, printLike] {
        const auto& b = c.Model->CarrierBodyBox;
        return DrawCarrierQuad(c, t, printLike, b[0], b[1], c.Model->CarrierColour, true);
    };
    p.UpperWorks = std::move(upperWorks);
    p.CarrierWheel = [&c, &t, printLike, &w] {
        return DrawCarrierWheel(c, t, c.ViewMode, printLike, w);
    };
    p.RotatedPart = [&c, &t, printLike] { return DrawRotatedLatticePart(c, t, printLike); };
    // This drawer's step answers success whatever happens, so it can never be the failure the
    // depth order reports.
    p.BodyFace = [&c, &t](int face) {
        DrawCarrierBodyFace(c, t, face);
        return Status{};
    };
    return p;
}

namespace {

Status DrawCarrier(CarrierFamily family, CraneTypeContext& c, DrawingTarget& t, bool printLike,
                   WindowValues& w, SwingPart upperWorks) {
    // Has to stay first, because the model and the pose are dereferenced below without another
    // test.
    if (!CranePosed(c) || !c.Model->HasCarrier) return NotPosedError();
    const Rgb colour =
        family == CarrierFamily::Telescopic ? c.TelescopicCraneColor : c.LatticeCraneColor;
    const CarrierParts parts =
        ProgramCarrierParts(c, t, printLike, w, colour, std::move(upperWorks));
    const CraneModelState& m = *c.Model;
    const CarrierLayout layout =
        LayoutCarrier(m.CarrierBodyBox, m.CarrierDeckBox, m.CarrierFrameModelPoints,
                      m.CarrierFrameOutlinePoints, c.DrawingScale);
    const Status s =
        DrawCarrierInDepthOrder(family, IsCadTarget(&t), c.Pose->CarrierAngle, layout, parts);
    // Set after a failed part too, so the pen width does not depend on which part was drawn last.
    t.DrawWidth = 1.0f;
    return s;
}

} // namespace

Status DrawTeleCarrier(CraneTypeContext& c, DrawingTarget& t, const TeleLatticeJibPoints* teleJib,
                       bool printLike, WindowValues& w) {
    // The jib pointer is copied, not the points. That suffices because the callback runs before
    // this call returns.
    return DrawCarrier(CarrierFamily::Telescopic, c, t, printLike, w,
                       [&c, &t, teleJib, printLike, &w] {
                           return DrawTeleSuperstructure(c, t, teleJib, printLike, w);
                       });
}

Status DrawLatticeCarrier(CraneTypeContext& c, DrawingTarget& t, bool printLike, WindowValues& w,
                          SwingPart upperWorks) {
    return DrawCarrier(CarrierFamily::Lattice, c, t, printLike, w, std::move(upperWorks));
}

// Has to run before anything draws through the table. Running it again stores the same addresses.
void InstallSwingDrawers() {
    SwingDrawers& s = swingDrawers();
    s.DrawTeleCarrier = &DrawTeleCarrier;
    s.DrawLatticeCarrier = &DrawLatticeCarrier;
    s.DrawOutrigger = &DrawOutrigger;
    s.DrawWheel = &DrawWheel;
    s.DrawTeleBoomFaces = &DrawTeleBoomFaces;
    s.DrawWheelRowOne = &DrawWheelRowOne;
    s.DrawWheelRowTwo = &DrawWheelRowTwo;
}

} // namespace veltrano
