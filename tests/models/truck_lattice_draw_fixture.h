#pragma once
// The drawer tests of the lattice truck cranes that carry a counterweight
// wagon or a superlift behind the carrier (types 140 and 141): the crane of
// each type as a row, a recording target, and what the tests look for in it
// (the boom's chord, the tray's face, the wheels drawn, the rope between the
// hangers). A test of what every such type draws is a table over the rows; a
// new type of the kind is a new row.
#include "collision/swing/tele_carrier.h"
#include "geometry/view_state.h"
#include "parts/lattice_parts.h"
#include "parts/swing_drawers.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include "models/crane_fixture.h"
#include "models/recorded_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace veltrano::test {

inline constexpr Rgb kTruckCrane = RgbColor(240, 170, 0);
inline constexpr Rgb kTruckFore = RgbColor(10, 20, 200);
inline constexpr Rgb kTruckWheel = RgbColor(70, 70, 70);

// One type of the kind: its sample crane for a (sub- or detail) variant,
// posed as its own tests pose it, and its model procedures.
struct TruckLatticeRow {
    std::string Name;
    std::unique_ptr<CraneFixture> (*Make)(std::int16_t variant);
    Status (*PoseModel)(CraneTypeContext&);
    Status (*DrawCrane)(CraneTypeContext&, DrawingTarget&, bool);
    int ShortVectorEntries = 0;  // a dimension vector this short fails the pose
    int LeastCadLines = 0;       // lines the CAD document holds at the least
    bool CadWheelsFirst = false; // the CAD document starts with the wheels behind
};

inline std::ostream& operator<<(std::ostream& os, const TruckLatticeRow& row) {
    return os << row.Name;
}

class TruckLatticeDraw : public ::testing::Test {
protected:
    explicit TruckLatticeDraw(const TruckLatticeRow& row)
        : row_(row), owned_(row.Make(226)), c(*owned_) {}

    void SetUp() override {
        InstallSwingDrawers();
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.LatticeCraneColor = kTruckCrane;
        c.ctx.LineWidthFactor = 1.0f;
        target.ForeColor = kTruckFore;
    }

    // The sample dimensions of another variant.
    void Use(std::int16_t variant) { c.dims = row_.Make(variant)->dims; }
    void Pose(std::int16_t viewMode, float carrier, float swing) {
        c.pose.CarrierAngle = carrier;
        c.pose.SwingAngle = swing;
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(row_.PoseModel(c.ctx));
    }
    Status DrawOn(DrawingTarget& to) { return row_.DrawCrane(c.ctx, to, false); }
    void Draw(DrawingTarget& to) { ASSERT_TRUE(DrawOn(to)); }
    void Draw() {
        target.primitives.clear();
        target.ForeColor = kTruckFore;
        Draw(target);
    }
    Status TryPose() { return row_.PoseModel(c.ctx); }

    bool Elevation() const { return c.ctx.ViewMode == kElevationView; }
    const LatticeCranePoints& q() const { return c.model.Lattice; }
    Point4 Slot(int n) const { return TablePoint(q().UpperWorksPage, n); }

    int LineIndex(const Point4& a, const Point4& b, std::optional<Rgb> colour = {},
                  int from = 0) const {
        return test::LineIndex(target, Elevation(), a, b, colour, from);
    }
    int LineCount(const Point4& a, const Point4& b, std::optional<Rgb> colour = {}) const {
        return test::LineCount(target, Elevation(), a, b, colour);
    }
    bool Has(const Point4& a, const Point4& b, Rgb colour) const {
        return LineIndex(a, b, colour) >= 0;
    }
    // The filled crane-colour box between the (x, y) of two page points.
    int FaceIndex(const Point4& a, const Point4& b) const {
        return test::FilledBoxIndex(target, a, b, kTruckCrane);
    }
    int TrayFace() const {
        return FaceIndex(q().CounterweightBoxPage[0], q().CounterweightBoxPage[1]);
    }
    int BoomChord() const {
        return LineIndex(TablePoint(q().BoomPage, BoomChordTopLeftButt),
                         TablePoint(q().BoomPage, BoomChordTopLeftHead), kTruckCrane);
    }
    // The boxes DrawDisc drew for the wheels behind the carrier in elevation,
    // in drawing order: index and page x of the centre.
    std::vector<std::pair<int, double>> WheelDraws() const {
        const auto& k = c.model.LatticeScalars;
        const double r = k.CounterweightWheelRadius / c.ctx.DrawingScale;
        const double y = q().CounterweightCarrierPage[0].y + r;
        return test::FilledBoxesAtTop(target, kTruckWheel, y);
    }
    int Count(PrimitiveKind kind, Rgb colour) const {
        return test::PrimitiveCount(target, kind, colour);
    }
    // The black rope between the hangers (the wagon's hitch, the superlift's
    // beam).
    int HangerRopes() const {
        return LineCount(q().CounterweightHangersPage[1], q().CounterweightHangersPage[0], kBlack);
    }

    const TruckLatticeRow& row_;
    test::TestEnv env;
    std::unique_ptr<CraneFixture> owned_;
    CraneFixture& c;
    RecordingTarget target;
};

} // namespace veltrano::test
