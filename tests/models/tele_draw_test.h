#pragma once
// The benches of the telescopic drawer tests. The carriers': a crane fixture
// drawn on a recording target with the swing drawers installed, the lacing
// kept out of the counts, the crane in its own colour and lines at the line
// width factor 1; the crane posed in a view; and the lines the recording
// holds. The crawlers': the same target and colours with the lattice colour
// of its own, lines at the line width factor 0.1, the view set for a pose and
// the boom pen's width.
#include "collision/swing/tele_carrier.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "parts/part_pen.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano::test {

inline constexpr Rgb kDrawnTeleColour = RgbColor(230, 200, 30);
inline constexpr Rgb kDrawnForeColour = RgbColor(10, 20, 200);
inline constexpr Rgb kDrawnLatticeColour = RgbColor(235, 165, 25);

template <class Crane> struct TeleCarrierDrawTest : ::testing::Test {
    TestEnv env;
    Crane c;
    RecordingTarget target;

    void SetUp() override {
        InstallSwingDrawers();
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.TelescopicCraneColor = kDrawnTeleColour;
        c.ctx.LineWidthFactor = 1.0f;
        target.ForeColor = kDrawnForeColour;
    }
    // Poses the crane for `viewMode`, the view's drawing scale the crane's.
    void PoseInView(std::int16_t viewMode) {
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    }
    // Poses the crane for `viewMode` and hands its scaled dimensions to the
    // program's crane, which the lacing reads as the lift view draws it.
    void PoseWithLacingInView(std::int16_t viewMode) {
        PoseInView(viewMode);
        craneModel().ScaledDimensions = c.model.ScaledDimensions;
    }
    // A line of the recording from a to b in the view, of the colour given.
    const RecordedPrimitive* FindLine(const Point4& a, const Point4& b, Rgb colour = kBlack) const {
        auto near = [](double u, double v) { return std::fabs(u - v) < 1e-3; };
        const std::int16_t view = c.ctx.ViewMode;
        for (const auto& p : target.primitives) {
            if (p.kind != PrimitiveKind::Line || p.colour != colour) continue;
            if (near(p.xs[0], a.x) && near(p.ys[0], ViewY(view, a)) && near(p.xs[1], b.x) &&
                near(p.ys[1], ViewY(view, b)))
                return &p;
        }
        return nullptr;
    }
    bool HasLine(const Point4& a, const Point4& b, Rgb colour = kBlack) const {
        return FindLine(a, b, colour) != nullptr;
    }
};

template <class Crane> struct TeleCrawlerDrawTest : ::testing::Test {
    TestEnv env;
    Crane c;
    RecordingTarget target;

    void SetUp() override {
        prefs().HideLatticeLines = true; // keep the lacing out of the counts
        c.ctx.TelescopicCraneColor = kDrawnTeleColour;
        c.ctx.LatticeCraneColor = kDrawnLatticeColour;
        c.ctx.LineWidthFactor = 0.1f;
        target.ForeColor = kDrawnForeColour;
    }
    // The crane's and the program's view for `viewMode`, the view's drawing
    // scale the crane's.
    void SetView(std::int16_t viewMode) {
        c.ctx.ViewMode = viewMode;
        view().ViewMode = viewMode;
        view().DrawingScale = c.ctx.DrawingScale;
    }
    // The boom pen: the line width factor times entry 35 in drawing units,
    // over 1.25, at least 1.
    float BoomWidth() const {
        return AtLeastOne(
            static_cast<float>(c.ctx.LineWidthFactor * c.D(35) / c.ctx.DrawingScale / 1.25));
    }
};

} // namespace veltrano::test
