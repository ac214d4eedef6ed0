#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace Utilities {

/// Counts the number in a label up or down to a new value. Its owner calls `Tick` once a frame.
class NumberAnimator {
public:
    using Formatter = Engine::Callback<std::string(int)>;

    static constexpr float kDefaultDuration = 0.5F;

    /// The label is any widget with a `SetText`: a text, a world text, a markdown view or a text field.
    template <class Label>
    explicit NumberAnimator(Engine::Ref<Label> label, float updateDuration = kDefaultDuration,
                            Formatter formatter = nullptr)
        : _duration(updateDuration),
          _setText([label](const std::string& text) { label->SetText(text); }),
          _textFormatter(formatter ? formatter : Formatter(&DefaultFormatter)) {}

    /// With group separators: "12,500".
    static std::string DefaultFormatter(int value);

    /// The value shown.
    int Value() const { return _value; }
    /// Shows the value at once. A count in progress goes on.
    void InitializeValue(int value);
    /// Starts a count from the value shown; the label changes with the next `Tick`.
    void UpdateValue(int value);
    void Tick(float deltaTime);

private:
    float _duration;
    Engine::Callback<void(const std::string&)> _setText;
    Formatter _textFormatter;
    bool _animate = false;
    int _from = 0;
    int _to = 0;
    float _progress = 0;
    int _value = 0;
};

}  // namespace Utilities
