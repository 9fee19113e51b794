#pragma once
// The CAD drawing behind the 3-D view and the DXF files: a block table, the
// model space (block inserts and loose entities), a paper space, selection
// sets, the view angles and the lights. Lengths are inches with Z up.
//
// As a CadSink it takes the scene drawers' primitives in drawing units and
// turns them into CAD entities: points relative to the view origin scaled to
// inches (drawing z becomes CAD Y, drawing y the height Z), RGB colours into
// palette indexes, and each group of primitives into a block "Block<n>"
// inserted at the origin. Entities drawn while the crane is drawn are named
// "CRANE_OBJECT".
#include "scene/cad_sink.h"
#include "scene/line_thickness.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace veltrano {

inline constexpr const char* kCraneObjectName = "CRANE_OBJECT";
// The name of the entities drawn for the job site's ground slab, and of
// their layer in a drawing file.
inline constexpr const char* kGroundSlabName = "GROUND_SLAB";
// The extended data of an insert drawn for a job-site object begins with
// this string and the object's number; the first insert of the object goes
// on with the second string, the six extents of the object's entities as
// drawn, and the object's record.
inline constexpr const char* kSiteObjectTag = "SITE OBJECT NUMBER";
inline constexpr const char* kSiteObjectDrawn = "DRAWN";
// Every line is a tube of this radius in the drawing (inches), whatever the
// zoom or the line weight: the radius the clearances take a line's drawn
// surface at.
inline constexpr double kCadLineTubeRadius = kDrawnLineRadiusFeet * 12.0;
// The depth of the band an arc is drawn as, in inches (0.8 feet: what the
// lift view's default zoom gave).
inline constexpr double kCadArcBandThickness = 9.6;

struct CadPoint {
    double x = 0.0, y = 0.0, z = 0.0;
    bool operator==(const CadPoint&) const = default;
};

// Other: an entity of the drawing that makes no object and draws nothing
// here (a hatch, a point, an image, ...), kept so that it is counted; its
// kind as the file names it ("HATCH") is its text.
enum class CadEntityType {
    Line,
    Arc,
    Circle,
    Face,
    Polyface,
    Polyline,
    Text,
    Dimension,
    Insert,
    Other
};

// The type's name as the drawing reports it ("VDLINE", "VDCIRCLE", ...).
const char* EntityTypeName(CadEntityType type);

struct CadDocEntity {
    CadEntityType type = CadEntityType::Line;
    std::string name;                 // "CRANE_OBJECT", "GROUND_SLAB" or empty
    std::int16_t penColor = 7;        // palette index
    std::array<CadPoint, 4> points{}; // Line: 0-1; Arc, Circle: the centre;
                                      // Face: four corners; Text, Insert: 0;
                                      // Dimension: 0-1 measured, 2 text
    double radius = 0.0;              // Arc, Circle
    double startAngle = 0.0;          // Arc, radians, about the extrusion
    double endAngle = 0.0;
    CadPoint extrusion{0.0, 0.0, 1.0}; // unit normal of the entity's plane (Insert: of
                                       // the plane its point and rotation are in)
    double thickness = 0.0;            // along the extrusion
    bool filled = false;               // Circle
    std::int16_t fillColor = 7;
    std::vector<CadPoint> vertices; // Polyface, Polyline
    // Polyface: per face four 1-based vertex numbers (a negative number hides
    // the edge that starts there; 0 for an unused fourth) and a colour.
    std::vector<std::array<std::int32_t, 5>> faces;
    // Polyline: the bulge of each vertex's segment (the tangent of a quarter
    // of its arc's angle, anticlockwise about the extrusion positive); empty
    // when every segment is straight.
    std::vector<double> bulges;
    bool closed = false; // Polyline
    std::string text;    // Text, Dimension
    double textHeight = 0.0;
    double rotation = 0.0;          // Text, Insert: degrees
    std::int16_t dimensionKind = 0; // Dimension
    double measurement = 0.0;
    std::string blockName;         // Insert
    CadPoint scale{1.0, 1.0, 1.0}; // Insert
    int sourceLine = 0;            // read from a file: the line its record starts
    // The job-site object it was drawn for (the object's index when the
    // drawing was made; 0: none). A drawing file keeps it on the inserts.
    std::int32_t siteObject = 0;
};

struct CadDocBlock {
    std::string name;
    CadPoint base;
    std::vector<CadDocEntity> entities;
};

// Extents in the drawing's order: x1, y1, x2, y2, z1, z2.
struct CadExtents {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, z1 = 0.0, z2 = 0.0;
};

// What a drawing carries of a job-site object it was drawn for: the
// object's record (site/site_cad_record.h) and the box of its entities as
// they were drawn, by which an import knows that they were not moved or
// changed since.
struct CadSiteRecord {
    std::optional<CadExtents> drawn;
    std::vector<CadXData> fields;
};

struct CadLight {
    std::string name;
    std::array<float, 4> position{0.0f, 0.0f, 1000.0f, 1.0f};
    bool on = true;
    std::array<float, 4> colour{0.5f, 0.5f, 0.5f, 1.0f};
};

// How drawing units become inches: the view origin and the drawing scale
// (feet per drawing unit) of the drawing.
struct CadMapping {
    double originX = 0.0, originY = 0.0, originZ = 0.0;
    double drawingScale = 1.0;
};

class CadDocument : public CadSink {
public:
    CadDocument();

    // ---- the scene drawers' primitives (drawing units, RGB)
    void SetMapping(const CadMapping& m) { mapping_ = m; }
    const CadMapping& mapping() const { return mapping_; }
    void AddLine(double x1, double y1, double z1, double x2, double y2, double z2,
                 std::int32_t colour, float weight, bool beginBlock, bool endBlock) override;
    void AddArc(double x, double y, double z, double radius, double startAngle, double endAngle,
                std::int32_t colour, bool beginBlock, bool endBlock) override;
    void AddCylinder(double x1, double y1, double z1, double x2, double y2, double z2,
                     double radius, std::int32_t colour, bool beginBlock, bool endBlock) override;
    void AddFace(const double (&corners)[12], std::int32_t colour, bool beginBlock,
                 bool endBlock) override;
    void AddSphere(double x, double y, double z, double radius, std::int16_t firstCount,
                   std::int16_t secondCount) override;
    // Removes every entity and every block; block names start from Block1.
    void ClearScreen() override;
    void SetGroundSlab(bool on) override { groundSlab_ = on; }
    void SetSiteObject(std::int32_t index, std::vector<CadXData> record) override;
    void AddText(double x, double y, double z, double height, double angle, bool upright,
                 const std::string& text) override;
    void AddDimension(const double (&p1)[3], const double (&p2)[3], const double (&at)[3],
                      bool upright, const std::string& text) override;

    // A drawing point in inches.
    CadPoint ToCad(double x, double y, double z) const;

    // Blocks opened since the last clear, and the name of the last one.
    std::int32_t BlockCounter() const { return blockCounter_; }
    const std::string& CurrentBlockName() const { return currentBlockName_; }
    // Primitives left out since the last clear: a point not a number or
    // infinite (a pose that failed), and a cylinder or line without length.
    std::int32_t SkippedBadPoints() const { return skippedBadPoints_; }
    std::int32_t SkippedNoLength() const { return skippedNoLength_; }

    // ---- the document
    const std::vector<CadDocBlock>& blocks() const { return blocks_; }
    // The block of that name (compared without regard to case), or -1.
    int BlockIndex(const std::string& name) const;
    const CadDocBlock* BlockByName(const std::string& name) const;
    // Adds an empty block (a name in use is replaced) and gives its index.
    int AddBlock(const std::string& name, CadPoint base);
    void AddToBlock(int blockIndex, CadDocEntity e);
    const std::vector<CadDocEntity>& entities() const { return entities_; }
    void AddEntity(CadDocEntity e);
    void InsertBlock(const std::string& name, CadPoint at, double xScale = 1.0, double yScale = 1.0,
                     double rotation = 0.0);
    const std::vector<CadDocEntity>& paperSpace() const { return paperSpace_; }
    void AddPaperEntity(CadDocEntity e);
    // Where an entity stands: in a block (its index), the model space or the
    // paper space, at that index there.
    static constexpr int kModelSpace = -1, kPaperSpace = -2;
    struct Place {
        int space = kModelSpace;
        std::size_t index = 0;
    };
    // The entity at that place to change, or none.
    CadDocEntity* EntityAt(const Place& at);
    // Every change counts up, so a view knows when to build its picture anew.
    std::uint64_t revision() const { return revision_; }

    // Extents of one model-space entity (an insert with its block's entities)
    // and of the whole model space; none for an empty drawing.
    std::optional<CadExtents> EntityExtents(const CadDocEntity& e) const;
    std::optional<CadExtents> Extents() const;

    // ---- selection sets: lists of model-space entity indexes. Set 0 always
    // exists; a selection by the user goes into set 1.
    std::vector<std::vector<std::size_t>> SelectionSets{{}};
    void ClearSelection(std::size_t set);

    // ---- what a file's header says: its unit ($INSUNITS) and measurement
    // system ($MEASUREMENT), -1 when it gives none, and its code page
    // ($DWGCODEPAGE, as "ANSI_1251").
    int InsUnits = -1;
    int Measurement = -1;
    std::string CodePage;
    // Entities of kinds the reader does not know at all, by the file's name
    // of the kind, with their number in the file (paper space left out).
    std::map<std::string, int> UnknownKinds;
    // Read from a drawing this program exported: its layers of the crane
    // and of the ground slab. Such a drawing holds the site where the
    // program drew it.
    bool OwnExport = false;
    // The records of the job-site objects drawn, by the number their
    // entities carry (CadDocEntity::siteObject).
    std::map<std::int32_t, CadSiteRecord> SiteRecords;
    // The box of the model-space entities that carry each number, in one
    // pass over them.
    std::map<std::int32_t, CadExtents> SiteObjectExtents() const;

    // ---- the view and the lights
    std::array<float, 3> ViewAngles{60.0f, 0.0f, 20.0f};
    std::vector<CadLight> Lights;
    CadLight* FindLight(const std::string& name);
    CadLight& AddLight(const std::string& name);

private:
    void Grouped(CadDocEntity e, bool beginBlock, bool endBlock, bool skip);
    bool Finite(const CadPoint& p) const;
    // Direction and length from p1 to p2 with the axis snap; false without length.
    bool Axis(const CadPoint& p1, const CadPoint& p2, CadPoint& direction, double& length) const;
    void Extend(const CadDocEntity& e, std::optional<CadExtents>& ext, int depth,
                const std::array<double, 12>* transform) const;

    CadMapping mapping_;
    std::vector<CadDocBlock> blocks_;
    std::unordered_map<std::string, int> blockIndex_; // by lower-case name
    std::vector<CadDocEntity> entities_;
    std::vector<CadDocEntity> paperSpace_;
    std::int32_t blockCounter_ = 0;
    std::string currentBlockName_;
    int currentBlock_ = -1;
    std::int32_t skippedBadPoints_ = 0;
    std::int32_t skippedNoLength_ = 0;
    bool groundSlab_ = false;
    std::int32_t siteObject_ = 0;
    std::uint64_t revision_ = 0;
};

// The 3x4 transform (row-major, rotation-scale then translation) that places a
// block's entities for an insert: base point to the origin, scale, rotation
// about Z, then the insert point.
std::array<double, 12> InsertTransform(const CadDocEntity& insert, const CadPoint& base);
CadPoint Transformed(const std::array<double, 12>& m, const CadPoint& p);
// Directions: the rotation-scale part only.
CadPoint TransformedDirection(const std::array<double, 12>& m, const CadPoint& d);
std::array<double, 12> Compose(const std::array<double, 12>& outer,
                               const std::array<double, 12>& inner);

// The two unit axes of an entity's plane for its extrusion (the drawing
// format's arbitrary axis rule), so that angles and centres can be read in it.
void PlaneAxes(const CadPoint& normal, CadPoint& ax, CadPoint& ay);

} // namespace veltrano
