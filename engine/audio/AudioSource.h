#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;

/// Plays one clip at a time. It keeps its own time, so it behaves the same whether or not anything is heard: on real
/// time whatever the time scale, and standing still while the application is paused.
///
/// Disabling or destroying it stops the sound. When its whole object goes, a sound that does not loop rings out, so
/// that the click that closes a panel is heard.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const Ref<AudioClip>& Clip() const { return _clip; }
    /// Another clip than the one it has stops it.
    void SetClip(Ref<AudioClip> clip);
    float Volume() const { return _volume; }
    /// From 0 to 1.
    void SetVolume(float volume);
    /// The speed: 2 is an octave up and half as long. At 0 or less it stands still.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// Seconds into the clip at which `Play` begins.
    void SetStartOffset(float seconds) { _startOffset = seconds; }

    /// Starts anew. Does nothing without a clip, or while disabled or inactive.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Apply();

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    float _startOffset = 0;
    bool _playOnEnable = false;

    bool _playing = false;
    /// Seconds into the clip.
    double _position = 0;
    std::int64_t _startFrame = 0;
    std::uint64_t _voice = 0;
};

}  // namespace Engine
