#include "collision/swing/tele_carrier.h"

#include "collision/swing/carrier_parts.h"
#include "collision/swing/tele_superstructure.h"
#include "geometry/angles.h"
#include "parts/carrier_frame.h"
#include "parts/carrier_quad.h"
#include "parts/crane_base.h"
#include "parts/discs.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"

namespace veltrano {

namespace {

struct CarrierDrawing {
    CraneTypeContext& c;
    DrawingTarget& t;
    bool teleJib, printLike;
    WindowValues& w;
    Status first;

    void Take(Status s) {
        if (first && !s) first = std::move(s);
    }
    float A() const { return WrapAngle180(c.Pose->CarrierAngle); }
    // The positive-z side (wheels 1-9, outriggers 2 and 4) is the far one.
    bool PositiveSideFar() const { return A() >= -90.0f && A() <= 90.0f; }

    void Frame() {
        Take(DrawCarrierFrame(c, t, c.ViewMode, printLike, w, c.TelescopicCraneColor,
                              c.Model->CarrierFrameOutlinePoints));
    }
    void Wheels(bool positiveSide) {
        const int first = positiveSide ? 1 : 10;
        const bool descending = A() > 0.0f;
        for (int k = 0; k < 9; ++k)
            Take(DrawWheel(c, descending ? first + 8 - k : first + k, t, printLike, w));
    }
    void Outriggers(bool positiveSide) {
        const auto& r = c.Model->OutriggerRecords;
        Take(DrawOutrigger(c, positiveSide ? r[1] : r[0], t, printLike));
        Take(DrawOutrigger(c, positiveSide ? r[3] : r[2], t, printLike));
    }
    void FarRow() {
        Outriggers(PositiveSideFar());
        Wheels(PositiveSideFar());
    }
    void NearRow() {
        Wheels(!PositiveSideFar());
        Outriggers(!PositiveSideFar());
    }
    void Deck() {
        const auto& d = c.Model->CarrierDeckBox;
        Take(DrawCarrierQuad(c, t, printLike, d[0], d[1], c.TelescopicCraneColor, false));
    }
    void Body() {
        const auto& b = c.Model->CarrierBodyBox;
        Take(DrawCarrierQuad(c, t, printLike, b[0], b[1], c.Model->CarrierColour, true));
    }
    void Upper() { Take(DrawTeleSuperstructure(c, t, teleJib, printLike, w)); }
    void CarrierWheel() { Take(DrawCarrierWheel(c, t, c.ViewMode, printLike, w)); }
    void Base() { Take(DrawRotatedLatticePart(c, t, printLike)); }
};

} // namespace

Status DrawTeleCarrier(CraneTypeContext& c, DrawingTarget& t, bool teleJib, bool printLike,
                       WindowValues& w) {
    if (!CranePosed(c) || !c.Model->HasCarrier) return NotPosedError();
    CarrierDrawing d{c, t, teleJib, printLike, w, Status{}};
    if (IsCadTarget(&t)) {
        d.Frame();
        d.FarRow();
        d.NearRow();
        d.CarrierWheel();
        d.Deck();
        d.Upper();
        d.Body();
        d.Base();
        return d.first;
    }
    const auto& body = c.Model->CarrierBodyBox;
    const auto& deck = c.Model->CarrierDeckBox;
    const float M = (body[0].x + body[1].x) / 2.0f;
    const float K = (deck[0].x + deck[1].x) / 2.0f;
    const bool deckFirst = d.A() <= 0.0f ? K < M : K > M;
    d.Frame();
    d.FarRow();
    if (deckFirst) {
        d.Deck();
        d.Upper();
    } else {
        d.Upper();
        d.Deck();
    }
    d.Body();
    d.NearRow();
    d.CarrierWheel();
    d.Base();
    t.DrawWidth = 1.0f;
    return d.first;
}

void InstallSwingDrawers() {
    SwingDrawers& s = swingDrawers();
    s.DrawTeleCarrier = &DrawTeleCarrier;
    s.DrawOutrigger = &DrawOutrigger;
    s.DrawWheel = &DrawWheel;
    s.DrawTeleBoomFaces = &DrawTeleBoomFaces;
}

} // namespace veltrano
