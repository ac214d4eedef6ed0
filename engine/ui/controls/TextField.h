#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/Control.h"

namespace Engine {

class Text;

/// One line that is typed into. A click begins the editing; the return key or a touch elsewhere ends it.
class TextField : public Control {
public:
    static void Describe(Fields<TextField>& fields);

    const std::string& GetText() const { return _text; }
    /// Notifies only on a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text) { _text = text; }
    bool IsEditing() const { return _editing; }

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    void OnDisable() override { _editing = false; }
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent&) override { _editing = Interactable(); }
    void Arrange(const Area& bounds) override;
    void Edit();

    std::string _text;
    Ref<Text> _label;
    Ref<SceneObject> _placeholder;
    int _maxLength = 0;
    BoundCalls _changeCalls;
    BoundCalls _endCalls;
    bool _editing = false;
    std::string _shown;
};

}  // namespace Engine
