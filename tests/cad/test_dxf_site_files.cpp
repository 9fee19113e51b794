// Drawings from other CAD programs, one small file a case (tests/cad/files):
// each read whole, taken in the unit its header names, and made into the
// objects of its row, as an independent reader (ezdxf) sees the drawing.
#include "cad/cad_convert.h"
#include "cad/cad_document.h"
#include "cad/cad_target.h"
#include "cad/cad_units.h"
#include "cad/dxf_reader.h"
#include "cad/dxf_writer.h"
#include "collision/clearance_kernel.h"
#include "collision/site_solids.h"
#include "geometry/view_state.h"
#include "scene/lift_scene.h"
#include "site/site_objects.h"

#include "project/lift_project.h"
#include "project/project_scene.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {
namespace {

std::filesystem::path FileOf(const std::string& name) {
    return test::SourceDir() / "tests" / "cad" / "files" / name;
}

struct Imported {
    CadDocument doc;
    CadUnitChoice unit;
    CadConversion made;
};

// As the import does it: read, convert in the drawing's unit.
std::optional<Imported> Import(const std::string& name) {
    Imported out;
    const Status st = ReadDxf(FileOf(name), out.doc);
    EXPECT_TRUE(st) << st.error().description;
    if (!st) return std::nullopt;
    out.unit = DrawingUnit(out.doc.InsUnits, out.doc.Measurement);
    // The conversion takes the drawing's own unit when no one names another.
    out.made = ConvertCadDrawing(out.doc, nullptr, CadConversionInput{});
    return out;
}

// The box of every corner of the objects, feet: x, y (up), z.
struct Box {
    double x1, x2, y1, y2, z1, z2;
};

Box BoxOf(const std::vector<SiteObject>& objects) {
    Box b{1e30, -1e30, 1e30, -1e30, 1e30, -1e30};
    auto take = [&](double x, double y, double z) {
        b.x1 = std::min(b.x1, x), b.x2 = std::max(b.x2, x);
        b.y1 = std::min(b.y1, y), b.y2 = std::max(b.y2, y);
        b.z1 = std::min(b.z1, z), b.z2 = std::max(b.z2, z);
    };
    for (const SiteObject& o : objects) {
        take(o.X1, o.Y1, o.Z1);
        take(o.X2, o.Y2, o.Z2);
        if (o.TypeCode == 32) {
            take(o.X3, o.Y3, o.Z3);
            take(o.X4, o.Y4, o.Z4);
        }
    }
    return b;
}

constexpr double kFt = 0.01; // the import keeps places within a hundredth of a foot

struct Case {
    const char* file;
    const char* unit;
    int objects;
    std::optional<Box> box;            // of every object's corners, feet
    std::vector<std::string> texts;    // of the text labels, in order
    std::map<std::string, int> passed; // kinds passed over: count
};

void Check(const Case& c) {
    SCOPED_TRACE(c.file);
    const std::optional<Imported> got = Import(c.file);
    ASSERT_TRUE(got);
    EXPECT_STREQ(got->unit.unit.name, c.unit);
    EXPECT_EQ(static_cast<int>(got->made.objects.size()), c.objects);
    if (c.box && !got->made.objects.empty()) {
        const Box b = BoxOf(got->made.objects);
        EXPECT_NEAR(b.x1, c.box->x1, kFt);
        EXPECT_NEAR(b.x2, c.box->x2, kFt);
        EXPECT_NEAR(b.y1, c.box->y1, kFt);
        EXPECT_NEAR(b.y2, c.box->y2, kFt);
        EXPECT_NEAR(b.z1, c.box->z1, kFt);
        EXPECT_NEAR(b.z2, c.box->z2, kFt);
    }
    std::vector<std::string> texts;
    for (const SiteObject& o : got->made.objects)
        if (o.TypeCode == 5) texts.push_back(o.Text);
    EXPECT_EQ(texts, c.texts);
    for (const auto& [kind, n] : c.passed) {
        const auto at = got->made.skipped.find(kind);
        EXPECT_EQ(at == got->made.skipped.end() ? 0 : at->second, n) << kind;
    }
}

TEST(DxfSiteFiles, EachDrawingGivesTheObjectsOfItsRow) {
    const std::string mtext = [] {
        std::string s;
        while (s.size() < 1100)
            s += "Keep clear of the swing radius while the crane lifts. ";
        return s.substr(0, 1100);
    }();
    const Case cases[] = {
        // A value of 1,100 characters, and a comment of 2,000, before a line.
        {"long_mtext.dxf", "inches", 2, std::nullopt, {mtext}, {}},
        // 2.0E+50 for the unset points of dimension-association objects.
        {"dimassoc_2e50.dxf", "inches", 1, Box{0, 20, 0, 0, 0, 0}, {}, {}},
        // Trailing bytes and a Ctrl-Z after the end-of-file mark.
        {"ctrl_z_after_eof.dxf", "inches", 1, Box{0, 10, 0, 0, 0, 0}, {}, {}},
        // Units: metres named ($INSUNITS 6), a 10 m line and a post 2 m
        // round, 3 m high at (5, 5) m; millimetres for a metric drawing that
        // names none; inches for a drawing that names nothing.
        {"metre_plan.dxf", "metres", 2, Box{0, 10 / 0.3048, 0, 3 / 0.3048, -6 / 0.3048, 0}, {}, {}},
        {"metric_no_unit.dxf", "millimetres", 1, Box{0, 10, 0, 0, 0, 0}, {}, {}},
        {"no_unit.dxf", "inches", 1, Box{0, 10, 0, 0, 0, 0}, {}, {}},
        // Polylines in a mirrored plane (extrusion 0, 0, -1) at elevation -60
        // there: from -10 to -20 ft, 5 ft up.
        {"mirrored_lwpolyline.dxf", "inches", 1, Box{-20, -10, 5, 5, 0, 0}, {}, {}},
        {"mirrored_polyline.dxf", "inches", 1, Box{-20, -10, 5, 5, 0, 0}, {}, {}},
        // A half circle of radius 5 ft by a bulge of 1: twelve lines, each
        // within 0.05 ft of the arc (2 acos(1 - 0.05 / 5) a piece), reaching 5 ft.
        {"bulge_lwpolyline.dxf", "inches", 12, Box{0, 10, 0, 0, 0, 5}, {}, {}},
        // A 5 x 5 array of a post 10 ft high, 20 ft by 30 ft apart.
        {"minsert.dxf", "inches", 25, Box{0, 80, 0, 10, -120, 0}, {}, {}},
        // Two filled areas and one in a mirrored plane 24 in below.
        {"solid_trace.dxf", "inches", 3, Box{-10, 10, -2, 0, -30, 0}, {}, {}},
        // A circle of radius 1 ft scaled 2 by 1: the round post that encloses it.
        {"scaled_circle.dxf", "inches", 1, Box{-2, 2, 0, 5, -2, 2}, {}, {}},
        // Text in code page 1251, caret escapes (a tab, the caret itself) and
        // MTEXT's breaks, font, height and a stacked fraction.
        {"cp1251_text.dxf",
         "inches",
         3,
         std::nullopt,
         {"\u041A\u0440\u0430\u043D", "Tab\tend^Caret", "Hook Load Zone 1/2"},
         {}},
        // One of each kind passed over, and a spline (a Bezier arch 30 ft
        // wide and 15 ft deep, 16 lines) and a whole ellipse (40 ft by 20 ft,
        // 64 lines) as outlines.
        {"passed_over.dxf",
         "inches",
         16 + 64,
         Box{-20, 30, 0, 0, -15, 10},
         {},
         {{"POINT", 1}, {"HATCH", 1}, {"IMAGE", 1}, {"LEADER", 1}, {"ATTRIB", 1}}},
        {"image_only.dxf", "inches", 0, std::nullopt, {}, {{"IMAGE", 1}}},
        // A donut (two vertices, closed, a bulge of 1 at both): the whole
        // ring of radius 5 ft, twelve lines a half.
        {"donut_lwpolyline.dxf", "inches", 24, Box{0, 10, 0, 0, -5, 5}, {}, {}},
        // A closed outline 20 by 10 ft whose last vertex's bulge of 1 makes
        // its closing side a half circle reaching 5 ft out.
        {"closed_bulge_polyline.dxf", "inches", 3 + 12, Box{-5, 20, 0, 0, -10, 0}, {}, {}},
        // Degree, diameter and plus-minus anywhere; a leading underline, the
        // underline switched off inside, the percent sign.
        {"special_codes.dxf",
         "inches",
         3,
         std::nullopt,
         {"Slope 30\u00B0, \u00F812 pipe \u00B10.5", "North gate 100%", "Swing 270\u00B0 max"},
         {}},
        // A caret and a small letter, the letter 64 places lower ("^a" the
        // exclamation mark), a tab, the caret itself.
        {"caret_text.dxf", "inches", 2, std::nullopt, {"abc!def", "Tab\tend^ caret"}, {}},
        // "^z" the colon, "^@" the character 0 (a blank in a label), "^ " the
        // caret, in texts and in MTEXT.
        {"caret_rule.dxf",
         "inches",
         3,
         std::nullopt,
         {"Gate!North:", "Null byte", "Exit! Caret^sign"},
         {}},
        // Stacked texts as written.
        {"stacked_mtext.dxf", "inches", 1, std::nullopt, {"Grade B^1 and 3/4 and 1#2"}, {}},
        // Font, paragraph, alignment, obliquing, tracking, width, colour,
        // lines over and under, height and the paragraph break: the words.
        {"mtext_codes.dxf",
         "inches",
         1,
         std::nullopt,
         {"Bold Indented Mid Oblique Track Wide Red True Under Over Strike Big line"},
         {}},
        // A text in three columns, the second and third continuing the first
        // as texts of their own: one label.
        {"mtext_columns.dxf",
         "inches",
         1,
         std::nullopt,
         {"First column text Second column Third"},
         {}},
        // Further columns at the end of the entities, after a line and a
        // text of their own, and one ahead of its main text: each joined to
        // its main text where that stands.
        {"mtext_columns_at_end.dxf",
         "inches",
         3 + 1,
         std::nullopt,
         {"First column text Second column Third", "Note", "Crane pad ahead of its main"},
         {}},
        // Each column after the polyline of its frame: three frames of four
        // lines, one label.
        {"mtext_columns_after_frames.dxf",
         "inches",
         12 + 1,
         std::nullopt,
         {"Lift zone keep clear at all times"},
         {}},
        // Codes without their ";": a colour, height, width, obliquing,
        // tracking or alignment code ends with its number; a font code ends
        // with its group at the latest.
        {"mtext_group_codes.dxf",
         "inches",
         3,
         std::nullopt,
         {"Lorem invidunt ut; labore", "Big lift narrow slant spread mid true", "North  open; now"},
         {}},
        // Kerbs: two straight, 30 ft apart and 60 ft long, a turning head
        // 25 ft round beyond them reaching 105 ft, and a kerb return 10 ft
        // round at each near end: 2 lines and 40 + 8 + 8 pieces of arc.
        {"kerb_arcs.dxf", "inches", 2 + 40 + 8 + 8, Box{-10, 105, 0, 0, -25, 25}, {}, {}},
        // A quarter arc 10 ft round in a block, inserted as drawn, turned a
        // quarter, stretched twice along x (12 pieces) and mirrored.
        {"block_arcs.dxf", "inches", 8 + 8 + 12 + 8, Box{-60, 50, 0, 0, -10, 50}, {}, {}},
        // A quarter arc 5 ft round in a mirrored plane 24 in below (6
        // pieces), and an upright half arc, an arch 5 ft high (12 pieces).
        {"ocs_arcs.dxf", "inches", 6 + 12, Box{-15, 25, -2, 5, -5, 0}, {}, {}},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(DxfSiteFiles, ABulgeIsAnArcOfStraightPiecesWithinTheTolerance) {
    const std::optional<Imported> got = Import("bulge_lwpolyline.dxf");
    ASSERT_TRUE(got);
    // The half circle about (5, 0) ft in plan, on the side of positive z
    // (the drawing's negative y: a bulge of 1 turns anticlockwise from x 0
    // to x 10).
    // A line object keeps its box and, by its code, the diagonal it runs
    // along: the ends are the box's corners on the circle.
    auto onCircle = [](double x, double z) {
        return std::fabs(std::hypot(x - 5.0, z) - 5.0) < 1e-5;
    };
    for (const SiteObject& o : got->made.objects) {
        SCOPED_TRACE(o.X1);
        EXPECT_GE(o.Z1, -1e-6);
        const bool rising = onCircle(o.X1, o.Z1) && onCircle(o.X2, o.Z2);
        const bool falling = onCircle(o.X1, o.Z2) && onCircle(o.X2, o.Z1);
        EXPECT_TRUE(rising || falling);
        // The piece's middle no farther inside the arc than the tolerance.
        const double mx = (o.X1 + o.X2) / 2.0, mz = (o.Z1 + o.Z2) / 2.0;
        EXPECT_LE(5.0 - std::hypot(mx - 5.0, mz), 0.05);
    }
}

// The two ends of a line object, feet: from its smaller x to its larger, its
// height falling by 2 of the code over 6 and its depth by 1.
std::pair<Vec3, Vec3> LineEnds(const SiteObject& o) {
    const int k = o.TypeCode - 6;
    const double yFrom = (k & 2) ? o.Y2 : o.Y1, yTo = (k & 2) ? o.Y1 : o.Y2;
    const double zFrom = (k & 1) ? o.Z2 : o.Z1, zTo = (k & 1) ? o.Z1 : o.Z2;
    return {Vec3{o.X1, yFrom, zFrom}, Vec3{o.X2, yTo, zTo}};
}

double ToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const double len2 = Dot(ab, ab);
    const double t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return Length(p - (a + t * ab));
}

// A drawn curve of a file in site feet (x, height, depth), from t 0 to 1.
using Curve = std::function<Vec3(double)>;

Curve Round(double cx, double cz, double r, double fromDeg, double toDeg, double height = 0) {
    // Drawing (cx + r cos a, -cz + r sin a) in plan: site depth the negated drawing y.
    return [=](double t) {
        const double a = (fromDeg + (toDeg - fromDeg) * t) * 3.14159265358979323846 / 180.0;
        return Vec3{cx + r * std::cos(a), height, cz - r * std::sin(a)};
    };
}

TEST(DxfSiteFiles, ArcsComeInAsPiecesAlongTheirCurvesWithinTheTolerance) {
    constexpr double kPi = 3.14159265358979323846;
    struct ArcCase {
        const char* file;
        std::vector<Curve> curves; // every line and arc the file draws
    };
    const auto straight = [](Vec3 a, Vec3 b) {
        return Curve([=](double t) { return a + t * (b - a); });
    };
    const auto deg = [&](double d) { return d * kPi / 180.0; };
    const ArcCase cases[] = {
        {"kerb_arcs.dxf",
         {straight({0, 0, -15}, {60, 0, -15}), straight({0, 0, 15}, {60, 0, 15}),
          Round(80, 0, 25, 216.869897645844, 503.130102354156), Round(0, -25, 10, 180, 270),
          Round(0, 25, 10, 90, 180)}},
        // The block's quarter arc (10 cos a, 10 sin a) as each insert places it.
        {"block_arcs.dxf",
         {Round(0, 0, 10, 0, 90),
          [&](double t) {
              const double a = deg(90 * t);
              return Vec3{50 - 10 * std::sin(a), 0, -10 * std::cos(a)};
          },
          [&](double t) {
              const double a = deg(90 * t);
              return Vec3{20 * std::cos(a), 0, 50 - 10 * std::sin(a)};
          },
          [&](double t) {
              const double a = deg(90 * t);
              return Vec3{-50 - 10 * std::cos(a), 0, -10 * std::sin(a)};
          }}},
        // In the mirrored plane the arc turns clockwise seen from above; the
        // upright one stands over the drawing's x axis.
        {"ocs_arcs.dxf",
         {[&](double t) {
              const double a = deg(90 * t);
              return Vec3{-10 - 5 * std::cos(a), -2, -5 * std::sin(a)};
          },
          [&](double t) {
              const double a = deg(180 * t);
              return Vec3{20 - 5 * std::cos(a), 5 * std::sin(a), 0};
          }}},
    };
    constexpr int kSamples = 20000;
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<Imported> got = Import(c.file);
        ASSERT_TRUE(got);
        std::vector<Vec3> drawn;
        for (const Curve& curve : c.curves)
            for (int k = 0; k <= kSamples; ++k)
                drawn.push_back(curve(static_cast<double>(k) / kSamples));
        auto toDrawn = [&](const Vec3& p) {
            double best = 1e30;
            for (const Vec3& q : drawn)
                best = std::min(best, Length(p - q));
            return best;
        };
        std::vector<std::pair<Vec3, Vec3>> pieces;
        for (const SiteObject& o : got->made.objects) {
            ASSERT_GE(o.TypeCode, 6);
            ASSERT_LE(o.TypeCode, 9);
            // Measured as any other line of the site.
            EXPECT_EQ(o.IgnoreCollisionsWithCrane, 0);
            EXPECT_EQ(o.IgnoreCollisionsWithLoad, 0);
            pieces.push_back(LineEnds(o));
        }
        // Each piece's ends on a curve and its middle within the tolerance.
        for (const auto& [a, b] : pieces) {
            EXPECT_LT(toDrawn(a), 0.005);
            EXPECT_LT(toDrawn(b), 0.005);
            EXPECT_LT(toDrawn(0.5 * (a + b)), kCadArcTolerance + 0.005);
        }
        // And every point of every curve within the tolerance of a piece.
        double farthest = 0;
        for (std::size_t k = 0; k < drawn.size(); k += 7) {
            double best = 1e30;
            for (const auto& [a, b] : pieces)
                best = std::min(best, ToSegment(drawn[k], a, b));
            farthest = std::max(farthest, best);
        }
        EXPECT_LE(farthest, kCadArcTolerance + 1e-6);
    }
}

// The pieces of an arc count in clearances as every imported line does: a
// point beyond the kerbs' turning head is 5 ft from its far side, one inside
// it 5 ft from its side less at most the tolerance, and one 5 ft out from the
// middle of a kerb return no more than the tolerance farther.
TEST(DxfSiteFiles, TheClearanceToAnImportedArcIsMeasuredToItsPieces) {
    const std::optional<Imported> got = Import("kerb_arcs.dxf");
    ASSERT_TRUE(got);
    SolidFrame frame; // feet about the site's origin, depth negated
    std::vector<ConvexShape> solids;
    for (const SiteObject& o : got->made.objects) {
        ConvexShape s;
        Point4 pivot;
        ASSERT_EQ(BuildSiteSolid(o, frame, s, pivot), SolidBuild::Built);
        solids.push_back(s);
    }
    struct Probe {
        Vec3 at; // site feet
        double low, high;
    };
    const Probe probes[] = {{{110, 0, 0}, 5 - 1e-4, 5 + 1e-4},
                            {{80, 0, -20}, 5 - kCadArcTolerance, 5 + 1e-4},
                            {{-10.6066, 0, -14.3934}, 5 - 1e-4, 5 + kCadArcTolerance}};
    for (const Probe& p : probes) {
        double nearest = 1e30;
        for (const ConvexShape& s : solids)
            nearest = std::min(nearest, MeasurePointToShape({p.at.x, p.at.y, -p.at.z}, s).distance);
        EXPECT_GE(nearest, p.low) << p.at.x;
        EXPECT_LE(nearest, p.high) << p.at.x;
    }
}

TEST(DxfSiteFiles, TheSurfacesOfFilledAreasRunRoundTheirOutline) {
    const std::optional<Imported> got = Import("solid_trace.dxf");
    ASSERT_TRUE(got);
    ASSERT_EQ(got->made.objects.size(), 3u);
    const SiteObject& o = got->made.objects[0];
    EXPECT_EQ(o.TypeCode, 32);
    // The file's corners 1, 2, 4, 3 as the surface's 1 to 4.
    const float x[] = {o.X1, o.X2, o.X3, o.X4}, z[] = {o.Z1, o.Z2, o.Z3, o.Z4};
    const float wantX[] = {0, 10, 10, 0}, wantZ[] = {0, 0, -10, -10};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(x[k], wantX[k], 1e-5) << k;
        EXPECT_NEAR(z[k], wantZ[k], 1e-5) << k;
    }
}

TEST(DxfSiteFiles, AReadingReportsItsProgressAndMayBeCancelled) {
    std::vector<double> told;
    const DxfReadProgress follow = [&](double f) {
        told.push_back(f);
        return true;
    };
    CadDocument doc;
    ASSERT_TRUE(ReadDxf(FileOf("minsert.dxf"), doc, &follow));
    ASSERT_FALSE(told.empty());
    for (double f : told) {
        EXPECT_GE(f, 0.0);
        EXPECT_LT(f, 1.0);
    }
    const DxfReadProgress cancel = [](double) { return false; };
    CadDocument kept;
    kept.InsertBlock("Before", {});
    const Status st = ReadDxf(FileOf("minsert.dxf"), kept, &cancel);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().number, kDxfReadCancelled);
    EXPECT_NE(st.error().description.find("cancelled"), std::string::npos);
    ASSERT_EQ(kept.entities().size(), 1u);
    EXPECT_EQ(kept.entities()[0].blockName, "Before");
}

// A site exported as the 3-D view draws it and imported again: the program
// knows its own drawing by its layers, takes its ground back as the site's
// ground and every object where it stood, within 0.01 ft (the window leaves
// such a drawing in place: no move for a site wider than 200 ft).
TEST(DxfSiteFiles, AnExportedSiteImportedAgainLandsWhereItWas) {
    test::TestEnv env;
    view().DrawingScale = 1.0 / 52.0;
    view().ViewOriginX = 4000;
    view().ViewOriginY = 300;
    view().ViewOriginZ = 3270;
    view().ViewMode = kElevationView;
    auto box = [](float x1, float x2, float y1, float y2, float z1, float z2, std::int16_t role) {
        SiteObject o;
        o.TypeCode = 1;
        o.X1 = x1, o.X2 = x2, o.Y1 = y1, o.Y2 = y2, o.Z1 = z1, o.Z2 = z2;
        o.Red = 60, o.Green = 140, o.Blue = 60;
        o.OutlineWidth = 1;
        o.Role = role;
        return o;
    };
    AddSiteObject(box(-345, 345, -100, 0, -345, 345, kGroundObject));
    // Two sheds, one far out on the slab, neither placed evenly about any axis.
    AddSiteObject(box(10, 30, 0, 15, 40, 60, kUserObject));
    AddSiteObject(box(120, 140, 0, 25, -80, -60, kUserObject));
    CadDocument drawn;
    const ViewState& v = view();
    drawn.SetMapping({v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ, v.DrawingScale});
    CadTarget target(drawn);
    DrawProjectScene(liftProject(), &target, false, 0, 0);
    ASSERT_FALSE(drawn.blocks().empty());

    for (const DxfVersion version : {DxfVersion::R2000, DxfVersion::R12}) {
        SCOPED_TRACE(version == DxfVersion::R12 ? "R12" : "R2000");
        const auto path = env.userDir() / "site.dxf";
        ASSERT_TRUE(WriteDxf(drawn, path, version));
        CadDocument back;
        const Status st = ReadDxf(path, back);
        ASSERT_TRUE(st) << st.error().description;
        EXPECT_TRUE(back.OwnExport);
        CadConversionInput in;
        in.ownExport = back.OwnExport;
        in.inchesPerUnit = DrawingUnit(back.InsUnits, back.Measurement).unit.inches;
        const CadConversion made = ConvertCadDrawing(back, nullptr, in);
        ASSERT_FALSE(made.objects.empty());
        // The ground first, as the one box it was.
        const SiteObject& g = made.objects.front();
        EXPECT_EQ(g.Role, kGroundObject);
        EXPECT_EQ(g.TypeCode, 1);
        const float gb[] = {g.X1, g.X2, g.Y1, g.Y2, g.Z1, g.Z2};
        const float gw[] = {-345, 345, -100, 0, -345, 345};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(gb[k], gw[k], kFt) << k;
        // The sheds where they stood, each the box it was (taken back whole
        // from the record the export wrote with it).
        std::vector<SiteObject> near, far;
        for (std::size_t k = 1; k < made.objects.size(); ++k) {
            const SiteObject& o = made.objects[k];
            EXPECT_NE(o.Role, kGroundObject);
            EXPECT_EQ(o.TypeCode, 1);
            (o.X1 < 60 ? near : far).push_back(o);
        }
        ASSERT_FALSE(near.empty());
        ASSERT_FALSE(far.empty());
        for (const auto& [objects, want] : {std::pair{near, Box{10, 30, 0, 15, 40, 60}},
                                            std::pair{far, Box{120, 140, 0, 25, -80, -60}}}) {
            const Box b = BoxOf(objects);
            EXPECT_NEAR(b.x1, want.x1, kFt);
            EXPECT_NEAR(b.x2, want.x2, kFt);
            EXPECT_NEAR(b.y1, want.y1, kFt);
            EXPECT_NEAR(b.y2, want.y2, kFt);
            EXPECT_NEAR(b.z1, want.z1, kFt);
            EXPECT_NEAR(b.z2, want.z2, kFt);
        }
    }
}

} // namespace
} // namespace veltrano
