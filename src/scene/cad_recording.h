#pragma once
// What the drawers sent to a CAD target, kept as they sent it (drawing units,
// RGB colours) in blocks, in the order they came: the recording target's CAD
// side, so tests read what a CAD drawing was given. The 3-D view's own
// document (cad area) turns the same calls into CAD entities.
#include "scene/cad_sink.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

enum class CadEntityKind { Line, Arc, Cylinder, Face, Sphere };

struct CadEntity {
    CadEntityKind kind = CadEntityKind::Line;
    std::array<double, 12> coords{}; // up to four corners x, y, z
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    std::int32_t colour = 0;
    std::int16_t firstCount = 0, secondCount = 0; // a sphere's two counts
    float weight = 0.0f;
};

struct CadBlock {
    std::vector<CadEntity> entities;
    bool inserted = false; // closed and placed in the drawing
    bool craneObject = false;
};

class CadRecording : public CadSink {
public:
    void AddLine(double x1, double y1, double z1, double x2, double y2, double z2,
                 std::int32_t colour, float weight, bool beginBlock, bool endBlock) override;
    void AddArc(double x, double y, double z, double radius, double startAngle, double endAngle,
                std::int32_t colour, bool beginBlock, bool endBlock) override;
    void AddCylinder(double x1, double y1, double z1, double x2, double y2, double z2,
                     double radius, std::int32_t colour, bool beginBlock, bool endBlock) override;
    void AddFace(const double (&corners)[12], std::int32_t colour, bool beginBlock,
                 bool endBlock) override;
    // A sphere goes into no block; it is kept in a block of its own here so
    // that tests find it among the others.
    void AddSphere(double x, double y, double z, double radius, std::int16_t firstCount,
                   std::int16_t secondCount) override;
    // Forgets what was drawn; the room of its blocks is kept, so a drawing
    // made again as large takes no heap blocks.
    void ClearScreen() override;

    const std::vector<CadBlock>& blocks() const { return blocks_; }
    std::size_t entityCount() const;

    CadRecording() = default;
    // A copy holds the same blocks; the room kept is not copied.
    CadRecording(const CadRecording& o) : blocks_(o.blocks_), open_(o.open_) {}
    CadRecording& operator=(const CadRecording& o) {
        if (this != &o) {
            blocks_ = o.blocks_;
            open_ = o.open_;
        }
        return *this;
    }
    CadRecording(CadRecording&&) = default;
    CadRecording& operator=(CadRecording&&) = default;

private:
    void Add(CadEntity e, bool beginBlock, bool endBlock);
    // A new block holding `e`, in the room of a block let go when there is one.
    CadBlock NewBlock(const CadEntity& e, bool inserted, bool craneObject);

    std::vector<CadBlock> blocks_;
    bool open_ = false;
    // The entity lists of the blocks let go, kept for their room.
    std::vector<std::vector<CadEntity>> spare_;
};

} // namespace veltrano
