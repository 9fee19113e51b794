#pragma once
// What the parts of the editor model share: its events, its selection, its
// views and its commits, each in a file of its own.
#include <cstdint>

namespace veltrano {

struct SiteObject;
struct PreferencesState;
struct PrintFontState;

namespace editor_model_parts {

// The drawing units of one grid cell at a zoom scale of 1.
inline constexpr double kFeetGridUnit = 0.003846154;
inline constexpr double kMetreGridUnit = 0.012618615485564304;

bool IsDrawingTool(std::int16_t t);
bool Metric(const PreferencesState& preferences);
// The caption font of new labels and dimension lines.
void SetDefaultFont(SiteObject& o, const PrintFontState& fonts);

} // namespace editor_model_parts

using editor_model_parts::IsDrawingTool;
using editor_model_parts::kFeetGridUnit;
using editor_model_parts::kMetreGridUnit;
using editor_model_parts::Metric;
using editor_model_parts::SetDefaultFont;

} // namespace veltrano
