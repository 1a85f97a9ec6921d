/*
 * Turns pointer state into a graphic's tint and finds the next control in a given direction. The
 * pointer handlers only set two flags, which LateUpdate reads to move `stateTint` one step towards
 * the wanted colour, so a change of state needs no redraw call. Selection itself is kept by
 * EventSystem.
 */
#include "engine/ui/Selectable.h"

#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

constexpr float kTintChangePerSecond = 8;

Vec2 CenterOnScreen(const Component& component) {
    return RectTransform::Of(component.Object()).ScreenRect().Center();
}

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Base<Component>()
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalTint", &Selectable::normalTint)
        .Field("hoverTint", &Selectable::hoverTint)
        .Field("pressedTint", &Selectable::pressedTint)
        .Field("disabledTint", &Selectable::disabledTint)
        .Method("Select", &Selectable::Select);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::Select() {
    EventSystem::Select(&Object());
}

// With a direction of length 1 the score is the cosine of the angle divided by the distance. For
// up, (0, 100) scores 0.01 and (100, 100) scores 0.005. Controls beside or behind score 0 or less,
// never beat the starting 0, and so can leave the result null.
Selectable* Selectable::FindSelectable(Vec2 direction) const {
    Selectable* best = nullptr;
    float bestScore = 0;
    for (const Ref<Selectable>& other : Scenes::FindComponents<Selectable>()) {
        const Vec2 offset = CenterOnScreen(*other) - CenterOnScreen(*this);
        // The zero offset rules out this control itself, and a division by zero below.
        if (!other->IsInteractable() || offset == Vec2(0)) continue;
        // Favours what is near and what is straight ahead.
        const float score = glm::dot(offset, direction) / glm::dot(offset, offset);
        if (score > bestScore) {
            best = other.Get();
            bestScore = score;
        }
    }
    return best;
}

void Selectable::LateUpdate() {
    if (!targetGraphic) return;
    // Pressed shows only while the pointer is also over the control: dragging off gives the normal
    // tint, and coming back gives the pressed one again.
    const Color wanted = !interactable ? disabledTint : !hovered_ ? normalTint : pressed_ ? pressedTint : hoverTint;
    Color& tint = targetGraphic->stateTint;
    for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        // At 8 per second, going from 1 to 0.8 takes 0.025 seconds.
        tint.*channel = MoveTowards(tint.*channel, wanted.*channel, kTintChangePerSecond * Time::UnscaledDelta());
    }
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    if (targetGraphic) targetGraphic->stateTint = normalTint;
}

}  // namespace engine
