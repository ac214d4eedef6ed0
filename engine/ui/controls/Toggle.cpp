/*
 * Keeps a two-state flag and the pair of objects that mirror it. The notifying setter goes through
 * the silent one, so flag and objects already agree when listeners run.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/Codecs.h"

namespace Engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Button>();
    fields.Add("isOn", &Toggle::_isOn);
    fields.Add("whenOn", &Toggle::_whenOn);
    fields.Add("whenOff", &Toggle::_whenOff);
    fields.Add("onValueChanged", &Toggle::_changeCalls);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    _changeCalls();
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

}  // namespace Engine
