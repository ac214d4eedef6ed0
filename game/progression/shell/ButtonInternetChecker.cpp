/*
 * Polls the device's reachability every update and lets the button be pressed only while there is
 * a network.
 */
#include "game/progression/shell/ButtonInternetChecker.h"

#include "engine/assets/Reader.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/controls/Button.h"

namespace Game {

void ButtonInternetChecker::OnEnable() {
    _button = GetComponent<Engine::Button>();
    // Applies the state at once, so the button does not keep an old one until the next update.
    OnUpdate();
}

void ButtonInternetChecker::OnUpdate() {
    _button->SetInteractable(Engine::Slot<Engine::Reachability>().IsReachable());
}

// OnUpdate uses the button without a null test, so its absence is reported here.
void ButtonInternetChecker::Check(const Engine::Reader& reader) {
    if (!GetComponent<Engine::Button>()) reader.Fail("needs a Button on its object");
}

}  // namespace Game
