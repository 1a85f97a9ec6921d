#pragma once

#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

/// The base of the controls: it can be selected, and shows hovering and pressing by tinting a graphic.
class Selectable : public Component, public PointerHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Its own switch and those of the groups around it.
    bool IsInteractable() const;
    void Select();
    /// The nearest control in a direction on the screen; null when there is none.
    Selectable* FindSelectable(Vec2 direction) const;
    Selectable* FindSelectableOnUp() const { return FindSelectable({0, 1}); }
    Selectable* FindSelectableOnDown() const { return FindSelectable({0, -1}); }

    void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
    void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

    void LateUpdate() override;
    void OnDisable() override;

    bool interactable = true;
    /// The graphic whose colour the tints below multiply; may be empty.
    Ref<Graphic> targetGraphic;
    Color normalTint = Color::White();
    Color hoverTint{0.92f, 0.92f, 0.92f, 1};
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{1, 1, 1, 0.4f};

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
