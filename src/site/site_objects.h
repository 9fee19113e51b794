#pragma once
// The objects of the job site as the drawing extents read them: their type,
// two corners, the site rotation they were made at and their role.
#include <cstdint>
#include <vector>

namespace veltrano {

enum SiteObjectRole : std::int16_t {
    kUserObject = 0,
    kGroundObject = 1,
    kGeneratedObject = 2,
    kGeneratedObject3 = 3,
    kRiggedLoadPart = 4,
};

struct SiteObject {
    std::int16_t TypeCode = 0;
    float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0; // feet, Y up
    float CreationRotation = 0;                           // degrees
    std::int16_t ShowAtAllAngles = 0;
    std::int16_t Role = kUserObject;
    // Fill colour, 0 to 255 each.
    std::int16_t Red = 0, Green = 0, Blue = 0;
};

struct SiteObjectsState {
    std::vector<SiteObject> SiteObjects{SiteObject{}}; // 1..NextSiteObject - 1
    std::int32_t NextSiteObject = 1;
    bool ShowTextLabels = true;
};

SiteObjectsState& siteObjects();
void ResetSiteObjectsState();

// Appends an object and moves NextSiteObject on.
void AddSiteObject(const SiteObject& object);
// Text labels (5) and dimension lines (26 to 29).
bool IsTextOrDimensionType(std::int16_t typeCode);
// The object's left, right, top and bottom edges on the canvas in drawing
// units for the current view and job-site rotation. False for no such object.
bool GetObjectViewExtents(std::int32_t index, float& left, float& right, float& top, float& bottom);
// The load's position in world feet: all -999 while a rigged load is on; on
// the hook at the hook's plan point and height; else the load table's place.
void ComputeLoadPoint(float& x, float& y, float& z);

} // namespace veltrano
