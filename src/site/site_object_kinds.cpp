/*
 * Keeps one table, indexed by type code, that says how each kind of site object is drawn,
 * outlined, captioned, filed and pictured in the editor. The built-in entries are composed at
 * compile time from a few constexpr helpers; registering, unregistering and restoring then change
 * the same array in place. The searches walk that array from code 1 upwards, so they see such
 * changes at once, the lowest matching code wins, and 0 means that nothing matched.
 */
#include "site/site_object_kinds.h"

#include "site/site_objects.h"

#include <array>
#include <cstddef>

namespace veltrano {

namespace {

using Draw = SiteDrawForm;
using Solid = SiteSolidForm;
using Outline = SiteOutlineForm;
using Section = SiteFileSection;

// Sets what every kind must state; the remaining fields keep their defaults until the caller
// overrides them, which has to happen before the entry is put into the table, because put stores a
// copy.
constexpr SiteObjectKind Kind(std::int16_t code, ProgramTextId name, Draw draw, Solid solid,
                              Outline outline, Section section, int picture) {
    SiteObjectKind k;
    k.TypeCode = code;
    k.Name = name;
    k.Draw = draw;
    k.Solid = solid;
    k.Outline = outline;
    k.FileSection = section;
    k.EditorPicture = static_cast<std::int8_t>(picture);
    return k;
}

// The type code doubles as the editor picture number, so renumbering a cylinder also changes the
// picture it is found by. Only cylinders along Z go without a side outline.
constexpr SiteObjectKind Cylinder(std::int16_t code, ProgramTextId name, SiteAxis axis,
                                  Section section) {
    SiteObjectKind k =
        Kind(code, name, Draw::Cylinder, Solid::Cylinder,
             axis == SiteAxis::Z ? Outline::None : Outline::CylinderSide, section, code);
    k.Axis = axis;
    return k;
}

// All dimensions share one file section, so fileKind is what tells them apart there. Picture 0
// keeps them out of KindWithEditorPicture, which refuses numbers below 1.
constexpr SiteObjectKind Dimension(std::int16_t code, ProgramTextId name, SiteAxis axis,
                                   SiteKindViews views, int fileKind) {
    SiteObjectKind k =
        Kind(code, name, Draw::Dimension, Solid::None, Outline::None, Section::Dimension, 0);
    k.Axis = axis;
    k.DrawnIn = views;
    k.FileVariant = static_cast<std::int8_t>(fileKind);
    k.Caption = SiteCaption::Dimension;
    return k;
}

constexpr KindTableArray BuiltInKinds() {
    KindTableArray t{};
    // A later put with the same code replaces the earlier entry. The index is not checked here,
    // but a code outside the array would stop the build, since gKinds must be a compile-time
    // constant.
    auto put = [&](const SiteObjectKind& k) { t[static_cast<std::size_t>(k.TypeCode)] = k; };
    SiteObjectKind box = Kind(sitetype::Box, ProgramTextId::SiteKindBox, Draw::Box, Solid::Box,
                              Outline::BoxEdges, Section::Box, 1);
    box.SidePictures = true;
    put(box);
    put(Cylinder(sitetype::XCylinder, ProgramTextId::SiteKindXCylinder, SiteAxis::X,
                 Section::XCylinder));
    put(Cylinder(sitetype::YCylinder, ProgramTextId::SiteKindYCylinder, SiteAxis::Y,
                 Section::YCylinder));
    put(Cylinder(sitetype::ZCylinder, ProgramTextId::SiteKindZCylinder, SiteAxis::Z,
                 Section::ZCylinder));
    SiteObjectKind label = Kind(sitetype::TextLabel, ProgramTextId::SiteKindTextLabel,
                                Draw::TextLabel, Solid::None, Outline::None, Section::TextLabel, 0);
    label.Caption = SiteCaption::Label;
    put(label);
    // Straight lines: the first group is drawn and measured as a segment, the
    // later groups are kept and written only.
    for (std::int16_t code = sitetype::FirstLine; code <= sitetype::LastLine; ++code) {
        // True for four codes, FirstLine to FirstLine + 3. Every line shares picture 6 and one
        // file section, so a search by either reaches FirstLine before the others.
        const bool first = code <= sitetype::FirstLine + 3;
        put(Kind(code, ProgramTextId::SiteKindLine, first ? Draw::Line : Draw::None,
                 first ? Solid::Segment : Solid::None, Outline::None, Section::Line, 6));
    }
    // The last argument is the variant KindInFileSection matches, so it must stay unique among the
    // dimensions. X needs two kinds, one per view, which DimensionKindFor tells apart by the view.
    put(Dimension(sitetype::XDimensionElevation, ProgramTextId::SiteKindXDimension, SiteAxis::X,
                  SiteKindViews::ElevationOnly, 1));
    put(Dimension(sitetype::XDimensionPlan, ProgramTextId::SiteKindXDimension, SiteAxis::X,
                  SiteKindViews::PlanOnly, 2));
    put(Dimension(sitetype::ZDimension, ProgramTextId::SiteKindZDimension, SiteAxis::Z,
                  SiteKindViews::PlanOnly, 4));
    put(Dimension(sitetype::YDimension, ProgramTextId::SiteKindYDimension, SiteAxis::Y,
                  SiteKindViews::ElevationOnly, 3));
    SiteObjectKind wedge = Kind(sitetype::Wedge, ProgramTextId::SiteKindWedge, Draw::Wedge,
                                Solid::Wedge, Outline::None, Section::Wedge, 7);
    wedge.Top = SiteTopForm::Ridge;
    put(wedge);
    SiteObjectKind pyramid = Kind(sitetype::Pyramid, ProgramTextId::SiteKindPyramid, Draw::Pyramid,
                                  Solid::Pyramid, Outline::None, Section::Pyramid, 8);
    pyramid.Top = SiteTopForm::Apex;
    put(pyramid);
    SiteObjectKind surface = Kind(sitetype::Surface, ProgramTextId::SiteKindSurface, Draw::Surface,
                                  Solid::Surface, Outline::CornerRing, Section::Surface, 9);
    // Makes the drawer also require finite third and fourth corners before it draws the object.
    surface.FourCorners = true;
    put(surface);
    return t;
}

KindTableArray& table() {
    return site_kinds_detail::gKinds;
}

// Code 0 is left out because the searches return it for "not found"; negative codes must be
// stopped before the cast to an unsigned index.
bool Indexed(std::int16_t code) {
    return code >= 1 && code < kSiteKindCodes;
}

} // namespace

namespace site_kinds_detail {
// Built while the program is compiled, so a look-up never waits on a first
// call.
constinit KindTableArray gKinds = BuiltInKinds();
} // namespace site_kinds_detail

// Replaces the whole entry, a built-in one included, so fields left unset in `kind` do not fall
// back to the earlier values. A refused code leaves the table untouched.
bool RegisterSiteObjectKind(const SiteObjectKind& kind) {
    if (!Indexed(kind.TypeCode) || kind.TypeCode == sitetype::NoObject) return false;
    table()[static_cast<std::size_t>(kind.TypeCode)] = kind;
    return true;
}

// Built-in kinds can be removed too, and come back only by registering them again or restoring the
// table.
void UnregisterSiteObjectKind(std::int16_t typeCode) {
    if (Indexed(typeCode)) table()[static_cast<std::size_t>(typeCode)] = SiteObjectKind{};
}

// Overwrites every entry, so kinds registered since the start are dropped as well.
void RestoreBuiltInSiteObjectKinds() {
    table() = BuiltInKinds();
}

// Both section and variant must match: in the built-in table, section Dimension with variant 3
// gives YDimension, and with variant 4 ZDimension.
std::int16_t KindInFileSection(SiteFileSection section, int variant) {
    if (section == SiteFileSection::None) return 0;
    for (std::int16_t code = 1; code < kSiteKindCodes; ++code) {
        const SiteObjectKind& k = table()[static_cast<std::size_t>(code)];
        if (k.Known() && k.FileSection == section && k.FileVariant == variant) return code;
    }
    return 0;
}

std::int16_t KindWithEditorPicture(int picture) {
    // Labels and dimensions carry picture 0, so without this test a search for 0 would return one
    // of them.
    if (picture < 1) return 0;
    for (std::int16_t code = 1; code < kSiteKindCodes; ++code) {
        const SiteObjectKind& k = table()[static_cast<std::size_t>(code)];
        if (k.Known() && k.EditorPicture == picture) return code;
    }
    return 0;
}

// With the built-in kinds, axis X gives XDimensionElevation or XDimensionPlan depending on the
// view, while axis Y in plan gives 0, as its only kind belongs to the elevation.
std::int16_t DimensionKindFor(SiteAxis axis, bool elevation) {
    for (std::int16_t code = 1; code < kSiteKindCodes; ++code) {
        const SiteObjectKind& k = table()[static_cast<std::size_t>(code)];
        if (k.Known() && k.Draw == SiteDrawForm::Dimension && k.Axis == axis &&
            DrawnInView(k, elevation))
            return code;
    }
    return 0;
}

std::string SiteObjectKindName(std::int16_t typeCode) {
    return ProgramText(KindOf(typeCode).Name);
}

// Goes by the caption, not the type code, so a registered kind with a Label caption counts too;
// dimensions have a caption value of their own and answer false.
bool DrawsTextLabels(std::int16_t tool) {
    return KindOf(tool).Caption == SiteCaption::Label;
}

} // namespace veltrano
