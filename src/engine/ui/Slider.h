#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A number set by pressing or dragging along its rectangle, from left to right.
class Slider : public Selectable {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value_; }
    /// Clamped to the range. A change raises `onValueChanged`.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void LateUpdate() override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Optional: its right anchor follows the value.
    Ref<RectTransform> fill;
    /// Optional: both its horizontal anchors follow the value.
    Ref<RectTransform> handle;
    /// Bound methods may take the value.
    SceneEvent onValueChanged;

private:
    float value_ = 0;
};

}  // namespace engine
