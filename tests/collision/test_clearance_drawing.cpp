// The crane the clearance check measures is drawn with all its lacing, and
// drawing it never changes the user's "Show Lattice Lines" choice, not even
// while the drawer runs, nor when it fails half way.
#include "collision/drawn_parts.h"
#include "geometry/crane_model_state.h"
#include "scene/cad_recording.h"
#include "scene/crane_type_registry.h"
#include "scene/lacing.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/scoped_crane_type.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace veltrano {
namespace {

constexpr std::int16_t kFailingType = 9901;
std::size_t g_lacingDrawn = 0;
bool g_choiceWhileDrawing = false;

Status NoStep(CraneTypeContext&) {
    return Status{};
}

// Draws one lattice panel, then fails as a drawer that throws would.
Status DrawPanelThenThrow(CraneTypeContext& c, DrawingTarget& t, bool) {
    auto* recording = dynamic_cast<RecordingTarget*>(&t);
    g_choiceWhileDrawing = prefs().HideLatticeLines;
    const std::size_t before = recording ? recording->cadDocument().entityCount() : 0;
    (void)DrawPanelLacing(LacingCraneOf(c), &t, 0, {0, 0, 0, 0}, {1000, 0, 0, 0}, {0, 4, 0, 0},
                          {1000, 4, 0, 0}, true);
    g_lacingDrawn = recording ? recording->cadDocument().entityCount() - before : 0;
    throw std::runtime_error("drawer failed");
}

TEST(ClearanceDrawing, AFailingDrawerLeavesTheLatticeChoiceAsItWas) {
    test::TestEnv env;
    const test::ScopedCraneType failing(
        {kFailingType, NoStep, NoStep, DrawPanelThenThrow, nullptr});
    ASSERT_TRUE(failing.registered());
    std::vector<float> dims(40, 1.0f);
    CranePose pose;
    CraneLiftValues lift;
    CraneModelState model;
    model.ScaledDimensions.assign(40, 1.0f);
    CraneTypeContext c;
    c.CraneTypeCode = kFailingType;
    c.DimensionVector = &dims;
    c.Pose = &pose;
    c.Lift = &lift;
    c.Model = &model;
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden);
        prefs().HideLatticeLines = hidden;
        g_lacingDrawn = 0;
        g_choiceWhileDrawing = !hidden;
        RecordingTarget drawing(TargetKind::Cad);
        EXPECT_THROW(DrawCraneForClearanceCheck(c, drawing), std::runtime_error);
        EXPECT_GT(g_lacingDrawn, 0u); // measured with its lacing either way
        EXPECT_EQ(g_choiceWhileDrawing, hidden);
        EXPECT_EQ(prefs().HideLatticeLines, hidden);
        // A target of the view's keeps to the choice.
        RecordingTarget view(TargetKind::Cad);
        EXPECT_EQ(LacingHidden(&view), hidden);
        EXPECT_FALSE(LacingHidden(&drawing));
    }
}

} // namespace
} // namespace veltrano
