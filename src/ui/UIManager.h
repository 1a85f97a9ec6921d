#pragma once

#include "foundation/Prelude.h"
#include "foundation/ShowHideBehaviour.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class GraphicRaycaster;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ActTitleUI;
class Balloon;
class BaseButton;
class BathroomDoorStainFader;
class CinematicFrame;
class CloseButton;
class EndGameCredits;
class ExtraButtons;
class Fader;
class FloatingBalloons;
class GameMenu;
class Inventory;
class InventoryButton;
class Layout;
class NavigationMinimap;
class ObjectViewer;
class PortraitTileMonologue;
class PortraitZoomMenu;
class RegularButton;
class SettingsMenu;
class TransitionFade;
class WrongClickUI;
class ZoomMenuButton;
struct LocalizationItem;

/// The hub through which the rest of the game reaches every part of the game scene's interface.
class UIManager : public Component, public SceneSingleton<UIManager> {
public:
    using OverlayBackgroundDelegate = Event<>;

    static void Describe(Type<UIManager>& type);

    void OnCreate() override;

    /// The flag is not a count: the last start or stop wins.
    void StartCutscene() { cutsceneIsPlaying = true; }
    void StopCutscene(bool updateOrientation);

    /// The buttons follow the interaction rules by themselves, so these two have nothing to do.
    void HideGeneralUI() {}
    void ShowGeneralUI() {}

    /// Whether the full-screen background catches every click beside an obstructing balloon.
    bool ActiveOverlayButton() const;
    void SetActiveOverlayButton(bool active);
    void OverlayButtonClick() { OnOverlayBackgroundClick.Raise(); }

    /// The large balloon of this run's layout.
    Ref<PortraitTileMonologue> TileMonologue() const;
    /// Unless `preventShowHideEvent`, the close-up layout shows again when the balloon hides. It always shows at once.
    Ref<Balloon> ShowTileMonologue(const std::shared_ptr<LocalizationItem>& localizationItem,
                                   bool preventShowHideEvent = false, Ref<Camera> minigameCamera = {}, float delay = 0);
    void SetupTileMonologue(const std::shared_ptr<LocalizationItem>& localizationItem);
    void OnTileMonologueEvent(ShowHideEvent event);

    /// Makes the layout with this id, if there is one, the current one. It stays hidden until ShowLayout.
    void AddLayout(int id);
    void AddLayout(int id, const std::string& tileName);
    void ShowLayout();
    void HideLayout();
    /// Closes the close-ups beside the tile, in landscape: until the layout is shown again, or for good.
    void HideCloseUps(bool permanent);

    void SetAccentColor(Color color);
    void SetTextColor(Color color) { textColor = color; }
    void SetTextButtonColor(Color color) { textButtonColor = color; }

    void CloseAllOverlays();
    /// Closes only the topmost one.
    void CloseCurrentOverlay();
    void RollCredits();
    /// Marks the screen point of a tap that hit nothing.
    void PopWrongClickUI(Vec2 position);

    OverlayBackgroundDelegate OnOverlayBackgroundClick;
    Ref<Fader> overlayBackground;
    Ref<ObjectViewer> objectViewer;
    Ref<PortraitTileMonologue> tileMonologuePortrait;
    Ref<PortraitTileMonologue> tileMonologueLandscape;
    Ref<Canvas> BalloonsCanvas;
    Ref<FloatingBalloons> floatingBalloon;
    Ref<TransitionFade> transitionFade;
    Ref<BathroomDoorStainFader> StainVignette;
    Ref<CinematicFrame> cinematicFrame;
    Ref<Inventory> inventory;
    Ref<SettingsMenu> settingsMenu;
    Ref<GameMenu> gameMenu;
    Ref<ActTitleUI> actTitleUI;
    Ref<EndGameCredits> creditsScreen;
    Ref<game::WrongClickUI> WrongClickUI;
    Ref<Text> infoText;

    Ref<ExtraButtons> extraButtons;
    Ref<BaseButton> MenuButton;
    Ref<CloseButton> GeneralCloseButton;
    Ref<game::InventoryButton> InventoryButton;
    Ref<game::ZoomMenuButton> ZoomMenuButton;
    std::vector<Ref<RegularButton>> InventoryScrollButtons;
    /// The minimap that the transition queue moves, and the one that takes the accent colour in portrait.
    Ref<game::NavigationMinimap> navigationMinimap;
    Ref<game::NavigationMinimap> NavigationMinimap;

    Ref<game::PortraitZoomMenu> PortraitZoomMenu;
    Ref<Canvas> PortraitZoomCanvas;
    Ref<RectTransform> layoutsParent;
    Ref<Canvas> LandscapeZoomCanvas;
    Ref<CanvasScaler> LandscapeZoomCanvasScaler;
    Ref<GraphicRaycaster> layoutsGR;
    Ref<GraphicRaycaster> interfaceGR;
    Ref<Layout> currentLayout;

    bool cutsceneIsPlaying = false;
    /// Holds the player without the look of a cutscene.
    bool invisibleCutsceneIsPlaying = false;

    Color accentColor;
    Color textColor;
    Color textButtonColor;
    Color objViewerBackgroundColor;
    Color zoomMenuBackgroundColor;

    /// Where the wrong-click mark was last put, in its canvas.
    Vec2 refpos{0};
};

}  // namespace game
