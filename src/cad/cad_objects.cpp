/*
 * Collects the objects marked by the last CAD conversion and changes their four corners in place.
 * A caller picks them with CadImportedObjects and hands the list to the move or scale function,
 * which write through the pointers into the site's own objects.
 */
#include "cad/cad_objects.h"

#include "cad/cad_state.h"

namespace veltrano {

std::vector<SiteObject*> CadImportedObjects(SiteObjectsState& site, bool load) {
    std::vector<SiteObject*> out;
    const std::uint32_t tag = cadState().LastImportTag;
    // Zero is the tag's starting value, before a conversion has set one, so there is nothing to
    // collect.
    if (tag == 0) return out;
    for (std::int32_t i = 1; i < site.NextSiteObject; ++i) {
        SiteObject& o = site.at(i);
        if (o.CadImportTag != tag) continue;
        if ((o.Role == kRiggedLoadPart) == load) out.push_back(&o);
    }
    return out;
}

void MoveCadObjects(std::vector<SiteObject*>& objects, float dx, float dy, std::int16_t viewMode) {
    for (SiteObject* o : objects) {
        o->X1 += dx, o->X2 += dx, o->X3 += dx, o->X4 += dx;
        if (viewMode == 1) {
            o->Y1 += dy, o->Y2 += dy, o->Y3 += dy, o->Y4 += dy;
        } else {
            o->Z1 -= dy, o->Z2 -= dy, o->Z3 -= dy, o->Z4 -= dy;
        }
    }
}

void ScaleCadObjects(std::vector<SiteObject*>& objects, float factor) {
    for (SiteObject* o : objects) {
        o->X1 *= factor, o->X2 *= factor, o->X3 *= factor, o->X4 *= factor;
        // The comparison is exact and covers Y1 and Y2 only; Y3 and Y4 are scaled either way.
        const bool keepHeight = o->TypeCode == 5 && o->Y1 == 250.0f && o->Y2 == 250.0f;
        if (!keepHeight) {
            o->Y1 *= factor, o->Y2 *= factor;
        }
        o->Y3 *= factor, o->Y4 *= factor;
        o->Z1 *= factor, o->Z2 *= factor, o->Z3 *= factor, o->Z4 *= factor;
    }
}

} // namespace veltrano
