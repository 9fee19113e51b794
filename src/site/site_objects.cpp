#include "site/site_objects.h"

#include "cranedata/crane_data_state.h"
#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/matrix4.h"
#include "geometry/view_state.h"
#include "scene/hook_load.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

static SiteObjectsState g_objects;

SiteObjectsState& siteObjects() {
    return g_objects;
}
void ResetSiteObjectsState() {
    g_objects = SiteObjectsState{};
}

void AddSiteObject(const SiteObject& object) {
    auto& list = g_objects.SiteObjects;
    list.resize(static_cast<std::size_t>(std::max(g_objects.NextSiteObject, 1)));
    list.push_back(object);
    g_objects.NextSiteObject = static_cast<std::int32_t>(list.size());
}

bool IsTextOrDimensionType(std::int16_t typeCode) {
    return typeCode == 5 || (typeCode >= 26 && typeCode <= 29);
}

bool GetObjectViewExtents(std::int32_t index, float& left, float& right, float& top,
                          float& bottom) {
    if (index < 1 || index >= g_objects.NextSiteObject ||
        static_cast<std::size_t>(index) >= g_objects.SiteObjects.size())
        return false;
    const SiteObject& o = g_objects.SiteObjects[static_cast<std::size_t>(index)];
    const ViewState& v = view();
    const double s = v.DrawingScale;
    const Point4 origin{0, 0, 0, 1};
    float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
    for (float x : {o.x1, o.x2})
        for (float z : {o.z1, o.z2}) {
            Point4 p{x, 0, z, 1};
            RotatePointAboutVertical(p, static_cast<float>(v.JobsiteRotation), origin);
            const float px = static_cast<float>(p.x / s + v.ViewOriginX);
            const float pz = static_cast<float>(v.ViewOriginZ - p.z / s);
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
            minZ = std::min(minZ, pz);
            maxZ = std::max(maxZ, pz);
        }
    left = minX;
    right = maxX;
    if (v.ViewMode == kElevationView) {
        const float a = static_cast<float>(o.y1 / s + v.ViewOriginY);
        const float b = static_cast<float>(o.y2 / s + v.ViewOriginY);
        top = std::max(a, b);
        bottom = std::min(a, b);
    } else {
        top = maxZ;
        bottom = minZ;
    }
    return true;
}

void ComputeLoadPoint(float& x, float& y, float& z) {
    const HookLoadState& l = hookLoad();
    if (l.RiggedLoadOn) {
        x = y = z = -999;
        return;
    }
    if (l.LoadAttached == 1) {
        const CranePose& p = pose();
        const double e = DegToRad(p.SwingAngle + p.CarrierAngle);
        x = static_cast<float>(p.LoadRadius * std::cos(e) + p.CranePositionX);
        z = static_cast<float>(p.LoadRadius * std::sin(e) + p.CranePositionZ);
        y = craneData().HookHeight;
        return;
    }
    const LoadTable& t = l.LoadShapeKind == kCylinderLoad ? l.LoadCylinderTable : l.LoadBoxTable;
    x = t.at(1, 1);
    z = t.at(3, 1);
    y = t.at(2, 1) + t.at(2, 2) / 2;
}

} // namespace veltrano
