// A project's scene update reads a crane's files into its record only when
// the record holds no data read for the files it names: a crane read for
// them keeps what was set on it since (the chart's code and rows are not put
// back over it), a crane put on another chart has that chart read, and a
// crane never read is read.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data.h"
#include "project/project_scene.h"
#include "project/two_sample_cranes.h"
#include "scene/cranes_on_site.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace veltrano {
namespace {

class CraneFilesOnTheRoad : public test::TwoSampleCranes {};

TEST_F(CraneFilesOnTheRoad, ARecordIsReadOnlyWhenItHoldsNoDataForItsFiles) {
    ASSERT_GE(cranes[0].Charts.size(), 2u);
    const std::string second = cranes[0].Charts[1].FileName;
    struct Case {
        const char* name;
        std::function<void(Crane&)> change;
        std::function<void(const Crane&)> check;
    };
    const Case cases[] = {
        {"read for its files, values set since",
         [](Crane& r) {
             r.Data.ConfigurationParameters.X = 1;
             r.LuffingOffset = 12;
         },
         [](const Crane& r) {
             EXPECT_EQ(r.Data.ConfigurationParameters.X, 1);
             EXPECT_EQ(r.LuffingOffset, 12.0f);
         }},
        {"put on another chart", [&second](Crane& r) { r.CurrentChartFile = second; },
         [&second](const Crane& r) {
             EXPECT_EQ(r.Data.LoadedChartName, second);
             EXPECT_EQ(r.Data.FilesReadFor, CraneFilesKey(r));
         }},
        {"never read", [](Crane& r) { r.Data = CraneData{}; },
         [](const Crane& r) {
             EXPECT_TRUE(r.Data.CraneFileFound);
             EXPECT_GT(r.Data.DimensionVector.size(), 1u);
             EXPECT_EQ(r.Data.FilesReadFor, CraneFilesKey(r));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiftProject p = liftProject();
        ASSERT_TRUE(HoldsItsFilesData(*p.CraneAt(1)));
        c.change(*p.CraneAt(1));
        DrawLiftScene(p, nullptr);
        c.check(*p.CraneAt(1));
    }
}

} // namespace
} // namespace veltrano
