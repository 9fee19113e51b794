#pragma once
// What the drawers of the telescopic crawler types share: the part drawers
// with their arguments, the five boxes of the boom, the fills of the upper
// works and the side box and the boom hoist cylinder. A crawler type's drawer
// calls them in the painting order of its view.
#include "geometry/telescopic_points.h"
#include "parts/part_pen.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

struct TeleCrawlerDrawer {
    CraneTypeContext& c;
    DrawingTarget& t;
    bool printLike;
    WindowValues w;
    const TelescopicCranePoints& g;
    Rgb crane;
    std::int16_t view;
    bool jib; // a jib is fitted: the main-boom head has its own sheaves
    bool cad;
    float boomWidth, cylinderWidth;

    // Sets up the drawing scale of the target, chooses the hoist point and
    // takes the pen widths from scaled entries 35 and 85.
    TeleCrawlerDrawer(CraneTypeContext& context, DrawingTarget& target, bool printLike, bool jib);

    void Line(const Point4& a, const Point4& b);
    void Width(float width);

    // Point k (from 1) of the jib's head, middle (adapter end) and foot
    // frames and of the jib strut.
    const Point4& H(int k) const { return g.JibHeadPoints.Page[static_cast<std::size_t>(k - 1)]; }
    const Point4& M(int k) const { return g.JibMidPoints.Page[static_cast<std::size_t>(k - 1)]; }
    const Point4& F(int k) const { return g.JibFootPoints.Page[static_cast<std::size_t>(k - 1)]; }
    const Point4& S(int k) const { return g.JibStrutPoints.Page[static_cast<std::size_t>(k - 1)]; }

    void Crawlers();
    void Cab();
    void Counterweight();
    void HeadSheaves();
    void Nose();
    // The twelve edges of each of the five boxes, base section first, with
    // the boom pen; the pen is left at the boom width.
    void BoomBoxes();
    // The lacing of the jib's faces: the four faces of its tip, the four
    // between the middle (adapter end) frame and the foot frame and the four
    // between the head frame and the middle frame, in black.
    void JibFaceLacing();
    void UpperWorksFill();
    void SideBoxFill();
    void Cylinder();

    // The painting orders both crawler types share; `jib` draws the type's
    // jib assembly at its place in each. Order A paints the far end first,
    // the jib after the boom boxes; order B the near end first, the jib
    // before them; the plan from the ground up.
    template <class Jib> void OrderA(Jib jib) {
        Crawlers();
        BoomBoxes();
        jib();
        Cab();
        UpperWorksFill();
        Counterweight();
        SideBoxFill();
        Cylinder();
        HeadSheaves();
    }
    template <class Jib> void OrderB(Jib jib) {
        HeadSheaves();
        Cylinder();
        jib();
        BoomBoxes();
        Width(1.0f);
        Nose();
        Cab();
        UpperWorksFill();
        Counterweight();
        SideBoxFill();
        Crawlers();
        Width(1.0f);
    }
    template <class Jib> void Plan(Jib jib) {
        Crawlers();
        Counterweight();
        Cab();
        HeadSheaves();
        BoomBoxes();
        jib();
    }
};

// The heading of the upper works selects the elevation's painting order:
// order A (far end first) when it is 0 or more after folding into -180..180.
bool ElevationOrderA(const CranePose& pose);

// Draws a crawler type in the context's view: in elevation in order A or B
// by the heading of the upper works, else in plan, each with the type's jib
// step for that place (`jibA`, `jibB`, `jibPlan`).
template <class JibA, class JibB, class JibPlan>
void DrawInViewOrder(TeleCrawlerDrawer& d, const CraneTypeContext& c, JibA jibA, JibB jibB,
                     JibPlan jibPlan) {
    if (c.ViewMode == kElevationViewMode) {
        if (ElevationOrderA(*c.Pose))
            d.OrderA(jibA);
        else
            d.OrderB(jibB);
    } else {
        d.Plan(jibPlan);
    }
}

} // namespace veltrano
