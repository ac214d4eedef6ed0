/*
 * Asks the interface about the first touch, or about the pointer when there are no touches.
 */
#include "game/level/run/UtilityManager.h"

#include "engine/platform/Input.h"
#include "engine/ui/Interface.h"

namespace Game {

bool UtilityManager::IsOverUI() {
    const auto& input = Engine::Slot<Engine::Input>();
    const auto touches = input.Touches();
    return Engine::Slot<Engine::Interface>().IsOver(touches.empty() ? input.Pointer() : touches.front().position);
}

}  // namespace Game
