/*
 * Plays clips through OpenAL on a fixed set of sources. `Play` picks a channel, gives it a new
 * voice number, attaches the clip's buffer and starts it; later calls find the channel by that
 * number. Numbers only rise, so a lower one means an older voice, and a number whose channel was
 * reused is no longer found. Buffers are made once per clip and shared by all its voices.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr std::size_t kChannelCount = 32;

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    constexpr std::array kAttributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(alcOpenDevice(nullptr), kAttributes.data());
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // A loopback device must be told its output format. Mono floats let `Capture` pass the length
    // of its span as the number of sample frames.
    constexpr std::array kAttributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes.data());
}

// Takes over `device`: the new object closes it later, or it is closed here when no context can be
// made.
std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
    alcCloseDevice(device);
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context)
    : _device(device), _context(context), _channels(kChannelCount) {
    alcMakeContextCurrent(_context);
    for (Channel& channel : _channels) alGenSources(1, &channel.source);
}

AudioDevice::~AudioDevice() {
    // The order matters: OpenAL refuses to delete a buffer that a source still uses, deleting
    // either needs the current context, and the device can close only once its context is gone.
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

unsigned AudioDevice::Prepare(const AudioClip& clip) {
    // A new entry starts at 0, which means not made yet. If synthesis throws, it stays 0 and the
    // next call tries again.
    unsigned& buffer = _buffers[&clip];
    if (buffer != 0) return buffer;
    const std::vector<float> samples = clip.Samples();
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(float));
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), bytes, kSampleRate);
    return buffer;
}

AudioOutput::Voice AudioDevice::Play(const AudioClip& clip, const VoiceSettings& settings, float offsetSeconds) {
    Channel* channel = ChooseChannel(clip);
    if (!channel) return 0;
    *channel = {channel->source, ++_lastVoice, &clip, Time::FrameCount()};
    // OpenAL does not accept another buffer on a source that is playing or paused.
    alSourceStop(channel->source);
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(Prepare(clip)));
    // Finds the channel by its voice number, so the channel must have been filled in before this
    // call.
    Adjust(channel->voice, settings);
    alSourcef(channel->source, AL_SEC_OFFSET, offsetSeconds);
    alSourcePlay(channel->source);
    // Started and then paused, because `SetPaused(false)` resumes only sources in the paused
    // state. One that was never started would stay silent.
    if (_paused) alSourcePause(channel->source);
    return channel->voice;
}

// Picks a free channel, or else the weakest voice, which is then cut off. A clip at its limit
// replaces one of its own voices even if other channels are free: with `MaxVoices` 4, the fifth
// copy takes the place of the oldest. Between a loop with voice 3 and a single sound with voice 9,
// the single sound gives way, since `loop` is compared first.
AudioDevice::Channel* AudioDevice::ChooseChannel(const AudioClip& clip) {
    // Loops are taken last: the music is always the oldest voice.
    const auto keepWeaker = [](Channel*& weakest, Channel& channel) {
        if (!weakest || std::pair(channel.loop, channel.voice) < std::pair(weakest->loop, weakest->voice)) {
            weakest = &channel;
        }
    };
    Channel* idle = nullptr;
    Channel* weakest = nullptr;
    Channel* weakestCopy = nullptr;
    int copies = 0;
    for (Channel& channel : _channels) {
        if (channel.voice == 0 || StateOf(channel.source) == AL_STOPPED) {
            idle = &channel;
            continue;
        }
        keepWeaker(weakest, channel);
        if (channel.clip != &clip) continue;
        // A copy begun in this same frame would only make the sound louder, so the new one is
        // dropped.
        if (channel.startFrame == Time::FrameCount()) return nullptr;
        keepWeaker(weakestCopy, channel);
        ++copies;
    }
    if (copies >= clip.MaxVoices()) return weakestCopy;
    return idle ? idle : weakest;
}

void AudioDevice::Adjust(AudioOutput::Voice voice, const VoiceSettings& settings) {
    Channel* channel = Find(voice);
    if (!channel) return;
    channel->loop = settings.loop;
    // A pitch of 0 or less silences the voice without stopping it, so a later `Adjust` can bring
    // it back.
    alSourcef(channel->source, AL_GAIN, settings.pitch > 0 ? settings.volume : 0);
    alSourcef(channel->source, AL_PITCH, std::max(settings.pitch, 0.0F));
    alSourcei(channel->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::Stop(AudioOutput::Voice voice) {
    if (const Channel* channel = Find(voice)) alSourceStop(channel->source);
}

void AudioDevice::SetPaused(bool paused) {
    _paused = paused;
    for (const Channel& channel : _channels) {
        if (paused) {
            alSourcePause(channel.source);
        } else if (StateOf(channel.source) == AL_PAUSED) {
            alSourcePlay(channel.source);
        }
    }
}

void AudioDevice::Capture(std::span<float> samples) {
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

// Channels that were never used hold voice 0, so a search for 0 could match one of them. The extra
// test turns that into null.
AudioDevice::Channel* AudioDevice::Find(AudioOutput::Voice voice) {
    const auto found = std::ranges::find(_channels, voice, &Channel::voice);
    return voice == 0 || found == _channels.end() ? nullptr : &*found;
}

}  // namespace Engine
