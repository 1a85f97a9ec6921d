/*
 * Turns one number into the alpha of the graphics that a subclass supplies, either at once or
 * through a tween on this component's object. The last value set is kept, and each new tween
 * starts from it.
 */
#include "ui/overlays/FaderBase.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace game {

void FaderBase::Describe(Type<FaderBase>& type) {
    type.Base<Component>()
        .Field("minOpacity", &FaderBase::minOpacity)
        .Field("maxOpacity", &FaderBase::maxOpacity)
        .Method("updateCurrent", &FaderBase::updateCurrent)
        .Method("StopTween", &FaderBase::StopTween);
}

void FaderBase::OnCreate() {
    if (Graphics().empty()) return;
    faderColor = Graphics().front()->color;
    // The alpha is taken as a position in the opacity range: 0 to 1 leaves it unchanged, while a
    // range of 0 to 0.5 turns 0.5 into 0.25.
    SetCurrent(faderColor.a);
}

void FaderBase::SetCurrent(float value) {
    current = value;
    for (const auto& graphic : Graphics()) {
        // Each graphic keeps its own red, green and blue; faderColor ends up as the colour of the
        // last one.
        faderColor = graphic->color.WithAlpha(LerpUnclamped(minOpacity, maxOpacity, value));
        graphic->color = faderColor;
    }
}

void FaderBase::SetFaderColor(Color color) {
    faderColor = color.WithAlpha(minOpacity);
    for (const auto& graphic : Graphics()) graphic->color = faderColor;
}

void FaderBase::tween(float to, float time, float delay, Action onComplete, Ease tweenType, bool isTimeUnscaled) {
    Object().SetActive(true);
    Tween::Value(Object(), current, to, time, Bind(this, &FaderBase::updateCurrent))
        .Delay(delay)
        .Ease(tweenType)
        .Unscaled(isTimeUnscaled)
        .OnComplete(std::move(onComplete));
}

void FaderBase::StopTween() {
    Tween::Cancel(Object());
}

}  // namespace game
