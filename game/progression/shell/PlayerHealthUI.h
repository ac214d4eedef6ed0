#pragma once

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// The health bar: it drops at a hit, and climbs back when health is restored.
class PlayerHealthUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<PlayerHealthUI>& fields);

    /// Ends a climb.
    void OnPlayerTakeDamage(int health);
    void RestoreHealthUI() { _restoringHealth = true; }

private:
    static constexpr float kDefaultRestoreSpeed = 5;

    void OnEnable() override;
    void OnUpdate() override;
    void SetHealth(float fillAmount, int healthText);

    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Text> _healthText;
    Engine::Ref<Channels::IntEventChannelSO> _onPlayerTakeDamage;
    Engine::Ref<Channels::VoidEventChannelSO> _onPlayeHealthRestore;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onPlayerHealthRequested;
    bool _restoringHealth = false;
    float _restoreSpeed = kDefaultRestoreSpeed;
};

}  // namespace Game
