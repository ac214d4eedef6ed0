#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace Engine {

/// An open OpenAL device with its buffers and voices. Only `AudioOutput` uses it, and says what each call does.
class AudioDevice {
public:
    // Each gives null when there is no such device.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Gives the clip's buffer.
    unsigned Prepare(const AudioClip& clip);
    AudioOutput::Voice Play(const AudioClip& clip, const VoiceSettings& settings, float offsetSeconds);
    void Adjust(AudioOutput::Voice voice, const VoiceSettings& settings);
    void Stop(AudioOutput::Voice voice);
    void SetPaused(bool paused);
    void Capture(std::span<float> samples);

private:
    struct Channel {
        unsigned source = 0;
        AudioOutput::Voice voice = 0;
        const AudioClip* clip = nullptr;
        std::int64_t startFrame = 0;
        bool loop = false;
    };

    AudioDevice(ALCdevice* device, ALCcontext* context);
    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const int* attributes);
    /// Null when the clip is not to be heard once more.
    Channel* ChooseChannel(const AudioClip& clip);
    Channel* Find(AudioOutput::Voice voice);

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<const AudioClip*, unsigned> _buffers;
    std::vector<Channel> _channels;
    AudioOutput::Voice _lastVoice = 0;
    bool _paused = false;
};

}  // namespace Engine
