#pragma once
// The job site, and the job's load, as the rigged-load routines see them. A rigged load's parts
// are site objects of its crane (role "rigged-load part"), but the site
// lives in a higher area: it installs an implementation of this interface
// at start-up (site/rigged_load_site_link.h), and the loads area reads and
// writes the parts through it. Without one installed there is no job site:
// building a rigged load fails plainly and placing one does nothing.
#include "util/app_error.h"

#include <cstdint>
#include <optional>

namespace veltrano {

struct RiggingState;

// A rigged-load part as the builder makes it: an object type (1 box; 2, 3, 4
// cylinders along X, Y, Z; 6 to 9 lines), two corners in feet relative to
// the hook, a colour and whether it is the load body (painted in its crane's
// load colour). Everything else of the site object is left empty.
struct RiggedLoadPart {
    std::int16_t TypeCode = 0;
    float X1 = 0, Y1 = 0, Z1 = 0;
    float X2 = 0, Y2 = 0, Z2 = 0;
    std::int16_t Red = 0, Green = 0, Blue = 0;
    bool LoadBody = false;
};

// Where a rigged-load part lies: what placing it on the hook moves.
struct RiggedLoadPartPose {
    float X[4] = {0, 0, 0, 0}; // the four corners (a surface's third and fourth)
    float Y[4] = {0, 0, 0, 0};
    float Z[4] = {0, 0, 0, 0};
    float Angle = 0; // turn about the vertical, degrees
    std::int16_t Red = 0, Green = 0, Blue = 0;
    bool LoadBody = false;
    std::int16_t OwnerCrane = 0;
};

// What placing a crane's rigged load reads of that crane.
struct RiggedLoadCraneHook {
    float HoistPointX = 0, HoistPointZ = 0; // drawing units
    float HookHeight = 0;                   // feet
    float CarrierAngle = 0, SwingAngle = 0, LoadAngle = 0;
    bool RotateLoad = false; // the load keeps its own turn as the crane swings
    std::int32_t LoadColor = 0;
};

class RiggedLoadSite {
public:
    virtual ~RiggedLoadSite() = default;
    // Objects 1 .. ObjectCount().
    virtual std::int32_t ObjectCount() const = 0;
    virtual bool IsRiggedLoadPart(std::int32_t index) const = 0;
    virtual std::int16_t OwnerCrane(std::int32_t index) const = 0;
    // Removes object `index`; the later ones move down one place.
    virtual void DeleteObject(std::int32_t index) = 0;
    // Appends a part as a new object owned by `crane`: outline width 1, no
    // collision or transparency flags, turn angle 0.
    virtual void AppendPart(const RiggedLoadPart& part, std::int16_t crane) = 0;
    virtual RiggedLoadPartPose ReadPose(std::int32_t index) const = 0;
    virtual void WritePose(std::int32_t index, const RiggedLoadPartPose& pose) = 0;

    // The crane whose load is being built.
    virtual std::int16_t CurrentCrane() const = 0;
    // The job's load height: the hook down to the underside of the load.
    virtual void SetLoadHeight(float feet) = 0;
    // The current crane's load colour.
    virtual void SetLoadColor(std::int32_t colour) = 0;
    // A crane on the site, or nothing for no such crane.
    virtual std::optional<RiggedLoadCraneHook> CraneHook(std::int16_t crane) const = 0;

    // The load of the crane whose values the job shows (the selected one):
    // its gross weight (pounds) with the job's `rigging` and its net weight
    // given; the rigged load as the job's load type, and the load shown on
    // the hook.
    virtual float GrossLoadWeight(const RiggingState& rigging) const = 0;
    virtual void SetLoadWeight(float pounds) = 0;
    virtual void SetCustomLoadType() = 0;
    virtual void ShowRiggedLoad() = 0;
};

// The installed site, or null.
RiggedLoadSite* riggedLoadSite();
// Installs `site` (not owned; it must outlive its use), or removes it with null.
void SetRiggedLoadSite(RiggedLoadSite* site);

// ---- the site's rigged-load parts (operations on the installed site)

// True when the site holds any rigged-load part.
bool HasRiggedLoadObjects(const RiggedLoadSite& site);
// Removes the rigged-load parts of `crane` (0: of every crane) in one pass;
// the other objects keep their order.
void RemoveRiggedLoadObjects(RiggedLoadSite& site, std::int16_t crane);
// Appends one part of the current crane, the colour rounded to whole numbers
// (halves to even).
void AddRiggedLoadPrimitive(RiggedLoadSite& site, float x1, float y1, float z1, float x2, float y2,
                            float z2, float red, float green, float blue, std::int16_t typeCode,
                            bool loadBody);

} // namespace veltrano
