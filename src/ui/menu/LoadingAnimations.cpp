/*
 * Animates the loading screen with tweens that restart each other. The tile's Turn names itself as
 * its completion callback, while the text's Swell and Shrink call each other, so both loops run on
 * without an Update. Each is started once, from OnStart.
 */
#include "ui/menu/LoadingAnimations.h"

#include "core/localization/Language.h"
#include "core/platform/PlatformManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

constexpr float kPortraitTileScale = 30;
constexpr float kLandscapeTileScale = 20;

REGISTER_COMPONENT(LoadingScreeenRotatingTile);

void LoadingScreeenRotatingTile::Describe(Type<LoadingScreeenRotatingTile>& type) {
    type.Base<Component>()
        .Field("timeToRotate", &LoadingScreeenRotatingTile::timeToRotate)
        .Field("timeInbetweenRotates", &LoadingScreeenRotatingTile::timeInbetweenRotates)
        .Field("clockwise", &LoadingScreeenRotatingTile::clockwise)
        .Field("scaler", &LoadingScreeenRotatingTile::scaler, Check::Required)
        .Field("rotator", &LoadingScreeenRotatingTile::rotator, Check::Required)
        .Field("PortraitText", &LoadingScreeenRotatingTile::PortraitText, Check::Required)
        .Field("LandscapeText", &LoadingScreeenRotatingTile::LandscapeText, Check::Required)
        .Field("LoadingTextId", &LoadingScreeenRotatingTile::LoadingTextId, Check::TextKey);
}

// The orientation is read once here, and only the caption that is shown gets its font and text. A
// later change of orientation does not swap the captions.
void LoadingScreeenRotatingTile::OnStart() {
    const bool portrait = PlatformManager::IsPortrait();
    scaler->SetLocalScale(Vec3(portrait ? kPortraitTileScale : kLandscapeTileScale));
    PortraitText->Object().SetActive(portrait);
    LandscapeText->Object().SetActive(!portrait);

    Text& caption = portrait ? *PortraitText : *LandscapeText;
    caption.SetFont(*Language::GetUIFont());
    caption.SetContent(Language::Text(LoadingTextId));
    Turn();
}

// The target is stored, not read back from the object, so rounding in a tween does not add up.
// Counterclockwise it runs -90, -180, -270, and then -360 wraps to 0. With the default times a
// quarter takes 0.3 seconds of waiting and 0.3 of turning.
void LoadingScreeenRotatingTile::Turn() {
    nextRotation = std::fmod(nextRotation + (clockwise ? 90.0f : -90.0f), 360.0f);
    Tween::RotateLocal(rotator, Vec3(0, nextRotation, 0), timeToRotate)
        .Delay(timeInbetweenRotates)
        .Ease(Ease::InOutCirc)
        .OnComplete(Bind(this, &LoadingScreeenRotatingTile::Turn));
}

REGISTER_COMPONENT(LoadingScreeenPulsingText);

void LoadingScreeenPulsingText::Describe(Type<LoadingScreeenPulsingText>& type) {
    type.Base<Component>()
        .Field("timeToPulse", &LoadingScreeenPulsingText::timeToPulse)
        .Field("timeInbetweenPulse", &LoadingScreeenPulsingText::timeInbetweenPulse)
        .Field("scale", &LoadingScreeenPulsingText::scale)
        .Field("scaler", &LoadingScreeenPulsingText::scaler, Check::Required);
}

// Only the growing half has a delay, so the rest falls between pulses and not at the peak. By
// default a cycle is 0.3 seconds of rest, 0.15 up and 0.15 down.
void LoadingScreeenPulsingText::Swell() {
    Tween::Scale(scaler, scale, timeToPulse / 2)
        .Delay(timeInbetweenPulse)
        .Ease(Ease::InCirc)
        .OnComplete(Bind(this, &LoadingScreeenPulsingText::Shrink));
}

void LoadingScreeenPulsingText::Shrink() {
    Tween::Scale(scaler, Vec3(1), timeToPulse / 2)
        .Ease(Ease::OutCirc)
        .OnComplete(Bind(this, &LoadingScreeenPulsingText::Swell));
}

}  // namespace game
