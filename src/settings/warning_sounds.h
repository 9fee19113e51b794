#pragma once
// The warning-sound switch and the WAV files of the capacity, load-radius
// and collision warnings, and playing one of them.
#include <string>

namespace veltrano {

struct WarningSoundState {
    bool WarningSoundsOn = false;
    std::string CapacitySoundFile;   // full path of a WAV file
    std::string LoadRadiusSoundFile; // full path of a WAV file
    std::string CollisionSoundFile;  // full path of a WAV file
};

WarningSoundState& warningSounds();
void ResetWarningSounds();

// Plays the file through the sound port while the switch is on; an empty
// file name or a missing port plays nothing.
void PlayWarningSound(const std::string& wavPath);

} // namespace veltrano
