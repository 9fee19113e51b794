// The telescopic carriers keep the turns of their jibs, struts, guying arms
// and head lines from one pose to the next; whatever changed before, every
// page point and lift value of a pose is what a first pose of the same inputs
// gives, bit for bit.
#include "models/crane223_fixture.h"
#include "models/crane224_fixture.h"
#include "models/telescopic_carrier/frames223.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace veltrano {
namespace {

using test::Crane223;
using test::Crane224;
using test::CraneFixture;

void ExpectSamePose(const CraneFixture& kept, const CraneFixture& fresh) {
    EXPECT_EQ(
        std::memcmp(&kept.model.Telescopic, &fresh.model.Telescopic, sizeof kept.model.Telescopic),
        0);
    EXPECT_EQ(std::memcmp(&kept.model.Sheaves, &fresh.model.Sheaves, sizeof kept.model.Sheaves), 0);
    for (auto value : {&CranePose::LoadRadius, &CranePose::TipHeight, &CranePose::MaxHookHeight})
        EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.pose.*value),
                  std::bit_cast<std::uint32_t>(fresh.pose.*value));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.model.SheaveAspect1),
              std::bit_cast<std::uint32_t>(fresh.model.SheaveAspect1));
}

using Change = void (*)(CraneFixture&);

struct TurnCase {
    const char* change;
    Change before; // on both cranes before the first pose
    Change after;  // between the kept crane's two poses, and on the fresh one
};

// Groups a crane without the part does not place keep what an earlier pose
// left in them, and nothing draws or measures them: the main-boom head's
// sheaves and line without a jib, and type 223's head section without one.
void ForgetUnplacedGroups(CraneFixture& c) {
    const CraneLiftValues& l = c.lift;
    if (l.FixedJibLength == 0.0f && l.LuffingJibLength == 0.0f) {
        c.model.Sheaves.BoomHeadSheavePoints = {};
        c.model.Sheaves.BoomHeadLinePoint = {};
    }
    if (c.ctx.CraneTypeCode == kCraneType223 && l.Configuration.f == 0.0f)
        JibHeadSectionPoints(c.model.Telescopic) = {};
}

template <class Crane> void ExpectEveryPoseFresh(const TurnCase& c) {
    SCOPED_TRACE(c.change);
    Crane kept, fresh;
    c.before(kept);
    c.before(fresh);
    ASSERT_TRUE(ComputeCraneGeometry(kept.ctx));
    c.after(kept);
    ASSERT_TRUE(ComputeCraneGeometry(kept.ctx));
    c.after(fresh);
    ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
    ForgetUnplacedGroups(kept);
    ForgetUnplacedGroups(fresh);
    ExpectSamePose(kept, fresh);
}

void Nothing(CraneFixture&) {}

// A 100 ft luffing jib with its head section at 15 degrees from 85 ft.
void HeadSection(CraneFixture& c) {
    c.lift.LuffingJibLength = 100.0f;
    c.lift.Configuration.f = 15.0f;
    c.lift.Configuration.g = 85.0f;
}

// A 20 ft fixed jib lowered 10 degrees on the 60 ft luffing jib's head.
void FixedJib(CraneFixture& c) {
    c.lift.Configuration.J = 20.0f;
    c.lift.Configuration.F = 10.0f;
}

TEST(PartTurns, Every223PoseIsThatOfAFirstPoseWhateverChangedBefore) {
    const TurnCase cases[] = {
        {"nothing", HeadSection, Nothing},
        {"the swing", HeadSection, [](CraneFixture& c) { c.pose.SwingAngle = 97.5f; }},
        {"the carrier angle", HeadSection, [](CraneFixture& c) { c.pose.CarrierAngle = 12.0f; }},
        {"the luffing angle", HeadSection, [](CraneFixture& c) { c.lift.LuffingOffset = 31.0f; }},
        {"the luffing angle to 0", HeadSection,
         [](CraneFixture& c) { c.lift.LuffingOffset = 0.0f; }},
        {"the head section angle", HeadSection,
         [](CraneFixture& c) { c.lift.Configuration.f = 25.0f; }},
        {"the head section taken off", HeadSection,
         [](CraneFixture& c) { c.lift.Configuration.f = 0.0f; }},
        {"the head section put on", Nothing, HeadSection},
        {"the fixed jib's offset", FixedJib,
         [](CraneFixture& c) { c.lift.Configuration.F = 30.0f; }},
        {"the fixed jib taken off", FixedJib,
         [](CraneFixture& c) { c.lift.Configuration.J = 0.0f; }},
        {"the fixed jib put on", Nothing, FixedJib},
        {"the strut angle (entry 172)", HeadSection, [](CraneFixture& c) { c.Entry(172) += 7.0f; }},
        {"the guying arms' spread (entry 148)", HeadSection,
         [](CraneFixture& c) { c.Entry(148) += 10.0f; }},
        {"the drawing scale", HeadSection,
         [](CraneFixture& c) { c.ctx.DrawingScale = 1.0 / 20.0; }},
        {"the luffing jib taken off", Nothing,
         [](CraneFixture& c) { c.lift.LuffingJibLength = 0.0f; }},
    };
    for (const TurnCase& c : cases)
        ExpectEveryPoseFresh<Crane223>(c);
}

TEST(PartTurns, Every224PoseIsThatOfAFirstPoseWhateverChangedBefore) {
    const TurnCase cases[] = {
        {"nothing", Nothing, Nothing},
        {"the swing", Nothing, [](CraneFixture& c) { c.pose.SwingAngle = 97.5f; }},
        {"the fixed jib's offset", Nothing, [](CraneFixture& c) { c.lift.FixedJibOffset = 5.0f; }},
        {"the fixed jib taken off", Nothing, [](CraneFixture& c) { c.lift.FixedJibLength = 0.0f; }},
        {"the strut angle (entry 172)", Nothing, [](CraneFixture& c) { c.Entry(172) += 7.0f; }},
        {"the boom-head strut's angle (entry 187)", Nothing,
         [](CraneFixture& c) { c.Entry(187) += 4.0f; }},
        {"the guying arms' spread (entry 191)", Nothing,
         [](CraneFixture& c) { c.Entry(191) += 10.0f; }},
        {"the drawing scale", Nothing, [](CraneFixture& c) { c.ctx.DrawingScale = 1.0 / 20.0; }},
    };
    for (const TurnCase& c : cases)
        ExpectEveryPoseFresh<Crane224>(c);
    // Another type's pose on the same model leaves its turns at its angles.
    SCOPED_TRACE("a type-224 pose after a type-223 pose on the same model");
    Crane223 other;
    HeadSection(other);
    Crane224 kept, fresh;
    other.ctx.Model = &kept.model;
    ASSERT_TRUE(ComputeCraneGeometry(other.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(kept.ctx));
    ASSERT_TRUE(ComputeCraneGeometry(fresh.ctx));
    ExpectSamePose(kept, fresh);
}

} // namespace
} // namespace veltrano
