/*
 * Plays a clip for a component and counts its position itself, apart from the device. `Play` sets
 * the position and asks `AudioOutput` for a voice, `OnUpdate` moves the position on and ends the
 * playing, and the setters pass changes to the voice through `Apply`. `_voice` may be 0 while
 * `_playing` is true, for instance when no device is open.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"

namespace Engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::_clip);
    fields.Add("volume", &AudioSource::_volume);
    fields.Add("pitch", &AudioSource::_pitch);
    fields.Add("loop", &AudioSource::_loop);
    fields.Add("startOffset", &AudioSource::_startOffset);
    fields.Add("playOnEnable", &AudioSource::_playOnEnable);
    fields.Method("Play", &AudioSource::Play);
    fields.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // `OnUpdate` reads the clip without a null check while playing, so playing must end before the
    // clip changes.
    if (clip != _clip) Stop();
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Apply();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Apply();
}

void AudioSource::Play() {
    Stop();
    // Not IsActiveAndEnabled: a neighbour may play it from an OnCreate that runs before its own.
    if (!_clip || !Enabled() || !Owner().IsActive()) return;
    _position = std::max(_startOffset, 0.0F);
    // An offset of 5 seconds in a looping clip of 2 seconds begins at 1. Without a loop it lies
    // past the end, and nothing plays.
    if (_loop) _position = std::fmod(_position, _clip->Length());
    if (_position >= _clip->Length()) return;
    _playing = true;
    _startFrame = Time::FrameCount();
    _voice = Slot<AudioOutput>().Play(*_clip, {_volume, _pitch, _loop}, static_cast<float>(_position));
}

void AudioSource::Stop() {
    _playing = false;
    if (_voice != 0) Slot<AudioOutput>().Stop(std::exchange(_voice, 0));
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    const bool ringsOut = !_loop && (!Owner().IsActive() || Owner().IsDoomed());
    // Forgetting the voice first leaves `Stop` nothing to silence, so the device plays the sound
    // to its end.
    if (ringsOut) _voice = 0;
    Stop();
}

void AudioSource::OnUpdate() {
    // The time of the frame in which it started had passed before it did.
    if (!_playing || Time::FrameCount() == _startFrame || Slot<Application>().IsPaused()) return;
    // At pitch 2, a clip of 1 second is over after half a second of real time. A negative pitch
    // counts as 0 and never runs backwards.
    _position += Time::RealDelta() * std::max(_pitch, 0.0F);
    if (_loop) _position = std::fmod(_position, _clip->Length());
    // The voice is not stopped here, so the device may finish a tail that it has not played yet.
    _playing = _position < _clip->Length();
}

void AudioSource::Apply() {
    if (_voice != 0) Slot<AudioOutput>().Adjust(_voice, {_volume, _pitch, _loop});
}

}  // namespace Engine
