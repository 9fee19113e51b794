#pragma once
// The job-site editor's state: the tool, the selection and its box, the drag
// in progress as drawn, the undo record of the last step and the copy buffer. The editor
// window and its model read and write it, the File commands and the search
// results reset parts of it; it lives as long as the program. Where a press
// started and what it holds are the model's own (EditorModel).
#include "site/site_objects.h"

#include <array>
#include <cstdint>
#include <vector>

namespace veltrano {

// DrawTool values besides the object type codes 1 to 32.
namespace drawtool {
constexpr std::int16_t Pointer = 128;  // no tool: a click selects
constexpr std::int16_t Selected = 130; // objects selected: a drag moves or resizes
} // namespace drawtool

// Undo kinds.
namespace undokind {
constexpr std::int16_t None = 0;
constexpr std::int16_t Added = 1;
constexpr std::int16_t Deleted = 2;
constexpr std::int16_t Changed = 4;
constexpr std::int16_t PasteBatch = 7; // a Paste Special batch was appended
} // namespace undokind

// The most objects the job site holds besides its spare record: indices are
// 16-bit in the files and the editor.
inline constexpr std::int32_t kMaxEditorObjects = 32766;

// A drawing-box rectangle (drawing units, Y up).
struct EditorRect {
    double left = 0, bottom = 0, right = 0, top = 0;
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

struct EditorState {
    std::int16_t DrawTool = drawtool::Pointer;
    bool DrawingInProgress = false;
    bool MovingSelection = false;
    std::int32_t SelectedObject = 0;
    std::int32_t HighlightedObject = 0;
    // 1..8 resize by that size point, 9 move, 0 nothing.
    std::int16_t ActiveSizePoint = 0;
    double SizePointSize = 0; // half the side of a size-point square
    // The eight size-point squares around the selection box, clockwise from
    // its first corner; made at every selection, drawn only when shown.
    std::array<EditorRect, 8> SizePoints{};
    // The selection box's colour: the object's at a click, magenta after a
    // re-selection.
    std::int16_t SelectionRed = 0, SelectionGreen = 0, SelectionBlue = 0;
    // The box around the current object. SelectionBottom is the lower edge
    // in elevation and the upper one in plan.
    double SelectionLeft = 0, SelectionRight = 0, SelectionBottom = 0, SelectionTop = 0;
    double CursorX = 0, CursorY = 0;           // last pointer position
    double DrawStartX = 0, DrawStartY = 0;     // snapped press point of the band
    double DrawCurrentX = 0, DrawCurrentY = 0; // snapped pointer while dragging
    std::int16_t MouseButton = 0;
    // The undo record: what the next Undo takes back (the top of the undo
    // steps the editor keeps with the project). A change of several objects
    // keeps each of them.
    std::int16_t UndoAction = undokind::None;
    std::int32_t UndoObjectIndex = 0;
    SiteObject UndoSiteObject;
    std::int32_t UndoPasteCount = 0; // objects the last Paste Special appended
    SiteObject CopiedSiteObject;
    bool HaveCopiedObject = false;
    // Measuring line of a Ctrl drag (drawing units).
    bool MeasureActive = false;
    bool MeasureLineShown = false;
    double MeasureLineX1 = 0, MeasureLineY1 = 0, MeasureLineX2 = 0, MeasureLineY2 = 0;
    // Edit > Select Objects: 1 waiting for the first corner, 2 taken, 0 off.
    std::int16_t SelectRectStep = 0;
    // The ceiling object's true bottom and height (feet).
    float CeilingObjectY1 = 0, CeilingObjectHeight = 0;
    // Edit menu enabling.
    bool UndoEnabled = false;
    bool CopyEnabled = false;
    bool DeleteEnabled = false;
    bool PropertiesEnabled = false;
    bool PasteEnabled = false;
};

EditorState& editor();
void ResetEditorState();

} // namespace veltrano
