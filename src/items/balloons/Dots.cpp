/*
 * Lights a row of images one by one in a loop and gives them a shared colour. Enabling an animated
 * row starts the Blink routine and disabling it stops it, with isAnimating keeping either from
 * happening twice.
 */
#include "items/balloons/Dots.h"

#include "engine/ui/Image.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(Dots);

void Dots::Describe(Type<Dots>& type) {
    type.Base<Component>()
        .Field("animated", &Dots::animated)
        .Field("dots", &Dots::dots)
        .Field("arrow", &Dots::arrow)
        .Field("aniSpeed", &Dots::aniSpeed)
        .Field("pauseSpeed", &Dots::pauseSpeed);
}

void Dots::OnLoaded() {
    if (!dots.empty()) return;
    dots = Object().GetAllInChildren<Image>(Inactive::Include);
    // The arrow may be one of the children, but it must not count as a step of its own.
    std::erase(dots, arrow);
}

void Dots::OnEnable() {
    if (animated && !isAnimating) StartAnimation();
}

void Dots::OnDisable() {
    if (animated && isAnimating) StopAnimation();
}

void Dots::Show() {
    SetMainColor(UIManager::Instance()->textColor);
    Object().SetActive(true);
}

void Dots::Hide() {
    Object().SetActive(false);
}

void Dots::StartAnimation() {
    // Set before the object is switched on, so that an OnEnable this causes does not start a
    // second animation.
    isAnimating = true;
    Object().SetActive(true);
    blinking.Stop();
    blinking = StartRoutine(Blink());
}

void Dots::StopAnimation() {
    isAnimating = false;
    blinking.Stop();
    // Leaves the whole row lit, not frozen halfway.
    Light(dots.size());
}

void Dots::SetMainColor(Color color) {
    mainColor = color;
    for (const Ref<Image>& dot : dots) dot->color = color;
    if (arrow) arrow->color = color;
}

Routine Dots::Blink() {
    co_await WaitSeconds(pauseSpeed);
    while (true) {
        // Runs from none lit up to all lit. Three dots at the default speeds spend 0.2 s each on
        // 0, 1 and 2 lit, then 0.8 s on 3, a round of 1.4 s. An empty row still waits pauseSpeed
        // each round, so the loop never spins without a pause.
        for (size_t lit = 0; lit <= dots.size(); ++lit) {
            Light(lit);
            co_await WaitSeconds(lit < dots.size() ? aniSpeed : pauseSpeed);
        }
    }
}

void Dots::Light(size_t count) {
    for (size_t i = 0; i < dots.size(); ++i) dots[i]->SetEnabled(i < count);
    if (arrow) arrow->SetEnabled(count > 0);
}

}  // namespace game
