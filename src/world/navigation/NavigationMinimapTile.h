#pragma once

#include "engine/tween/Tween.h"
#include "world/data/Coordinate.h"

namespace engine {
class Image;
}

namespace game {

/// One square of the minimap. Its visibility blends from nothing at 0 through the side look at 1 to the centre look
/// at 2.
class NavigationMinimapTile : public Component {
public:
    enum class Mode { CENTER, SIDE, HIDDEN };

    static void Describe(Type<NavigationMinimapTile>& type);

    /// Notes the authored opacities; the map is rebuilt while hidden, before a square is ever created.
    void OnLoaded() override;

    void SetState(Mode newMode, Coordinate coordinate, bool instant);
    void SetVisibility(float vis, bool instant);
    void SetCoordinate(Coordinate coord, bool instant);
    /// Points the side look away from the centre.
    void SetOrientation(int orientation);
    bool IsTweening() const { return lastVisibilityTweenId.IsRunning() || lastPosTweenId.IsRunning(); }
    float Visibility() const { return visibility; }

    float timeToTween = 1;
    float distanceInBetween = 40;
    Ref<Image> centerImage;
    Ref<Image> sideImage;
    /// Shown with the centre look: here stands the player.
    Ref<Image> hereMark;
    /// Shown with the side look: the way out that leads to this square.
    Ref<Image> wayMark;
    Mode mode = Mode::HIDDEN;

private:
    void ApplyVisibility(float vis);

    float visibility = 0;
    float opacityCenterImage = 1;
    float opacitySideImage = 1;
    float opacityHereMark = 1;
    float opacityWayMark = 1;
    Tween lastVisibilityTweenId;
    Tween lastPosTweenId;
};

}  // namespace game
