/*
 * Keeps the list of site objects in order and answers questions about it. The functions that
 * change the list hold one layout between them: element 0 unused, objects from 1 up, and an empty
 * spare record at NextSiteObject as the last element. Adding fills the spare and appends a fresh
 * one, while deleting shifts the later records down, so an index taken before a deletion may name
 * another object afterwards. The type questions go through KindOf, and the view extents turn an
 * object's corner box by the site rotation into drawing units.
 */
#include "site/site_objects.h"

#include "cranedata/crane_data_state.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/matrix4.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "scene/hook_load.h"
#include "util/unfilled_slot.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace veltrano {

namespace {
// The objects of the open project's site (SetOpenProjectSite).
SiteObjectsState* g_site = nullptr;
} // namespace

// Only the address is kept, so the state passed in must outlive every later call of siteObjects().
void SetOpenProjectSite(SiteObjectsState& site) {
    g_site = &site;
}

// Before SetOpenProjectSite has run, the call goes to FailUnfilledSlot and not straight to a null
// pointer.
SiteObjectsState& siteObjects() {
    if (!g_site) FailUnfilledSlot("The open project's site objects");
    return *g_site;
}
void ResetSiteObjectsState() {
    // Replaces the whole state, so ShowTextLabels goes back to true here, unlike in
    // ClearSiteObjects.
    siteObjects() = SiteObjectsState{};
}

void ClearSiteObjects(SiteObjectsState& list) {
    // Two records: the unused element 0 and an empty spare at index 1.
    list.SiteObjects.assign(2, SiteObject{});
    list.NextSiteObject = 1;
    list.SelectedCount = 0;
}
void ClearSiteObjects() {
    ClearSiteObjects(siteObjects());
}

namespace {

// Makes the spare record exist at NextSiteObject, keeping what is there.
void EnsureSpare(SiteObjectsState& list) {
    if (list.NextSiteObject < 1) list.NextSiteObject = 1;
    const auto wanted = static_cast<std::size_t>(list.NextSiteObject) + 1;
    // Resizing works both ways: a short list gains empty records, and records beyond the spare are
    // dropped.
    if (list.SiteObjects.size() != wanted) list.SiteObjects.resize(wanted);
}

} // namespace

std::int32_t CommitSpareSiteObject(SiteObjectsState& list) {
    EnsureSpare(list);
    list.SiteObjects.emplace_back();
    // With NextSiteObject 3 the list held 4 records and now holds 5. The call returns 3, the old
    // spare, and 4 becomes the new spare.
    return list.NextSiteObject++;
}

std::int32_t AddSiteObject(SiteObjectsState& list, const SiteObject& object) {
    EnsureSpare(list);
    list.Spare() = object;
    return CommitSpareSiteObject(list);
}
std::int32_t AddSiteObject(const SiteObject& object) {
    return AddSiteObject(siteObjects(), object);
}

Status DeleteSiteObject(SiteObjectsState& list, std::int32_t index) {
    // The size test makes sure the spare record exists, because the move below reads up to and
    // including it.
    if (!list.IsObjectIndex(index) ||
        list.SiteObjects.size() <= static_cast<std::size_t>(list.NextSiteObject))
        return AppError{errnum::InvalidCall, "There is no site object " + std::to_string(index) +
                                                 " to delete: the job site holds " +
                                                 std::to_string(list.ObjectCount()) + "."};
    if (list.at(index).Selected) --list.SelectedCount;
    // Every later record moves down one place, the spare record last; the
    // record that falls off the end takes its strings and pictures with it.
    auto& v = list.SiteObjects;
    // Deleting 2 of 3 objects (NextSiteObject 4, five records) moves records 3 and 4 to 2 and 3.
    // NextSiteObject becomes 3 and the list shrinks to four records.
    std::move(v.begin() + index + 1, v.begin() + list.NextSiteObject + 1, v.begin() + index);
    --list.NextSiteObject;
    v.resize(static_cast<std::size_t>(list.NextSiteObject) + 1);
    return Status{};
}

std::int32_t FindSiteObjectOfType(const SiteObjectsState& list, std::int16_t low, std::int16_t high,
                                  std::int32_t start) {
    // The smaller bound leaves out the spare record and also keeps the loop inside a list shorter
    // than NextSiteObject says.
    const std::int32_t end = std::min<std::int32_t>(
        list.NextSiteObject, static_cast<std::int32_t>(list.SiteObjects.size()));
    for (std::int32_t i = std::max(start, 1); i < end; ++i) {
        const std::int16_t t = list.at(i).TypeCode;
        if (low <= t && t <= high) return i;
    }
    return 0;
}

bool HasRiggedLoadParts(const SiteObjectsState& list) {
    for (std::int32_t i = 1; list.IsObjectIndex(i); ++i)
        if (list.at(i).Role == kRiggedLoadPart) return true;
    return false;
}

bool IsCylinderType(std::int16_t typeCode) {
    return KindOf(typeCode).Draw == SiteDrawForm::Cylinder;
}
// Asks for the file section, not the draw form, because lines beyond the first group are not drawn
// and would be missed.
bool IsLineType(std::int16_t typeCode) {
    return KindOf(typeCode).FileSection == SiteFileSection::Line;
}
bool IsDimensionType(std::int16_t typeCode) {
    return KindOf(typeCode).Caption == SiteCaption::Dimension;
}
std::int16_t LineTypeCode(int group, int variant) {
    // Group 1, variant 3 gives 6 + 4 + 3 = 13, and LineVariant(13) gets 3 back from 7 & 3. The
    // group is not checked.
    return static_cast<std::int16_t>(sitetype::FirstLine + 4 * group + (variant & 3));
}
int LineVariant(std::int16_t typeCode) {
    return (typeCode - sitetype::FirstLine) & 3;
}

ObjectViewExtents ComputeObjectViewExtents(const SiteObject& o, const ViewState& v,
                                           float loadHeight) {
    float y1 = o.Y1, y2 = o.Y2;
    if (o.Role == kRiggedLoadPart) {
        y1 += loadHeight;
        y2 += loadHeight;
    }
    // The site turns as the crane drawer turns it: screen-horizontal
    // x cos r + z sin r, depth x sin r - z cos r (a smaller depth is nearer
    // the viewer in elevation and lower on the screen in plan).
    const double r = DegToRad(static_cast<double>(v.JobsiteRotation));
    const double c = std::cos(r), s = std::sin(r);
    const double scale = v.DrawingScale;
    ObjectViewExtents e{1e30f, -1e30f, -1e30f, 1e30f};
    float minDepth = 1e30f, maxDepth = -1e30f;
    // After a turn any of the four footprint corners can be the outermost, so all are tried. The
    // object's own Angle and Tilt are not counted.
    for (float x : {o.X1, o.X2})
        for (float z : {o.Z1, o.Z2}) {
            const auto h = static_cast<float>((x * c + z * s) / scale + v.ViewOriginX);
            const auto d = static_cast<float>((x * s - z * c) / scale + v.ViewOriginZ);
            e.minH = std::min(e.minH, h);
            e.maxH = std::max(e.maxH, h);
            minDepth = std::min(minDepth, d);
            maxDepth = std::max(maxDepth, d);
        }
    if (v.ViewMode == kElevationView) {
        const auto a = static_cast<float>(y1 / scale + v.ViewOriginY);
        const auto b = static_cast<float>(y2 / scale + v.ViewOriginY);
        e.maxV = std::max(a, b);
        e.minV = std::min(a, b);
    } else {
        e.maxV = maxDepth;
        e.minV = minDepth;
    }
    return e;
}

bool GetObjectViewExtents(const SiteObjectsState& site, const ViewState& view, float loadHeight,
                          std::int32_t index, float& minH, float& maxH, float& maxV, float& minV) {
    if (!site.IsObjectIndex(index)) return false;
    const ObjectViewExtents e = ComputeObjectViewExtents(site.at(index), view, loadHeight);
    minH = e.minH;
    maxH = e.maxH;
    maxV = e.maxV;
    minV = e.minV;
    return true;
}

bool ShownAtSiteRotation(const SiteObject& o, std::int16_t rotation) {
    if (o.ShowAtAllAngles) return true;
    // Rounding a NaN or an infinity gives no usable angle, so such an object counts as not shown.
    if (!std::isfinite(o.MadeAtRotation)) return false;
    auto whole = [](double a) {
        // The remainder keeps the sign, so -30 stays -30 until 360 is added, and 359.6 rounds to
        // 360 and becomes 0.
        long d = std::lround(a) % 360;
        return d < 0 ? d + 360 : d;
    };
    return whole(rotation) == whole(o.MadeAtRotation);
}

} // namespace veltrano
