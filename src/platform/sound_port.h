#pragma once
// Playing a warning sound. The Qt side installs a port that plays WAV files
// through the audio device (silent when there is none); tests install the
// recording port. Until one is installed nothing is played.
#include <memory>
#include <string>
#include <vector>

namespace veltrano {

class SoundPort {
public:
    virtual ~SoundPort() = default;
    // Starts playing the WAV file and returns at once; failures are ignored.
    virtual void Play(const std::string& wavPath) = 0;
};

class RecordingSoundPort : public SoundPort {
public:
    std::vector<std::string> played;
    void Play(const std::string& wavPath) override { played.push_back(wavPath); }
};

// The installed port, or null when none is.
SoundPort* soundPort();
void setSoundPort(std::unique_ptr<SoundPort> port);

} // namespace veltrano
