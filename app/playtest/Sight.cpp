/*
 * Finds the scene's buttons, works out which of them a finger can reach now, and sums those up in
 * a line of text by screen.
 */
#include "app/playtest/Sight.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Button.h"

namespace App::Playtest {

using namespace Engine;

void Sight::Look() {
    _all.clear();
    _offered.clear();
    const Interface& interface = Slot<Interface>();
    for (const Ref<Button>& button : Slot<Scenes>().FindAll<Button>()) {
        const SceneObject& owner = button->Owner();
        const Ref<Canvas> canvas = owner.GetComponentInParent<Canvas>();
        SeenButton& seen = _all.emplace_back(SeenButton{button, owner.Name(), canvas ? canvas->Owner().Name() : ""});
        if (owner.IsActive() && button->Interactable()) seen.point = interface.TouchPointOf(owner);
    }
    std::string summary;
    std::string_view screen;
    // A second pass, because _offered points into _all, and growing _all could move its elements.
    // For the same reason pointers from Reachable or Offered hold only until the next Look.
    for (const SeenButton& seen : _all) {
        if (!seen.point) continue;
        _offered.push_back(&seen);
        // A screen is named again whenever it differs from the one before: "Menu: Play, Shop;
        // Banner: Close".
        if (seen.screen != screen) {
            summary += fmt::format("{}{}: ", summary.empty() ? "" : "; ", seen.screen);
            screen = seen.screen;
        } else {
            summary += ", ";
        }
        summary += seen.name;
    }
    _summary = summary.empty() ? "no button" : summary;
}

const SeenButton* Sight::Reachable(std::string_view name) const {
    for (const SeenButton* seen : _offered) {
        if (seen->name == name) return seen;
    }
    return nullptr;
}

bool ShowsActive(SceneObject& root, std::string_view name) {
    bool found = false;
    // The walk does not stop at a match, so found must keep an earlier true.
    root.Visit([&](const SceneObject& object) { found = found || (object.Name() == name && object.IsActive()); });
    return found;
}

}  // namespace App::Playtest
