/*
 * Shows one debug option with the controls that suit it and keeps them in step with the live
 * value. Show picks the visible controls from the option's kind and from whether it has a setter.
 * User input goes from the listeners to the option, and OnUpdate polls the getter to bring the
 * current value back to the screen.
 */
#include "framework/debug/DebugOptionRow.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Text.h"

namespace QuorvaneGames::Fenwark {

void DebugOptionRow::Describe(Engine::Fields<DebugOptionRow>& fields) {
    fields.Add("label", &DebugOptionRow::_label).Required();
    fields.Add("value", &DebugOptionRow::_value).Required();
    fields.Add("button", &DebugOptionRow::_button).Required();
    fields.Add("toggle", &DebugOptionRow::_toggle).Required();
    fields.Add("field", &DebugOptionRow::_field).Required();
    fields.Add("less", &DebugOptionRow::_less).Required();
    fields.Add("more", &DebugOptionRow::_more).Required();
}

// The listeners reach `_option` through `this` when they fire, so they act on whatever Show stored
// last and need no renewal when the row gets another option.
void DebugOptionRow::OnEnable() {
    Listen(_button->onClick, [this] { _option.action(); });
    // Calls the setter unchecked, relying on Show to reveal the toggle only for a boolean that has
    // one.
    Listen(_toggle->onValueChanged, [this](bool on) { _option.setter(on); });
    Listen(_field->onEndEdit, [this](const std::string& text) {
        if (!_option.SetFromText(text))
            Engine::LogWarning(_option.name + ": " + Engine::QuoteRefused(text) +
                               " is not one of its values; it is left");
    });
    Listen(_less->onClick, [this] { _option.Step(-1); });
    Listen(_more->onClick, [this] { _option.Step(1); });
}

void DebugOptionRow::Show(DebugOption option) {
    _option = std::move(option);
    Owner().SetName(_option.name);
    (_option.IsButton() ? _button->Owner().GetComponentInChildren<Engine::Text>() : _label)->SetText(_option.name);

    // Stays none for buttons and read-only values, so each kind test below is false for them and
    // no editing control appears. A writable integer gets the field and both arrows; a writable
    // string gets the field alone.
    const Engine::Value editable = _option.setter ? _option.getter() : Engine::Value();
    _button->Owner().SetActive(_option.IsButton());
    _label->Owner().SetActive(!_option.IsButton());
    _value->Owner().SetActive(!_option.IsButton() && !_option.setter);
    _toggle->Owner().SetActive(editable.Is<bool>());
    _field->Owner().SetActive(editable.IsNumber() || editable.Is<std::string>());
    _less->Owner().SetActive(editable.IsNumber());
    _more->Owner().SetActive(editable.IsNumber());
    // Fills the controls right away, so the row does not show the previous option's value until
    // the next update.
    OnUpdate();
}

void DebugOptionRow::OnUpdate() {
    // A button has no getter to call.
    if (_option.IsButton()) return;
    try {
        if (_value->Owner().ActiveSelf()) _value->SetText(_option.ValueText());
        // Set without notifying, since a notification would run the listener from OnEnable and
        // write the polled value back through the setter.
        if (_toggle->Owner().ActiveSelf()) _toggle->SetIsOnWithoutNotify(_option.getter().As<bool>());
        // Skipped while the player is typing, or the polled value would replace the unfinished
        // text. After a refused entry this is what restores the real value.
        if (_field->Owner().ActiveSelf() && !_field->IsEditing()) _field->SetTextWithoutNotify(_option.ValueText());
    } catch (const std::exception& error) {
        // Shown, since logging it would repeat every frame.
        _value->SetText(error.what());
    }
}

}  // namespace QuorvaneGames::Fenwark
