#pragma once
// What the drawers send to the CAD document of the 3-D view: lines, arcs,
// cylinders and four-corner faces, gathered into blocks. A block opens with
// the first entity that asks for a new block and is inserted into the drawing
// with the entity that ends it. The cad area's document implements it.
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// One group of a drawing's extended data: its code (1000 a string, 1040 a
// real, 1070 a 16-bit and 1071 a 32-bit whole number) and its value as the
// file spells it.
struct CadXData {
    int code = 1000;
    std::string value;
    bool operator==(const CadXData&) const = default;
};

class CadSink {
public:
    virtual ~CadSink() = default;
    // A line, drawn as a thin cylinder of the weight, in a block of its own
    // when both flags are clear.
    virtual void AddLine(double x1, double y1, double z1, double x2, double y2, double z2,
                         std::int32_t colour, float weight, bool beginBlock, bool endBlock) = 0;
    virtual void AddArc(double x, double y, double z, double radius, double startAngle,
                        double endAngle, std::int32_t colour, bool beginBlock, bool endBlock) = 0;
    virtual void AddCylinder(double x1, double y1, double z1, double x2, double y2, double z2,
                             double radius, std::int32_t colour, bool beginBlock,
                             bool endBlock) = 0;
    virtual void AddFace(const double (&corners)[12], std::int32_t colour, bool beginBlock,
                         bool endBlock) = 0;
    // A sphere mesh of the two counts, outside any block, always named as a
    // crane object (the hook's overhaul ball).
    virtual void AddSphere(double x, double y, double z, double radius, std::int16_t firstCount,
                           std::int16_t secondCount) = 0;
    // Deletes every block and entity.
    virtual void ClearScreen() = 0;
    // Set while the job site's ground slab is drawn: the CAD document keeps
    // its entities apart (a drawing file holds them on a layer of their own,
    // by which the program knows its own export when it reads it again).
    virtual void SetGroundSlab(bool on) { (void)on; }
    // Set while one job-site object is drawn (index 0 ends it): what is drawn
    // then belongs to that object, and a drawing file carries its record
    // with it, so that the program takes the object back whole.
    virtual void SetSiteObject(std::int32_t index, std::vector<CadXData> record) {
        (void)index, (void)record;
    }
    // A text from its lower left corner (drawing units), upright in the
    // elevation's plane or flat in the plan's, of that height and turned by
    // that angle (degrees) in its plane.
    virtual void AddText(double x, double y, double z, double height, double angle, bool upright,
                         const std::string& text) {
        (void)x, (void)y, (void)z, (void)height, (void)angle, (void)upright, (void)text;
    }
    // A linear dimension between p1 and p2 with its line through `at` (at
    // p1's end), all in one plane (upright or flat), and its caption.
    virtual void AddDimension(const double (&p1)[3], const double (&p2)[3], const double (&at)[3],
                              bool upright, const std::string& text) {
        (void)p1, (void)p2, (void)at, (void)upright, (void)text;
    }
};

} // namespace veltrano
