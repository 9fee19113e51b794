/*
 * Keeps the pointer to the installed job site and offers the operations on rigged-load parts that
 * need nothing beyond its interface. The operations take the site as an argument, so a caller
 * fetches it with riggedLoadSite() and checks for null first.
 */
#include "loads/rigged/rigged_load_site.h"

#include "util/number_text.h"

#include <algorithm>

namespace veltrano {

namespace {
RiggedLoadSite* g_site = nullptr;

// Rounds before limiting to 0 to 255: 126.5 becomes 126, 127.5 becomes 128, 300 becomes 255 and -4
// becomes 0.
std::int16_t colourByte(float v) {
    const double r = RoundHalfEven(static_cast<double>(v));
    return static_cast<std::int16_t>(std::clamp(r, 0.0, 255.0));
}
} // namespace

RiggedLoadSite* riggedLoadSite() {
    return g_site;
}

void SetRiggedLoadSite(RiggedLoadSite* site) {
    g_site = site;
}

bool HasRiggedLoadObjects(const RiggedLoadSite& site) {
    const std::int32_t n = site.ObjectCount();
    for (std::int32_t i = 1; i <= n; ++i)
        if (site.IsRiggedLoadPart(i)) return true;
    return false;
}

void RemoveRiggedLoadObjects(RiggedLoadSite& site, std::int16_t crane) {
    // From the last object down, so that each removal leaves the indices
    // still to be looked at where they were.
    for (std::int32_t i = site.ObjectCount(); i >= 1; --i)
        if (site.IsRiggedLoadPart(i) && (crane == 0 || site.OwnerCrane(i) == crane))
            site.DeleteObject(i);
}

void AddRiggedLoadPrimitive(RiggedLoadSite& site, float x1, float y1, float z1, float x2, float y2,
                            float z2, float red, float green, float blue, std::int16_t typeCode,
                            bool loadBody) {
    RiggedLoadPart p;
    p.TypeCode = typeCode;
    p.X1 = x1, p.Y1 = y1, p.Z1 = z1;
    p.X2 = x2, p.Y2 = y2, p.Z2 = z2;
    p.Red = colourByte(red);
    p.Green = colourByte(green);
    p.Blue = colourByte(blue);
    p.LoadBody = loadBody;
    // The owner is asked for at each append, so the site's current crane must already be the one
    // being built.
    site.AppendPart(p, site.CurrentCrane());
}

} // namespace veltrano
