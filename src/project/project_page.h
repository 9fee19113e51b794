#pragma once
// The printed page of a given lift project: a page of another project than
// the one the program has open is drawn from that project.
#include "print/page_layout.h"
#include "project/lift_project.h"
#include "scene/drawing_target.h"

namespace veltrano {

// DrawPrintedPage with `project` drawn. The open project's page is the
// program's page. Another project's scene is drawn from its cranes' lift
// contexts (DrawLiftScene(project, ...)); what the page takes of the open
// project it takes of this one: its clearance lines in place of the lines
// named, its rigging in place of the rigging named and, where the page
// names no title-block source but a rigging, its cranes' title blocks, each
// rated from its context against a copy of the data folder's values.
// Nothing program-wide is selected or written.
void DrawProjectPage(LiftProject& project, DrawingTarget& target, PageDrawing page);

} // namespace veltrano
