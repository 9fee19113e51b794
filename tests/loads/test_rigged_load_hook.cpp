// A rigged load on its crane's hook: placing its parts for a scene update
// and taking them back, the weights an import takes from the export, and
// the import road with its refusals.
#include "jobspec/job_spec.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigged/rigged_load_import.h"
#include "loads/rigged/rigged_load_placement.h"
#include "loads/rigged/rigging_weights.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "site/site_objects.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace veltrano;

namespace {

// One rigged-load part of `crane` with its first corner at (x, y, z).
std::int32_t AddPart(std::int16_t crane, float x, float y, float z, bool body = false) {
    // The second corner lies 2, 1 and 3 beyond the given one. The grey 150 matches none of the
    // crane colours set below, so a recoloured part shows.
    SiteObject o;
    o.TypeCode = 1;
    o.X1 = x, o.Y1 = y, o.Z1 = z;
    o.X2 = x + 2, o.Y2 = y + 1, o.Z2 = z + 3;
    o.Role = kRiggedLoadPart;
    o.OwnerCrane = crane;
    o.UseCraneColor = body ? 1 : 0;
    o.Red = o.Green = o.Blue = 150;
    return AddSiteObject(o);
}

// Each call writes all of these fields, so an argument left out resets its value: SetCrane(1, 120,
// 80, 30, 0, 90) sets the swing to 90 and also clears the load angle, RotateLoad and the colour.
void SetCrane(std::int16_t k, float hoistX, float hoistZ, float hook, float carrier = 0,
              float swing = 0, float load = 0, bool rotate = false, Rgb colour = 0) {
    // The count has to reach k before CranesOnSite is indexed with k, and it only grows here, so
    // setting crane 1 again keeps crane 2. A failed ASSERT leaves this helper but not the calling
    // test.
    if (scene().CraneCount < k) {
        ASSERT_TRUE(SetCraneCount(k));
    }
    Crane& c = scene().CranesOnSite[static_cast<std::size_t>(k)];
    c.HoistPointX = hoistX;
    c.HoistPointZ = hoistZ;
    c.HookHeight = hook;
    c.CarrierAngle = carrier;
    c.SwingAngle = swing;
    c.Load.LoadAngle = load;
    c.Load.RotateLoad = rotate;
    c.Load.CurrentLoadColor = colour;
}

// The view is chosen so that crane 1's hook comes out in whole numbers: x is (120 - 100) * 0.5 =
// 10 and z is (100 - 80) * 0.5 = 10, with z running against the site's Z. The hook height 30
// becomes y without scaling.
class RiggedLoadHook : public ::testing::Test {
protected:
    void SetUp() override {
        auto& v = view();
        v.ViewOriginX = 100;
        v.ViewOriginZ = 100;
        v.DrawingScale = 0.5;
        v.JobsiteRotation = 0;
        SetCrane(1, 120, 80, 30);
    }
    test::TestEnv env;
};

} // namespace

TEST_F(RiggedLoadHook, TheHookPointAndTheTurn) {
    const auto H = HookPointOf(*riggedLoadSite()->CraneHook(1), view());
    EXPECT_DOUBLE_EQ(H.x, 10);
    EXPECT_DOUBLE_EQ(H.y, 30);
    EXPECT_DOUBLE_EQ(H.z, 10);
    RiggedLoadCraneHook c;
    // Without RotateLoad the three angles add up, 10 + 20 + 5 = 35. With it only the load's own
    // angle, 5, is left.
    c.CarrierAngle = 10, c.SwingAngle = 20, c.LoadAngle = 5;
    EXPECT_DOUBLE_EQ(LoadTurnOf(c), 35);
    c.RotateLoad = true;
    EXPECT_DOUBLE_EQ(LoadTurnOf(c), 5);
}

TEST_F(RiggedLoadHook, PlacingShiftsAndTurnsAndTakingBackRestores) {
    SiteObject user;
    user.TypeCode = 1;
    user.X1 = 1;
    AddSiteObject(user);
    const auto a = AddPart(1, 1, -5, 0);
    PlaceRiggedLoadOnHook(false);
    // A reference into the live list, so the checks below see each move. It relies on no object
    // being added after this point.
    const SiteObject& o = siteObjects().at(a);
    // All angles 0: a pure shift by H.
    EXPECT_FLOAT_EQ(o.X1, 11);
    EXPECT_FLOAT_EQ(o.Y1, 25);
    EXPECT_FLOAT_EQ(o.Z1, 10);
    EXPECT_FLOAT_EQ(o.X2, 13);
    EXPECT_FLOAT_EQ(siteObjects().at(1).X1, 1); // other objects stay
    PlaceRiggedLoadOnHook(true);
    EXPECT_FLOAT_EQ(o.X1, 1);

    // Turned 90 degrees with the swing: the corner moves by (9, 30, 11).
    SetCrane(1, 120, 80, 30, 0, 90);
    // In x and z the corner (1, 0) turns about the hook to (0, 1), and the shift by (10, 10) then
    // gives (10, 11). That is a move of 9 in x and 11 in z, while y only takes the hook height.
    PlaceRiggedLoadOnHook(false);
    EXPECT_NEAR(o.X1, 1 + 9, 1e-5);
    EXPECT_NEAR(o.Y1, -5 + 30, 1e-5);
    EXPECT_NEAR(o.Z1, 0 + 11, 1e-5);
    // The second corner takes the same shift as the first instead of being turned itself, so the
    // part stays 2 wide and Angle carries the turn, with the opposite sign to the swing.
    EXPECT_NEAR(o.X2, 3 + 9, 1e-5);
    EXPECT_FLOAT_EQ(o.Angle, -90);
    PlaceRiggedLoadOnHook(true);
    EXPECT_FLOAT_EQ(o.Angle, 0);
    EXPECT_FLOAT_EQ(o.Z1, 0);

    // Keeping its own turn, the load swings with the hook but does not turn.
    SetCrane(1, 120, 80, 30, 0, 90, 0, true);
    // RotateLoad leaves a turn equal to LoadAngle, here 0, so the swing of 90 drops out and X1 is
    // 1 + 10 = 11.
    PlaceRiggedLoadOnHook(false);
    EXPECT_FLOAT_EQ(o.X1, 11);
    EXPECT_FLOAT_EQ(o.Angle, 0);
    PlaceRiggedLoadOnHook(true);
}

TEST_F(RiggedLoadHook, OwnersAndColours) {
    // The hooks lie apart so that a position tells the owner: crane 1 at (10, 30, 10), crane 2 at
    // (20, 20, 0), from (140 - 100) * 0.5 and (100 - 100) * 0.5. The parts start at zero, so a
    // placed corner equals its hook point.
    SetCrane(1, 120, 80, 30, 0, 0, 0, false, RgbColor(200, 100, 50));
    SetCrane(2, 140, 100, 20, 0, 0, 0, false, RgbColor(10, 20, 30));
    const auto none = AddPart(0, 0, 0, 0, true); // owner 0: crane 1
    const auto two = AddPart(2, 0, 0, 0, true);
    // With two cranes on site, owner 5 has no hook. The part is neither moved nor recoloured, and
    // it does not fall back to crane 1 as owner 0 does.
    const auto gone = AddPart(5, 0, 0, 0, true); // no such crane
    const auto rig = AddPart(2, 0, 0, 0, false);
    PlaceRiggedLoadOnHook(false);
    const auto& s = siteObjects();
    EXPECT_FLOAT_EQ(s.at(none).X1, 10);
    EXPECT_EQ(s.at(none).Red, 200);
    EXPECT_EQ(s.at(none).Blue, 50);
    EXPECT_FLOAT_EQ(s.at(two).X1, 20);
    EXPECT_FLOAT_EQ(s.at(two).Y1, 20);
    EXPECT_FLOAT_EQ(s.at(two).Z1, 0);
    EXPECT_EQ(s.at(two).Green, 20);
    EXPECT_FLOAT_EQ(s.at(gone).X1, 0);
    EXPECT_EQ(s.at(gone).Red, 150);
    EXPECT_EQ(s.at(rig).Red, 150); // a rig part keeps its colour
    // A second placing before taking back changes nothing.
    PlaceRiggedLoadOnHook(false);
    // A shift applied twice would give 40. Coordinates alone do not tell whether a part is placed,
    // so that state has to survive between calls.
    EXPECT_FLOAT_EQ(s.at(two).X1, 20);
    PlaceRiggedLoadOnHook(true);
    EXPECT_FLOAT_EQ(s.at(two).X1, 0);
    EXPECT_EQ(s.at(two).Green, 20); // the load colour stays
    PlaceRiggedLoadOnHook(true);    // nothing placed: nothing moves
    EXPECT_FLOAT_EQ(s.at(none).X1, 0);
}

TEST_F(RiggedLoadHook, TenThousandUpdatesLeaveThePartsBitIdentical) {
    // These fractions have no exact float form, so placing rounds. Undoing it by turning and
    // subtracting could leave an error in the last bit, which ten thousand rounds would add up
    // into a drifting load.
    SetCrane(1, 123.4f, 87.6f, 41.3f, 17.3f, 211.7f, 33.3f);
    view().JobsiteRotation = 30;
    for (int k = 0; k < 20; ++k)
        AddPart(1, 0.1f * k - 3.3f, -7.7f - k, 2.9f - 0.3f * k);
    // A copy of the whole list; `after` below refers to the live one.
    const auto before = siteObjects().SiteObjects;
    for (int i = 0; i < 10000; ++i) {
        PlaceRiggedLoadOnHook(false);
        PlaceRiggedLoadOnHook(true);
    }
    const auto& after = siteObjects().SiteObjects;
    ASSERT_EQ(after.size(), before.size());
    // Object numbers start at 1, so slot 0 is passed over, and so is the last slot.
    for (std::size_t i = 1; i < after.size() - 1; ++i) {
        // Bytes are compared because == would accept -0.0 in place of 0.0, which is not bit
        // identical.
        const float b[] = {before[i].X1, before[i].Y1, before[i].Z1,   before[i].X2,
                           before[i].Y2, before[i].Z2, before[i].Angle};
        const float a[] = {after[i].X1, after[i].Y1, after[i].Z1,   after[i].X2,
                           after[i].Y2, after[i].Z2, after[i].Angle};
        EXPECT_EQ(std::memcmp(a, b, sizeof a), 0) << i;
    }
}

// ---- the weights of an export

struct WeightCase {
    const char* what;
    std::vector<std::string> legend;
    // Kept apart from barWeights because there can be fewer bar records than bars: 2 bars with the
    // single record 300 expect a beam of 600.
    std::int16_t bars;
    std::vector<float> barWeights;
    float hook, rigging, beam;
    // Empty where the legend is too short to yield a load weight.
    std::optional<float> load;
};

// The legend is read by position: first the unit in brackets, then the hook block, last the total
// and just before it the load. What stands between hook block and load adds up to the rigging. The
// third field is the weight of the whole entry, so two shackles at 150 count as 150, not 300. All
// expected weights are in pounds.
TEST(RiggingWeights, FromTheLegendAndTheBars) {
    const double t = 1 / 0.0004536;
    const std::vector<std::string> five{"Weights (LB)", "Hook | 1 | 400 |", "Shackle | 2 | 150 |",
                                        "Load | 1 | 12000 |", "Total | 12550 |"};
    // With 3 bars the first record is the top bar and the second counts for both bars below it:
    // 300 + 2 * 200 = 700. Bar weights share the legend's unit, so two bars of 2 under "(t)" make
    // 4 t, converted to pounds.
    const WeightCase cases[] = {
        {"pounds", five, 0, {}, 400, 150, 0, 12000},
        {"pounds in lower case",
         {"(lb)", "H|1|400|", "S|2|150|", "L|1|12000|", "T|"},
         0,
         {},
         400,
         150,
         0,
         12000},
        {"tonnes",
         {"Weights (t)", "H|1|0.5|", "S|2|0.25|", "L|1|10|", "T|"},
         0,
         {},
         static_cast<float>(0.5 * t),
         static_cast<float>(0.25 * t),
         0,
         static_cast<float>(10 * t)},
        {"kilograms",
         {"(KG)", "H|1|100|", "L|1|1000|", "T|"},
         0,
         {},
         static_cast<float>(100 / 0.4536),
         0,
         0,
         static_cast<float>(1000 / 0.4536)},
        {"a label entry is passed over",
         {"(lb)", "H|1|400|", "Beam|80", "S|2|150|", "L|1|9000|", "T|"},
         0,
         {},
         400,
         150,
         0,
         9000},
        {"two entries: the hook block only", {"(lb)", "H|1|400|"}, 0, {}, 400, 0, 0, std::nullopt},
        {"three entries: no load weight",
         {"(lb)", "H|1|400|", "L|1|9000|"},
         0,
         {},
         400,
         0,
         0,
         std::nullopt},
        {"one bar", five, 1, {300}, 400, 150, 300, 12000},
        {"two parallel bars from one record", five, 2, {300}, 400, 150, 600, 12000},
        {"a top bar over two", five, 3, {300, 200}, 400, 150, 700, 12000},
        {"two bars in tonnes",
         {"(t)", "H|1|0|", "L|1|10|", "T|"},
         2,
         {2},
         0,
         0,
         static_cast<float>(4 * t),
         static_cast<float>(10 * t)},
    };
    for (const auto& c : cases) {
        SpreaderSetup s;
        s.NumSpreaderBars = c.bars;
        for (float w : c.barWeights) {
            SpreaderBar b;
            b.Weight = w;
            s.SpreaderBars.push_back(b);
        }
        auto w = ComputeImportedRiggingWeights(c.legend, s);
        ASSERT_TRUE(w.ok()) << c.what;
        EXPECT_TRUE(w->Given) << c.what;
        EXPECT_NEAR(w->HookBlock, c.hook, 0.01) << c.what;
        EXPECT_NEAR(w->Rigging, c.rigging, 0.01) << c.what;
        EXPECT_NEAR(w->RiggingBeam, c.beam, 0.01) << c.what;
        // Settled first, so that the dereference below cannot meet an empty LoadWeight.
        ASSERT_EQ(w->LoadWeight.has_value(), c.load.has_value()) << c.what;
        if (c.load) {
            EXPECT_NEAR(*w->LoadWeight, *c.load, 0.01) << c.what;
        }
        // A note is due exactly when the load weight is missing.
        EXPECT_EQ(w->Notes.empty(), c.load.has_value()) << c.what;
    }
    // An unknown unit takes no weights and says so.
    auto unknown = ComputeImportedRiggingWeights({"Weights (stone)", "H|1|400|"}, {});
    // This is a success with Given false, not a refusal: the caller gets no weights, and one note
    // quotes the unit.
    ASSERT_TRUE(unknown.ok());
    EXPECT_FALSE(unknown->Given);
    ASSERT_EQ(unknown->Notes.size(), 1u);
    EXPECT_NE(unknown->Notes[0].find("(stone)"), std::string::npos);
    // A load weight that is no number refuses the import.
    auto bad =
        ComputeImportedRiggingWeights({"(lb)", "H|1|400|", "S|1|2|", "L|1|heavy|", "T|"}, {});
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.error().description.find("\"heavy\""), std::string::npos);
    // Weights that would make the gross load lighter than the export says
    // refuse the import, naming the entry or the bar.
    struct Refused {
        std::vector<std::string> legend;
        float barWeight;
        const char* says;
    };
    // 1e38 fits a float, whose limit is about 3.4e38, but 1e38 t in pounds does not, so the size
    // must be judged after conversion. A blank weight, as in S|2| |, is refused and not read as 0.
    const Refused refusals[] = {
        {{"(lb)", "H|1|heavy|", "L|1|9000|", "T|"}, 0, "\"heavy\""},
        {{"(lb)", "H|1|400|", "S|2| |", "L|1|9000|", "T|"}, 0, "S|2| |"},
        {{"(lb)", "H|1|-400|", "L|1|9000|", "T|"}, 0, "negative"},
        {{"(lb)", "H|1|400|", "L|1|-9000|", "T|"}, 0, "negative"},
        {{"(t)", "H|1|1e38|", "L|1|9|", "T|"}, 0, "too large"},
        {{"(lb)", "H|1|400|", "L|1|9000|", "T|"}, -300, "spreader bar 1, -300, is negative"},
    };
    for (const Refused& c : refusals) {
        SpreaderSetup s;
        s.NumSpreaderBars = 1;
        SpreaderBar b;
        b.Weight = c.barWeight;
        s.SpreaderBars.push_back(b);
        auto r = ComputeImportedRiggingWeights(c.legend, s);
        ASSERT_FALSE(r.ok()) << c.says;
        EXPECT_NE(r.error().description.find(c.says), std::string::npos) << r.error().description;
    }
    // The last entry is the total, not a weight: its text is not read.
    EXPECT_TRUE(
        ComputeImportedRiggingWeights({"(lb)", "H|1|400|", "L|1|9000|", "Total | n/a |"}, {}).ok());
    // An empty legend gives nothing.
    auto none = ComputeImportedRiggingWeights({}, {});
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->Given);
}

// ---- the import road

namespace {

// A rigging export as the rigging program writes it.
std::string ExportText(const std::string& unit, const std::string& load) {
    // The unit and the load weight vary; the total stays 12550 whatever the load, which is
    // harmless because its text is not read.
    return "' Slingwise project export\r\n"
           "[Legend1]\r\nUnits: Weights " +
           unit +
           "\r\nHook: Hook block | 1 | 400 |\r\n"
           "Gear: Shackles | 4 | 150 |\r\nLoad: Load | 1 | " +
           load +
           " |\r\nTotal: | 12550 |\r\n"
           "[LoadType=1]*\r\nLength: 10' 0''\r\nHeight: 4' 0''\r\nWidth: 6' 0''\r\n"
           "[HitchType=11]*\r\nSideInset: 1' 0''\r\nDepth: 8' 0''\r\nEndInset: 2' 0''\r\n";
}

class RiggingImport : public ::testing::Test {
protected:
    void SetUp() override {
        SetLabelsToEnglish();
        // Lower than the file's load, so that the import has an increase to report.
        SelectedCraneRecord().LoadWeight = 5000;
        jobSpec().LoadType = loadtype::Box;
        SelectedCraneRecord().Load.CurrentLoadColor = RgbColor(200, 100, 100);
        path = env.writeUserFile("rig.txt", ExportText("(LB)", "12000")).string();
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> m;
        for (const auto& s : env.dialogs().shown)
            if (s.kind == "msgbox") m.push_back(s.prompt);
        return m;
    }
    test::TestEnv env;
    std::string path;
};

} // namespace

TEST_F(RiggingImport, ACancelledChoiceChangesNothing) {
    liftProject().Rigging.RiggedLoadDimensions = {"1' 0''", "1' 0''", "1' 0''"};
    env.dialogs().answerText(std::nullopt);
    EXPECT_FALSE(ImportRiggedLoad(liftProject().Rigging));
    EXPECT_EQ(liftProject().Rigging.RiggedLoadDimensions.size(), 3u);
    EXPECT_EQ(siteObjects().ObjectCount(), 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RiggingImport, TheLiftViewRoad) {
    env.dialogs().answerText(path);
    ASSERT_TRUE(ImportRiggedLoad(liftProject().Rigging));
    const auto& r = liftProject().Rigging;
    EXPECT_EQ(r.RiggedLoadType, 1);
    EXPECT_EQ(r.HitchType, 11);
    EXPECT_EQ(jobSpec().LoadType, loadtype::Box); // the lift view keeps it
    EXPECT_FLOAT_EQ(SelectedCraneRecord().LoadWeight, 12000);
    EXPECT_FLOAT_EQ(r.RiggingWeights[rigging::HookBlock], 400);
    EXPECT_FLOAT_EQ(r.RiggingWeights[rigging::Rigging], 150);
    EXPECT_TRUE(r.UseRiggingWeights);
    // The box height of 4 ft plus the hitch depth of 8 ft.
    EXPECT_FLOAT_EQ(jobSpec().LoadHeight, 12);
    EXPECT_TRUE(SelectedCraneRecord().Load.RiggedLoadOn);
    EXPECT_EQ(SelectedCraneRecord().Load.CurrentLoadColor, RgbColor(150, 150, 150));
    // The heavier load is told, in pounds.
    const auto m = Messages();
    ASSERT_EQ(m.size(), 1u);
    // The message compares gross weights: 12000 + 400 + 150 = 12,550. Calling rfind with position
    // 0 asks whether the message begins with this text, so more may follow it.
    EXPECT_EQ(m[0].rfind("The imported load weight of 12,550 (lb) is greater than the pre-import "
                         "load weight of 5,000 (lb).",
                         0),
              0u)
        << m[0];
    // The layout's parts are the builder's, part for part.
    const auto layout = siteObjects().SiteObjects;
    // `layout` is a copy, so this rebuild cannot alter it. The order of the parts must match too,
    // since they are compared slot by slot.
    ASSERT_TRUE(BuildRiggedLoad(liftProject().Rigging, false));
    const auto& built = siteObjects().SiteObjects;
    ASSERT_EQ(layout.size(), built.size());
    for (std::size_t i = 1; i + 1 < built.size(); ++i) {
        EXPECT_EQ(layout[i].TypeCode, built[i].TypeCode) << i;
        EXPECT_EQ(layout[i].X1, built[i].X1) << i;
        EXPECT_EQ(layout[i].Z2, built[i].Z2) << i;
        EXPECT_EQ(layout[i].UseCraneColor, built[i].UseCraneColor) << i;
        EXPECT_EQ(layout[i].Red, built[i].Red) << i;
    }
}

TEST_F(RiggingImport, TheJobSpecificationRoadAndALighterLoad) {
    // Above the imported gross weight of 12,550, so no message is due.
    test::SetSelectedCraneLoadWeight(50000);
    liftProject().Rigging.KeepLowerSlingsStraight = true;
    env.dialogs().answerText(path);
    ASSERT_TRUE(ImportRiggedLoadForJobSpec(liftProject().Rigging));
    EXPECT_EQ(jobSpec().LoadType, loadtype::Custom);
    EXPECT_FALSE(liftProject().Rigging.KeepLowerSlingsStraight);
    EXPECT_EQ(SelectedCraneRecord().Load.CurrentLoadColor, RgbColor(200, 100, 100)); // kept
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RiggingImport, TonnesWhenMetric) {
    prefs().MetricUnits = 1;
    env.dialogs().answerText(path);
    ASSERT_TRUE(ImportRiggedLoad(liftProject().Rigging));
    const auto m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("(t) is greater than"), std::string::npos) << m[0];
    EXPECT_NE(m[0].find("of 2.27 (t)."), std::string::npos) << m[0];
}

TEST_F(RiggingImport, ARefusedExportChangesNothing) {
    // A build first, so that there is something to keep.
    env.dialogs().answerText(path);
    ASSERT_TRUE(ImportRiggedLoad(liftProject().Rigging));
    const auto parts = siteObjects().SiteObjects.size();
    const RiggingState before = liftProject().Rigging;
    const float weight = SelectedCraneRecord().LoadWeight;
    // The causes lie at different stages. The reader itself accepts a file of comments, so the
    // refusal of none.txt has to come from the import, while bars.txt fails on its 4 spreader
    // bars.
    const std::pair<const char*, std::string> bad[] = {
        {"short.txt", "[LoadType=1]*\r\nLength: 10' 0''\r\n[HitchType=8]*\r\nDepth: 3' 0''\r\n"},
        {"heavy.txt", ExportText("(lb)", "a lot")},
        {"negative.txt", ExportText("(lb)", "-12000")},
        {"two.txt", ExportText("(lb)", "1") + "[LoadType=2]*\r\nL: 1' 0''\r\n"},
        {"none.txt", "' only a comment\r\n"},
        {"bars.txt", ExportText("(lb)", "1") + "[Spreaders]\r\na: 4\r\nb: 1\r\nc: 1\r\nd: 0\r\n"
                                               "e: 1\r\nf: 1\r\ng: 0\r\nh: 5\r\n"},
    };
    for (const auto& [name, text] : bad) {
        // The first import has already shown its weight message, and each refusal adds one, so the
        // record is emptied to count one file at a time.
        env.dialogs().shown.clear();
        env.dialogs().answerText(env.writeUserFile(name, text).string());
        EXPECT_FALSE(ImportRiggedLoad(liftProject().Rigging)) << name;
        const auto m = Messages();
        ASSERT_EQ(m.size(), 1u) << name;
        EXPECT_NE(m[0].find(name), std::string::npos) << m[0];
        EXPECT_EQ(siteObjects().SiteObjects.size(), parts) << name;
        EXPECT_EQ(liftProject().Rigging.RiggedLoadDimensions, before.RiggedLoadDimensions) << name;
        EXPECT_EQ(liftProject().Rigging.gcRigLegend1, before.gcRigLegend1) << name;
        EXPECT_FLOAT_EQ(SelectedCraneRecord().LoadWeight, weight) << name;
    }
}

TEST_F(RiggingImport, TheStartFolder) {
    prefs().ProjectDir = "/projects";
    EXPECT_EQ(RiggingExportStartFolder(), "/projects");
    // The folder "nowhere" does not exist, so the saved setting is passed over and ProjectDir
    // still applies.
    AppRegistry().SaveSetting("Slingwise", "ProjectExport", "DirName",
                              std::string((env.userDir() / "nowhere").string()), 1);
    EXPECT_EQ(RiggingExportStartFolder(), "/projects");
    AppRegistry().SaveSetting("Slingwise", "ProjectExport", "DirName", env.userDir().string(), 1);
    EXPECT_EQ(RiggingExportStartFolder(), env.userDir().string());
}
