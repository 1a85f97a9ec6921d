/*
 * Builds tweens for interface components from a getter, a setter and a target value. TweenOf
 * guards both accessors against a component that has gone, and MoveAlong adds movement on a single
 * axis.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

/// `get` and `set` take the component first; the tween goes quiet if the component is removed from its object.
template <class C, class T, class Get, class Set>
Tween TweenOf(C& component, T to, float seconds, Get get, Set set) {
    // The lambdas copy this Ref and test it at each use, so they hold no bare reference to the
    // component after this function returns.
    const Ref<C> target = &component;
    return Tween::Property(
        component.Object(), to, seconds, [=] { return target ? std::invoke(get, *target) : to; },
        [=](T value) {
            if (target) std::invoke(set, *target, value);
        });
}

Tween MoveAlong(RectTransform& rect, int axis, float to, float seconds) {
    const auto get = [axis](const RectTransform& moved) { return moved.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& moved, float value) {
        // Reads the position afresh at each step and replaces one coordinate, so MoveX and MoveY
        // can run on the same rectangle together. A captured position would undo the other's
        // progress.
        Vec2 position = moved.AnchoredPosition();
        position[axis] = value;
        moved.SetAnchoredPosition(position);
    };
    return TweenOf(rect, to, seconds, get, set);
}

}  // namespace

Tween UiTweens::Alpha(Graphic& graphic, float to, float seconds) {
    return TweenOf(graphic, to, seconds, &Graphic::Alpha, &Graphic::SetAlpha);
}

Tween UiTweens::Alpha(CanvasGroup& group, float to, float seconds) {
    // std::invoke can read through a pointer to a data member but cannot assign a given value, so
    // the setter has to be a lambda.
    return TweenOf(group, to, seconds, &CanvasGroup::alpha,
                   [](CanvasGroup& faded, float alpha) { faded.alpha = alpha; });
}

Tween UiTweens::Tint(Graphic& graphic, Color to, float seconds) {
    return TweenOf(graphic, to, seconds, &Graphic::Tint, &Graphic::SetTint);
}

Tween UiTweens::Move(RectTransform& rect, Vec2 to, float seconds) {
    return TweenOf(rect, to, seconds, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

Tween UiTweens::MoveX(RectTransform& rect, float to, float seconds) {
    return MoveAlong(rect, 0, to, seconds);
}

Tween UiTweens::MoveY(RectTransform& rect, float to, float seconds) {
    return MoveAlong(rect, 1, to, seconds);
}

Tween UiTweens::Size(RectTransform& rect, Vec2 to, float seconds) {
    return TweenOf(rect, to, seconds, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

}  // namespace engine
