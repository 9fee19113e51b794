#pragma once
// Turning a CAD drawing into job-site objects or the parts of a rigged load.
// The model space is walked with every insert expanded by its transform
// (nested, depth-limited, a block that inserts itself stops there), or only
// the selected entities; crane entities and paper space give nothing. The
// objects go into a staging list, so the site changes only when the caller
// takes them.
#include "cad/cad_document.h"
#include "site/site_objects.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

inline constexpr std::int32_t kCadSiteObjectLimit = 10000;
// An arc (an ARC entity, or the bulge of a polyline's segment) is made of
// straight lines that keep within this many feet of it, and of no more than
// so many lines.
inline constexpr double kCadArcTolerance = 0.05;
inline constexpr int kCadArcMaxPieces = 256;

struct CadConversionInput {
    bool loadImport = false; // CadMode 4: rigged-load parts of the current crane
    std::int16_t currentCrane = 1;
    std::int32_t objectsOnSite = 0; // the walk stops once the site would hold the limit
    std::string fontName = "Arial";
    std::int16_t fontSize = 10;
    // The drawing's length unit in inches, as the user chose it; none takes
    // the unit the drawing names (DrawingUnit: inches when it names none).
    std::optional<double> inchesPerUnit;
    // A drawing the program exported: its ground slab comes back as the
    // site's ground (and the caller leaves the objects where they are).
    bool ownExport = false;
};

struct CadConversion {
    std::vector<SiteObject> objects;
    // Entities that gave no object, by kind ("VDARC" for an arc without
    // sweep, "VDLINE" for a line off its box, ...; the file's own name for a kind kept only to be
    // counted: "HATCH", "POINT", ...), and crane entities passed over.
    std::map<std::string, int> skipped;
    int craneEntities = 0;
    // The entities of the ground slab of the program's own export, made into
    // the one ground object among `objects`.
    int groundEntities = 0;
    // Objects of the program's own export taken back whole from the records
    // the drawing carries for them.
    int restored = 0;
    bool limitReached = false;
};

// The line type code 6 to 9 of a line from the point inside the box of the
// six extents (x1, y1, x2, y2, z1, z2), or 0 when the point is no corner.
std::int16_t ShapeFromCadPoints(double px, double py, double pz, double x1, double y1, double x2,
                                double y2, double z1, double z2);

// One object from drawing values (drawing units and axes): feet, Y up, Z the
// negated drawing y; nothing for a type code below 1.
std::optional<SiteObject> MakeCadSiteObject(std::int16_t typeCode, double x1, double y1, double x2,
                                            double y2, double z1, double z2, int red, int green,
                                            int blue, float angle,
                                            const std::array<float, 6>& surface,
                                            const std::string& text, float tilt,
                                            const CadConversionInput& in);

// A circle's cylinder: the type code (2, 3 or 4), angle, tilt and the box.
struct CadCylinder {
    std::int16_t typeCode = 2;
    float angle = 0.0f, tilt = 0.0f;
    std::array<double, 6> extents{}; // x1, y1, x2, y2, z1, z2
};
CadCylinder CylinderFromCircle(const CadDocEntity& circle);

// A DXF dimension's kind (group 70) as the conversion tests it: the flag of a
// block referenced by this dimension only (32) and the ordinate's axis flag
// (64) cleared; the user-placed text flag (128) stays, as the kinds converted
// (0, 1, 128, 129) spell it.
constexpr int DimensionKindWithoutFlags(int kind) {
    return kind & ~(32 | 64);
}

CadConversion ConvertCadDrawing(const CadDocument& doc, const std::vector<std::size_t>* selection,
                                const CadConversionInput& in);

// After a conversion: a load is centred under the hook and hung just below
// it; a site drawn far from the origin is moved to it.
void PlaceCadObjects(std::vector<SiteObject*>& objects, bool load);

} // namespace veltrano
