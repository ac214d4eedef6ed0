#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class AudioClip;
class AudioDevice;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Where sound goes: `Slot<AudioOutput>()`. Until it is opened it is silent, and no clip is synthesised.
class AudioOutput {
public:
    /// One playing of a clip. Zero stands for none, and one that has ended is ignored.
    using Voice = std::uint64_t;

    AudioOutput();
    ~AudioOutput();

    /// Opens the machine's device; without one, it warns once and stays silent. Call it before the first scene loads.
    void OpenDevice();
    /// Opens a device that only `Capture` hears. Throws when the library has none.
    void OpenLoopback();
    bool IsOpen() const { return _device != nullptr; }
    /// Mixes the next stretch of the loopback device's sound: mono, `kSampleRate` a second.
    std::vector<float> Capture(double seconds);

    /// Synthesises the clip now, so that its first playing does not have to.
    void Prepare(const AudioClip& clip);
    /// Beyond the clip's `MaxVoices` its oldest voice gives way. Of copies started within one frame, one is heard.
    Voice Play(const AudioClip& clip, const VoiceSettings& settings, float offsetSeconds);
    void Adjust(Voice voice, const VoiceSettings& settings);
    void Stop(Voice voice);

private:
    void Adopt(std::unique_ptr<AudioDevice> device);

    std::unique_ptr<AudioDevice> _device;
    Subscription _pauses;
    bool _warned = false;
};

}  // namespace Engine
