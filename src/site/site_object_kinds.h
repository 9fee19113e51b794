#pragma once
// The kinds of site object: one descriptor per type code with what the areas
// that draw, measure, write, read and edit an object switch on. The drawer,
// the clearance check, the job-site files and the editor read an object's
// kind here instead of comparing its type code, so a kind that reuses the
// forms of the existing ones is one entry in the table.
#include "text/program_texts.h"

#include <array>
#include <cstdint>
#include <string>

namespace veltrano {

// How the site drawer draws the kind (None: it is kept and written but not
// drawn, as the straight lines beyond the first group are).
enum class SiteDrawForm : std::uint8_t {
    None,
    Box,
    Cylinder,
    TextLabel,
    Line,
    Dimension,
    Wedge,
    Pyramid,
    Surface
};

// The views the drawer draws the kind in.
enum class SiteKindViews : std::uint8_t { Both, ElevationOnly, PlanOnly };

// A cylinder's axis, or the axis a dimension line measures along.
enum class SiteAxis : std::uint8_t { None, X, Y, Z };

// The top of the kind's faces: flat over the footprint, one apex over its
// middle, or a ridge along one end (turned over by WedgeFlip).
enum class SiteTopForm : std::uint8_t { Flat, Apex, Ridge };

// The solid the clearance check measures the kind by (None: not measured).
enum class SiteSolidForm : std::uint8_t { None, Box, Cylinder, Segment, Wedge, Pyramid, Surface };

// The single-object outline: the twelve box edges, the four edges of the
// corners, the side view of a lying or upright cylinder, or none (the
// colliding-object display draws those kinds from their solid).
enum class SiteOutlineForm : std::uint8_t { None, BoxEdges, CornerRing, CylinderSide };

// The caption an object of the kind carries in its Text.
enum class SiteCaption : std::uint8_t { None, Label, Dimension };

// The job-site file's sections, in the order the file holds them.
enum class SiteFileSection : std::int8_t {
    None = -1,
    Line = 0,
    Box,
    XCylinder,
    YCylinder,
    ZCylinder,
    Dimension,
    TextLabel,
    Pyramid,
    Wedge,
    Surface
};
inline constexpr int kSiteFileSections = 10;

struct SiteObjectKind {
    std::int16_t TypeCode = 0;
    // The kind's name as messages name it, in the interface language
    // (SiteObjectKindName); Count for a kind without one.
    ProgramTextId Name = ProgramTextId::Count;
    SiteDrawForm Draw = SiteDrawForm::None;
    SiteKindViews DrawnIn = SiteKindViews::Both;
    SiteAxis Axis = SiteAxis::None;
    // Corners 3 and 4 are points of their own, and all four corners have
    // their own heights (a surface); otherwise the corners span a box.
    bool FourCorners = false;
    // Pictures on its sides (the ImageFile fields) are drawn, written and
    // looked for as the job loads.
    bool SidePictures = false;
    SiteTopForm Top = SiteTopForm::Flat;
    SiteSolidForm Solid = SiteSolidForm::None;
    SiteOutlineForm Outline = SiteOutlineForm::None;
    // Where the job-site file keeps the kind, and the number that tells the
    // kinds of one section apart in it (a dimension's kind item, 1 to 4).
    SiteFileSection FileSection = SiteFileSection::None;
    std::int8_t FileVariant = 0;
    // The object dialog's type choice that pictures the kind (0: the kind
    // has no such choice; the dialog shows it as a box).
    std::int8_t EditorPicture = 0;
    SiteCaption Caption = SiteCaption::None;

    bool Known() const { return TypeCode != 0; }
    bool operator==(const SiteObjectKind&) const = default;
};

// Type codes found through the table run from 1 to this, less one.
inline constexpr std::int16_t kSiteKindCodes = 256;

using KindTableArray = std::array<SiteObjectKind, kSiteKindCodes>;
namespace site_kinds_detail {
// The table by type code, the built-in kinds in it from the start; entry 0
// is no kind.
extern KindTableArray gKinds;
} // namespace site_kinds_detail

// The kind of a type code; a descriptor with TypeCode 0 (nothing drawn,
// measured or written) for a code no kind has. Inline: the drawer and the
// depth order look kinds up in their inner loops.
inline const SiteObjectKind& KindOf(std::int16_t typeCode) {
    // Codes below 1 wrap to beyond the table; entry 0 is no kind.
    const auto i = static_cast<std::uint16_t>(typeCode);
    return site_kinds_detail::gKinds[i < kSiteKindCodes ? i : 0];
}
// Adds or replaces the kind of a type code; false for a code outside 1 to
// kSiteKindCodes - 1 or the spare record's NoObject.
bool RegisterSiteObjectKind(const SiteObjectKind& kind);
// Takes a registered kind out again (the built-in ones come back from
// RestoreBuiltInSiteObjectKinds).
void UnregisterSiteObjectKind(std::int16_t typeCode);
void RestoreBuiltInSiteObjectKinds();
// The lowest type code whose kind the job-site file keeps in `section` with
// `variant`; 0 when none.
std::int16_t KindInFileSection(SiteFileSection section, int variant = 0);
// The lowest type code whose kind the object dialog shows with `picture`
// (1 or more); 0 when none.
std::int16_t KindWithEditorPicture(int picture);
// The lowest type code of a dimension along `axis` drawn in the given view
// (elevation, else plan); 0 when none.
std::int16_t DimensionKindFor(SiteAxis axis, bool elevation);

// What the editor and the drawers ask of a kind again and again.
// A kind drawn in the given view (elevation, else plan).
inline bool DrawnInView(const SiteObjectKind& kind, bool elevation) {
    if (kind.DrawnIn == SiteKindViews::ElevationOnly) return elevation;
    if (kind.DrawnIn == SiteKindViews::PlanOnly) return !elevation;
    return true;
}
// A cylinder whose axis points at the viewer: along Z in elevation, upright
// in plan.
inline bool SeenEndOn(const SiteObjectKind& kind, bool elevation) {
    return kind.Draw == SiteDrawForm::Cylinder &&
           kind.Axis == (elevation ? SiteAxis::Z : SiteAxis::Y);
}
// The name of a type code's kind in the interface language; empty for a code
// no kind has, or a kind without a name.
std::string SiteObjectKindName(std::int16_t typeCode);
// A drawing tool that places a text label (its caption is the label's text);
// IsTextLabel in site/site_objects.h tells an object.
bool DrawsTextLabels(std::int16_t tool);

} // namespace veltrano
