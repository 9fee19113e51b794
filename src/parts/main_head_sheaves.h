#pragma once
// The main boom's own head when a jib carries the top head: its first sheave,
// its hoist sheave and the head bar between them.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

namespace veltrano {

// `jibFitted` tells that the crane carries a fixed or luffing jib in this
// configuration, so that its kinematics placed the main head's sheaves
// (the page BoomHeadSheavePoints of the sheave record) for this pose; without it
// nothing is drawn in any view. A type with a luffing jib passes
// MainHeadBelowJib(lift); a type without one passes its fixed jib alone, so
// that a luffing-jib length left over from another crane never draws points
// its model did not write.
//
// 3-D: two black sheave cylinders across the boom, both as long as twice the
// first sheave's radius, and the head bar as a cylinder in the colour.
// Elevation: both sheaves solid black, 1 ft wide, then the head bar over them
// (fill style left transparent, fill colour black). Plan: the head bar, then
// each sheave as a black line along the boom's plan direction. A canvas ends
// at width 1.
Status DrawMainHeadSheaves(const CraneTypeContext& context, DrawingTarget& target,
                           std::int16_t viewMode, Rgb colour, bool jibFitted);

// Either jib length set.
bool MainHeadBelowJib(const CraneLiftValues& lift);

} // namespace veltrano
