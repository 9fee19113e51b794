// The inputs a crane type's set-up refuses, a row per type and a case per
// input: a dimension vector that ends too early, an entry that is not a
// number or out of range, a drawing scale of 0. Each is refused with a
// message naming it and the type, and leaves no geometry and the last lift
// values.
#include "models/crane136_fixture.h"
#include "models/crane139_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace veltrano {
namespace {

struct RefusedCase {
    const char* name;
    int entries;
    int badEntry;
    float badValue;
    double scale;
    const char* says;
};

struct TypeRow {
    const char* type; // as the message names it
    std::unique_ptr<test::CraneFixture> (*make)(int entries);
    std::vector<RefusedCase> cases;
};

template <class Crane> std::unique_ptr<test::CraneFixture> Make(int entries) {
    return std::make_unique<Crane>(entries);
}

TEST(ModelSetup, RefusedInputsLeaveNoGeometry) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const TypeRow rows[] = {
        {"type 136",
         &Make<test::Crane136>,
         {
             {"177 entries", 177, 0, 0, 1.0 / 52, "ends at entry 177"},
             {"134 entries", 134, 0, 0, 1.0 / 52, "ends at entry 134"},
             {"83 entries", 83, 0, 0, 1.0 / 52, "entries 1 to 178"},
             {"entry 150 not a number", 178, 150, nan, 1.0 / 52, "entry 150"},
             {"entry 68 out of range", 178, 68, 1e6f, 1.0 / 52, "entry 68"},
             {"drawing scale 0", 178, 0, 0, 0.0, "drawing scale"},
         }},
        {"type 139",
         &Make<test::Crane139>,
         {
             {"177 entries", 177, 0, 0, 1.0 / 52, "ends at entry 177"},
             {"100 entries", 100, 0, 0, 1.0 / 52, "entries 1 to 178"},
             {"entry 90 not a number", 178, 90, nan, 1.0 / 52, "entry 90"},
             {"entry 68 out of range", 178, 68, 1e6f, 1.0 / 52, "entry 68"},
             {"drawing scale 0", 178, 0, 0, 0.0, "drawing scale"},
         }},
    };
    for (const TypeRow& row : rows) {
        for (const RefusedCase& k : row.cases) {
            SCOPED_TRACE(::testing::Message() << row.type << ": " << k.name);
            auto crane = row.make(k.entries);
            test::CraneFixture& c = *crane;
            if (k.badEntry) c.dims[static_cast<std::size_t>(k.badEntry)] = k.badValue;
            c.ctx.DrawingScale = k.scale;
            c.model.GeometryValid = true;
            c.pose.LoadRadius = 77;
            const Status s = ComputeCraneGeometry(c.ctx);
            ASSERT_FALSE(s);
            EXPECT_NE(s.error().description.find(k.says), std::string::npos)
                << s.error().description;
            EXPECT_NE(s.error().description.find(row.type), std::string::npos);
            EXPECT_FALSE(c.model.GeometryValid);
            EXPECT_EQ(c.pose.LoadRadius, 77);
        }
    }
}

} // namespace
} // namespace veltrano
