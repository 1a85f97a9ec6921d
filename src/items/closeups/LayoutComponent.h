#pragma once

#include "engine/ui/PointerHandler.h"
#include "foundation/ShowHideBehaviour.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

/// Base of the balloons: an interface rectangle that swells under the pointer.
class LayoutComponent : public ShowHideBehaviour, public PointerHandler {
public:
    static void Describe(Type<LayoutComponent>& type);

    void Initiate() override;
    void OnPointerClick(const PointerEvent&) override { OnPointerClick(); }
    virtual void OnPointerClick() {}
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Color mainColor = Color::Black();
    Ref<RectTransform> rectTransform;
    /// The rectangle's size at initiation.
    Vec2 sizeDelta{0};

private:
    void SwellTo(float factor);
};

}  // namespace game
