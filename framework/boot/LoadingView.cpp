/*
 * Turns the boot's progress events into a gliding bar: the event only stores a target, and each
 * frame moves the bar towards it.
 */
#include "framework/boot/LoadingView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/boot/GameInitializeManager.h"

namespace QuorvaneGames::GameUtilities::inline Behaviours {
namespace {

constexpr float kBarsPerSecond = 3;

}  // namespace

void LoadingView::Describe(Engine::Fields<LoadingView>& fields) {
    fields.Add("boot", &LoadingView::_boot).Required();
    fields.Add("bar", &LoadingView::_bar).Required();
    fields.Add("percentage", &LoadingView::_percentage);
}

void LoadingView::OnEnable() {
    Listen(_boot->InitializationProgressChanged, [this](float progress) { _progress = progress; });
}

void LoadingView::OnUpdate() {
    // At 60 frames a second a step is at most 3 / 60 = 0.05, so a full sweep takes about a third
    // of a second.
    _bar->SetValue(Engine::MoveTowards(_bar->GetValue(), _progress, kBarsPerSecond * Engine::Time::RealDelta()));
    if (_percentage) _percentage->SetText(Engine::Format("{0:F0}%", 100 * _bar->GetValue()));
}

}  // namespace QuorvaneGames::GameUtilities::inline Behaviours
