/*
 * Poses a sample tower and answers questions about the primitives a test then draws into `canvas`
 * or `cad`. The pose lives partly in the tower's own context and partly in shared view, model and
 * crane-choice state, and Pose fills both. Call it before drawing and before LineIndex, which
 * reads the view mode it set. The index look-ups follow recording order, so comparing two indices
 * tells which primitive came first.
 */
#pragma once
// The sample tower posed for a drawer test, a recording canvas and a CAD
// target, and the look-ups the drawer tests make in what was recorded.
#include "cranedata/crane_choice.h"
#include "models/tower300_fixture.h"

#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "models/tower300/draw300.h"
#include "parts/part_pen.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <cmath>
#include <vector>

namespace veltrano::test {

inline constexpr Rgb kTowerTestColour = RgbColor(240, 170, 0);

struct TowerDrawTest : ::testing::Test {
    TestEnv env;
    Tower300 t;
    RecordingTarget canvas;
    RecordingTarget cad{TargetKind::Cad};

    void SetUp() override {
        prefs().HideLatticeLines = true; // no lacing in the counts
        t.ctx.LatticeCraneColor = kTowerTestColour;
        t.ctx.LineWidthFactor = 0.2f;
    }
    void Pose(std::int16_t viewMode) {
        t.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = t.ctx.DrawingScale;
        // A failed assertion leaves only this function, so the test body runs on, with the widths
        // and type code below not set.
        ASSERT_TRUE(t.Pose());
        // The lacing reads the current crane's widths.
        craneModel().ScaledDimensions = t.model.ScaledDimensions;
        craneChoice().CraneTypeCode = kCraneType300;
    }
    TowerPointSet& page() { return t.model.Tower.Page; }

    std::vector<RecordedPrimitive> Lines(Rgb colour) const {
        std::vector<RecordedPrimitive> out;
        for (const auto& p : canvas.primitives)
            if (p.kind == PrimitiveKind::Line && p.colour == colour) out.push_back(p);
        return out;
    }
    int Count(PrimitiveKind kind, Rgb colour) const {
        int n = 0;
        for (const auto& p : canvas.primitives)
            n += p.kind == kind && p.colour == colour;
        return n;
    }
    // Returns -1 when nothing matches. With matches at 2 and 5, First gives 2 and Last gives 5.
    // Last of one colour below First of another shows the order, but a missing first colour passes
    // too, since -1 is below any index; check for it separately.
    int First(PrimitiveKind kind, Rgb colour) const {
        for (std::size_t i = 0; i < canvas.primitives.size(); ++i)
            if (canvas.primitives[i].kind == kind && canvas.primitives[i].colour == colour)
                return static_cast<int>(i);
        return -1;
    }
    int Last(PrimitiveKind kind, Rgb colour) const {
        int last = -1;
        for (std::size_t i = 0; i < canvas.primitives.size(); ++i)
            if (canvas.primitives[i].kind == kind && canvas.primitives[i].colour == colour)
                last = static_cast<int>(i);
        return last;
    }
    // The first line between the view's coordinates of a and b, either way.
    int LineIndex(const Point4& a, const Point4& b) const {
        const bool elev = t.ctx.ViewMode == kElevationViewMode;
        auto near = [](double u, double v) { return std::fabs(u - v) < 0.01; };
        // The recorded ys hold page y in elevation and page z otherwise, so the remaining
        // coordinate of a and b is ignored.
        const double ay = elev ? a.y : a.z, by = elev ? b.y : b.z;
        for (std::size_t i = 0; i < canvas.primitives.size(); ++i) {
            const auto& p = canvas.primitives[i];
            if (p.kind != PrimitiveKind::Line) continue;
            if ((near(p.xs[0], a.x) && near(p.ys[0], ay) && near(p.xs[1], b.x) &&
                 near(p.ys[1], by)) ||
                (near(p.xs[0], b.x) && near(p.ys[0], by) && near(p.xs[1], a.x) &&
                 near(p.ys[1], ay)))
                return static_cast<int>(i);
        }
        return -1;
    }
    // Sums over the blocks of the CAD document, so faces drawn into `canvas` don't count.
    int CadFaces(Rgb colour) const {
        int n = 0;
        for (const auto& b : cad.cadDocument().blocks())
            for (const auto& e : b.entities)
                n += e.kind == CadEntityKind::Face && e.colour == colour;
        return n;
    }
};

} // namespace veltrano::test
