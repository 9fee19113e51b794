/*
 * Holds one sound state for the whole program, which warningSounds hands out by reference, so
 * changes to it affect the next PlayWarningSound.
 */
#include "settings/warning_sounds.h"

#include "platform/sound_port.h"

namespace veltrano {

namespace {
WarningSoundState g_sounds;
}

WarningSoundState& warningSounds() {
    return g_sounds;
}

void ResetWarningSounds() {
    g_sounds = WarningSoundState{};
}

void PlayWarningSound(const std::string& wavPath) {
    if (!g_sounds.WarningSoundsOn || wavPath.empty()) return;
    if (SoundPort* port = soundPort()) port->Play(wavPath);
}

} // namespace veltrano
