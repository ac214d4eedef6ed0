/*
 * Drives a health bar and its number from two events. A hit sets both at once and cancels a climb,
 * while a restore only raises a flag, on which the update moves the fill towards full, frame by
 * frame. The climb reads its progress back from the image's own fill amount, so no separate health
 * value is kept.
 */
#include "game/progression/shell/PlayerHealthUI.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Game {
namespace {

constexpr int kFullHealth = 100;
/// The climb only nears the top, so from here it jumps.
constexpr float kAsGoodAsFull = 0.98F;

}  // namespace

void PlayerHealthUI::Describe(Engine::Fields<PlayerHealthUI>& fields) {
    fields.Add("_backgroundImage", &PlayerHealthUI::_backgroundImage).Required();
    fields.Add("_healthText", &PlayerHealthUI::_healthText).Required();
    fields.Add("_onPlayerTakeDamage", &PlayerHealthUI::_onPlayerTakeDamage).Required();
    fields.Add("_onPlayeHealthRestore", &PlayerHealthUI::_onPlayeHealthRestore).Required();
    fields.Add("_onPlayerHealthRequested", &PlayerHealthUI::_onPlayerHealthRequested);
    fields.Add("_restoreSpeed", &PlayerHealthUI::_restoreSpeed);
}

void PlayerHealthUI::OnEnable() {
    Listen(_onPlayerTakeDamage, &PlayerHealthUI::OnPlayerTakeDamage);
    Listen(_onPlayeHealthRestore, &PlayerHealthUI::RestoreHealthUI);
}

void PlayerHealthUI::OnPlayerTakeDamage(int health) {
    // Cleared first, or the next update would climb away from the hit.
    _restoringHealth = false;
    SetHealth(static_cast<float>(health) / kFullHealth, std::clamp(health, 0, kFullHealth));
}

void PlayerHealthUI::OnUpdate() {
    if (!_restoringHealth) return;
    // Each frame covers a share of the gap that is left: at speed 5 and a frame of 0.02 seconds,
    // 0.5 becomes 0.55.
    const float fill = Engine::Lerp(_backgroundImage->FillAmount(), 1.0F, _restoreSpeed * Engine::Time::Delta());
    if (fill < kAsGoodAsFull) return SetHealth(fill, static_cast<int>(fill * kFullHealth));
    _restoringHealth = false;
    SetHealth(1, kFullHealth);
}

void PlayerHealthUI::SetHealth(float fillAmount, int healthText) {
    _backgroundImage->SetFillAmount(fillAmount);
    _healthText->SetNumber(healthText);
}

}  // namespace Game
