#pragma once
// The orders in which the tower's parts are drawn, as data: the fixed plan
// order, and back to front for elevation and the 3-D view by the sector of
// the jib's view angle (the slewing parts) and of the carrier angle (the base
// and the mast).
#include <array>
#include <cstdint>
#include <span>

namespace veltrano {

enum class TowerPart : std::uint8_t {
    SupportPad,
    BaseFrame,
    BaseArm,
    MastPlatformSide,
    Mast,
    WalkwayA,
    WalkwayB,
    AxisCylinderA,
    AxisCylinderB,
    AxisBlock,
    Cab,
    SlewingSection,
    BoxPart,
    RailedPlatform,
    Counterweight,
    Trolley,
    Jib,
    OuterJib,
    TowerHead,
    CounterJibTie,
    TowerHeadTop,
    BaseInOrder,         // the base and mast, in their own order
    SlewingFrameInOrder, // the counter-jib side, in its own order
};

// One drawer call: the part, its number (pad, arm, side, tie, platform, box)
// and, for a mast platform side the platform and for a railed platform its
// two side flags.
struct TowerPartCall {
    TowerPart part;
    std::int8_t index = 0;
    std::int8_t platform = 0;
    bool sideA = false;
    bool sideB = false;
};

// A short list of calls, kept without allocating.
struct TowerOrder {
    std::array<TowerPartCall, 40> calls{};
    std::size_t count = 0;
    void Add(TowerPartCall c) { calls[count++] = c; }
    std::span<const TowerPartCall> view() const { return {calls.data(), count}; }
};

// The name of a part in messages ("jib", "cab").
const char* TowerPartName(TowerPart part);

// The plan's fixed order.
TowerOrder TowerPlanOrder();
// Back to front for the sector (1 to 4) of the jib's view angle; the cab goes
// with walkway B when entry 41 is above 0, with walkway A otherwise.
TowerOrder TowerDepthOrder(int jibSector, bool cabWithWalkwayB);
// The base and mast for the sector of the carrier angle.
TowerOrder TowerBaseOrder(int baseSector);
// The counter-jib side for the sector of the jib's view angle.
TowerOrder SlewingFrameOrder(int jibSector);

} // namespace veltrano
