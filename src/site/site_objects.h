#pragma once
// The job site: the list of site objects that stand around the crane (boxes,
// cylinders, wedges, pyramids, surfaces, lines, text labels, dimension lines)
// and the record of one object. Every drawing, fit, collision check and file
// uses this record, and an object's index in the list is its identity
// everywhere: drawing orders, the editor, undo and the job files hold indices.
#include "geometry/view_state.h"
#include "scene/picture.h"
#include "site/site_object_kinds.h"
#include "util/app_error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// Kinds of object (SiteObject::TypeCode).
namespace sitetype {
constexpr std::int16_t Box = 1;
constexpr std::int16_t XCylinder = 2; // axis along X
constexpr std::int16_t YCylinder = 3; // upright
constexpr std::int16_t ZCylinder = 4; // axis along Z
constexpr std::int16_t TextLabel = 5;
// Straight lines: FirstLine + 4 x group + variant. Variant bit 0 takes the
// other diagonal of the corner box in plan, bit 1 the other one in elevation.
constexpr std::int16_t FirstLine = 6;
constexpr std::int16_t LastLine = 25;
constexpr std::int16_t XDimensionElevation = 26;
constexpr std::int16_t XDimensionPlan = 27;
constexpr std::int16_t ZDimension = 28;
constexpr std::int16_t YDimension = 29;
constexpr std::int16_t Wedge = 30;
constexpr std::int16_t Pyramid = 31;
constexpr std::int16_t Surface = 32;
// No object type: what the spare record is left as after a scene order.
constexpr std::int16_t NoObject = 128;
// Lines diagonal in plan or in elevation.
constexpr std::int16_t kOtherPlanDiagonal = 1;
constexpr std::int16_t kOtherElevationDiagonal = 2;
} // namespace sitetype

// Who owns an object (SiteObject::Role).
enum SiteObjectRole : std::int16_t {
    kUserObject = 0,           // drawn, imported, pasted or loaded by the user
    kGroundObject = 1,         // the ground block of the default job site
    kGeneratedDimension = 2,   // a dimension line generated from the job specification
    kPlanTransparentBlock = 3, // a default-site block, transparent and left out in plan
    kRiggedLoadPart = 4,       // a part of a rigged load, heights above LoadHeight
};

bool IsCylinderType(std::int16_t typeCode);  // 2, 3, 4
bool IsLineType(std::int16_t typeCode);      // 6 to 25
bool IsDimensionType(std::int16_t typeCode); // 26 to 29
// Text labels (5) and dimension lines (26 to 29).
// Inline: the editor's hit test and the drawer ask it of every object.
inline bool IsTextOrDimensionType(std::int16_t typeCode) {
    return KindOf(typeCode).Caption != SiteCaption::None;
}
// Text labels and dimension lines show only at the site rotation they were
// made at, unless shown at all angles; both compared in whole degrees 0..359,
// so -30 and 330 are one rotation. The drawer, the hit test and the fit to
// the page all ask this.
struct Crane;
struct SiteObject;
bool ShownAtSiteRotation(const SiteObject& o, std::int16_t rotation);
// The line code of a group (0 to 4) and variant (0 to 3).
std::int16_t LineTypeCode(int group, int variant);
// The variant bits of a line code.
int LineVariant(std::int16_t typeCode);

// Heights of text labels and dimension lines: made in elevation they lie at
// Z 250 (both corners), made in plan at Y 250.
inline constexpr float kViewLabelPlane = 250.0f;

// One site object. Lengths and coordinates in feet (X across, Y up, Z the
// other horizontal axis), angles in degrees. Integer flags hold -1 for true
// unless the field says 1.
struct SiteObject {
    std::int16_t TypeCode = 0;
    float X1 = 0, Y1 = 0, Z1 = 0; // first corner
    float X2 = 0, Y2 = 0, Z2 = 0; // second corner
    std::int16_t Red = 0, Green = 0, Blue = 0;
    std::string Text;              // caption of a text label or dimension line
    std::int16_t OutlineWidth = 0; // pixels
    float X3 = 0, Y3 = 0, Z3 = 0;  // surface: third corner
    float X4 = 0, Y4 = 0, Z4 = 0;  // surface: fourth corner
    // Dimension lines.
    std::int16_t DimReserved = 0;        // kept in the file, not drawn
    std::int16_t GapStart = 0;           // percent of the line length
    std::int16_t CenterLine = 0;         // percent of the span across the corner box
    std::int16_t GapWidthOrTextLeft = 0; // pixels: X dimensions gap width, others text left
    std::int16_t TextTopOrGapWidth = 0;  // pixels: X dimensions text top, others gap width
    float ArrowLength = 0;               // feet
    // Text labels and dimension captions.
    std::string FontName;
    std::int16_t FontSize = 0; // points
    std::int16_t FontBold = 0;
    std::int16_t FontItalic = 0;
    std::int16_t FontUnderline = 0;
    float MadeAtRotation = 0; // the job-site rotation when the object was drawn
    std::int16_t ShowAtAllAngles = 0;
    std::int16_t IgnoreCollisionsWithCrane = 0;
    std::int16_t IgnoreCollisionsWithLoad = 0;
    std::int16_t TransparentElevation = 0;
    std::int16_t TransparentPlan = 0;
    std::int16_t Role = kUserObject;
    std::int16_t UseCraneColor = 0;   // 1: a rigged-load part coloured as its crane
    std::int16_t WedgeFlip = 0;       // 1: the wedge is turned over
    float Angle = 0;                  // turn about the vertical
    float Tilt = 0;                   // boxes and cylinders; a text label's text angle
    std::int16_t DashedOrLattice = 0; // 1: a dashed line, or a box drawn as a lattice
    std::int16_t Selected = 0;        // the editor's selection; never written to a file
    // Pictures on the sides: file names (empty = none), fit (0 fit to the
    // object, 1 keep the picture's scale) and the decoded pictures. A picture
    // that could not be read leaves its reference empty and keeps its name.
    std::string ImageFileRight, ImageFileFront, ImageFileLeft, ImageFileRear, ImageFileTop;
    std::int16_t ImageFitRight = 0, ImageFitFront = 0, ImageFitLeft = 0, ImageFitRear = 0,
                 ImageFitTop = 0;
    PictureRef ImageRight, ImageFront, ImageLeft, ImageRear, ImageTop;
    std::int16_t GroupNumber = 0; // 0: not grouped
    std::int16_t OwnerCrane = 0;  // rigged-load parts: the crane whose load this is
    // The CAD conversion that made the object (0: none); never written to a
    // file. The CAD Objects window moves the objects of the last one.
    std::uint32_t CadImportTag = 0;
    bool operator==(const SiteObject&) const = default;
};

// A text label: its caption is the label's text.
inline bool IsTextLabel(const SiteObject& object) {
    return KindOf(object.TypeCode).Caption == SiteCaption::Label;
}

// The list. SiteObjects is indexed from 1 (element 0 is never used); objects
// occupy 1 .. NextSiteObject - 1 and the element at NextSiteObject is the
// spare record in which a new object is composed, so the list always holds
// NextSiteObject + 1 elements.
struct SiteObjectsState {
    std::vector<SiteObject> SiteObjects{SiteObject{}, SiteObject{}};
    std::int32_t NextSiteObject = 1;
    std::int32_t SelectedCount = 0;
    bool ShowTextLabels = true;
    bool operator==(const SiteObjectsState&) const = default;

    // The number of objects.
    std::int32_t ObjectCount() const { return NextSiteObject - 1; }
    bool IsObjectIndex(std::int32_t index) const {
        return index >= 1 && index < NextSiteObject &&
               static_cast<std::size_t>(index) < SiteObjects.size();
    }
    SiteObject& at(std::int32_t index) { return SiteObjects[static_cast<std::size_t>(index)]; }
    const SiteObject& at(std::int32_t index) const {
        return SiteObjects[static_cast<std::size_t>(index)];
    }
    SiteObject& Spare() { return at(NextSiteObject); }
};

// The objects of the open lift project's site (project/lift_project.h),
// which the project installs here as the program starts.
SiteObjectsState& siteObjects();
void ResetSiteObjectsState();
void SetOpenProjectSite(SiteObjectsState& site);

// An empty job site: no objects, an empty spare record, nothing selected.
// ShowTextLabels, a view option, stays as it was.
void ClearSiteObjects(SiteObjectsState& list);
void ClearSiteObjects();

// Commits the spare record as a new object: the list grows by one empty
// record and NextSiteObject moves on. Returns the new object's index.
std::int32_t CommitSpareSiteObject(SiteObjectsState& list);
// Composes `object` in the spare record and commits it. SelectedCount is left
// to the editor, which counts the objects it selects.
std::int32_t AddSiteObject(SiteObjectsState& list, const SiteObject& object);
std::int32_t AddSiteObject(const SiteObject& object);

// Removes object `index`: every later object moves down one place with all
// its fields, the spare record included; a selected object lowers
// SelectedCount. An index outside 1 .. NextSiteObject - 1 changes nothing and
// is reported.
Status DeleteSiteObject(SiteObjectsState& list, std::int32_t index);

// The first index from `start` on whose TypeCode lies in low .. high (both
// included); 0 when there is none.
std::int32_t FindSiteObjectOfType(const SiteObjectsState& list, std::int16_t low, std::int16_t high,
                                  std::int32_t start);

// True when `list` holds a part of a rigged load (role kRiggedLoadPart) of
// any crane among its objects; the spare record does not count.
bool HasRiggedLoadParts(const SiteObjectsState& list);

// Where an object lands in the current view, in drawing units: the smallest
// and largest screen-horizontal coordinate and the largest and smallest
// screen-vertical one (height in elevation, depth in plan). Only the two
// corners span it; rigged-load parts stand `loadHeight` feet higher.
struct ObjectViewExtents {
    float minH = 0, maxH = 0, maxV = 0, minV = 0;
};
ObjectViewExtents ComputeObjectViewExtents(const SiteObject& object, const ViewState& view,
                                           float loadHeight);
// The same for object `index` of `site`; false (and the outputs untouched)
// for no such object.
bool GetObjectViewExtents(const SiteObjectsState& site, const ViewState& view, float loadHeight,
                          std::int32_t index, float& minH, float& maxH, float& maxV, float& minV);

// The load's position in world feet for the crane of the record `crane`,
// from its own pose and load: all -999 while a rigged load is on; on the hook
// at the hook's plan point and height; else the load table's place.
void LoadPointOf(const Crane& crane, float& x, float& y, float& z);

} // namespace veltrano
