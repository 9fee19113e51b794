/*
 * Holds the one editor state, shared by reference and reset in place.
 */
#include "site/editor/editor_state.h"

namespace veltrano {

namespace {
EditorState g_editor;
}

EditorState& editor() {
    return g_editor;
}

void ResetEditorState() {
    g_editor = EditorState{};
}

} // namespace veltrano
