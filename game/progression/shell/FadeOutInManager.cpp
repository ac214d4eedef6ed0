#include "game/progression/shell/FadeOutInManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"

namespace Game {
namespace {

/// Lets a new level settle before it is seen.
constexpr float kFadeInLeadSeconds = 0.75F;

}  // namespace

void FadeOutInManager::Describe(Engine::Fields<FadeOutInManager>& fields) {
    fields.Add("_fadeOutInRequest", &FadeOutInManager::_fadeOutInRequest).Required();
    fields.Add("_imageComponent", &FadeOutInManager::_imageComponent).Required();
    fields.Add("_onFadeInDone", &FadeOutInManager::_onFadeInDone).Required();
    fields.Add("_onFadeOutDone", &FadeOutInManager::_onFadeOutDone).Required();
}

void FadeOutInManager::InitiateFade(bool fadeIn, float duration, Engine::Color desiredColor) {
    _colorChangeRoutine.Stop();
    // From the start, not only once it is dark: a level is replaced before its fade has ended, and a blind touch could
    // start the new one or open a panel that holds game time, and with it the dark screen, still.
    if (!fadeIn) _imageComponent->SetBlocksTouches(true);
    _colorChangeRoutine = StartRoutine(Fade(fadeIn, duration, desiredColor));
}

Engine::Routine FadeOutInManager::Fade(bool fadeIn, float duration, Engine::Color desiredColor) {
    co_await Engine::Seconds(fadeIn ? kFadeInLeadSeconds : 0);

    const Engine::Color startColor = _imageComponent->GetColor();
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Engine::Time::Delta();
        _imageComponent->SetColor(Engine::Lerp(startColor, desiredColor, duration > 0 ? elapsed / duration : 1));
        co_await Engine::NextFrame();
    }

    _imageComponent->SetBlocksTouches(!fadeIn);
    (fadeIn ? _onFadeInDone : _onFadeOutDone)->RaiseEvent();
}

}  // namespace Game
