#pragma once
// The printed page of a given lift project: a page of another project than
// the one the program has open is drawn from that project.
#include "print/page_layout.h"
#include "project/lift_project.h"
#include "scene/drawing_target.h"

namespace veltrano {

// The program's settings a page reads (the preferences, the view and its
// drawing state, the collision check's, the outrigger loads' and the
// ground colour's switches): the one place a page reads them.
PageSettings ProgramPageSettings();

// The page of `project`, the settings the page names or else the
// program's (ProgramPageSettings). The open project's page is the
// program's page. Another project's scene is drawn from its cranes' lift
// contexts (DrawLiftScene(project, ...)); what the page takes of the open
// project it takes of this one: its clearance lines in place of the lines
// named, its rigging in place of the rigging named and, where the page
// names no title-block source but a rigging, its cranes' title blocks, each
// rated from its context against a copy of the data folder's values.
// Nothing program-wide is selected or written.
void DrawProjectPage(LiftProject& project, DrawingTarget& target, PageDrawing page);

// The open project's whole page: the scene through the print window, the
// overlays and the border. The target is cleared first. Leaves the
// line-width factor as the source canvas needs it.
void DrawPrintedPage(DrawingTarget& target, const PageDrawing& page);

} // namespace veltrano
