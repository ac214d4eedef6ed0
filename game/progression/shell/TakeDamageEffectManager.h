#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Image;
}

namespace Game {

/// The red overlay: it flashes at each hit, and pulses while health is low.
class TakeDamageEffectManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<TakeDamageEffectManager>& fields);

    void TakeDamageEffect();
    void LowHealthFeedback();

private:
    void OnEnable() override;
    void OnPlayerTakeDamage(int health);
    void OnPlayerHealthRestore();
    void OnLevelInitilaze();
    /// From clear to that alpha and back, so many passes in all.
    Engine::Tween Throb(float alpha, float secondsEachWay, int passes) const;

    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Channels::IntEventChannelSO> _onPlayerTakeDamage;
    Engine::Ref<Channels::VoidEventChannelSO> _onLevelInitilaze;
    Engine::Ref<Channels::VoidEventChannelSO> _onPlayeHealthRestore;
    Engine::Tween _lowHealthFeedback;
};

}  // namespace Game
