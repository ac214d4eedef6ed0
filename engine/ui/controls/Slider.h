#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

class AnchoredRect;
class Image;

/// A value in a range, from left to right. Without a handle it is a progress bar, which touches pass through.
class Slider : public Control, public DragHandler {
public:
    static void Describe(Fields<Slider>& fields);

    float GetValue() const { return _value; }
    /// Keeps it within the range, and notifies only on a real change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

    /// Raised after the calls that data binds.
    Event<float> onValueChanged;

private:
    void Check(const Reader& reader) override;
    void Arrange(const Area& bounds) override;
    bool Blocks(Vec2 /*local*/) const override { return static_cast<bool>(_handle); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<Image> _fill;
    Ref<AnchoredRect> _handle;
    BoundCalls _calls;
};

}  // namespace Engine
