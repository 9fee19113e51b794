#pragma once
// Two different sample cranes on one site: the lattice crawler LC150 (type
// 126) as crane 1 at x = -60 ft and the telescopic carrier (type 221) as
// crane 2 at x = 60 ft, each on its first chart's first boom length, boom at
// 60 degrees; crane 2 is selected last.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/view_navigation.h"
#include "project/lift_project.h"
#include "scene/cranes_on_site.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <gtest/gtest.h>

namespace veltrano::test {

class TwoSampleCranes : public ::testing::Test {
protected:
    test::TestEnv env;
    const sample::SampleCrane cranes[2] = {sample::LatticeCrawler126(),
                                           sample::TelescopicCarrier221()};

    void SetUp() override {
        SetLabelsToEnglish();
        ClearParseCaches();
        const auto folder = env.root() / "cranedata";
        ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
        craneData().DataDir = folder.string();
        view().DrawingScale = FixedGridScale(2, false);
        PrepareSite();
        ASSERT_TRUE(SetCraneCount(2).ok());
        Put(1, cranes[0], -60);
        Put(2, cranes[1], 60);
    }
    void TearDown() override { ClearParseCaches(); }

    // What a fixture adds to the site before the cranes are put on it.
    virtual void PrepareSite() {}
    // Called once crane i is put on the site and selected.
    virtual void Placed(int /*crane*/) {}

    // Makes crane i the given sample crane on its first chart's first boom
    // length, standing at x.
    void Put(int i, const sample::SampleCrane& c, float x) {
        scene().CurrentCrane = static_cast<std::int16_t>(i);
        HandCurrentValuesTo(i);
        CraneChoice& choice = craneChoice();
        choice.CurrentCraneFile = c.ConfigFileName;
        choice.CurrentChartFile = c.Charts.front().FileName;
        ASSERT_TRUE(LoadCraneFile().ok()) << c.ConfigFileName;
        choice.BoomLength = c.Charts.front().Chart.Rows.front().BoomLength;
        CranePose& p = pose();
        p.CranePositionX = x;
        p.CranePositionZ = 0;
        p.BoomAngle = 60;
        p.SwingAngle = 180;
        p.CarrierAngle = 180;
        StoreCraneState(i);
        SelectCrane(i);
        Placed(i);
    }
    // Stores the current crane and makes crane i current and selected.
    void Select(int i) {
        StoreCraneState(scene().CurrentCrane);
        scene().CurrentCrane = static_cast<std::int16_t>(i);
        SelectCrane(i);
    }
    Crane& Record(int i) { return scene().CranesOnSite[static_cast<std::size_t>(i)]; }
};

} // namespace veltrano::test
