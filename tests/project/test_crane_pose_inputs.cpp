// The pose inputs of a crane are built from its own record and the values
// handed in: two cranes of one site, neither selected, each get their own
// type, dimensions, lengths, pose and model state, and posing one of them
// gives what selecting it and posing the current crane gives.
#include "cranedata/crane_data_state.h"
#include "cranedata/current_model_inputs.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "project/two_sample_cranes.h"
#include "scene/crane_pose_inputs.h"
#include "scene/cranes_on_site.h"
#include "scene/current_crane_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace veltrano {
namespace {

void ExpectSameContext(const CraneTypeContext& a, const CraneTypeContext& b) {
    EXPECT_EQ(a.CraneTypeCode, b.CraneTypeCode);
    ASSERT_NE(a.DimensionVector, nullptr);
    ASSERT_NE(b.DimensionVector, nullptr);
    EXPECT_EQ(*a.DimensionVector, *b.DimensionVector);
    EXPECT_EQ(a.DrawingScale, b.DrawingScale);
    EXPECT_EQ(a.Origin.x, b.Origin.x);
    EXPECT_EQ(a.Origin.y, b.Origin.y);
    EXPECT_EQ(a.Origin.z, b.Origin.z);
    EXPECT_EQ(a.ViewMode, b.ViewMode);
    EXPECT_EQ(a.JobsiteRotation, b.JobsiteRotation);
    EXPECT_EQ(a.Pose, b.Pose);
    EXPECT_EQ(a.Model, b.Model);
    EXPECT_TRUE(*a.Lift == *b.Lift);
    EXPECT_EQ(a.LatticeCraneColor, b.LatticeCraneColor);
    EXPECT_EQ(a.TelescopicCraneColor, b.TelescopicCraneColor);
    EXPECT_EQ(a.StrutlessGuyingFiles, b.StrutlessGuyingFiles);
    EXPECT_EQ(a.CappedPendantFiles, b.CappedPendantFiles);
    EXPECT_EQ(a.HeavyDutyJibFiles, b.HeavyDutyJibFiles);
}

// What a pose leaves in a crane's record.
struct Posed {
    float radius = 0, tipHeight = 0, boomAngle = 0;
    bool valid = false;
    Point4 centre;
};

Posed PosedOf(const Crane& c) {
    return {c.LoadRadius, c.TipHeight, c.BoomAngle, c.Model.state.GeometryValid,
            c.Model.state.Points.CraneCentrePagePoint};
}

void ExpectSamePosed(const Posed& a, const Posed& b) {
    EXPECT_EQ(a.radius, b.radius);
    EXPECT_EQ(a.tipHeight, b.tipHeight);
    EXPECT_EQ(a.boomAngle, b.boomAngle);
    EXPECT_EQ(a.valid, b.valid);
    EXPECT_EQ(a.centre.x, b.centre.x);
    EXPECT_EQ(a.centre.y, b.centre.y);
    EXPECT_EQ(a.centre.z, b.centre.z);
}

class CranePoseInputs : public test::TwoSampleCranes {
protected:
    // The crane data each crane was loaded with, 1-based.
    std::array<CraneData, 3> data;

    // Each crane is posed as it is put on the site.
    void Placed(int i) override {
        ASSERT_TRUE(ComputeCraneGeometry().ok());
        data[static_cast<std::size_t>(i)] = selectedCraneData();
    }
    CranePoseSources SourcesOf(int i) {
        CranePoseSources s = CurrentPoseSources();
        s.Data = &data[static_cast<std::size_t>(i)];
        return s;
    }
};

TEST_F(CranePoseInputs, EachCraneGetsItsOwnInputsWithoutBeingSelected) {
    Select(1);
    const std::int16_t selectedBefore = scene().SelectedCrane;
    CraneLiftValues lifts[3];
    CraneTypeContext contexts[3];
    for (int i = 1; i <= 2; ++i)
        contexts[i] = CraneTypeContextOf(Record(i), SourcesOf(i), lifts[i]);
    EXPECT_EQ(scene().SelectedCrane, selectedBefore);

    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE("crane " + std::to_string(i));
        const sample::SampleCrane& sample = cranes[i - 1];
        const CraneTypeContext& c = contexts[i];
        const Crane& record = Record(i);
        const CraneData& d = data[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.CraneTypeCode, sample.Config.TypeCode);
        EXPECT_EQ(c.CraneTypeCode, record.CraneTypeCode);
        EXPECT_EQ(c.DimensionVector, &d.DimensionVector);
        EXPECT_GT(d.DimensionVector.size(), 1u);
        EXPECT_EQ(c.Pose, static_cast<const CranePose*>(&record));
        EXPECT_EQ(c.Model, &record.Model.state);
        EXPECT_EQ(c.Lift, &lifts[i]);
        EXPECT_EQ(lifts[i].BoomLength, sample.Charts.front().Chart.Rows.front().BoomLength);
        EXPECT_EQ(lifts[i].BoomLength, record.BoomLength);
        EXPECT_EQ(lifts[i].CraneFileName, sample.ConfigFileName);
        EXPECT_EQ(lifts[i].CraneFileName, record.CurrentCraneFile);
        EXPECT_TRUE(lifts[i].Configuration == d.ConfigurationParameters);

        const ModelInputs in = ModelInputsOf(record, d, view());
        EXPECT_EQ(in.CraneTypeCode, sample.Config.TypeCode);
        EXPECT_EQ(in.DimensionVector, &d.DimensionVector);
    }
    EXPECT_NE(contexts[1].CraneTypeCode, contexts[2].CraneTypeCode);
    EXPECT_NE(*contexts[1].DimensionVector, *contexts[2].DimensionVector);

    // The selected crane's inputs are the ones the program's path builds.
    for (int selected = 1; selected <= 2; ++selected) {
        SCOPED_TRACE("selected " + std::to_string(selected));
        Select(selected);
        CraneLiftValues current;
        const CraneTypeContext program = CurrentCraneTypeContext(current);
        CraneLiftValues own;
        ExpectSameContext(CraneTypeContextOf(Record(selected), SourcesOf(selected), own), program);
        const ModelInputs a = ModelInputsOf(craneChoice(), selectedCraneData(), view());
        const ModelInputs b =
            ModelInputsOf(Record(selected), data[static_cast<std::size_t>(selected)], view());
        EXPECT_EQ(a.CraneTypeCode, b.CraneTypeCode);
        EXPECT_EQ(*a.DimensionVector, *b.DimensionVector);
        EXPECT_EQ(a.DrawingScale, b.DrawingScale);
        EXPECT_EQ(a.Origin.x, b.Origin.x);
    }
}

// Posing a crane that is not selected changes its record only, and gives the
// values selecting it and posing the current crane gives.
TEST_F(CranePoseInputs, PosingACraneThatIsNotSelectedMatchesPosingItSelected) {
    struct Case {
        int crane;
        float boomAngle;
    };
    const Case cases[] = {{1, 45}, {2, 35}, {1, 70}, {2, 65}};
    for (const Case& k : cases) {
        SCOPED_TRACE("crane " + std::to_string(k.crane) + " at " + std::to_string(k.boomAngle));
        const int other = 3 - k.crane;
        Select(other);
        const Crane otherBefore = Record(other);
        const Posed otherPosed = PosedOf(Record(other));

        Crane& crane = Record(k.crane);
        crane.BoomAngle = k.boomAngle;
        CraneLiftValues lift;
        ASSERT_TRUE(PoseCrane(crane, SourcesOf(k.crane), lift).ok());
        const Posed unselected = PosedOf(crane);
        EXPECT_TRUE(unselected.valid);
        EXPECT_EQ(scene().SelectedCrane, other);
        EXPECT_TRUE(Record(other) == otherBefore);
        ExpectSamePosed(PosedOf(Record(other)), otherPosed);

        Select(k.crane);
        pose().BoomAngle = k.boomAngle;
        ASSERT_TRUE(ComputeCraneGeometry().ok());
        ExpectSamePosed(PosedOf(Record(k.crane)), unselected);
    }
    // The two cranes' poses differ: neither took the other's.
    EXPECT_NE(Record(1).LoadRadius, Record(2).LoadRadius);
}

} // namespace
} // namespace veltrano
