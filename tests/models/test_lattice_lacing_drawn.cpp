// Every sample lattice crane drawn with its lacing shown: the drawing ends
// without an error and holds more lines than the same pose with the lacing
// hidden. Each crane is drawn from a context of its own, with no current
// crane loaded, as the model tests and the collision check draw them, and
// once more as the current crane of a loaded sample data folder.
#include "cranedata/crane_choice.h"
#include "models/crane126_fixture.h"
#include "models/crane127_fixture.h"
#include "models/crane128_fixture.h"
#include "models/crane129_fixture.h"
#include "models/crane130_fixture.h"
#include "models/crane131_fixture.h"
#include "models/crane136_fixture.h"
#include "models/crane139_fixture.h"
#include "models/crane140_fixture.h"
#include "models/crane141_fixture.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "platform/picture_port.h"
#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include "sample_data.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace veltrano {
namespace {

// The side pictures of some sample cranes are not on disk here, so their
// drawings leave them out and note it; that is not what these tests look at.
// The notes and the failed reads are forgotten as a test ends, so the tests
// after it find none of them.
struct PicturesForgottenAtTheEnd {
    ~PicturesForgottenAtTheEnd() {
        (void)TakePicturesLeftOut();
        ClearPictureCache();
    }
};

std::size_t LineCount(const RecordingTarget& t) {
    std::size_t n = 0;
    for (const RecordedPrimitive& p : t.primitives)
        if (p.kind == PrimitiveKind::Line) ++n;
    return n;
}

// The page box around every line of a drawing.
struct LineBox {
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
};
LineBox BoxOfLines(const RecordingTarget& t) {
    LineBox b;
    for (const RecordedPrimitive& p : t.primitives)
        if (p.kind == PrimitiveKind::Line)
            for (int i = 0; i < 2; ++i) {
                b.x0 = std::min(b.x0, p.xs[i]);
                b.x1 = std::max(b.x1, p.xs[i]);
                b.y0 = std::min(b.y0, p.ys[i]);
                b.y1 = std::max(b.y1, p.ys[i]);
            }
    return b;
}

// The lines of one drawing of a posed context; fails the test on an error.
struct DrawnLines {
    std::size_t count = 0;
    LineBox box;
};
DrawnLines Drawn(CraneTypeContext& ctx, bool lacing) {
    prefs().HideLatticeLines = !lacing;
    RecordingTarget target;
    const Status drawn = DrawCraneByType(ctx, target, false);
    EXPECT_TRUE(drawn.ok()) << (drawn.ok() ? "" : drawn.error().description);
    return DrawnLines{LineCount(target), BoxOfLines(target)};
}

// The program's view is left as a fresh start has it (elevation, its own
// scale): the crane's context alone says how it is drawn. The lacing lies
// between the chords, so it adds lines but never reaches past the drawing
// without it.
template <class Fixture> std::function<void()> DrawnFromOwnContext(std::int16_t type) {
    return [type] {
        for (std::int16_t viewMode : {kElevationView, kPlanView}) {
            SCOPED_TRACE(viewMode);
            test::TestEnv env;
            auto c = std::make_unique<Fixture>();
            c->ctx.LineWidthFactor = 1.0f;
            c->ctx.ViewMode = viewMode;
            c->ctx.DrawingScale = 1.0 / 40.0;
            if (type == kCraneType128) {
                c->lift.FixedJibLength = 40; // the jib and its strut laced too
                c->lift.FixedJibOffset = 5;
            }
            const Status posed = ComputeCraneGeometry(c->ctx);
            ASSERT_TRUE(posed.ok()) << posed.error().description;
            const DrawnLines hidden = Drawn(c->ctx, false);
            const DrawnLines shown = Drawn(c->ctx, true);
            EXPECT_GT(hidden.count, 0u);
            EXPECT_GT(shown.count, hidden.count);
            const LineBox &h = hidden.box, &s = shown.box;
            EXPECT_NEAR(s.x0, h.x0, 1.0);
            EXPECT_NEAR(s.x1, h.x1, 1.0);
            EXPECT_NEAR(s.y0, h.y0, 1.0);
            EXPECT_NEAR(s.y1, h.y1, 1.0);
        }
    };
}

TEST(LatticeLacingDrawn, EverySampleLatticeCraneFromItsOwnContext) {
    PicturesForgottenAtTheEnd pictures;
    const struct {
        std::int16_t type;
        std::function<void()> run;
    } cases[] = {
        {kCraneType126, DrawnFromOwnContext<test::Crane126>(kCraneType126)},
        {kCraneType127, DrawnFromOwnContext<test::Crane127>(kCraneType127)},
        {kCraneType128, DrawnFromOwnContext<test::Crane128>(kCraneType128)},
        {kCraneType129, DrawnFromOwnContext<test::Crane129>(kCraneType129)},
        {kCraneType130, DrawnFromOwnContext<test::Crane130>(kCraneType130)},
        {kCraneType131, DrawnFromOwnContext<test::Crane131>(kCraneType131)},
        {kCraneType136, DrawnFromOwnContext<test::Crane136>(kCraneType136)},
        {kCraneType139, DrawnFromOwnContext<test::Crane139>(kCraneType139)},
        {kCraneType140, DrawnFromOwnContext<test::Crane140>(kCraneType140)},
        {kCraneType141, DrawnFromOwnContext<test::Crane141>(kCraneType141)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        c.run();
    }
}

TEST(LatticeLacingDrawn, EverySampleLatticeCraneAsTheCurrentCrane) {
    PicturesForgottenAtTheEnd pictures;
    const struct {
        std::int16_t type;
        const char* file;
    } cases[] = {
        {kCraneType126, "LC150.cfg"},   {kCraneType127, "LC250M.cfg"},
        {kCraneType128, "LC110S.cfg"},  {kCraneType129, "LC200L.cfg"},
        {kCraneType130, "LC600SL.cfg"}, {kCraneType131, "LC300LJ.cfg"},
        {kCraneType136, "LT110.cfg"},   {kCraneType139, "LT160L.cfg"},
        {kCraneType140, "LT300M.cfg"},  {kCraneType141, "LT650SL.cfg"},
    };
    test::TestEnv env;
    const auto folder = env.root() / "cranedata";
    ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        CraneDataState& d = craneData();
        CraneChoice& choice = craneChoice();
        d.DataDir = folder.string();
        choice.CurrentCraneFile = c.file;
        ASSERT_TRUE(LoadCraneFile().ok());
        ASSERT_EQ(choice.CraneTypeCode, c.type);
        choice.BoomLength = 120;
        ViewState& v = view();
        v.DrawingScale = 0.05;
        v.ViewOriginX = 4000;
        v.ViewOriginY = 700;
        CranePose& p = pose();
        p.CarrierAngle = 0;
        p.SwingAngle = 180;
        p.BoomAngle = 65;
        drawing().LineWidthFactor = 0.12f;
        const Status posed = ComputeCraneGeometry();
        ASSERT_TRUE(posed.ok()) << posed.error().description;
        std::size_t lines[2] = {0, 0};
        for (int shown = 0; shown < 2; ++shown) {
            prefs().HideLatticeLines = shown == 0;
            RecordingTarget target;
            const Status drawn = DrawCraneByType(target, false);
            EXPECT_TRUE(drawn.ok()) << (drawn.ok() ? "" : drawn.error().description);
            lines[shown] = LineCount(target);
        }
        EXPECT_GT(lines[0], 0u);
        EXPECT_GT(lines[1], lines[0]);
    }
}

} // namespace
} // namespace veltrano
