#pragma once

#include "engine/scene/Component.h"
#include "framework/debug/DebugOption.h"

namespace Engine {
class Button;
class Text;
class TextField;
class Toggle;
}  // namespace Engine

namespace QuorvaneGames::Fenwark {

/// One row of the debug panel. It has a control for every kind of option, and shows those that its own needs.
class DebugOptionRow final : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugOptionRow>& fields);

    void Show(DebugOption option);
    const DebugOption& Option() const { return _option; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Text> _value;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::TextField> _field;
    Engine::Ref<Engine::Button> _less;
    Engine::Ref<Engine::Button> _more;
    DebugOption _option;
};

}  // namespace QuorvaneGames::Fenwark
