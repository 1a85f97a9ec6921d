/*
 * Maps a pointer position along the rectangle to a number, and that number back to the anchors of
 * the fill and the handle. Pointer input goes through SetValue, which notifies; scene data goes
 * through SetValueWithoutNotify, which does not.
 */
#include "engine/ui/Slider.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares after rounding and clamping, so dragging on past an end raises nothing more.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping comes last, so a range with fractional ends wins over whole numbers: with a minimum
    // of 0.5, 0.2 rounds to 0 and ends as 0.5.
    value_ = Clamp(wholeNumbers ? std::nearbyint(value) : value, minValue, maxValue);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press alone already moves the value to the pointer.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform& rect = RectTransform::Of(Object());
    // In a rectangle from -100 to 100, a pointer at 50 gives 0.75, which is 7.5 in a range of 0 to
    // 10.
    const float along = InverseLerp(rect.LocalRect().x, rect.LocalRect().Max().x, rect.ScreenToLocal(event.position).x);
    SetValue(Lerp(minValue, maxValue, along));
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Derived afresh from the value each time, so silent changes show up as well.
    const float along = InverseLerp(minValue, maxValue, value_);
    if (fill) fill->SetAnchorMax({along, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({along, handle->AnchorMin().y}, {along, handle->AnchorMax().y});
}

}  // namespace engine
