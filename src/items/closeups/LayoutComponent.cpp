/*
 * Scales an interface element up slightly while the pointer is over it, and keeps its initial
 * rectangle size for derived classes.
 */
#include "items/closeups/LayoutComponent.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr float kHoverScale = 1.03f;
constexpr float kHoverTime = 0.3f;

}  // namespace

REGISTER_COMPONENT(LayoutComponent);

void LayoutComponent::Describe(Type<LayoutComponent>& type) {
    type.Base<ShowHideBehaviour>().Field("mainColor", &LayoutComponent::mainColor);
}

void LayoutComponent::Initiate() {
    rectTransform = &RectTransform::Of(Object());
    sizeDelta = rectTransform->SizeDelta();
}

void LayoutComponent::OnPointerEnter(const PointerEvent& /*event*/) {
    SwellTo(kHoverScale);
}

void LayoutComponent::OnPointerExit(const PointerEvent& /*event*/) {
    SwellTo(1);
}

void LayoutComponent::SwellTo(float factor) {
    // The target is a multiple of the stored scale, not of the current one, so quick enters and
    // exits do not add up. Nothing moves before initiation or while IsShowHideReady is false.
    if (IsShowHideReady && _isInitiated)
        Tween::Scale(Object(), scale * factor, kHoverTime).Ease(Ease::OutCirc).Unscaled();
}

}  // namespace game
