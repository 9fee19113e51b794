#pragma once
// One swing arc drawn around a crane in plan, kept per crane on the site.
#include <cstdint>
#include <string>

namespace veltrano {

struct LiftArc {
    float Radius = 0.0f;     // feet
    float StartAngle = 0.0f; // degrees, as the site lies before the job-site rotation
    float EndAngle = 0.0f;
    float Height1 = 0.0f;
    float Height2 = 0.0f;
    std::int32_t Colour = 0;
    std::string Text{};
    std::string SecondText{};
    float TextPercent = 50.0f; // where the text sits along the sweep
    float TextOffset = 0.0f;   // feet beyond the arc
    std::int16_t LineWidth = 1;
    bool operator==(const LiftArc&) const = default;
};

} // namespace veltrano
