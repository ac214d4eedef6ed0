/*
 * Keeps a value within its range and shows it through the fill and the handle, which are set from
 * the value in each layout. Presses and drags go the other way: the finger's place on the track
 * becomes a value, and the next layout moves the handle.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Codecs.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Control>();
    fields.Add("value", &Slider::_value);
    fields.Add("min", &Slider::_min);
    fields.Add("max", &Slider::_max);
    fields.Add("fill", &Slider::_fill);
    fields.Add("handle", &Slider::_handle);
    fields.Add("onValueChanged", &Slider::_calls);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: at the maximum, asking for more notifies no one.
    if (_value == before) return;
    _calls();
    onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN leaves the value as it was.
    if (!std::isnan(value)) _value = std::max(_min, std::min(value, _max));
}

void Slider::Check(const Reader& reader) {
    if (_value < _min || _value > _max) reader.Fail("the value must lie between min and max");
}

void Slider::Arrange(const Area& /*bounds*/) {
    const float share = NormalizedValue();
    if (_fill) _fill->SetFillAmount(share);
    if (_handle) {
        const Anchors& anchors = _handle->GetAnchors();
        _handle->SetPivot(Vec2(0.5F));
        // The anchor is a share of the parent's width, so the handle stays right when the track is
        // resized. Its vertical anchors are kept.
        _handle->SetAnchors({{share, anchors.min.y}, {share, anchors.max.y}});
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!_handle || !Interactable()) return;
    // The handle's parent is the track, so the handle must have one. On a track from -200 to 200,
    // a finger at 100 gives 0.75, or 7.5 in a range of 0 to 10.
    const SceneObject& track = *_handle->Owner().Parent();
    const Area bounds = BoundsOf(track);
    SetValue(Lerp(_min, _max, InverseLerp(bounds.min.x, bounds.max.x, PlacementOf(track).Inverse(event.position).x)));
}

}  // namespace Engine
