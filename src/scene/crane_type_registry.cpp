/*
 * Keeps the table of crane types and poses or draws a crane through the procedures registered for
 * its type code. Lookups and registrations go through filledRegistry, which puts the built-in
 * types in first. Types known only from data files sit in a second table that supplies traits but
 * no procedures. Posing must come before drawing and warnings, since both work from the model
 * state the pose leaves in the context.
 */
#include "scene/crane_type_registry.h"

#include "scene/scene_guard.h"
#include "scene/scene_state.h"
#include "text/program_texts.h"

#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>

namespace veltrano {

namespace {

// Room for every crane type of the family with some to spare; a fixed table
// so that a lookup never allocates.
constexpr std::size_t kMaxCraneTypes = 40;

// Codes below this are found through a direct index (the areas read a type's
// traits in their inner loops); others by a scan.
constexpr std::size_t kIndexedCodes = 512;

// The first count entries hold distinct codes, and the first fileTypeCount file types likewise.
// The indexes store the place plus one so that zeroed memory means none; with 40 places the
// highest value, 40, fits a byte.
struct Registry {
    std::array<CraneTypeProcedures, kMaxCraneTypes> entries{};
    std::size_t count = 0;
    std::array<std::uint8_t, kIndexedCodes> entryOfCode{}; // entry + 1, 0 = none
    // The types of the data files that have no model here: their file
    // traits only.
    std::array<std::int16_t, kMaxCraneTypes> fileTypeCodes{};
    std::array<CraneTypeTraits, kMaxCraneTypes> fileTypeTraits{};
    std::size_t fileTypeCount = 0;
    std::array<std::uint8_t, kIndexedCodes> fileTypeOfCode{}; // entry + 1, 0 = none
    bool builtInsRegistered = false;
};

void IndexEntry(Registry& r, std::size_t entry) {
    const std::int16_t code = r.entries[entry].CraneTypeCode;
    if (code >= 0 && static_cast<std::size_t>(code) < kIndexedCodes)
        r.entryOfCode[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(entry + 1);
}

std::atomic<std::uint64_t> g_changes{0};

// Called once a change is in the table; a refused registration does not move the count.
void Changed() {
    g_changes.fetch_add(1, std::memory_order_acq_rel);
}

Registry& registry() {
    static Registry r;
    return r;
}

// Lets lookups skip the lock once the built-in types are in.
std::atomic<bool> g_builtInsIn{false};

// The registry with the built-in types in it. The first lookups may come
// from several threads at once: the others wait until the first has
// registered them all (its own registrations pass, the flag already set).
Registry& filledRegistry() {
    Registry& r = registry();
    if (g_builtInsIn.load(std::memory_order_acquire)) return r;
    static std::recursive_mutex filling;
    std::lock_guard lock(filling);
    if (!r.builtInsRegistered) {
        // Set before the registrations, because each of them comes back through filledRegistry on
        // this thread: the recursive mutex lets it in and this flag keeps it from starting over.
        // The atomic flag is set only after the last one, so no other thread sees a half-filled
        // table.
        r.builtInsRegistered = true;
        RegisterBuiltInCraneTypes();
        g_builtInsIn.store(true, std::memory_order_release);
    }
    return r;
}

Status IncompleteContext() {
    return AppError{errnum::InvalidCall, ProgramText(ProgramTextId::CranePoseInputsMissing)};
}

Status NoModelFor(std::int16_t code, bool drawer) {
    return AppError{errnum::InvalidCall,
                    FillText(ProgramText(drawer ? ProgramTextId::CraneTypeWithoutDrawer
                                                : ProgramTextId::CraneTypeWithoutModel),
                             {std::to_string(code)})};
}

const CraneTypeTraits* FileTypeTraits(const Registry& r, std::int16_t code) {
    if (code >= 0 && static_cast<std::size_t>(code) < kIndexedCodes) {
        const std::uint8_t e = r.fileTypeOfCode[static_cast<std::size_t>(code)];
        return e ? &r.fileTypeTraits[e - 1u] : nullptr;
    }
    for (std::size_t i = 0; i < r.fileTypeCount; ++i)
        if (r.fileTypeCodes[i] == code) return &r.fileTypeTraits[i];
    return nullptr;
}

} // namespace

bool RegisterCraneType(const CraneTypeProcedures& procedures) {
    // Setup is required even of a type whose KinematicsSetsUp keeps posing from calling it.
    if (!procedures.Setup || !procedures.Kinematics) return false;
    Registry& r = filledRegistry();
    // A copy, so that file traits can be filled in. They are taken now: a file type registered
    // later does not change this entry.
    CraneTypeProcedures entry = procedures;
    // A type that does not state what its files are has its code's file
    // traits.
    if (!entry.Traits.File.Known)
        if (const CraneTypeTraits* file = FileTypeTraits(r, entry.CraneTypeCode))
            entry.Traits.File = file->File;
    for (std::size_t i = 0; i < r.count; ++i) {
        if (r.entries[i].CraneTypeCode == entry.CraneTypeCode) {
            r.entries[i] = entry;
            Changed();
            return true;
        }
    }
    // Tested after the search, so a full table still accepts a replacement.
    if (r.count == r.entries.size()) return false;
    r.entries[r.count] = entry;
    // IndexEntry reads the code from the table, so the entry must be stored first. It gets the old
    // count: the first type is entry 0, indexed as 1.
    IndexEntry(r, r.count++);
    Changed();
    return true;
}

bool UnregisterCraneType(std::int16_t craneTypeCode) {
    Registry& r = filledRegistry();
    std::size_t i = 0;
    while (i < r.count && r.entries[i].CraneTypeCode != craneTypeCode)
        ++i;
    if (i == r.count) return false;
    if (craneTypeCode >= 0 && static_cast<std::size_t>(craneTypeCode) < kIndexedCodes)
        r.entryOfCode[static_cast<std::size_t>(craneTypeCode)] = 0;
    // Closes the gap and indexes each moved entry anew: with entry 1 of three removed, entry 2
    // moves to 1 and its index value goes from 3 to 2.
    for (std::size_t k = i + 1; k < r.count; ++k) {
        r.entries[k - 1] = r.entries[k];
        IndexEntry(r, k - 1);
    }
    r.entries[--r.count] = CraneTypeProcedures{};
    Changed();
    return true;
}

bool RegisterCraneFileType(std::int16_t craneTypeCode, const CraneFileTraits& file) {
    Registry& r = filledRegistry();
    std::size_t i = 0;
    while (i < r.fileTypeCount && r.fileTypeCodes[i] != craneTypeCode)
        ++i;
    // The search stops at the code's own place or the first free one, so this refuses only a new
    // code in a full table.
    if (i == r.fileTypeCodes.size()) return false;
    if (i == r.fileTypeCount) ++r.fileTypeCount;
    r.fileTypeCodes[i] = craneTypeCode;
    r.fileTypeTraits[i] = CraneTypeTraits{.File = file};
    if (craneTypeCode >= 0 && static_cast<std::size_t>(craneTypeCode) < kIndexedCodes)
        r.fileTypeOfCode[static_cast<std::size_t>(craneTypeCode)] =
            static_cast<std::uint8_t>(i + 1);
    Changed();
    return true;
}

std::uint64_t CraneTypesChangeCount() {
    return g_changes.load(std::memory_order_acquire);
}

const CraneTypeProcedures* FindCraneType(std::int16_t craneTypeCode) {
    Registry& r = filledRegistry();
    if (craneTypeCode >= 0 && static_cast<std::size_t>(craneTypeCode) < kIndexedCodes) {
        // For these codes the index alone decides: 3 means entries[2], and 0 means not registered,
        // with no scan.
        const std::uint8_t e = r.entryOfCode[static_cast<std::size_t>(craneTypeCode)];
        return e ? &r.entries[e - 1u] : nullptr;
    }
    for (std::size_t i = 0; i < r.count; ++i)
        if (r.entries[i].CraneTypeCode == craneTypeCode) return &r.entries[i];
    return nullptr;
}

const CraneTypeTraits& RegisteredCraneTraitsOf(std::int16_t craneTypeCode) {
    static const CraneTypeTraits none{};
    if (const CraneTypeProcedures* type = FindCraneType(craneTypeCode)) return type->Traits;
    // FindCraneType above has already filled the registry, so it can be read directly here.
    const CraneTypeTraits* file = FileTypeTraits(registry(), craneTypeCode);
    return file ? *file : none;
}

float LatticeChordWidthOf(const CraneTypeTraits& traits, float factor, float entry35,
                          float entry36) {
    // With factor 1 and entry 36 at 12, TowerHalf gives 6 and LatticeThird 4; with entry 35 at 15
    // the outline rule gives 15 / 1.25 / 3 = 4.
    switch (traits.ChordWidth) {
    case ChordWidthRule::TowerHalf:
        return factor * entry36 / 2.0f;
    case ChordWidthRule::LatticeThird:
        return factor * entry36 / 3.0f;
    case ChordWidthRule::FromOutlineWidth:
        break;
    }
    return factor * entry35 / 1.25f / 3.0f;
}

ModelInputs ModelInputsOf(const CraneTypeContext& c) {
    ModelInputs in;
    in.CraneTypeCode = c.CraneTypeCode;
    in.DimensionVector = c.DimensionVector;
    in.DrawingScale = c.DrawingScale;
    in.Origin = c.Origin;
    return in;
}

Status ComputeCraneGeometry(CraneTypeContext& context) {
    if (!context.Pose || !context.Lift || !context.Model || !context.DimensionVector)
        return IncompleteContext();
    // Looked up before the turn, so that an unknown code leaves the pose untouched and only marks
    // the model's geometry as not valid.
    const CraneTypeProcedures* type = FindCraneType(context.CraneTypeCode);
    if (!type) {
        context.Model->GeometryValid = false;
        return NoModelFor(context.CraneTypeCode, false);
    }
    CranePose& p = *context.Pose;
    const SiteRotationTurn turn(p, context.JobsiteRotation, TurnFor::Geometry);
    // The model state outlives a pose, so these are cleared for set-ups that do not write them.
    context.Model->HookBlockBoxShown = false;
    context.Model->HasCarrier = false;
    context.Model->LatticeScalars.MastUpright = false;
    context.Model->JibKindCode = 0;
    // Only the set-ups of the types with side panels write them; another
    // type's panels must not stay behind as this crane's.
    context.Model->Points.SidePanelsWritten = 0;
    // What one type's set-up left is no set-up of another's to keep.
    if (context.Model->KeptSetUp.CraneTypeCode != context.CraneTypeCode)
        context.Model->KeptSetUp.Valid = false;
    Status status = type->KinematicsSetsUp ? Status{} : type->Setup(context);
    if (status.ok()) status = type->Kinematics(context);
    // Added here for every type, and only on success: a tip at 100 feet on 1 foot of matting ends
    // at 101.
    if (status.ok()) p.TipHeight = p.TipHeight + context.Lift->MattingThickness;
    return status;
}

std::string OneMessageALine(const std::vector<std::string>& messages) {
    std::string text;
    // The line break goes before a message once there is text, so none trails and an empty list
    // gives an empty text.
    for (const std::string& m : messages)
        text += (text.empty() ? "" : "\n") + m;
    return text;
}

std::string CraneWarnings(const CraneTypeContext& context) {
    const CraneTypeProcedures* p = FindCraneType(context.CraneTypeCode);
    return p && p->Warnings ? p->Warnings(context) : std::string();
}

Status DrawCraneByType(CraneTypeContext& context, DrawingTarget& target, bool printLike) {
    if (!context.Pose || !context.Lift || !context.Model || !context.DimensionVector)
        return IncompleteContext();
    const CraneTypeProcedures* type = FindCraneType(context.CraneTypeCode);
    // A type may be posed without having a drawer; drawing it is then an error.
    if (!type || !type->Draw) return NoModelFor(context.CraneTypeCode, true);
    // Must stay in scope while the drawer runs, as the turn holds for its lifetime.
    const SiteRotationTurn turn(*context.Pose, context.JobsiteRotation, TurnFor::Drawing);
    Status status = type->Draw(context, target, printLike);
    return status;
}

} // namespace veltrano
