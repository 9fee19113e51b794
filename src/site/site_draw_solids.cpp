// Boxes, wedges, pyramids and surfaces.
#include "geometry/angles.h"
#include "scene/lacing.h"
#include "scene/picture.h"
#include "site/side_pictures.h"
#include "site/site_draw_parts.h"
#include "site/site_drawer.h"
#include "site/site_list_helpers.h"

#include <array>
#include <cmath>
#include <vector>

namespace veltrano {

namespace {

using Corners = std::array<Point4, 4>;

// The four viewed-angle cases of the solid drawers.
int AngleCase(float a) {
    // The bounds are uneven: 180 still belongs to case 2, while 90 opens case 2 and 270 opens case
    // 4. A negative angle would land in case 1, so callers pass an angle already wrapped by
    // ViewedAngle.
    if (a < 90.0f) return 1;
    if (a <= 180.0f) return 2;
    if (a < 270.0f) return 3;
    return 4;
}

// The site's rotation and the object's own angle add up before wrapping, so a site turned 300 with
// an object at 90 is seen at 30 and falls in case 1.
float ViewedAngle(const SiteDrawContext& c, const SiteObject& o) {
    return WrapAngle360(static_cast<float>(c.view.JobsiteRotation) + o.Angle);
}

// Any other view mode is drawn as plan by the functions below.
bool Elevation(const SiteDrawContext& c) {
    return c.view.ViewMode == kElevationView;
}

// A face of four points: (x, y) in elevation, (x, z) in plan.
Status Face(const SiteDrawContext& c, const Point4& a, const Point4& b, const Point4& d,
            const Point4& e, Rgb fill, std::int16_t edgeWidth, bool noFill, Rgb edge) {
    // The points are joined in the order given, so callers must go round the face; swapping two
    // neighbours would give a crossed, bow-tie outline.
    const PolygonPoints face = Elevation(c)
                                   ? Polygon4Points(a.x, a.y, b.x, b.y, d.x, d.y, e.x, e.y)
                                   : Polygon4Points(a.x, a.z, b.x, b.z, d.x, d.z, e.x, e.z);
    return FillPolygonGdi(c.target, c.window, face, false, fill, edgeWidth, noFill, edge);
}

constexpr int kRight = 0, kFront = 1, kLeft = 2, kRear = 3, kTop = 4;

// A side picture in the page rectangle from `first` to `second` (x, y).
Status SideImage(const SiteDrawContext& c, const SiteObject& o, int k, const Point4& first,
                 const Point4& second) {
    // A side without an image name is a normal case and succeeds without drawing. A side with a
    // name but no loaded picture is an error.
    if (SideImageName(o, k).empty()) return Status{};
    const PictureRef& pic = SidePicture(o, k);
    if (!pic || pic->empty())
        return AppError{errnum::FileNotFound, SideImageName(o, k) + ": the picture is not loaded"};
    // Width and height are signed differences. Callers pass a top corner and then a bottom one, so
    // y 30 to y 10 gives a height of -20.
    c.target->PaintPicture(*pic, first.x, first.y, second.x - first.x, second.y - first.y,
                           SideImageFit(o, k) == 1);
    return Status{};
}

// Colour 0 is black, and the lattice branches also read it as "neither highlighted nor selected".
struct Edges {
    Rgb colour = 0;
    std::int16_t width = 1;
};

Edges EdgeSetup(const SiteDrawContext& c, const SiteObject& o) {
    Edges e;
    e.width = AtLeastOneInt(o.OutlineWidth);
    if (c.singleObject > 0) {
        e.colour = c.highlightColor;
        e.width = 2;
    }
    // Tested after the highlight, so a selected object in single-object display takes the
    // selection colour but keeps the width of 2.
    if (o.Selected) e.colour = kSelectionColor;
    return e;
}

// The lacing of a lattice box: the four sides, then (where asked) top and bottom.
Status LaceBox(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o,
               bool topAndBottom) {
    const Corners& T = p.top;
    const Corners& B = p.bottom;
    const Rgb col = p.color;
    // All four sides share this one direction, judged from X and Y alone: an X extent of 2 and a Y
    // extent of 10 gives true, and equal extents give false.
    const bool tall = std::fabs(o.X1 - o.X2) < std::fabs(o.Y1 - o.Y2);
    const LacingCrane k =
        LacingCraneOf(*c.crane, c.lineWidthFactor, c.view.ViewMode, c.view.DrawingScale);
    // Each panel is given as two opposite edges, both running the same way, here from bottom
    // corner to top corner. Reversing one edge would cross the panel.
    Status st = DrawPanelLacing(k, c.target, col, B[0], T[0], B[1], T[1], tall);
    // The panel is drawn while the arguments are evaluated, so a failure in an earlier panel
    // doesn't stop the later ones.
    st = FirstFailure(st, DrawPanelLacing(k, c.target, col, B[3], T[3], B[2], T[2], tall));
    st = FirstFailure(st, DrawPanelLacing(k, c.target, col, B[1], T[1], B[2], T[2], tall));
    st = FirstFailure(st, DrawPanelLacing(k, c.target, col, B[0], T[0], B[3], T[3], tall));
    if (topAndBottom) {
        // Top and bottom lie level, so X is compared with Z here. Equal extents count as along X.
        const bool alongX = std::fabs(o.X1 - o.X2) >= std::fabs(o.Z1 - o.Z2);
        st = FirstFailure(st, DrawPanelLacing(k, c.target, col, T[0], T[1], T[3], T[2], alongX));
        st = FirstFailure(st, DrawPanelLacing(k, c.target, col, B[0], B[1], B[3], B[2], alongX));
    }
    return st;
}

Status BoxOnCad(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    const Corners& T = p.top;
    const Corners& B = p.bottom;
    if (o.DashedOrLattice > 0) {
        Status st = LaceBox(c, p, o, true);
        // Neighbouring corners round the perimeter; the last pair closes the ring. With the four
        // uprights below, this makes the box's twelve edges.
        const int ring[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
        for (const auto& e : ring)
            st = FirstFailure(st, DrawLine3D(c.target, c.view.ViewMode, T[e[0]], T[e[1]], p.color));
        for (const auto& e : ring)
            st = FirstFailure(st, DrawLine3D(c.target, c.view.ViewMode, B[e[0]], B[e[1]], p.color));
        for (int k = 0; k < 4; ++k)
            st = FirstFailure(st, DrawLine3D(c.target, c.view.ViewMode, T[k], B[k], p.color));
        return st;
    }
    // Grid order: each perimeter runs 1-2-4-3 of the arguments.
    return CadAddBox(c.target, B[0], B[1], B[3], B[2], T[0], T[1], T[3], T[2], p.color);
}

} // namespace

// In elevation a solid box draws three of its six faces: top or bottom, and the two sides that the
// viewed angle turns to the viewer. There is no depth sorting, so the choice of faces must match
// AngleCase. A CAD target gets the box in elevation mode only; in plan the call succeeds and adds
// nothing.
Status DrawBoxObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    if (c.isCad) return Elevation(c) ? BoxOnCad(c, p, o) : Status{};
    const Corners& T = p.top;
    const Corners& B = p.bottom;
    Edges e = EdgeSetup(c, o);
    const float a = ViewedAngle(c, o);
    const bool lattice = o.DashedOrLattice > 0;
    const Rgb fill = p.color;
    Status st;

    if (Elevation(c)) {
        if (lattice) {
            // The sides' lacing goes first and the six faces follow as unfilled frames, so nothing
            // hides the lacing and the far edges stay visible.
            st = LaceBox(c, p, o, false);
            // The chords take the object's own colour unless a highlight or selection colour is
            // set. The chord width then replaces the width from EdgeSetup in either case.
            if (e.colour == 0) e.colour = p.color;
            e.width = c.latticeChordWidth;
            st = FirstFailure(st, Face(c, T[0], T[1], T[2], T[3], fill, e.width, true, e.colour));
            st = FirstFailure(st, Face(c, B[0], B[1], B[2], B[3], fill, e.width, true, e.colour));
            st = FirstFailure(st, Face(c, T[2], T[3], B[3], B[2], fill, e.width, true, e.colour));
            st = FirstFailure(st, Face(c, T[3], T[0], B[0], B[3], fill, e.width, true, e.colour));
            st = FirstFailure(st, Face(c, T[0], T[1], B[1], B[0], fill, e.width, true, e.colour));
            st = FirstFailure(st, Face(c, T[1], T[2], B[2], B[1], fill, e.width, true, e.colour));
            return st;
        }
        const bool noFill = c.singleObject > 0 || o.TransparentElevation != 0;
        // The codes name corners counted from 1, so 34 is the side between T[2] and T[3]. Code 0
        // is the top, and any code not listed gives the bottom.
        auto face = [&](int f) {
            switch (f) {
            case 12:
                return Face(c, T[0], T[1], B[1], B[0], fill, e.width, noFill, e.colour);
            case 23:
                return Face(c, T[1], T[2], B[2], B[1], fill, e.width, noFill, e.colour);
            case 34:
                return Face(c, T[2], T[3], B[3], B[2], fill, e.width, noFill, e.colour);
            case 41:
                return Face(c, T[3], T[0], B[0], B[3], fill, e.width, noFill, e.colour);
            case 0:
                return Face(c, T[0], T[1], T[2], T[3], fill, e.width, noFill, e.colour);
            default:
                return Face(c, B[0], B[1], B[2], B[3], fill, e.width, noFill, e.colour);
            }
        };
        // Each picture spans the diagonal of one side, from a top corner to the opposite bottom
        // corner. Right lies on face 34, front on 23, left on 12 and rear on 41, so each case
        // below must pair a picture with a face it draws.
        auto picture = [&](int k) {
            switch (k) {
            case kRight:
                return SideImage(c, o, k, T[3], B[2]);
            case kFront:
                return SideImage(c, o, k, T[2], B[1]);
            case kLeft:
                return SideImage(c, o, k, T[1], B[0]);
            default:
                return SideImage(c, o, k, T[0], B[3]);
            }
        };
        // A tilt of zero counts as upward.
        const bool tiltUp = o.Tilt >= 0;
        const int top = 0, bottom = 1;
        // For example, a viewed angle of 200 with a tilt of 5 is case 3: the bottom, faces 12 and
        // 23, then the front and left pictures.
        switch (AngleCase(a)) {
        case 1:
            // A pictured right side seen square on shows without edges.
            if (a == 0.0f && o.OutlineWidth == 0 && !o.ImageFileRight.empty()) e.width = 0;
            // The face helper reads the edge width by reference, so a width set to 0 just above
            // applies to all three faces here.
            st = face(tiltUp ? top : bottom);
            st = FirstFailure(st, face(34));
            st = FirstFailure(st, face(41));
            // Pictures follow the faces, whose fill would otherwise cover them.
            st = FirstFailure(st, picture(kRight));
            st = FirstFailure(st, picture(kRear));
            break;
        case 2:
            st = face(tiltUp ? top : bottom);
            st = FirstFailure(st, face(12));
            st = FirstFailure(st, face(41));
            st = FirstFailure(st, picture(kLeft));
            st = FirstFailure(st, picture(kRear));
            break;
        case 3:
            // Past the half turn the choice is reversed: an upward tilt shows the bottom instead
            // of the top.
            st = face(tiltUp ? bottom : top);
            st = FirstFailure(st, face(12));
            st = FirstFailure(st, face(23));
            st = FirstFailure(st, picture(kFront));
            st = FirstFailure(st, picture(kLeft));
            break;
        default:
            st = face(tiltUp ? bottom : top);
            st = FirstFailure(st, face(23));
            st = FirstFailure(st, face(34));
            st = FirstFailure(st, picture(kRight));
            st = FirstFailure(st, picture(kFront));
            break;
        }
        return st;
    }

    // Plan.
    if (a == 0.0f && o.OutlineWidth == 0 && !o.ImageFileTop.empty()) e.width = 0;
    const bool noFill = c.singleObject > 0 || o.TransparentPlan != 0 || lattice;
    if (lattice) {
        st = LaceBox(c, p, o, true);
        if (e.colour == 0) e.colour = p.color;
        e.width = c.latticeChordWidth;
        // Two opposite sides and the top are framed over the lacing, unfilled because a lattice
        // sets noFill.
        st = FirstFailure(st, Face(c, T[2], T[1], B[1], B[2], fill, e.width, noFill, e.colour));
        st = FirstFailure(st, Face(c, T[3], T[0], B[0], B[3], fill, e.width, noFill, e.colour));
        st = FirstFailure(st, Face(c, T[0], T[1], T[2], T[3], fill, e.width, noFill, e.colour));
    } else {
        // The tilt's sign picks which of two opposite sides is drawn. The top comes after it and
        // covers any overlap when filled.
        if (o.Tilt >= 0)
            st = Face(c, T[2], T[1], B[1], B[2], fill, e.width, noFill, e.colour);
        else
            st = Face(c, T[3], T[0], B[0], B[3], fill, e.width, noFill, e.colour);
        st = FirstFailure(st, Face(c, T[0], T[1], T[2], T[3], fill, e.width, noFill, e.colour));
    }
    // The picture is laid in an upright rectangle, so it is drawn only at exactly 0; a box turned
    // by half a degree shows its plain top.
    if (a == 0.0f && !o.ImageFileTop.empty()) {
        const PictureRef& pic = o.ImageTop;
        // The box is already drawn at this point, so a missing picture is reported without losing
        // the shape. An earlier failure takes precedence over it.
        if (!pic || pic->empty())
            return FirstFailure(
                st, AppError{errnum::FileNotFound, o.ImageFileTop + ": the picture is not loaded"});
        c.target->PaintPicture(*pic, T[0].x, T[0].z, T[2].x - T[0].x, T[2].z - T[0].z, false);
    }
    return st;
}

// A surface has no thickness here: only the four top corners are used, in both views and on CAD.
Status DrawSurfaceObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    const Corners& T = p.top;
    if (c.isCad)
        return Elevation(c) ? CadAddFace(c.target, T[0], T[1], T[2], T[3], p.color, true, true)
                            : Status{};
    Rgb edge = 0;
    std::int16_t width = AtLeastOneInt(o.OutlineWidth);
    if (Elevation(c)) {
        if (c.singleObject > 0) edge = c.highlightColor, width = 2;
        if (o.Selected) edge = kSelectionColor;
    } else {
        // The order is the reverse of elevation's: an object both selected and shown alone takes
        // the highlight colour in plan, but the selection colour in elevation.
        if (o.Selected) edge = kSelectionColor;
        if (c.singleObject > 0) edge = c.highlightColor, width = 2;
    }
    const bool noFill =
        c.singleObject > 0 || (Elevation(c) ? o.TransparentElevation != 0 : o.TransparentPlan != 0);
    return Face(c, T[0], T[1], T[2], T[3], p.color, width, noFill, edge);
}

namespace {

// Faces of a solid into the drawing, one block: each face four corners (a
// triangle repeats its last).
Status FacesOnCad(const SiteDrawContext& c, const std::vector<std::array<Point4, 4>>& faces,
                  Rgb colour) {
    Status st;
    for (std::size_t k = 0; k < faces.size(); ++k) {
        const auto& f = faces[k];
        // The two flags mark the block's first and last face; a single face gets both. The loop
        // goes on after a failure, so the closing face is still sent.
        st = FirstFailure(st, CadAddFace(c.target, f[0], f[1], f[2], f[3], colour, k == 0,
                                         k + 1 == faces.size()));
    }
    return st;
}

// The footprint's corner k at the base's height and at the top's.
Point4 Low(const PreparedObject& p, int k) {
    // The index must be 0 to 3, counted from 0, unlike the corner numbers in the elevation helpers
    // below.
    Point4 q = p.footprint[static_cast<std::size_t>(k)];
    q.y = p.py1;
    return q;
}
Point4 High(const PreparedObject& p, int k) {
    Point4 q = p.footprint[static_cast<std::size_t>(k)];
    q.y = p.py2;
    return q;
}

// The wedge as the clearances measure it: its base, and its ridge over the
// first corners' side (the second's when it is turned over).
Status WedgeOnCad(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    const bool flipped = o.WedgeFlip == 1;
    // The ridge's two corners and the two of the base's far side.
    const int r1 = flipped ? 1 : 0, r2 = flipped ? 2 : 3;
    // Unflipped, the ridge stands over corners 0 and 3 and the slope runs down to 1 and 2.
    // Flipped, it stands over 1 and 2 and runs down to 0 and 3.
    const int f1 = flipped ? 0 : 1, f2 = flipped ? 3 : 2;
    const Point4 B0 = Low(p, 0), B1 = Low(p, 1), B2 = Low(p, 2), B3 = Low(p, 3);
    const Point4 R1 = High(p, r1), R2 = High(p, r2);
    const Point4 L1 = Low(p, r1), L2 = Low(p, r2), F1 = Low(p, f1), F2 = Low(p, f2);
    // The triangle at each end runs from the ridge's corner to the base's edge.
    const Point4 E1 = flipped ? B0 : B1, E2 = flipped ? B3 : B2;
    // In order: the base, the upright face under the ridge, the slope, and the two end triangles,
    // which repeat the ridge corner as their fourth point.
    return FacesOnCad(
        c,
        {{B0, B1, B2, B3}, {L1, L2, R2, R1}, {R1, R2, F2, F1}, {L1, E1, R1, R1}, {L2, E2, R2, R2}},
        p.color);
}

Status PyramidOnCad(const SiteDrawContext& c, const PreparedObject& p) {
    Point4 apex{0, p.py2, 0, 0};
    for (int k = 0; k < 4; ++k) {
        // The apex stands over the mean of the four corners: x values 0, 10, 10 and 0 add 0, 2.5,
        // 2.5 and 0, giving 5.
        apex.x += p.footprint[static_cast<std::size_t>(k)].x / 4;
        apex.z += p.footprint[static_cast<std::size_t>(k)].z / 4;
    }
    std::vector<std::array<Point4, 4>> faces{{Low(p, 0), Low(p, 1), Low(p, 2), Low(p, 3)}};
    // The modulo joins the last corner back to the first, so the base is followed by four closed
    // sides.
    for (int k = 0; k < 4; ++k)
        faces.push_back({Low(p, k), Low(p, (k + 1) % 4), apex, apex});
    return FacesOnCad(c, faces, p.color);
}

} // namespace

Status DrawPyramidObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    if (c.isCad) return Elevation(c) ? PyramidOnCad(c, p) : Status{};
    const Corners& F = p.footprint;
    const Rgb edge = o.Selected ? kSelectionColor : 0;
    const std::int16_t width = AtLeastOneInt(o.OutlineWidth);
    if (Elevation(c)) {
        const float apex = (F[0].x + F[1].x + F[2].x + F[3].x) / 4;
        const bool noFill = o.TransparentElevation != 0;
        // Corners are counted from 1. The apex is passed twice because the polygon helper takes
        // four points.
        auto tri = [&](int i, int j) {
            return FillPolygonGdi(
                c.target, c.window,
                Polygon4Points(F[i - 1].x, p.py1, F[j - 1].x, p.py1, apex, p.py2, apex, p.py2),
                false, p.color, width, noFill, edge);
        };
        // The two sides drawn share a corner: at 30 degrees they are 1-4 and 4-3, meeting at
        // corner 4.
        switch (AngleCase(ViewedAngle(c, o))) {
        case 1:
            return FirstFailure(tri(1, 4), tri(4, 3));
        case 2:
            return FirstFailure(tri(2, 1), tri(1, 4));
        case 3:
            return FirstFailure(tri(3, 2), tri(2, 1));
        default:
            return FirstFailure(tri(4, 3), tri(3, 2));
        }
    }
    const bool noFill = o.TransparentPlan != 0;
    Status st = Face(c, F[0], F[1], F[2], F[3], p.color, width, noFill, edge);
    // The diagonals mark the pyramid's ridges over the filled base, so they must follow it. They
    // stay black even when selected, and the draw width is left at 1 afterwards, whatever it was
    // before.
    c.target->DrawWidth = width;
    c.target->Line(F[0].x, F[0].z, F[2].x, F[2].z, 0);
    c.target->Line(F[1].x, F[1].z, F[3].x, F[3].z, 0);
    c.target->DrawWidth = 1;
    return st;
}

Status DrawWedgeObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    if (c.isCad) return Elevation(c) ? WedgeOnCad(c, p, o) : Status{};
    const Corners& F = p.footprint;
    const Rgb edge = o.Selected ? kSelectionColor : 0;
    const std::int16_t width = AtLeastOneInt(o.OutlineWidth);
    // Plan shows the bare footprint, the same whether the wedge is flipped or not.
    if (!Elevation(c))
        return Face(c, F[0], F[1], F[2], F[3], p.color, width, o.TransparentPlan != 0, edge);

    const bool noFill = o.TransparentElevation != 0;
    const float low = p.py1, high = p.py2;
    auto X = [&](int k) { return F[k - 1].x; };
    // Each corner number, counted from 1, is followed by the height to use there; the third point
    // is repeated to fill the four-point polygon.
    auto tri = [&](int a, float ha, int b, float hb, int d, float hd) {
        return FillPolygonGdi(c.target, c.window,
                              Polygon4Points(X(a), ha, X(b), hb, X(d), hd, X(d), hd), false,
                              p.color, width, noFill, edge);
    };
    auto slope = [&](int a, float ha, int b, float hb, int d, float hd, int e, float he) {
        return FillPolygonGdi(c.target, c.window,
                              Polygon4Points(X(a), ha, X(b), hb, X(d), hd, X(e), he), false,
                              p.color, width, noFill, edge);
    };
    // The upright face: filled straight on the target (the site draw styles
    // leave it solid), framed in black.
    auto upright = [&](int a, float ha, int b, float hb) {
        // Transparency drops only the fill; the frame is drawn either way. The edge colour isn't
        // used here, so a selection doesn't recolour this face.
        if (!noFill) c.target->Box(X(a), ha, X(b), hb, p.color, true);
        DrawFrameRect(c.target, X(a), ha, X(b), hb, width);
        return Status{};
    };
    const bool flipped = o.WedgeFlip == 1;
    const int k = AngleCase(ViewedAngle(c, o));
    // The ridge is over corners 1 and 4. Cases 1 and 2 show the upright face beneath it, cases 3
    // and 4 the slope, each with one end triangle. In case 1 that triangle rises from low to high
    // at corner 4 and falls to corner 3.
    if (!flipped) {
        switch (k) {
        case 1:
            return FirstFailure(tri(4, low, 4, high, 3, low), upright(1, low, 4, high));
        case 2:
            return FirstFailure(tri(1, low, 1, high, 2, low), upright(1, low, 4, high));
        case 3:
            return FirstFailure(slope(3, low, 2, low, 1, high, 4, high),
                                tri(1, low, 1, high, 2, low));
        default:
            return FirstFailure(slope(1, high, 4, high, 3, low, 2, low),
                                tri(4, low, 4, high, 3, low));
        }
    }
    // Turned over, the ridge is over corners 2 and 3, so the pairing swaps: cases 1 and 2 show the
    // slope, cases 3 and 4 the upright face.
    switch (k) {
    case 1:
        return FirstFailure(slope(3, high, 2, high, 1, low, 4, low), tri(3, low, 3, high, 4, low));
    case 2:
        return FirstFailure(slope(3, high, 2, high, 1, low, 4, low), tri(2, low, 2, high, 1, low));
    case 3:
        return FirstFailure(tri(2, low, 2, high, 1, low), upright(2, low, 3, high));
    default:
        return FirstFailure(tri(3, low, 3, high, 4, low), upright(2, low, 3, high));
    }
}

} // namespace veltrano
