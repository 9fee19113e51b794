#pragma once
// What the drawers send to the CAD document of the 3-D view: lines, arcs,
// cylinders and four-corner faces, gathered into blocks. A block opens with
// the first entity that asks for a new block and is inserted into the drawing
// with the entity that ends it. The cad area's document implements it.
#include <cstdint>

namespace veltrano {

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
};

} // namespace veltrano
