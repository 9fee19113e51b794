#pragma once
// What the lattice crane drawers hold alike: the crane's context, the target
// with this drawing's window values, the model's page points, the crane
// colour, the view and the model variant, the three chord widths, the first
// failure of a shared part drawer, the pens they draw with and the shared
// parts they hand on.
#include "cranedata/companion_files.h"
#include "geometry/angles.h"
#include "geometry/lattice_points.h"
#include "geometry/view_state.h"
#include "parts/carrier_plan.h"
#include "parts/crane_base.h"
#include "parts/crawlers.h"
#include "parts/lattice_boom.h"
#include "parts/lattice_jibs.h"
#include "parts/luffing_jib_rigging.h"
#include "parts/mast_rig.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"
#include "parts/upper_works.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>

namespace veltrano {

// The failure of a drawing that needs a part drawer the program has not
// installed.
AppError MissingDrawerError(const std::string& craneName, const char* drawerName);

struct LatticeDrawer {
    CraneTypeContext& c;
    DrawingTarget& t;
    bool printLike;
    WindowValues w;
    const LatticeCranePoints& q;
    Rgb crane;
    std::int16_t view;
    std::int16_t variant; // the model variant
    float W1, W2, W3;     // the chord width, twice and three times it, each at least 1
    Status first{};
    bool baseDrawn = false; // a truck crane's carrier drawer ends with the crane base

    // Keeps the first failure a shared part drawer reports.
    void Take(Status s) {
        if (first && !s) first = std::move(s);
    }
    void Line(const Point4& a, const Point4& b, Rgb colour) { PartLine(t, view, a, b, colour); }
    void Width(float width) { SetPartWidth(t, width); }
    RigPen Pen() const { return RigPen{t, view, crane}; }
    // The way the upper works face on the page, -180 to 180 degrees.
    float Heading() const { return WrapAngle180(c.Pose->CarrierAngle + c.Pose->SwingAngle); }
    // Upper-works slot n of the page table.
    Point4 Up(int slot) const { return TablePoint(q.UpperWorksPage, slot); }

    // The bar between the main boom head's two sheaves, and the one at the
    // tip the hook hangs from.
    void MainHeadSheaveBar() {
        DrawSheaveBar(Pen(), c, c.Model->Sheaves.BoomHeadSheavePoints,
                      c.Model->BoomHeadSheaves.Radius2);
    }
    void TipSheaveBar() {
        DrawSheaveBar(Pen(), c, c.Model->Sheaves.HeadSheavePoints,
                      c.Model->HoistHeadSheaves.Radius2);
    }

    // The extra boom-hoist lines of variant 332, from the boom's block to the
    // anchors on the upper works.
    void HoistLines332(Rgb colour) {
        if (variant != 332) return;
        Line(TablePoint(q.BoomPage, BoomHoistBlockCentre), Up(BoomHoistAnchorCentre), colour);
        Line(q.BoomHoistBlockLeftPage, q.BoomHoistAnchorLeftPage, colour);
        Line(q.BoomHoistBlockRightPage, q.BoomHoistAnchorRightPage, colour);
    }
    // The fixed jib's pendants from its tip to the strut top, ropes in black.
    void JibStrutPendants() {
        Line(q.JibTipLeftPage, q.JibStrutTopLeftPage, kBlack);
        Line(q.JibTipRightPage, q.JibStrutTopRightPage, kBlack);
    }
    // The fixed jib's strut standing on the jib's foot: its two legs and the
    // bar between their tops, at the width in force.
    void JibStrutFromFoot() {
        Line(q.JibFootLeftPage, q.JibStrutTopLeftPage, crane);
        Line(q.JibFootRightPage, q.JibStrutTopRightPage, crane);
        Line(q.JibStrutTopLeftPage, q.JibStrutTopRightPage, crane);
    }

    // The boom's pendants from the gantry to the boom head: from the hoist
    // blocks in variant 332, else from the gantry's tops.
    void GantryBoomPendants() {
        if (variant == 332) {
            Line(q.BoomHoistBlockLeftPage, q.BoomHeadTopLeftPage, kBlack);
            Line(q.BoomHoistBlockRightPage, q.BoomHeadTopRightPage, kBlack);
        } else {
            Line(q.MastTopLeftPage, q.BoomHeadTopLeftPage, kBlack);
            Line(q.MastTopRightPage, q.BoomHeadTopRightPage, kBlack);
        }
    }

    // The house and the counterweight: one filled box per face in side view,
    // their tops in plan, a box spanning each part's two levels on the CAD
    // target.
    void HouseAndCounterweightFaces() {
        Width(1.0f);
        DrawRearBodyFaces(Pen(), q);
        DrawTailBoxFaces(Pen(), q);
    }
    void HouseAndCounterweightTops() { Take(DrawRearBoxTops(Pen(), w, q)); }
    void HouseAndCounterweightCad() { Take(AddHouseAndTailBlocksCad(Pen(), q)); }

    // ---- shared parts
    void Crawlers() { Take(DrawCrawlers(c, t, view, printLike, w, crane)); }
    void UpperFrame() { Take(DrawLatticeUpperFrame(c, t, view, printLike, w, crane)); }
    void UpperWorks() { Take(DrawLatticeUpperWorks(c, t, view, printLike, w, crane)); }
    void Boom() { Take(DrawLatticeBoom(c, t)); }
    void Jib() { Take(DrawLatticeJib(c, t)); }
    void Base() {
        Take(DrawRotatedLatticePart(c, t, printLike));
        baseDrawn = true;
    }
    // A truck crane's plan from the ground up to its upper works: the crane
    // base, the carrier, the upper frame, the house and counterweight tops and
    // the upper works.
    void CarrierPlanToUpperWorks() {
        Base();
        Take(DrawLatticeCarrierPlan(c, t, printLike, w, crane));
        UpperFrame();
        HouseAndCounterweightTops();
        UpperWorks();
    }
    // A truck crane's carrier in its own depth order; on a canvas it ends with
    // the crane base, which is then not drawn again.
    void CarrierInOwnOrder(const std::string& craneName) {
        const auto& draw = swingDrawers().DrawLatticeCarrier;
        if (!draw) {
            Take(MissingDrawerError(craneName, "carrier"));
            return;
        }
        Take(draw(c, t, printLike, w, std::function<Status()>{}));
        baseDrawn = true;
    }
};

// The pictures of the crane file loaded, for a crane of that file; a crane
// of another file on the site has none of them.
std::span<const AuxPicture> LoadedCraneFilePictures(const CraneTypeContext& c);

// Sets the target's drawing scale and the crane's hoist point for this
// drawing and gives what every lattice drawer holds; `lineWidth` is the line-
// width factor times the crane's chord width entry. The context must have a
// model.
LatticeDrawer BeginLatticeDrawing(CraneTypeContext& c, DrawingTarget& t, bool printLike,
                                  float lineWidth);

// Draws a lattice crane in its view's order: the CAD document and the plan
// each in their own; in elevation the rear parts first when the crane faces
// above 0, else the boom head first. Gives the first failure.
template <class LatticeCraneDrawer> Status DrawLatticeCrane(LatticeCraneDrawer& d) {
    if (IsCadTarget(&d.t))
        d.Cad();
    else if (d.c.ViewMode != kElevationView)
        d.Plan();
    else if (d.Heading() > 0.0f)
        d.RearPartsFirst();
    else
        d.BoomHeadFirst();
    return d.first;
}

// Draws a truck crane with a mast in its view's order: the CAD document and
// the plan each in their own; in elevation the rear parts first when the
// crane faces above 0, else the boom head first, then the crane base unless
// the carrier drawer ended with it. Gives the first failure.
template <class MastTruckDrawer> Status DrawMastTruckCrane(MastTruckDrawer& d) {
    if (IsCadTarget(&d.t)) {
        d.Cad();
    } else if (d.c.ViewMode != kElevationView) {
        d.Plan();
    } else {
        if (d.Heading() > 0.0f)
            d.RearPartsFirst();
        else
            d.BoomHeadFirst();
        if (!d.baseDrawn) d.Base();
    }
    return d.first;
}

} // namespace veltrano
