/*
 * Opens and closes the quit question with a shade fade and scale tweens, both on unscaled time so
 * that they move while game time stands still. Opening switches the object on first. Closing
 * leaves it on until the shade has faded, and only then clears IsOpen.
 */
#include "ui/menu/QuitOverlay.h"

#include "engine/tween/Tween.h"
#include "ui/overlays/Fader.h"

namespace game {

constexpr float kShadeAlpha = 0.78f;
constexpr float kFadeTime = 0.3f;
constexpr float kTextOpenTime = 0.15f;
constexpr float kScaleTime = 0.2f;

REGISTER_COMPONENT(QuitOverlay);

void QuitOverlay::Describe(Type<QuitOverlay>& type) {
    type.Base<Component>()
        .Field("Fader", &QuitOverlay::Fader, Check::Required)
        .Field("TextGraphic", &QuitOverlay::TextGraphic, Check::Required)
        .Field("Buttons", &QuitOverlay::Buttons)
        .Method("Open", &QuitOverlay::Open)
        .Method("Close", &QuitOverlay::Close);
}

void QuitOverlay::Open() {
    Object().SetActive(true);
    IsOpen = true;
    // Drops a closing fade still under way, whose completion would otherwise switch the reopened
    // overlay off.
    Fader->StopTween();
    Fader->tween(kShadeAlpha, kFadeTime, 0, {}, Ease::Linear, /*isTimeUnscaled=*/true);
    ScaleContents(1, kTextOpenTime);
}

void QuitOverlay::Close() {
    // The contents shrink in 0.2 seconds and the shade fades in 0.3, so they are gone before the
    // object goes off.
    ScaleContents(0, kScaleTime);
    const auto switchOff = WhileAlive([this] {
        IsOpen = false;
        Object().SetActive(false);
    });
    Fader->StopTween();
    Fader->tween(0, kFadeTime, 0, switchOff, Ease::Linear, /*isTimeUnscaled=*/true);
}

void QuitOverlay::ScaleContents(float scale, float textTime) {
    const auto resize = [scale](Ref<SceneObject> object, float seconds) {
        Tween::Cancel(object);
        Tween::Scale(object, Vec3(scale), seconds).Unscaled();
    };
    resize(TextGraphic, textTime);
    for (const auto& button : Buttons) resize(button, kScaleTime);
}

}  // namespace game
