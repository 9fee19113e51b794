#pragma once
// The shared part drawers of the lattice crane types, one header for the
// crane drawers: crawlers, the upper frame and upper-works prism, the lattice
// boom, the jibs, the rear frame and the main boom head's sheaves, each in its
// own file. Each reads the page points a lattice kinematics wrote into the
// model state of the context and draws on the target: a canvas in elevation
// (page x, y) or plan (page x, z), or the CAD document.
#include "parts/crane_base.h"
#include "parts/crawlers.h"
#include "parts/lattice_boom.h"
#include "parts/lattice_jibs.h"
#include "parts/main_head_sheaves.h"
#include "parts/part_pen.h"
#include "parts/rear_frame.h"
#include "parts/upper_works.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/hoist_point.h"
#include "scene/primitives.h"
