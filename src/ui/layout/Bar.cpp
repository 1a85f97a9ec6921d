/*
 * Shows a value by resizing a mask to a share of the bar's full length. OnCreate records the
 * designed lengths, SetSize scales from those, and update and the tween work on the resulting
 * total.
 */
#include "ui/layout/Bar.h"

#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(Bar);

void Bar::Describe(Type<Bar>& type) {
    type.Base<Component>()
        .Field("mask", &Bar::mask, Check::Required)
        .Field("background", &Bar::background)
        .Field("bar", &Bar::bar)
        .Field("axis", &Bar::axis)
        .Field("min", &Bar::min)
        .Field("max", &Bar::max)
        .Method("update", &Bar::update);
}

void Bar::OnCreate() {
    const auto length = [this](Ref<RectTransform> rect) {
        return axis == RectAxis::Vertical ? rect->Height() : rect->Width();
    };
    originalTotal = length(mask);
    originalBackgroundSize = background ? length(background) : originalTotal;
    originalBarSize = bar ? length(bar) : originalTotal;
    // Sets total, which is 0 until now and would make every update shrink the mask to nothing.
    SetSize(1);
}

void Bar::SetSize(float size) {
    total = originalTotal * size;
    if (background) background->SetSizeWithCurrentAnchors(axis, originalBackgroundSize * size);
    if (bar) bar->SetSizeWithCurrentAnchors(axis, originalBarSize * size);
}

void Bar::update(float value) {
    if (value < 0 || value > 1) return;
    current = value;
    // The value runs between min and max: with a total of 200, min 0.1 and max 0.9, a value of
    // 0.25 gives 200 * 0.3 = 60.
    mask->SetSizeWithCurrentAnchors(axis, total * Lerp(min, max, value));
}

void Bar::tweenTo(float value, float speed, Action onComplete) {
    // Ends an earlier tween first, so that two do not drive the mask at once; the new one starts
    // from the current value.
    stop();
    Tween::Value(Object(), current, value, 1 / speed, Bind(this, &Bar::update)).OnComplete(std::move(onComplete));
}

void Bar::stop() {
    Tween::Cancel(Object());
}

}  // namespace game
