#pragma once
// Playing a warning sound or the system beep. The Qt side installs a port
// that plays WAV files through the audio device (silent when there is none)
// and beeps through the window system; tests install the recording port.
// Until one is installed nothing is played.
#include <memory>
#include <string>
#include <vector>

namespace veltrano {

class SoundPort {
public:
    virtual ~SoundPort() = default;
    // Starts playing the WAV file and returns at once; failures are ignored.
    virtual void Play(const std::string& wavPath) = 0;
    // The system beep, once.
    virtual void Beep() = 0;
};

class RecordingSoundPort : public SoundPort {
public:
    std::vector<std::string> played;
    int beeps = 0;
    void Play(const std::string& wavPath) override { played.push_back(wavPath); }
    void Beep() override { ++beeps; }
};

// The installed port, or null when none is.
SoundPort* soundPort();
void setSoundPort(std::unique_ptr<SoundPort> port);
// The system beep through the installed port; nothing without one.
void SystemBeep();

} // namespace veltrano
