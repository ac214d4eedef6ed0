/*
 * Passes sound calls on to an `AudioDevice` if one is open and otherwise does nothing, so callers
 * need not ask first. `OpenDevice` accepts that there is no device, while `OpenLoopback` throws.
 * Both hand their result to `Adopt`, which also makes the device follow the application's pauses.
 */
#include "engine/audio/AudioOutput.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Recipe.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Application.h"

namespace Engine {

// Defined here because `AudioDevice` is only declared in the header, and the `unique_ptr` needs
// the whole type to delete it.
AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

void AudioOutput::OpenDevice() {
    if (_device) return;
    Adopt(AudioDevice::OpenDefault());
    // `_warned` is set only when opening has failed, since the left side is tested first. Later
    // failures are then silent.
    if (!_device && !std::exchange(_warned, true))
        LogWarning("No audio device was found: the game runs without sound.");
}

void AudioOutput::OpenLoopback() {
    if (_device) throw std::logic_error("An audio device is open already.");
    Adopt(AudioDevice::OpenLoopback());
    if (!_device) throw std::runtime_error("The loopback audio device could not be opened.");
}

void AudioOutput::Adopt(std::unique_ptr<AudioDevice> device) {
    _device = std::move(device);
    if (_device) _pauses = Slot<Application>().PauseChanged.Connect({_device.get(), &AudioDevice::SetPaused});
}

std::vector<float> AudioOutput::Capture(double seconds) {
    // Filled with zeros, so without a device the caller still gets silence of the length asked
    // for.
    std::vector<float> samples(static_cast<std::size_t>(std::llround(seconds * kSampleRate)));
    if (_device) _device->Capture(samples);
    return samples;
}

void AudioOutput::Prepare(const AudioClip& clip) {
    if (_device) _device->Prepare(clip);
}

AudioOutput::Voice AudioOutput::Play(const AudioClip& clip, const VoiceSettings& settings, float offsetSeconds) {
    return _device ? _device->Play(clip, settings, offsetSeconds) : 0;
}

void AudioOutput::Adjust(Voice voice, const VoiceSettings& settings) {
    if (_device) _device->Adjust(voice, settings);
}

void AudioOutput::Stop(Voice voice) {
    if (_device) _device->Stop(voice);
}

}  // namespace Engine
