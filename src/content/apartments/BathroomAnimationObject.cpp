/*
 * Darkens the room for the length of a clip and then gives the light back. AnimationStart opens a
 * cutscene, notes the environment and begins the look; Update then carries the clip's fader into
 * the picture every frame. AnimationEnd undoes it all, and a delayed call ends the cutscene and
 * shows the monologue.
 */
#include "content/apartments/BathroomAnimationObject.h"

#include "core/environment/EnvironmentManager.h"
#include "core/localization/Language.h"
#include "core/platform/PlatformManager.h"
#include "engine/tween/Tween.h"
#include "foundation/Easing.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"

namespace game {

namespace {

constexpr float kMonologueDelay = 1;

}  // namespace

REGISTER_COMPONENT(BathroomAnimationObject);

void BathroomAnimationObject::Describe(Type<BathroomAnimationObject>& type) {
    using Self = BathroomAnimationObject;
    type.Base<Component>()
        .Field("darknessFader", &Self::darknessFader)
        .Field("vignetteSize", &Self::vignetteSize)
        .Field("monologueTextId", &Self::monologueTextId, Check::TextKey)
        .Method("AnimationStart", &Self::AnimationStart)
        .Method("AnimationEnd", &Self::AnimationEnd);
}

void BathroomAnimationObject::AnimationStart() {
    UIManager& ui = *UIManager::Instance();
    ui.StartCutscene();
    // Noted before the look begins, so that it is the room's own environment that comes back.
    environmentBefore = EnvironmentManager::Instance()->currentEnvironment;
    look.Begin();
    // Starts from no darkening, even if the fader still holds the end value of an earlier run.
    ApplyTransition(0);
    isAnimating = true;
    ui.HideCloseUps(/*permanent=*/false);
}

void BathroomAnimationObject::Update() {
    if (isAnimating) ApplyTransition(darknessFader);
}

void BathroomAnimationObject::ApplyTransition(float f) {
    look.SetBlend(f);
    // The stain eases out, so it closes quickly at first: at f = 0.5 the ease gives 0.75, and with
    // a vignetteSize of 0.7 the vignette stands at 0.525 while the look is half blended.
    UIManager::Instance()->StainVignette->SetCurrent(Lerp(0.0f, vignetteSize, Easing::Quadratic::Out(f)));
}

void BathroomAnimationObject::AnimationEnd() {
    // The clip's end and OnDisable both lead here; the second call returns, so the light is
    // restored and the monologue queued once.
    if (!isAnimating) return;
    isAnimating = false;
    look.End();
    EnvironmentManager& environment = *EnvironmentManager::Instance();
    // Back to whatever light the room had, wherever in the game it stands.
    if (environmentBefore) environment.Change(environmentBefore);
    environmentBefore.reset();
    UIManager& ui = *UIManager::Instance();
    ui.StainVignette->SetCurrent(0);
    // Copied so that the delayed call needs nothing from this component, which may be gone a
    // second later.
    const std::string text = monologueTextId;
    // Belongs to the scene, since this component may be going out with its tile.
    Tween::DelayedCall(kMonologueDelay, [text] {
        UIManager& later = *UIManager::Instance();
        later.StopCutscene(/*updateOrientation=*/false);
        if (!text.empty()) later.ShowTileMonologue(Language::GetItemOrKey(text));
    });
    if (!PlatformManager::IsPortrait()) ui.ShowLayout();
}

}  // namespace game
