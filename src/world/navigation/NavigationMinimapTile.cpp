/*
 * Blends one square between its looks and slides it to its place on the map grid. A look is a
 * single number, which ApplyVisibility alone turns into image opacities. SetState picks that
 * number from the mode; fade and slide then run as separate tweens, so restarting one leaves the
 * other alone.
 */
#include "world/navigation/NavigationMinimapTile.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

float VisibilityOf(NavigationMinimapTile::Mode mode) {
    switch (mode) {
        case NavigationMinimapTile::Mode::CENTER: return 2;
        case NavigationMinimapTile::Mode::SIDE: return 1;
        case NavigationMinimapTile::Mode::HIDDEN: return 0;
    }
    throw std::out_of_range("mode");
}

}  // namespace

REGISTER_COMPONENT(NavigationMinimapTile);

void NavigationMinimapTile::Describe(Type<NavigationMinimapTile>& type) {
    type.Base<Component>()
        .Field("timeToTween", &NavigationMinimapTile::timeToTween)
        .Field("distanceInBetween", &NavigationMinimapTile::distanceInBetween)
        .Field("centerImage", &NavigationMinimapTile::centerImage)
        .Field("sideImage", &NavigationMinimapTile::sideImage)
        .Field("hereMark", &NavigationMinimapTile::hereMark)
        .Field("wayMark", &NavigationMinimapTile::wayMark);
}

void NavigationMinimapTile::OnLoaded() {
    // Read before the first fade: ApplyVisibility overwrites these alphas, so a later reading
    // would take a faded value for the full one.
    opacityCenterImage = centerImage->Alpha();
    opacitySideImage = sideImage->Alpha();
    if (hereMark) opacityHereMark = hereMark->Alpha();
    if (wayMark) opacityWayMark = wayMark->Alpha();
}

void NavigationMinimapTile::SetState(Mode newMode, Coordinate coordinate, bool instant) {
    mode = newMode;
    SetVisibility(VisibilityOf(mode), instant);
    SetCoordinate(coordinate, instant);
}

void NavigationMinimapTile::SetVisibility(float vis, bool instant) {
    // A fade still running would go on writing its own blend over the new one. The next fade
    // starts from the visibility reached so far, so an interrupted square does not jump.
    lastVisibilityTweenId.Cancel();
    if (instant) return ApplyVisibility(vis);
    lastVisibilityTweenId =
        Tween::Value(Object(), visibility, vis, timeToTween, Bind(this, &NavigationMinimapTile::ApplyVisibility))
            .Ease(Ease::OutCirc);
}

void NavigationMinimapTile::SetCoordinate(Coordinate coord, bool instant) {
    lastPosTweenId.Cancel();
    // With a spacing of 40, coordinate (2, -1) lands at (80, -40).
    const Vec3 position = Vec3(coord.x, coord.y, 0) * distanceInBetween;
    if (instant) return Object().SetLocalPosition(position);
    lastPosTweenId = Tween::MoveLocal(Object(), position, timeToTween).Ease(Ease::OutCirc);
}

void NavigationMinimapTile::SetOrientation(int orientation) {
    Object().SetLocalEuler({0, 0, orientation * -kQuarterTurn});
}

void NavigationMinimapTile::ApplyVisibility(float vis) {
    visibility = vis;
    // At 2 the centre is 1 and the side 0, at 1.5 both are 0.5, at 1 only the side shows, at 0
    // neither. A fade from hidden to centre therefore passes through the side look.
    const float center = Clamp01(vis - 1), side = 1 - std::abs(1 - vis);
    centerImage->SetAlpha(center * opacityCenterImage);
    sideImage->SetAlpha(side * opacitySideImage);
    if (hereMark) hereMark->SetAlpha(center * opacityHereMark);
    if (wayMark) wayMark->SetAlpha(side * opacityWayMark);
}

}  // namespace game
