// Two cranes of different types on one site, put there as the several-cranes
// bar puts a crane on it (the new crane starts from the current crane's
// values, then takes its own configuration, chart and lift): each crane is
// posed and rated on the site exactly as it is alone. Seeded pairs of every
// two sample crane types in both orders, with random placements, swings,
// boom angles, charts, views and loads.
#include "app/program_state.h"
#include "charts/capacity_check.h"
#include "cranedata/capacity_strip_view.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/config_code.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_config_file.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "liftview/view_navigation.h"
#include "models/builtin_crane_types.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/crane_type_registry.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace veltrano {
namespace {

constexpr float kFeet = 0.001f; // how close a length must come, ft

// One crane of a pair as it is put on the site: its sample crane, chart and
// row, where it stands and how it is slewed and luffed.
struct Placement {
    const sample::SampleCrane* crane = nullptr;
    std::size_t chart = 0, row = 0;
    float x = 0, z = 0, carrier = 0, swing = 0, boomAngle = 0;
    bool outerJib = false;    // a tower's outer jib section rigged
    std::size_t tower = 1;    // the mast length's entry, where the type lists them
    ConfigurationValues code; // the chart's configuration code
};

// The site both cranes of a trial stand on.
struct SiteValues {
    std::int16_t viewMode = kElevationView;
    std::int16_t rotation = 0;
    float load = 0;
};

// What the program shows for a crane once it is selected and rated.
struct Shown {
    std::vector<std::string> cells;
    std::string message;
    bool rated = false;
    float ratedCapacity = 0, radius = 0, tipHeight = 0;
    float hoistX = 0, hoistY = 0, hoistZ = 0; // ft
};

bool Near(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= kFeet;
}

// The differences of `got` from `alone`, one a line; empty when none.
std::string Differences(const Shown& alone, const Shown& got) {
    std::ostringstream out;
    for (std::size_t k = 0; k < alone.cells.size(); ++k)
        if (alone.cells[k] != got.cells[k])
            out << "  cell " << k << ": alone \"" << alone.cells[k] << "\", on the site \""
                << got.cells[k] << "\"\n";
    if (alone.message != got.message)
        out << "  message: alone \"" << alone.message << "\", on the site \"" << got.message
            << "\"\n";
    if (alone.rated != got.rated)
        out << "  rated: alone " << alone.rated << ", on the site " << got.rated << "\n";
    const struct {
        const char* name;
        float a, b;
    } lengths[] = {{"rated capacity", alone.ratedCapacity, got.ratedCapacity},
                   {"load radius", alone.radius, got.radius},
                   {"tip height", alone.tipHeight, got.tipHeight},
                   {"hoist point x", alone.hoistX, got.hoistX},
                   {"hoist point y", alone.hoistY, got.hoistY},
                   {"hoist point z", alone.hoistZ, got.hoistZ}};
    for (const auto& l : lengths)
        if (!Near(l.a, l.b))
            out << "  " << l.name << ": alone " << l.a << ", on the site " << l.b << "\n";
    return out.str();
}

class SecondCraneAsAlone : public ::testing::Test {
protected:
    test::TestEnv env;
    std::string folder;
    std::vector<sample::SampleCrane> cranes = sample::AllSampleCranes();

    void SetUp() override {
        folder = (env.root() / "cranedata").string();
        ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
    }

    // A fresh program on the site's view, with `count` cranes.
    void FreshSite(const SiteValues& site, int count) {
        ResetAllProgramState();
        SetLabelsToEnglish();
        craneData().DataDir = folder;
        view().DrawingScale = FixedGridScale(2, false);
        view().ViewMode = site.viewMode;
        view().JobsiteRotation = site.rotation;
        capacityStripWindow().CapacityWindowOpen = 1;
        ASSERT_TRUE(SetCraneCount(count).ok());
    }

    // Puts the crane of `p` on the site as crane i, as the several-cranes
    // bar's Add and the crane library do: the new crane takes the current
    // values, then its own configuration, chart, lengths and pose.
    void Put(int i, const Placement& p, const SiteValues& site) {
        const sample::SampleCrane& c = *p.crane;
        const sample::SampleChart& chart = c.Charts[p.chart];
        const ChartRow& row = chart.Chart.Rows[p.row];
        scene().CurrentCrane = static_cast<std::int16_t>(i);
        HandCurrentValuesTo(i);
        CraneChoice& choice = craneChoice();
        choice.CurrentCraneFile = c.ConfigFileName;
        choice.CurrentChartFile = chart.FileName;
        ASSERT_TRUE(LoadCraneFile().ok()) << c.ConfigFileName;
        // Every lift value the crane's configuration has, as its
        // configuration window and chart give them; none it has not.
        CraneData& own = selectedCraneData();
        choice.BoomLength = row.BoomLength;
        const std::int16_t type = choice.CraneTypeCode;
        if (type == kTowerCraneTypeCode) {
            choice.FixedJibLength = row.JibLength;
            choice.FixedJibOffset = row.JibOffset;
            choice.LuffingJibLength = p.outerJib ? own.LuffingJibLengthList.back() : 0.0f;
        } else if (IsLuffingJibType(type)) {
            // The luffing jib and, on its head, the fixed jib the chart's
            // code names.
            choice.LuffingJibLength = row.JibLength;
            choice.LuffingOffset = row.JibOffset;
            choice.FixedJibLength = p.code.J > 0 ? p.code.J : 0.0f;
            choice.FixedJibOffset = p.code.J > 0 ? p.code.F : 0.0f;
        } else {
            choice.FixedJibLength = row.JibLength;
            choice.FixedJibOffset = row.JibOffset;
        }
        if (HasTowerLengthList(type)) own.MastLength = own.TowerLengthList[p.tower];
        CranePose& at = pose();
        at.CranePositionX = p.x;
        at.CranePositionZ = p.z;
        at.CarrierAngle = p.carrier;
        at.SwingAngle = p.swing;
        at.BoomAngle = p.boomAngle;
        test::SetSelectedCraneLoadWeight(site.load);
        StoreCraneState(i);
        SelectCrane(i);
    }

    // Makes crane i current and selected, as the several-cranes bar's list
    // does, and reads what the lift view and the strip show for it.
    Shown Select(int i) {
        StoreCraneState(scene().CurrentCrane);
        scene().CurrentCrane = static_cast<std::int16_t>(i);
        SelectCrane(i);
        return Read();
    }
    Shown Read() {
        const CapacityStripView& v = check_capacity(liftProject());
        Shown s;
        s.cells.assign(v.Cells.begin(), v.Cells.end());
        s.message = v.Message;
        s.rated = v.Rated;
        s.ratedCapacity = v.RatedCapacity;
        s.radius = pose().LoadRadius;
        s.tipHeight = pose().TipHeight;
        const double feet = view().DrawingScale;
        const Point4& h = craneModel().HoistLinePoint;
        s.hoistX = static_cast<float>(h.x * feet);
        s.hoistY = static_cast<float>(h.y * feet);
        s.hoistZ = static_cast<float>(h.z * feet);
        return s;
    }

    Shown Alone(const Placement& p, const SiteValues& site) {
        FreshSite(site, 1);
        Put(1, p, site);
        return Read();
    }
};

std::string Describe(const Placement& p) {
    const sample::SampleCrane& c = *p.crane;
    const sample::SampleChart& chart = c.Charts[p.chart];
    const ChartRow& row = chart.Chart.Rows[p.row];
    std::ostringstream out;
    out << c.ConfigFileName << " (type " << c.Config.TypeCode << ", " << chart.FileName << ", boom "
        << row.BoomLength << ", jib " << row.JibLength << " at " << row.JibOffset
        << (p.outerJib ? ", outer jib" : "") << ") at (" << p.x << ", " << p.z << "), carrier "
        << p.carrier << ", swing " << p.swing << ", boom angle " << p.boomAngle;
    return out.str();
}

TEST_F(SecondCraneAsAlone, EachCraneOnTheSiteIsPosedAndRatedAsItIsAlone) {
    // The sample cranes by type; a pair's crane of a type is one of them.
    std::map<std::int16_t, std::vector<const sample::SampleCrane*>> byType;
    for (const sample::SampleCrane& c : cranes)
        byType[c.Config.TypeCode].push_back(&c);
    ASSERT_GE(byType.size(), 2u);

    std::mt19937 random(121);
    auto uniform = [&random](float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(random);
    };
    auto index = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    auto place = [&](std::int16_t type) {
        Placement p;
        const auto& of = byType[type];
        p.crane = of[index(of.size())];
        p.chart = index(p.crane->Charts.size());
        const ChartFile& chart = p.crane->Charts[p.chart].Chart;
        p.row = index(chart.Rows.size());
        p.x = uniform(-150, 150);
        p.z = uniform(-150, 150);
        p.carrier = uniform(0, 360);
        p.swing = uniform(0, 360);
        // Half the cranes at the chart row's own boom angle, where it has one.
        const float rowAngle = chart.Rows[p.row].BoomAngle;
        p.boomAngle = rowAngle > 0 && index(2) == 0 ? rowAngle : uniform(10, 85);
        p.outerJib = index(2) == 0;
        const CraneConfigFile& config = p.crane->Config;
        if (!config.TowerLengths.Values.empty())
            p.tower = 1 + index(config.TowerLengths.Values.size());
        (void)ParseConfigurationValues(chart.ConfigCode, p.code);
        return p;
    };

    int pairs = 0, posedAlone = 0, ratedAlone = 0;
    std::vector<std::string> failures;
    for (const auto& [first, a] : byType)
        for (const auto& [second, b] : byType) {
            if (first == second) continue;
            ++pairs;
            const Placement p[3] = {{}, place(first), place(second)};
            SiteValues site;
            site.viewMode = index(2) == 0 ? kElevationView : kPlanView;
            site.rotation = static_cast<std::int16_t>(index(360));
            site.load = std::round(uniform(500, 40000));

            const Shown alone[3] = {{}, Alone(p[1], site), Alone(p[2], site)};
            for (int i : {1, 2}) {
                posedAlone += alone[i].message.find("cannot be posed") == std::string::npos;
                ratedAlone += alone[i].rated;
            }
            FreshSite(site, 2);
            Put(1, p[1], site);
            Put(2, p[2], site);
            std::string seen;
            for (int i : {1, 2, 1, 2}) {
                const std::string d = Differences(alone[i], Select(i));
                if (!d.empty() && seen.find("crane " + std::to_string(i)) == std::string::npos)
                    seen += "crane " + std::to_string(i) + " on the site:\n" + d;
            }
            if (!seen.empty())
                failures.push_back("1: " + Describe(p[1]) + "\n2: " + Describe(p[2]) +
                                   "\nsite: view " + std::to_string(site.viewMode) + ", rotation " +
                                   std::to_string(site.rotation) + ", load " +
                                   std::to_string(site.load) + "\n" + seen);
        }
    EXPECT_EQ(pairs, static_cast<int>(byType.size() * (byType.size() - 1)));
    // Alone, every crane is posed and many are rated green: the comparison
    // is of figures, not of two refusals.
    EXPECT_EQ(posedAlone, 2 * pairs);
    EXPECT_GT(ratedAlone, pairs / 2) << ratedAlone;
    std::string shown;
    for (std::size_t k = 0; k < failures.size() && k < 6; ++k)
        shown += failures[k] + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << pairs
                                  << " pairs differ from the cranes alone; the first:\n"
                                  << shown;
}

} // namespace
} // namespace veltrano
