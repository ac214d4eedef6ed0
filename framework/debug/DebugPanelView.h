#pragma once

#include "engine/scene/Template.h"

namespace QuorvaneGames::Fenwark {

/// Lists the debug panel's options under their categories. It sits on the panel's window, so that nothing is built or
/// read while that is closed.
class DebugPanelView final : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugPanelView>& fields);

private:
    void OnUpdate() override;
    void Rebuild();

    Engine::Ref<Engine::SceneObject> _list;
    /// Has a `Text`.
    Engine::Ref<Engine::Template> _categoryRow;
    /// Has a `DebugOptionRow`.
    Engine::Ref<Engine::Template> _optionRow;
    int _shownRevision = 0;
};

}  // namespace QuorvaneGames::Fenwark
