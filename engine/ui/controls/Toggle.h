#pragma once

#include "engine/ui/controls/Button.h"

namespace Engine {

/// A button that is on or off, and shows one object for each state.
class Toggle : public Button {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    /// Notifies only on a change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Event<bool> onValueChanged;

private:
    void OnEnable() override { SetIsOnWithoutNotify(_isOn); }
    void OnClicked() override { SetIsOn(!_isOn); }

    bool _isOn = false;
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
    BoundCalls _changeCalls;
};

}  // namespace Engine
