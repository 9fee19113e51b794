#pragma once
// Warning sounds through the audio device: Qt Multimedia when the build has
// it, else the desktop's command-line player. With no audio output nothing
// is played and nothing waits.
#include "platform/sound_port.h"

#include <memory>

namespace veltrano {

std::unique_ptr<SoundPort> MakeQtSoundPort();

} // namespace veltrano
