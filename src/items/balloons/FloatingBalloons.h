#pragma once

#include "foundation/ShowHideBehaviour.h"

#include <utility>

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class Balloon;
class Item;
struct LocalizationItem;

/// The one balloon that floats over a tapped item and hides after a reading time.
class FloatingBalloons : public Component {
public:
    static void Describe(Type<FloatingBalloons>& type);

    void OnStart() override;
    void LateUpdate() override;

    /// Shows a text for an item, or turns the page when that item's balloon is up.
    void Show(Ref<Item> source, std::shared_ptr<LocalizationItem> localizationItem, bool hideAutomatically);
    void Show(Ref<Item> source, const std::string& text);
    /// The same for something that is no item, such as a SimpleTextItem.
    void ShowAt(SceneObject& anchor, std::shared_ptr<LocalizationItem> localizationItem, bool hideAutomatically);
    void Hide();
    /// Also hides a balloon that is not hideable.
    void ForceHide();
    bool IsShowing() const;
    /// Whether a portal's line is up, whose closing will fire the portal.
    bool HoldsPortal() const { return _holdsPortal; }
    /// What the balloon points at: the source item's focus.
    Ref<SceneObject> Anchor() const { return _anchor; }
    void SetAutoHide(const std::string& text);
    void CancelAutoHide();
    bool isOverBalloon(Vec2 screenPosition);
    void OnBalloonEvent(ShowHideEvent event);
    Ref<engine::Canvas> Canvas();

    Ref<Balloon> PortraitBalloon;
    Ref<Balloon> LandscapeBalloon;
    Ref<RectTransform> rectTransform;
    float MinBorderOffset = 10;
    std::string currentText;
    Ref<Item> sourceItem;
    bool HideAutomatically = false;

private:
    Balloon& BalloonInUse() const;
    /// Whether the balloon can take a new line. One that is still shrinking away is put out of sight at once, so
    /// that a tap right after the last line closed is answered.
    bool ReadyForLine();
    void ShowText(Ref<Item> source, SceneObject& anchor, const std::shared_ptr<LocalizationItem>& localizationItem,
                  bool hideAutomatically);
    void ShowLine(Ref<Item> source, SceneObject& anchor, const std::string& text);
    void Place();
    /// What the balloon's place depends on besides its source: a close-up that opens or docks under it moves it.
    struct Surroundings {
        bool portraitCloseUp = false;
        /// Where the portrait close-up's window ends while it opens, and whether its own text has come up.
        float underPortraitCloseUp = 0;
        bool portraitCloseUpText = false;
        std::pair<float, float> betweenDockedCloseUps;
        bool operator==(const Surroundings&) const = default;
    };
    static Surroundings CurrentSurroundings();

    Ref<SceneObject> _anchor;
    Surroundings _placedIn;
    bool _holdsPortal = false;
    /// The portrait close-up's own text gives way to this balloon until it hides.
    bool _holdsZoomText = false;
    Ref<engine::Canvas> _canvas;
};

}  // namespace game
