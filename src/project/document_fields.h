#pragma once
// What a change to each field of a crane's record and of the job's rigging
// is told as by the document's change notice (project/document_changes.h):
// the part of the document the windows hear of, or nothing, for a value that
// the pose, a rating, a drawing or a file read works out from the values
// told, and for one only the job files keep. Each part of a record (the
// pose, the extras, the attached jib, the choice, the capacity state and its
// other values) and the rigging has its list here, every field named once;
// the check beside each list holds it to its struct, so a field added to a
// crane or to the rigging stops the build until its list places it. The job
// and the site are told whole (their comparisons take in every field).
#include "loads/rigging_state.h"
#include "scene/scene_state.h"
#include "util/field_count.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace veltrano {

// What a change to a field is told as.
enum class ToldAs : std::uint8_t {
    Pose,         // ProjectPart::Pose
    Chart,        // ProjectPart::Chart
    Load,         // ProjectPart::Load
    Record,       // ProjectPart::Cranes: another value of the record a window shows
    Rigging,      // ProjectPart::Rigging
    WorkedOut,    // nothing: worked out from the values told
    KeptForFiles, // nothing: the job files keep it, no window shows it
};

constexpr bool IsTold(ToldAs as) {
    return as != ToldAs::WorkedOut && as != ToldAs::KeptForFiles;
}

// One field: its member and what a change to it is told as.
template <auto Member, ToldAs As> struct NoticeField {
    static constexpr auto member = Member;
    static constexpr ToldAs as = As;
};

// The fields of one struct, or of several joined.
template <class... Fields> struct NoticeFields {
    static constexpr std::size_t size = sizeof...(Fields);
    // Calls `visit` with each field in turn.
    template <class Visit> static void ForEach(Visit&& visit) { (visit(Fields{}), ...); }
};

template <class... Lists> struct JoinFields;
template <class... A> struct JoinFields<NoticeFields<A...>> { using type = NoticeFields<A...>; };
template <class... A, class... B, class... Rest>
struct JoinFields<NoticeFields<A...>, NoticeFields<B...>, Rest...> {
    using type = typename JoinFields<NoticeFields<A..., B...>, Rest...>::type;
};

using PoseFields = NoticeFields<NoticeField<&CranePose::CarrierAngle, ToldAs::Pose>,
                                NoticeField<&CranePose::SwingAngle, ToldAs::Pose>,
                                NoticeField<&CranePose::BoomAngle, ToldAs::Pose>,
                                NoticeField<&CranePose::CranePositionX, ToldAs::Pose>,
                                NoticeField<&CranePose::CranePositionY, ToldAs::Pose>,
                                NoticeField<&CranePose::CranePositionZ, ToldAs::Pose>,
                                // What the pose reports.
                                NoticeField<&CranePose::LoadRadius, ToldAs::WorkedOut>,
                                NoticeField<&CranePose::TipHeight, ToldAs::WorkedOut>,
                                NoticeField<&CranePose::MaxHookHeight, ToldAs::WorkedOut>,
                                NoticeField<&CranePose::TrolleyDistance, ToldAs::Pose>>;
static_assert(PoseFields::size == FieldCountOf<CranePose>(), "a field of CranePose is unplaced");

using ExtrasFields =
    NoticeFields<NoticeField<&CurrentCraneExtras::TowerHeight, ToldAs::KeptForFiles>,
                 NoticeField<&CurrentCraneExtras::MastLength, ToldAs::KeptForFiles>,
                 NoticeField<&CurrentCraneExtras::SketchLoadRadius, ToldAs::KeptForFiles>,
                 NoticeField<&CurrentCraneExtras::MattingDistance, ToldAs::KeptForFiles>,
                 NoticeField<&CurrentCraneExtras::AdjustRanges, ToldAs::KeptForFiles>,
                 // The lift view sets them for the crane's type.
                 NoticeField<&CurrentCraneExtras::BoomLengthAdjustable, ToldAs::WorkedOut>,
                 NoticeField<&CurrentCraneExtras::LuffingOffsetAdjustable, ToldAs::WorkedOut>,
                 NoticeField<&CurrentCraneExtras::TipOffsetOverride, ToldAs::KeptForFiles>,
                 NoticeField<&CurrentCraneExtras::SheaveRadiusOverride, ToldAs::KeptForFiles>,
                 NoticeField<&CurrentCraneExtras::BoomJibOnly, ToldAs::Record>>;
static_assert(ExtrasFields::size == FieldCountOf<CurrentCraneExtras>(),
              "a field of CurrentCraneExtras is unplaced");

using AttachedJibFields =
    NoticeFields<NoticeField<&AttachedJibState::AttachedJibOn, ToldAs::Chart>,
                 NoticeField<&AttachedJibState::AttachedJibValues, ToldAs::Chart>>;
static_assert(AttachedJibFields::size == FieldCountOf<AttachedJibState>(),
              "a field of AttachedJibState is unplaced");

using ChoiceFields =
    NoticeFields<NoticeField<&CraneChoice::CurrentCraneFile, ToldAs::Chart>,
                 NoticeField<&CraneChoice::CurrentChartFile, ToldAs::Chart>,
                 NoticeField<&CraneChoice::CraneTypeCode, ToldAs::Chart>,
                 // The configuration file gives it.
                 NoticeField<&CraneChoice::CurrentCraneDescription, ToldAs::WorkedOut>,
                 NoticeField<&CraneChoice::FixedJibLength, ToldAs::Chart>,
                 NoticeField<&CraneChoice::BoomLength, ToldAs::Chart>,
                 NoticeField<&CraneChoice::LuffingJibLength, ToldAs::Chart>,
                 NoticeField<&CraneChoice::FixedJibOffset, ToldAs::Pose>,
                 // The limits the configuration's files and the pose set.
                 NoticeField<&CraneChoice::MinBoomLength, ToldAs::WorkedOut>,
                 NoticeField<&CraneChoice::MaxBoomLength, ToldAs::WorkedOut>,
                 NoticeField<&CraneChoice::BoomAngleMin, ToldAs::WorkedOut>,
                 NoticeField<&CraneChoice::BoomAngleMax, ToldAs::WorkedOut>,
                 NoticeField<&CraneChoice::LuffingOffsetMin, ToldAs::WorkedOut>,
                 NoticeField<&CraneChoice::LuffingOffsetMax, ToldAs::WorkedOut>,
                 NoticeField<&CraneChoice::LuffingOffset, ToldAs::Pose>,
                 NoticeField<&CraneChoice::HookHeight, ToldAs::Pose>,
                 NoticeField<&CraneChoice::HookRadiusOverride, ToldAs::Pose>,
                 NoticeField<&CraneChoice::HookBlock, ToldAs::Pose>,
                 NoticeField<&CraneChoice::TowerBaseIndex, ToldAs::Chart>,
                 NoticeField<&CraneChoice::TowerBaseConfigFile, ToldAs::Chart>,
                 // Read from the configuration file.
                 NoticeField<&CraneChoice::Configurations, ToldAs::WorkedOut>>;
static_assert(ChoiceFields::size == FieldCountOf<CraneChoice>(),
              "a field of CraneChoice is unplaced");

// What the crane's last rating found, but the column the user locked.
using CapacityFields =
    NoticeFields<NoticeField<&CapacityState::CapacityChartRow, ToldAs::WorkedOut>,
                 NoticeField<&CapacityState::DataColumnLetter, ToldAs::WorkedOut>,
                 NoticeField<&CapacityState::LockedDataColumn, ToldAs::Chart>,
                 NoticeField<&CapacityState::DataColumnValue, ToldAs::WorkedOut>,
                 NoticeField<&CapacityState::CapacityCheckHeld, ToldAs::WorkedOut>,
                 NoticeField<&CapacityState::HeldRating, ToldAs::WorkedOut>>;
static_assert(CapacityFields::size == FieldCountOf<CapacityState>(),
              "a field of CapacityState is unplaced");

using RecordFields =
    NoticeFields<NoticeField<&CraneRecordValues::PedestalHeight, ToldAs::Pose>,
                 NoticeField<&CraneRecordValues::LatticeCraneColor, ToldAs::Record>,
                 NoticeField<&CraneRecordValues::TelescopicCraneColor, ToldAs::Record>,
                 NoticeField<&CraneRecordValues::ShowClearanceLines, ToldAs::Record>,
                 NoticeField<&CraneRecordValues::ShowClearanceText, ToldAs::Record>,
                 // What the last pose left on the page and in the model.
                 NoticeField<&CraneRecordValues::PagePoints, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::ConfigA, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::ConfigT, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::ConfigK, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::ConfigJ, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::HoistPointX, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::HoistPointZ, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::LoadWeight, ToldAs::Load>,
                 // The value-adjust tool sets them up for the crane's type,
                 // configuration and pose.
                 NoticeField<&CraneRecordValues::AdjustLimits, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::Load, ToldAs::Load>,
                 // What the files named by the choice give.
                 NoticeField<&CraneRecordValues::Data, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::LiftArcs, ToldAs::Record>,
                 NoticeField<&CraneRecordValues::Model, ToldAs::WorkedOut>,
                 NoticeField<&CraneRecordValues::PadLoads, ToldAs::WorkedOut>>;
static_assert(RecordFields::size == FieldCountOf<CraneRecordValues>(),
              "a field of CraneRecordValues is unplaced");

// Every field of a crane's record.
using CraneFields = JoinFields<PoseFields, ExtrasFields, AttachedJibFields, ChoiceFields,
                               CapacityFields, RecordFields>::type;
// A crane is its parts and nothing beside them.
struct CraneOfItsPartsOnly : CranePose,
                             CurrentCraneExtras,
                             AttachedJibState,
                             CraneChoice,
                             CapacityState,
                             CraneRecordValues {};
static_assert(sizeof(Crane) == sizeof(CraneOfItsPartsOnly),
              "a field of Crane itself: it goes into one of its parts");

using RiggingFields =
    NoticeFields<NoticeField<&RiggingState::UseRiggingWeights, ToldAs::Rigging>,
                 NoticeField<&RiggingState::RiggingWeights, ToldAs::Rigging>,
                 NoticeField<&RiggingState::gcRigLegend1, ToldAs::Rigging>,
                 NoticeField<&RiggingState::RiggedLoadOn, ToldAs::Rigging>,
                 NoticeField<&RiggingState::RiggedLoadDimensions, ToldAs::Rigging>,
                 NoticeField<&RiggingState::RiggedLoadRound, ToldAs::Rigging>,
                 NoticeField<&RiggingState::RiggedLoadStepped, ToldAs::Rigging>,
                 NoticeField<&RiggingState::KeepLowerSlingsStraight, ToldAs::Rigging>,
                 NoticeField<&RiggingState::LoadRotated90, ToldAs::Rigging>,
                 NoticeField<&RiggingState::NumSpreaderBars, ToldAs::Rigging>,
                 NoticeField<&RiggingState::RiggedLoadType, ToldAs::Rigging>,
                 NoticeField<&RiggingState::HitchType, ToldAs::Rigging>,
                 NoticeField<&RiggingState::HitchParamNames, ToldAs::Rigging>,
                 NoticeField<&RiggingState::HitchDims, ToldAs::Rigging>,
                 NoticeField<&RiggingState::SpreaderBarItems, ToldAs::Rigging>,
                 NoticeField<&RiggingState::ImportWeightFactor, ToldAs::Rigging>,
                 NoticeField<&RiggingState::ImportedSpreaders, ToldAs::Rigging>,
                 NoticeField<&RiggingState::ImportedSpreaderBar1, ToldAs::Rigging>,
                 NoticeField<&RiggingState::ImportedSpreaderBar2, ToldAs::Rigging>,
                 // What the last build of the rigged load used and drew.
                 NoticeField<&RiggingState::Spreaders, ToldAs::WorkedOut>,
                 NoticeField<&RiggingState::RiggedLoadPoints, ToldAs::WorkedOut>>;
static_assert(RiggingFields::size == FieldCountOf<RiggingState>(),
              "a field of RiggingState is unplaced");

// The values of the fields told, as a record held them when it was marked:
// Take marks the record, Differs tells whether a field told as `as` holds
// another value since. A field told as nothing keeps no value. Numbers are
// compared by their bits, so that a value that is no number equals itself
// and is not told again and again.
template <class List> class FieldMarks;

namespace notice_detail {

template <class Member> struct MemberValue;
template <class T, class C> struct MemberValue<T C::*> { using type = T; };

template <class Field>
using MarkedValue =
    std::conditional_t<IsTold(Field::as),
                       typename MemberValue<std::remove_const_t<decltype(Field::member)>>::type,
                       std::monostate>;

template <class T> struct IsNumberArray : std::false_type {};
template <class T, std::size_t N>
struct IsNumberArray<std::array<T, N>> : std::is_floating_point<T> {};

template <class T> bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T> || IsNumberArray<T>::value)
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    else
        return a == b;
}

} // namespace notice_detail

template <class... Fields> class FieldMarks<NoticeFields<Fields...>> {
public:
    template <class Record> void Take(const Record& record) {
        TakeEach(record, std::index_sequence_for<Fields...>{});
    }
    template <class Record> bool Differs(const Record& record, ToldAs as) const {
        return DiffersEach(record, as, std::index_sequence_for<Fields...>{});
    }

private:
    template <class Field, std::size_t I, class Record> void TakeOne(const Record& record) {
        if constexpr (IsTold(Field::as)) std::get<I>(values_) = record.*Field::member;
    }
    template <class Field, std::size_t I, class Record>
    bool DiffersOne(const Record& record, ToldAs as) const {
        if constexpr (IsTold(Field::as))
            return Field::as == as &&
                   !notice_detail::SameValue(std::get<I>(values_), record.*Field::member);
        else
            return false;
    }
    template <class Record, std::size_t... I>
    void TakeEach(const Record& record, std::index_sequence<I...>) {
        (TakeOne<Fields, I>(record), ...);
    }
    template <class Record, std::size_t... I>
    bool DiffersEach(const Record& record, ToldAs as, std::index_sequence<I...>) const {
        return (DiffersOne<Fields, I>(record, as) || ...);
    }

    std::tuple<notice_detail::MarkedValue<Fields>...> values_;
};

using CraneMarks = FieldMarks<CraneFields>;
using RiggingMarks = FieldMarks<RiggingFields>;

} // namespace veltrano
