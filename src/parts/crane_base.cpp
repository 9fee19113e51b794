/*
 * Sizes the base from the crane's dimension entries and draws it in one of two ways: a grey box
 * handed to the carrier matrix, or an open tower of lines worked out directly in page coordinates.
 * The inputs are gathered from the lift values and the program's view options, then the extent is
 * looked up in feet, and lengths are divided by the drawing scale on the way to the page.
 */
#include "parts/crane_base.h"

#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "parts/carrier_quad.h"
#include "parts/part_pen.h"
#include "scene/lacing.h"
#include "scene/primitives.h"
#include "settings/program_values.h"

#include <array>
#include <string>

namespace veltrano {

CraneBaseInputs CurrentCraneBaseInputs(const CraneTypeContext& c) {
    CraneBaseInputs in;
    // Without lift values the thickness stays 0, which DrawCraneBase takes as no base.
    if (c.Lift) {
        in.MattingThickness = c.Lift->MattingThickness;
        in.BaseKind = c.Lift->BaseKind;
    }
    in.MattingVisible = programValues().view.MattingVisible;
    in.MattingIsLattice = programValues().view.MattingIsLattice;
    return in;
}

Result<CraneBaseExtent> CraneBaseExtents(std::int16_t type, std::int16_t baseKind,
                                         const std::vector<float>& d) {
    bool missing = false;
    int missingEntry = 0;
    // Reads one 1-based entry. A missing one yields 0 and its number is noted, so the formulas
    // below run through and a single check at the end reports the first gap met.
    auto D = [&](int n) {
        if (n < 1 || static_cast<std::size_t>(n) >= d.size()) {
            if (!missing) missingEntry = n;
            missing = true;
            return 0.0f;
        }
        return d[static_cast<std::size_t>(n)];
    };
    CraneBaseExtent e;
    const CraneTypeTraits& traits = CraneTraitsOf(type);
    const bool crawler = traits.Crawler;
    const int b = traits.CarrierBlock;
    // Without a pedestal or tower the matting reaches 2 feet past the tracks. With entries 2 and 3
    // at 20 and 3, front and rear are each 20 / 2 + 3 + 2 = 15 feet.
    if (crawler && baseKind < 1) {
        e.Front = e.Rear = D(2) / 2.0f + D(3) + 2.0f;
        e.HalfWidth = D(5) + D(4) + 2.0f;
    } else if (crawler) {
        e.Front = D(54);
        e.Rear = D(55);
        e.HalfWidth = 2.0f * D(56);
    } else if (traits.Carrier) {
        // The carrier's block of entries: length, rear and half width.
        e = {D(b + 1) - D(b + 2) + 2.0f, D(b + 2) + 2.0f, D(b + 43) + 2.0f};
    } else {
        // Other types get a fixed base of 50 by 40 feet and read no entries, so they cannot fail
        // here.
        e = {25.0f, 25.0f, 20.0f};
    }
    if (missing)
        return AppError{9, "The crane's dimensions have no entry " + std::to_string(missingEntry) +
                               " for the size of its base."};
    return e;
}

Status DrawCraneBase(const CraneTypeContext& c, DrawingTarget& t, bool printLike,
                     const CraneBaseInputs& base) {
    // Tested before the pose, so a crane without a shown base succeeds even when it is not posed.
    // The thickness only switches the base on; the height drawn comes from CranePositionY.
    if (base.MattingThickness == 0.0f || !base.MattingVisible) return Status{};
    if (!c.Model || !c.Pose || !c.DimensionVector || c.DrawingScale <= 0.0) return NotPosedError();
    const Result<CraneBaseExtent> ext =
        CraneBaseExtents(c.CraneTypeCode, base.BaseKind, *c.DimensionVector);
    if (!ext) return ext.error();
    const double ds = c.DrawingScale;
    const CranePose& p = *c.Pose;
    const float F = ext->Front, B = ext->Rear, S = ext->HalfWidth;
    const bool lattice = IsLatticeType(c.CraneTypeCode);
    const Rgb craneColour = lattice ? c.LatticeCraneColor : c.TelescopicCraneColor;

    if (!base.MattingIsLattice) {
        // The box is in the crane's own model frame, where the ground lies CranePositionY below
        // zero. At a scale of 0.05, a crane 15 feet up gives a box reaching down to y = -300.
        const Point4 a{static_cast<float>(-B / ds), 0.0f, static_cast<float>(-S / ds), 1.0f};
        const Point4 b{static_cast<float>(F / ds), static_cast<float>(-p.CranePositionY / ds),
                       static_cast<float>(S / ds), 1.0f};
        return DrawCarrierQuad(c, t, printLike, a, b, kCraneBaseGrey, true);
    }

    // The lattice tower, symmetric about the crane position (the front extent
    // is not used). Its depth is formed like every other crane point's, so
    // the tower stands under the crane wherever the crane is on the site.
    const Result<float> d28 = [&]() -> Result<float> {
        if (c.DimensionVector->size() <= 28)
            return AppError{9, "The crane's dimensions have no entry 28 for its tower base."};
        return (*c.DimensionVector)[28];
    }();
    if (!d28) return d28.error();
    const float top = p.CranePositionY + *d28;
    // Site feet to page units. Page z runs against site z: with scale 0.05 and origin z 500, a
    // site z of 10 lands at 500 - 200 = 300.
    auto page = [&](float x, float y, float z) {
        return Point4{static_cast<float>(x / ds + c.Origin.x),
                      static_cast<float>(y / ds + c.Origin.y),
                      static_cast<float>(c.Origin.z - z / ds), 1.0f};
    };
    const Point4 centre = page(p.CranePositionX, top, p.CranePositionZ);
    // The corners go round the ring, so n and (n + 1) % 4 are neighbours; the ring and lacing
    // loops below rely on this order.
    const std::array<std::array<float, 2>, 4> xz = {{{-B, -S}, {B, -S}, {B, S}, {-B, S}}};
    std::array<Point4, 4> lo{}, hi{};
    for (std::size_t n = 0; n < 4; ++n) {
        lo[n] = page(p.CranePositionX + xz[n][0], 0.0f, p.CranePositionZ + xz[n][1]);
        hi[n] = page(p.CranePositionX + xz[n][0], top, p.CranePositionZ + xz[n][1]);
        // Corners are laid out square to the site axes first and then turned in place about the
        // crane position, so the tower follows the carrier's heading.
        RotatePointAboutVertical(lo[n], -p.CarrierAngle, centre);
        RotatePointAboutVertical(hi[n], -p.CarrierAngle, centre);
    }
    const Result<float> wd = ScaledEntry(c, lattice ? 36 : 35);
    if (!wd) return wd.error();
    SetPartWidth(t, AtLeastOne(c.LineWidthFactor * *wd));
    for (std::size_t n = 0; n < 4; ++n) {
        Status s = DrawLine3D(&t, c.ViewMode, lo[n], hi[n], craneColour);
        if (!s) return s;
    }
    // Closes the foot and the top of the tower; the modulo joins corner 3 back to corner 0.
    for (const auto* ring : {&lo, &hi})
        for (std::size_t n = 0; n < 4; ++n) {
            Status s = DrawLine3D(&t, c.ViewMode, (*ring)[n], (*ring)[(n + 1) % 4], craneColour);
            if (!s) return s;
        }
    // Laces each side face between leg n and the next leg, from the foot pair to the top pair.
    for (std::size_t n = 0; n < 4; ++n) {
        const std::size_t m = (n + 1) % 4;
        Status s =
            DrawPanelLacing(LacingCraneOf(c), &t, craneColour, lo[n], lo[m], hi[n], hi[m], true);
        if (!s) return s;
    }
    SetPartWidth(t, 1.0f);
    return Status{};
}

// Draws whichever form the options select, the solid box as well as the tower, despite the name.
Status DrawRotatedLatticePart(const CraneTypeContext& c, DrawingTarget& t, bool printLike) {
    return DrawCraneBase(c, t, printLike, CurrentCraneBaseInputs(c));
}

} // namespace veltrano
