#pragma once
// The import panel's object counts and the state of its Create button.
#include "cad/cad_document.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// More objects than this bring up the warning to select fewer.
inline constexpr std::int32_t kCadManyObjects = 1000;
// Without a selection at most this many objects are made at once.
inline constexpr std::int32_t kCadCreateAllLimit = 10000;

// Every entity of the model space and of every block, one each.
std::int32_t TotalCadObjects(const CadDocument& doc);
// The selected model-space entities by weight: a polyface by its faces, a
// polyline by its vertices, an insert by what its block holds (one level).
std::int32_t SelectedCadObjects(const CadDocument& doc, const std::vector<std::size_t>& selection);

struct CreateButtonState {
    bool enabled = false;
    int captionSlot = 1576; // "Create Selected Objects"; 1577 "Create All Objects"
};
CreateButtonState CreateButtonFor(std::int32_t selected, std::int32_t total);

} // namespace veltrano
