#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

namespace App::Playtest {

/// A button as the player sees it in this frame.
struct SeenButton {
    Engine::Ref<Engine::Button> button;
    std::string name;
    /// The name of the canvas that holds it.
    std::string screen;
    /// Where a finger reaches it; only for one that is shown, uncovered and interactable.
    std::optional<Engine::Vec2> point{};
};

/// What the interface offers a finger, read afresh each frame.
class Sight {
public:
    void Look();

    /// The reachable button of that name, or null.
    const SeenButton* Reachable(std::string_view name) const;
    /// Every button, reachable or not, in the order of the scene.
    const std::vector<SeenButton>& All() const { return _all; }
    /// The reachable ones.
    const std::vector<const SeenButton*>& Offered() const { return _offered; }
    /// Names the reachable buttons and their screens, such as "Menu: TapToPlayButton, ArmoryButton".
    const std::string& Summary() const { return _summary; }

private:
    std::vector<SeenButton> _all;
    std::vector<const SeenButton*> _offered;
    std::string _summary;
};

/// Whether an active object of that name lies under this one.
bool ShowsActive(Engine::SceneObject& root, std::string_view name);

}  // namespace App::Playtest
