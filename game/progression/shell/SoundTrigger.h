#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/shared/audio/AudioEvent.h"

namespace Game {

/// Gives a screen a sound of its own, as far as the sound setting allows.
class SoundTrigger : public Engine::Component {
public:
    enum class When : std::uint8_t { Called, Enabled, AnyButtonBelowClicked };

    static void Describe(Engine::Fields<SoundTrigger>& fields);

    void Play() const;

private:
    void OnEnable() override;

    Engine::Ref<AudioEvent> _audioEvent;
    When _when = When::Called;
};

}  // namespace Game
