// Every field of a crane's record, of the job and of the rigging is told as
// the part of the document the windows that show it listen to: changed on
// the second of two cranes and announced, it is heard as that part, once.
// What the pose, a rating, a drawing or a file read works out from the
// values told, and what only the job files keep, is heard as nothing. Each
// table names every field of its struct once, so a field added to one of
// them is placed here too, or the test fails.
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "util/field_count.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace veltrano {
namespace {

// Another value than the one held, for each kind of field.
template <class T>
requires std::is_arithmetic_v<T>
void Change(T& v) {
    // A bool has to be flipped, because adding one to true converts back to true and the field
    // would keep its value. Other arithmetic types take the next value, so 0 becomes 1.
    if constexpr (std::is_same_v<T, bool>)
        v = !v;
    else
        v = static_cast<T>(v + 1);
}
void Change(std::string& v) {
    v += "x";
}
void Change(Point4& p) {
    Change(p.x);
}
// For a struct, altering one member is enough to make the whole field differ from what the project
// held before.
void Change(HookLoadState& load) {
    Change(load.LoadAngle);
}
void Change(AdjustToolLimits& limits) {
    Change(limits.XPositionMin);
}
void Change(CraneData& data) {
    Change(data.MastLength);
}
void Change(DerivedModelState& model) {
    Change(model.state.GeometryValid);
}
void Change(DerivedPadLoads& loads) {
    Change(loads.Texts[0]);
}
void Change(ConfigurationRecords& records) {
    records.WizardRecords.emplace_back();
}
void Change(SpreaderSetup& spreaders) {
    Change(spreaders.NumSpreaderBarLevels);
}
// Only the first element is altered, through the overload for its type. That overload must stand
// above this one, since ordinary lookup in a template body sees only what was declared before it;
// nested arrays work because the template finds itself.
template <class T, std::size_t N> void Change(std::array<T, N>& values) {
    Change(values[0]);
}
void Change(RiggedLoadPointSets& points) {
    Change(points.BarUpperPoints);
}
// Growing the vector works on an empty one too, where there is no first element to alter.
template <class T> void Change(std::vector<T>& values) {
    values.emplace_back();
}
// The pointee is const, so the pointer is replaced instead. The new object is made while the old
// one is still held, so the address differs even when the contents are equal, and a null pointer
// becomes non-null.
template <class T> void Change(std::shared_ptr<const T>& value) {
    value = std::make_shared<const T>();
}

// One row of a table: how to alter the field in a project, and the exact sequence of parts
// expected afterwards. An empty `heard` means that the change must be announced as nothing.
struct FieldCase {
    std::string field;
    std::function<void(LiftProject&)> change;
    std::vector<ProjectPart> heard;
    std::ptrdiff_t offset = 0; // in its struct: no field is named twice
};

// The fields of a struct S of the project, which `reach` finds in it.
template <class S> class Fields {
public:
    // `reach` is a plain function pointer, so a lambda passed here must capture nothing and must
    // return `S&`; a copy would leave the project itself unchanged.
    explicit Fields(S& (*reach)(LiftProject&)) : reach_(reach) {}

    // Returns the table itself, as Untold does, so that rows can be chained.
    template <class T> Fields& Told(const char* field, T S::*member, ProjectPart part) {
        return Add(field, member, {part});
    }
    template <class T> Fields& Untold(const char* field, T S::*member) {
        return Add(field, member, {});
    }
    std::size_t StructFields() const { return FieldCountOf<S>(); }

    std::vector<FieldCase> cases;

private:
    // Appends one row. The field is identified by its byte offset within S, because member
    // pointers to fields of different types cannot be compared with each other.
    template <class T>
    Fields& Add(const char* field, T S::*member, std::vector<ProjectPart> heard) {
        // One probe exists for each pair of S and T. Offsets taken from different probes still
        // compare correctly, as each is measured from the start of its own object.
        static const auto probe = std::make_unique<S>();
        const auto* base = reinterpret_cast<const char*>(probe.get());
        const auto* at = reinterpret_cast<const char*>(&(probe.get()->*member));
        // Copied to a local so that the lambda captures the pointer and not `this`. The rows
        // outlive the builder's local table when it is returned by value.
        S& (*reach)(LiftProject&) = reach_;
        cases.push_back({field, [reach, member](LiftProject& p) { Change(reach(p).*member); },
                         std::move(heard), at - base});
        return *this;
    }
    S& (*reach_)(LiftProject&);
};

// Expands to two arguments, the name as text and the member pointer, so each function using it
// must first declare the alias S. In PoseCases, FIELD(SwingAngle) gives "SwingAngle" and
// &CranePose::SwingAngle.
#define FIELD(name) #name, &S::name

// Dereferences the crane without a check, so the project must already have a second crane. The
// crane's record converts to `S&`, which lets one function serve all the crane tables.
template <class S> S& SecondCrane(LiftProject& p) {
    return *p.CraneAt(2);
}

constexpr ProjectPart kPose = ProjectPart::Pose, kChart = ProjectPart::Chart,
                      kLoad = ProjectPart::Load, kCranes = ProjectPart::Cranes;

// Seven told fields and three untold make ten rows, which must equal the field count of CranePose;
// an eleventh field in the struct fails the test until it gets a row.
Fields<CranePose> PoseCases() {
    using S = CranePose;
    Fields<S> f(SecondCrane<S>);
    f.Told(FIELD(CarrierAngle), kPose).Told(FIELD(SwingAngle), kPose);
    f.Told(FIELD(BoomAngle), kPose).Told(FIELD(TrolleyDistance), kPose);
    f.Told(FIELD(CranePositionX), kPose).Told(FIELD(CranePositionY), kPose);
    f.Told(FIELD(CranePositionZ), kPose);
    f.Untold(FIELD(LoadRadius)).Untold(FIELD(TipHeight)).Untold(FIELD(MaxHookHeight));
    return f;
}

// MattingDistance is untold here, while the job's field of the same name is told as Job. The
// struct decides the part, not the field name.
Fields<CurrentCraneExtras> ExtrasCases() {
    using S = CurrentCraneExtras;
    Fields<S> f(SecondCrane<S>);
    f.Told(FIELD(BoomJibOnly), kCranes);
    f.Untold(FIELD(BoomLengthAdjustable)).Untold(FIELD(LuffingOffsetAdjustable));
    f.Untold(FIELD(TowerHeight)).Untold(FIELD(MastLength)).Untold(FIELD(SketchLoadRadius));
    f.Untold(FIELD(MattingDistance)).Untold(FIELD(AdjustRanges));
    f.Untold(FIELD(TipOffsetOverride)).Untold(FIELD(SheaveRadiusOverride));
    return f;
}

Fields<AttachedJibState> AttachedJibCases() {
    using S = AttachedJibState;
    Fields<S> f(SecondCrane<S>);
    f.Told(FIELD(AttachedJibOn), kChart).Told(FIELD(AttachedJibValues), kChart);
    return f;
}

Fields<CraneChoice> ChoiceCases() {
    using S = CraneChoice;
    Fields<S> f(SecondCrane<S>);
    f.Told(FIELD(CurrentCraneFile), kChart).Told(FIELD(CurrentChartFile), kChart);
    f.Told(FIELD(CraneTypeCode), kChart).Told(FIELD(BoomLength), kChart);
    f.Told(FIELD(FixedJibLength), kChart).Told(FIELD(LuffingJibLength), kChart);
    f.Told(FIELD(TowerBaseIndex), kChart).Told(FIELD(TowerBaseConfigFile), kChart);
    // This struct is split between two parts: files, type, lengths and tower base are heard as
    // Chart, but offsets and hook values as Pose.
    f.Told(FIELD(FixedJibOffset), kPose).Told(FIELD(LuffingOffset), kPose);
    f.Told(FIELD(HookHeight), kPose).Told(FIELD(HookBlock), kPose);
    f.Told(FIELD(HookRadiusOverride), kPose);
    f.Untold(FIELD(CurrentCraneDescription)).Untold(FIELD(Configurations));
    f.Untold(FIELD(MinBoomLength)).Untold(FIELD(MaxBoomLength));
    f.Untold(FIELD(BoomAngleMin)).Untold(FIELD(BoomAngleMax));
    f.Untold(FIELD(LuffingOffsetMin)).Untold(FIELD(LuffingOffsetMax));
    return f;
}

Fields<CapacityState> CapacityCases() {
    using S = CapacityState;
    Fields<S> f(SecondCrane<S>);
    f.Told(FIELD(LockedDataColumn), kChart);
    f.Untold(FIELD(CapacityChartRow)).Untold(FIELD(DataColumnLetter));
    f.Untold(FIELD(DataColumnValue)).Untold(FIELD(CapacityCheckHeld)).Untold(FIELD(HeldRating));
    return f;
}

// The one struct whose fields spread over three parts. PedestalHeight is Pose here, although the
// job's own PedestalHeight is Job.
Fields<CraneRecordValues> RecordCases() {
    using S = CraneRecordValues;
    Fields<S> f(SecondCrane<S>);
    f.Told(FIELD(PedestalHeight), kPose);
    f.Told(FIELD(LoadWeight), kLoad).Told(FIELD(Load), kLoad);
    f.Told(FIELD(LatticeCraneColor), kCranes).Told(FIELD(TelescopicCraneColor), kCranes);
    f.Told(FIELD(ShowClearanceLines), kCranes).Told(FIELD(ShowClearanceText), kCranes);
    f.Told(FIELD(LiftArcs), kCranes);
    f.Untold(FIELD(PagePoints)).Untold(FIELD(HoistPointX)).Untold(FIELD(HoistPointZ));
    f.Untold(FIELD(ConfigA)).Untold(FIELD(ConfigT)).Untold(FIELD(ConfigK)).Untold(FIELD(ConfigJ));
    f.Untold(FIELD(AdjustLimits)).Untold(FIELD(Data)).Untold(FIELD(Model)).Untold(FIELD(PadLoads));
    return f;
}

// Every row is told, so this table has no Untold entries. The lambda needs its explicit `-> S&`,
// since otherwise it would return a copy of the job.
Fields<JobSpecification> JobCases() {
    using S = JobSpecification;
    Fields<S> f([](LiftProject& p) -> S& { return p.Job; });
    constexpr ProjectPart job = ProjectPart::Job;
    f.Told(FIELD(NumObstructions), job).Told(FIELD(ObstructionX), job);
    f.Told(FIELD(ObstructionY), job).Told(FIELD(LiftDepth), job).Told(FIELD(LiftOffset), job);
    f.Told(FIELD(LoadElevation), job).Told(FIELD(LoadHeight), job);
    f.Told(FIELD(LoadCylinderRadius), job).Told(FIELD(SetupDistance), job);
    f.Told(FIELD(ExactSetupDistance), job).Told(FIELD(CeilingHeight), job);
    f.Told(FIELD(RearObstructionDistance), job).Told(FIELD(BoomClearance), job);
    f.Told(FIELD(CeilingClearance), job).Told(FIELD(RearClearance), job);
    f.Told(FIELD(MattingDistance), job).Told(FIELD(PedestalHeight), job);
    f.Told(FIELD(BuildingWidths), job).Told(FIELD(LoadType), job).Told(FIELD(BoxLoadLength), job);
    f.Told(FIELD(BoxLoadWidth), job).Told(FIELD(CraneClass), job).Told(FIELD(SketchScale), job);
    f.Told(FIELD(SketchView), job).Told(FIELD(SketchCraneSize), job);
    f.Told(FIELD(OptimizeRearClearance), job);
    return f;
}

Fields<RiggingState> RiggingCases() {
    using S = RiggingState;
    Fields<S> f([](LiftProject& p) -> S& { return p.Rigging; });
    constexpr ProjectPart rig = ProjectPart::Rigging;
    f.Told(FIELD(UseRiggingWeights), rig).Told(FIELD(RiggingWeights), rig);
    f.Told(FIELD(gcRigLegend1), rig).Told(FIELD(RiggedLoadOn), rig);
    f.Told(FIELD(RiggedLoadDimensions), rig).Told(FIELD(RiggedLoadRound), rig);
    f.Told(FIELD(RiggedLoadStepped), rig).Told(FIELD(KeepLowerSlingsStraight), rig);
    f.Told(FIELD(LoadRotated90), rig).Told(FIELD(NumSpreaderBars), rig);
    f.Told(FIELD(RiggedLoadType), rig).Told(FIELD(HitchType), rig);
    f.Told(FIELD(HitchParamNames), rig).Told(FIELD(HitchDims), rig);
    f.Told(FIELD(SpreaderBarItems), rig).Told(FIELD(ImportWeightFactor), rig);
    f.Told(FIELD(ImportedSpreaders), rig).Told(FIELD(ImportedSpreaderBar1), rig);
    f.Told(FIELD(ImportedSpreaderBar2), rig);
    f.Untold(FIELD(Spreaders)).Untold(FIELD(RiggedLoadPoints));
    return f;
}

#undef FIELD

// Each field of the table, changed on a project of two cranes told once,
// is heard as its part, once.
template <class S> void ExpectEachFieldHeard(const Fields<S>& table) {
    // A wrong count ends this call only; the tables after it in the same test still run. The count
    // alone would accept one field listed twice in place of another, which the offset check below
    // catches.
    ASSERT_EQ(table.cases.size(), table.StructFields()) << "a field of the struct is left out";
    std::set<std::ptrdiff_t> named;
    for (const FieldCase& c : table.cases) {
        SCOPED_TRACE(c.field);
        EXPECT_TRUE(named.insert(c.offset).second) << "named twice";
        // A new project for each row keeps one field's change from reaching the next row.
        LiftProject project;
        project.Cranes.CraneCount = 2;
        // Cranes are numbered from 1, so two cranes need three slots.
        project.Cranes.CranesOnSite.assign(3, Crane{});
        std::vector<ProjectPart> heard;
        project.Changes.Listen([&](ProjectPart p) { heard.push_back(p); });
        // This first announcement records the untouched state as already told. Whatever it reports
        // is cleared, so only the row's own change can be heard afterwards.
        AnnounceDocumentChanges(project);
        heard.clear();
        c.change(project);
        AnnounceDocumentChanges(project);
        // Comparing whole vectors also checks the number of announcements: a Pose field heard as
        // Pose twice, or as Pose and Chart, fails.
        EXPECT_EQ(heard, c.heard);
    }
}

// The count check works within one struct, so a further struct in the crane's record needs its own
// table and its own call here.
TEST(DocumentFields, EachFieldOfACraneIsToldAsThePartItChanges) {
    ExpectEachFieldHeard(PoseCases());
    ExpectEachFieldHeard(ExtrasCases());
    ExpectEachFieldHeard(AttachedJibCases());
    ExpectEachFieldHeard(ChoiceCases());
    ExpectEachFieldHeard(CapacityCases());
    ExpectEachFieldHeard(RecordCases());
}

TEST(DocumentFields, EachFieldOfTheJobIsToldAsTheJob) {
    ExpectEachFieldHeard(JobCases());
}

// Spreaders and RiggedLoadPoints are the two rigging fields expected to stay silent; the other
// rows must be heard as Rigging.
TEST(DocumentFields, EachFieldOfTheRiggingIsToldAsTheRigging) {
    ExpectEachFieldHeard(RiggingCases());
}

} // namespace
} // namespace veltrano
