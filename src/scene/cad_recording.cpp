#include "scene/cad_recording.h"

#include "scene/drawing_state.h"

namespace veltrano {

CadBlock CadRecording::NewBlock(const CadEntity& e, bool inserted, bool craneObject) {
    CadBlock b;
    if (!spare_.empty()) {
        b.entities = std::move(spare_.back());
        spare_.pop_back();
    }
    b.entities.push_back(e);
    b.inserted = inserted;
    b.craneObject = craneObject;
    return b;
}

void CadRecording::Add(CadEntity e, bool beginBlock, bool endBlock) {
    // An entity outside any open block, or one that asks for a new block,
    // starts one; an unfinished block is closed first so nothing is lost.
    if (beginBlock || !open_) {
        if (open_) blocks_.back().inserted = true;
        blocks_.push_back(NewBlock(e, false, drawing().CraneDrawingFlag));
        open_ = true;
        if (!beginBlock) endBlock = true; // a lone entity is its own block
    } else {
        blocks_.back().entities.push_back(e);
    }
    if (endBlock) {
        blocks_.back().inserted = true;
        open_ = false;
    }
}

void CadRecording::AddLine(double x1, double y1, double z1, double x2, double y2, double z2,
                           std::int32_t colour, float weight, bool beginBlock, bool endBlock) {
    CadEntity e;
    e.kind = CadEntityKind::Line;
    e.coords = {x1, y1, z1, x2, y2, z2};
    e.colour = colour;
    e.weight = weight;
    if (!beginBlock && !endBlock && open_) {
        // A line is always a block of its own, even inside another block.
        blocks_.insert(blocks_.end() - 1, NewBlock(e, true, drawing().CraneDrawingFlag));
        return;
    }
    Add(e, beginBlock, endBlock);
}

void CadRecording::AddArc(double x, double y, double z, double radius, double startAngle,
                          double endAngle, std::int32_t colour, bool beginBlock, bool endBlock) {
    CadEntity e;
    e.kind = CadEntityKind::Arc;
    e.coords = {x, y, z};
    e.radius = radius;
    e.startAngle = startAngle;
    e.endAngle = endAngle;
    e.colour = colour;
    Add(e, beginBlock, endBlock);
}

void CadRecording::AddCylinder(double x1, double y1, double z1, double x2, double y2, double z2,
                               double radius, std::int32_t colour, bool beginBlock, bool endBlock) {
    CadEntity e;
    e.kind = CadEntityKind::Cylinder;
    e.coords = {x1, y1, z1, x2, y2, z2};
    e.radius = radius;
    e.colour = colour;
    Add(e, beginBlock, endBlock);
}

void CadRecording::AddFace(const double (&corners)[12], std::int32_t colour, bool beginBlock,
                           bool endBlock) {
    CadEntity e;
    e.kind = CadEntityKind::Face;
    for (int i = 0; i < 12; ++i)
        e.coords[static_cast<std::size_t>(i)] = corners[i];
    e.colour = colour;
    Add(e, beginBlock, endBlock);
}

void CadRecording::AddSphere(double x, double y, double z, double radius, std::int16_t firstCount,
                             std::int16_t secondCount) {
    CadEntity e;
    e.kind = CadEntityKind::Sphere;
    e.coords = {x, y, z};
    e.radius = radius;
    e.firstCount = firstCount;
    e.secondCount = secondCount;
    blocks_.push_back(NewBlock(e, true, true));
}

void CadRecording::ClearScreen() {
    // Taken from the back: the first block drawn again takes the room of
    // the first one drawn before.
    for (auto b = blocks_.rbegin(); b != blocks_.rend(); ++b) {
        b->entities.clear();
        spare_.push_back(std::move(b->entities));
    }
    blocks_.clear();
    open_ = false;
}

std::size_t CadRecording::entityCount() const {
    std::size_t n = 0;
    for (const auto& b : blocks_)
        n += b.entities.size();
    return n;
}

} // namespace veltrano
