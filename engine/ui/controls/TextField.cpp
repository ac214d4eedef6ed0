/*
 * While editing, applies each frame's typed input to the text, then checks whether the editing is
 * over. Layout builds the label's string from the text, with markup escaped and a blinking caret
 * added, so the stored text holds neither.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Codecs.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;
// The caret keeps its room while it is off, so that the text does not jump.
constexpr std::string_view kCaretOn = "|";
// The same character made transparent, so it is as wide as the visible one.
constexpr std::string_view kCaretOff = "<color=#00000000>|";

/// The bytes of the first `count` characters, and how many characters those are.
std::pair<std::size_t, int> Prefix(std::string_view text, int count = INT32_MAX) {
    std::string_view rest = text;
    int taken = 0;
    for (; taken < count && !rest.empty(); ++taken) TakeCharacter(rest);
    return {text.size() - rest.size(), taken};
}

}  // namespace

void TextField::Describe(Fields<TextField>& fields) {
    fields.Base<Control>();
    fields.Add("text", &TextField::_text);
    fields.Add("label", &TextField::_label).Required();
    fields.Add("placeholder", &TextField::_placeholder);
    fields.Add("maxLength", &TextField::_maxLength);
    fields.Add("onValueChanged", &TextField::_changeCalls);
    fields.Add("onEndEdit", &TextField::_endCalls);
}

void TextField::SetText(std::string_view text) {
    // An equal text raises nothing, so typing into a full field does not notify.
    if (text == _text) return;
    _text = text;
    _changeCalls();
    onValueChanged.Raise(_text);
}

void TextField::OnUpdate() {
    if (_editing) Edit();
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
}

void TextField::Edit() {
    const Input& input = Slot<Input>();
    if (input.WasTyped(Key::Backspace) || !input.TypedText().empty()) {
        std::string edited = _text;
        // Removes a whole character, however many bytes it has. On an empty text the count is -1,
        // which takes nothing and leaves it empty.
        if (input.WasTyped(Key::Backspace)) edited.resize(Prefix(edited, Prefix(edited).second - 1).first);
        edited += input.TypedText();
        // Cut after the typed text is added, and by characters, so no character is split. A limit
        // of 0 or less means none.
        if (_maxLength > 0) edited.resize(Prefix(edited, _maxLength).first);
        SetText(edited);
    }

    const bool touchedElsewhere = std::ranges::any_of(input.AllTouches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !Bounds().Contains(ToLocal(touch.position));
    });
    // Comes after the edit, so what was typed in the same frame is part of the final text.
    if (touchedElsewhere || input.WasPressed(Key::Enter) || input.WasPressed(Key::Escape) || !Interactable()) {
        // Cleared before the calls, so that they find the editing already over.
        _editing = false;
        _endCalls();
        onEndEdit.Raise(_text);
    }
}

void TextField::Arrange(const Area& /*bounds*/) {
    _shown = _text;
    // Must come before the caret is added, or the caret's own colour tag would be escaped as well.
    if (_text.find('<') != std::string::npos) _shown = Text::Escape(_text);
    if (_editing) _shown += std::fmod(Time::Real(), kBlinkSeconds) < kBlinkSeconds / 2 ? kCaretOn : kCaretOff;
    if (_label) _label->SetText(_shown);
}

}  // namespace Engine
