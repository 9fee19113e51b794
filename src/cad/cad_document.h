#pragma once
// The CAD document the 3-D view shows and the DXF export writes: blocks of
// entities in the order they were added. While the crane is being drawn its
// blocks are named as crane objects.
#include "scene/cad_sink.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

enum class CadEntityKind { Line, Arc, Cylinder, Face };

struct CadEntity {
    CadEntityKind kind = CadEntityKind::Line;
    std::array<double, 12> coords{}; // up to four corners x, y, z
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    std::int32_t colour = 0;
    float weight = 0.0f;
};

struct CadBlock {
    std::vector<CadEntity> entities;
    bool inserted = false; // closed and placed in the drawing
    bool craneObject = false;
};

class CadDocument : public CadSink {
public:
    void AddLine(double x1, double y1, double z1, double x2, double y2, double z2,
                 std::int32_t colour, float weight, bool beginBlock, bool endBlock) override;
    void AddArc(double x, double y, double z, double radius, double startAngle, double endAngle,
                std::int32_t colour, bool beginBlock, bool endBlock) override;
    void AddCylinder(double x1, double y1, double z1, double x2, double y2, double z2,
                     double radius, std::int32_t colour, bool beginBlock, bool endBlock) override;
    void AddFace(const double (&corners)[12], std::int32_t colour, bool beginBlock,
                 bool endBlock) override;
    void ClearScreen() override;

    // Blocks added from now on are crane objects.
    void SetCraneDrawing(bool on) { craneDrawing_ = on; }

    const std::vector<CadBlock>& blocks() const { return blocks_; }
    std::size_t entityCount() const;

private:
    void Add(CadEntity e, bool beginBlock, bool endBlock);

    std::vector<CadBlock> blocks_;
    bool open_ = false;
    bool craneDrawing_ = false;
};

} // namespace veltrano
