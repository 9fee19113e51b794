#pragma once
// Developer language keys and label tool tips, the parts windows share. The
// Qt side (src/text/ui/text_widgets.h) walks a window's labels and hosts the
// hidden "?" button.
#include <cstdint>
#include <string_view>

namespace veltrano {

// Key codes of F6..F11 as the window system reports them in a key-down.
namespace vk {
constexpr int F6 = 117;
constexpr int F7 = 118;
constexpr int F8 = 119;
constexpr int F9 = 120;
constexpr int F10 = 121;
constexpr int F11 = 122;
} // namespace vk

// The tag a window gives a label that shows a value, not a text.
inline constexpr std::string_view kNoToolTag = "no_tool";

// The language a key switches to: F6 English, F7 German, F8 French, F9
// Spanish, F10 Italian, F11 Brazilian Portuguese; -1 for any other key.
std::int32_t LanguageOfKey(int keyCode);

// Runs the built-in table of the key pressed and sets UILanguage; whatever
// the key, reloads the chart-header translations. Callers test DeveloperMode
// first. Custom.lng is not laid over and no preference is written.
void SwitchLanguageByKey(int KeyCode);

// Whether SetLabelToolTips acts at all: a non-English interface, or
// developer mode (the shell's DeveloperMode, handed in).
bool LabelToolTipsActive(bool developerMode);
// Whether a label with this caption and tag gets its caption as tool tip.
bool LabelGetsToolTip(std::string_view caption, std::string_view tag);

} // namespace veltrano
