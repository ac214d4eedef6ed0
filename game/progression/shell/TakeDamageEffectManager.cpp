/*
 * Animates the alpha of one overlay image on damage, restore and level events. Each hit starts a
 * short flash, and one that leaves health low also starts an endless pulse, whose tween is kept so
 * that it can be stopped. A restore during a pulse, or a level event, kills it and clears the
 * overlay.
 */
#include "game/progression/shell/TakeDamageEffectManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace Game {
namespace {

constexpr int kLowHealth = 30;
constexpr float kFlashAlpha = 0.45F;
constexpr float kFlashSeconds = 0.25F;
// One pass up and one back, so a flash lasts 0.5 seconds at 0.25 each way.
constexpr int kThereAndBack = 2;
constexpr float kPulseAlpha = 0.55F;
constexpr float kPulseSeconds = 1;

}  // namespace

void TakeDamageEffectManager::Describe(Engine::Fields<TakeDamageEffectManager>& fields) {
    using Self = TakeDamageEffectManager;
    fields.Add("backgroundImage", &Self::_backgroundImage).Required();
    fields.Add("_onPlayerTakeDamage", &Self::_onPlayerTakeDamage).Required();
    fields.Add("_onLevelInitilaze", &Self::_onLevelInitilaze).Required();
    fields.Add("_onPlayeHealthRestore", &Self::_onPlayeHealthRestore).Required();
}

void TakeDamageEffectManager::OnEnable() {
    Listen(_onPlayerTakeDamage, &TakeDamageEffectManager::OnPlayerTakeDamage);
    Listen(_onLevelInitilaze, &TakeDamageEffectManager::OnLevelInitilaze);
    Listen(_onPlayeHealthRestore, &TakeDamageEffectManager::OnPlayerHealthRestore);
}

void TakeDamageEffectManager::OnPlayerTakeDamage(int health) {
    TakeDamageEffect();
    // The comparison is strict: health of 30 only flashes, 29 also pulses.
    if (health < kLowHealth) LowHealthFeedback();
}

void TakeDamageEffectManager::TakeDamageEffect() {
    Throb(kFlashAlpha, kFlashSeconds, kThereAndBack);
}

void TakeDamageEffectManager::LowHealthFeedback() {
    // The running pulse is killed before its handle is replaced, so that repeated low hits don't
    // pile up endless tweens.
    _lowHealthFeedback.Kill();
    _lowHealthFeedback = Throb(kPulseAlpha, kPulseSeconds, Engine::Tween::kEndless);
}

Engine::Tween TakeDamageEffectManager::Throb(float alpha, float secondsEachWay, int passes) const {
    Engine::Graphic& overlay = *_backgroundImage;
    return Engine::Tween::Float(overlay, {&overlay, &Engine::Graphic::SetAlpha}, 0, alpha, secondsEachWay)
        .SetLoops(passes, Engine::LoopKind::Mirrored);
}

void TakeDamageEffectManager::OnPlayerHealthRestore() {
    // With no pulse the alpha is left alone, so a flash can finish by itself.
    if (_lowHealthFeedback) OnLevelInitilaze();
}

void TakeDamageEffectManager::OnLevelInitilaze() {
    _lowHealthFeedback.Kill();
    _backgroundImage->SetAlpha(0);
}

}  // namespace Game
