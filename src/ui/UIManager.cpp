/*
 * Connects game code to the scene's interface: the monologue balloon, the close-up layout, the
 * overlays, the accent colour, the credits and the wrong-click mark. Where portrait and landscape
 * differ, the platform is asked at the moment of the call and the matching widgets are used. The
 * methods share currentLayout: AddLayout replaces it, ShowLayout and HideLayout act on it, and a
 * monologue collapses its open containers and may show them again through its hide event. OnCreate
 * has to run first, because it fills the two zoom canvases that have no entry in Describe.
 */
#include "ui/UIManager.h"

#include "core/UtilityManager.h"
#include "core/localization/LocalizationItem.h"
#include "core/platform/PlatformManager.h"
#include "devtools/SettingsManager.h"
#include "devtools/SettingsMenu.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryButton.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "items/zoom/ZoomDiscoveryManager.h"
#include "items/zoom/ZoomMenuButton.h"
#include "ui/WrongClickUI.h"
#include "ui/acts/ActTitleUI.h"
#include "ui/buttons/CloseButton.h"
#include "ui/buttons/ExtraButtons.h"
#include "ui/credits/EndGameCredits.h"
#include "ui/menu/GameMenu.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "ui/overlays/CinematicFrame.h"
#include "ui/overlays/Fader.h"
#include "ui/overlays/TransitionFade.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/navigation/NavigationMinimap.h"
#include "world/tiles/BuilderUtility.h"
#include "world/tiles/Tile.h"
#include "world/transitions/TileMover.h"

namespace game {

namespace {

// Written to the balloon on every ShowTileMonologue, in both layouts, so an x or y set elsewhere
// lasts only until the next call.
const Vec2 kMonologuePosition{0, 130};

// The IsActive test comes first, so the single setting is looked up only while settings are active
// at all.
bool ShowsTileNames() {
    const auto settings = SettingsManager::Instance();
    return settings->IsActive && settings->Check(Settings::ShowTileNames);
}

}  // namespace

REGISTER_COMPONENT(UIManager);

// PortraitZoomCanvas, LandscapeZoomCanvas and currentLayout are absent because code sets them at
// run time. Code that uses a field listed without Check::Required should allow for it being unset,
// as SetAccentColor does with NavigationMinimap.
void UIManager::Describe(Type<UIManager>& type) {
    type.Base<Component>()
        .Field("overlayBackground", &UIManager::overlayBackground, Check::Required)
        .Field("objectViewer", &UIManager::objectViewer, Check::Required)
        .Field("tileMonologuePortrait", &UIManager::tileMonologuePortrait, Check::Required)
        .Field("tileMonologueLandscape", &UIManager::tileMonologueLandscape, Check::Required)
        .Field("BalloonsCanvas", &UIManager::BalloonsCanvas, Check::Required)
        .Field("floatingBalloon", &UIManager::floatingBalloon, Check::Required)
        .Field("transitionFade", &UIManager::transitionFade, Check::Required)
        .Field("StainVignette", &UIManager::StainVignette, Check::Required)
        .Field("cinematicFrame", &UIManager::cinematicFrame)
        .Field("inventory", &UIManager::inventory, Check::Required)
        .Field("settingsMenu", &UIManager::settingsMenu)
        .Field("gameMenu", &UIManager::gameMenu, Check::Required)
        .Field("actTitleUI", &UIManager::actTitleUI, Check::Required)
        .Field("creditsScreen", &UIManager::creditsScreen, Check::Required)
        .Field("WrongClickUI", &UIManager::WrongClickUI, Check::Required)
        .Field("infoText", &UIManager::infoText, Check::Required)
        .Field("extraButtons", &UIManager::extraButtons)
        .Field("MenuButton", &UIManager::MenuButton, Check::Required)
        .Field("GeneralCloseButton", &UIManager::GeneralCloseButton, Check::Required)
        .Field("InventoryButton", &UIManager::InventoryButton, Check::Required)
        .Field("ZoomMenuButton", &UIManager::ZoomMenuButton, Check::Required)
        .Field("InventoryScrollButtons", &UIManager::InventoryScrollButtons)
        .Field("navigationMinimap", &UIManager::navigationMinimap)
        .Field("NavigationMinimap", &UIManager::NavigationMinimap)
        .Field("PortraitZoomMenu", &UIManager::PortraitZoomMenu, Check::Required)
        .Field("layoutsParent", &UIManager::layoutsParent, Check::Required)
        .Field("LandscapeZoomCanvasScaler", &UIManager::LandscapeZoomCanvasScaler, Check::Required)
        .Field("layoutsGR", &UIManager::layoutsGR)
        .Field("interfaceGR", &UIManager::interfaceGR)
        .Field("accentColor", &UIManager::accentColor)
        .Field("textColor", &UIManager::textColor)
        .Field("textButtonColor", &UIManager::textButtonColor)
        .Field("objViewerBackgroundColor", &UIManager::objViewerBackgroundColor)
        .Field("zoomMenuBackgroundColor", &UIManager::zoomMenuBackgroundColor)
        .Method("StartCutscene", &UIManager::StartCutscene)
        .Method("StopCutscene", &UIManager::StopCutscene)
        .Method("OverlayButtonClick", &UIManager::OverlayButtonClick)
        .Method("ShowLayout", &UIManager::ShowLayout)
        .Method("HideLayout", &UIManager::HideLayout)
        .Method("CloseAllOverlays", &UIManager::CloseAllOverlays)
        .Method("CloseCurrentOverlay", &UIManager::CloseCurrentOverlay)
        .Method("RollCredits", &UIManager::RollCredits);
}

void UIManager::OnCreate() {
    ClaimInstance();
    // Whatever state the scene was saved in, play begins with the click-catching background off.
    SetActiveOverlayButton(false);
    creditsScreen->Object().SetActive(false);
    PortraitZoomCanvas = PortraitZoomMenu->Object().GetInParents<Canvas>();
    LandscapeZoomCanvas = layoutsParent->Object().GetInParents<Canvas>();
    // The rest concerns only the landscape canvas, so portrait leaves its scaler as it was set up.
    if (PlatformManager::IsPortrait()) return;

    const Vec2 reference = LandscapeZoomCanvasScaler->referenceResolution;
    // The match is one end or the other, never a blend. With a reference of 1600 by 900 (about
    // 1.78), a screen of aspect 2.0 gets 1 and one of 1.33 gets 0; an equal aspect also gets 0.
    LandscapeZoomCanvasScaler->matchWidthOrHeight = Screen::Aspect() > reference.x / reference.y ? 1 : 0;
}

// Clears only cutsceneIsPlaying; the invisible hold is a separate flag that this leaves alone.
// With `updateOrientation`, navigation is given the orientation the mover has now, which brings
// the two back into step.
void UIManager::StopCutscene(bool updateOrientation) {
    cutsceneIsPlaying = false;
    if (!updateOrientation) return;
    NavigationManager::Instance()->SetWorldOrientation(InteractionManager::Instance()->mover->GetOrientaton());
}

// The object's own active state is the only record, so there is no second flag to keep in step
// with it.
bool UIManager::ActiveOverlayButton() const {
    return overlayBackground->Object().IsActiveSelf();
}

void UIManager::SetActiveOverlayButton(bool active) {
    overlayBackground->Object().SetActive(active);
    // Being active is not enough to catch clicks, so the raycast flag is set again on each
    // activation, whatever was done to it before.
    if (active) overlayBackground->fader->raycastTarget = true;
}

// Attaching and detaching the hide handler both go through this choice, so the platform answer
// must stay the same while a balloon is open.
Ref<PortraitTileMonologue> UIManager::TileMonologue() const {
    return PlatformManager::IsPortrait() ? tileMonologuePortrait : tileMonologueLandscape;
}

Ref<Balloon> UIManager::ShowTileMonologue(const std::shared_ptr<LocalizationItem>& localizationItem,
                                          bool preventShowHideEvent, Ref<Camera> minigameCamera, float /*delay*/) {
    const Ref<Balloon> balloon = TileMonologue();
    SceneObject& object = balloon->Object();
    if (minigameCamera) {
        const float nearPlane = minigameCamera->nearPlane;
        // Puts the balloon one unit past the minigame camera's near plane, on the side given by
        // the plane's sign. A camera at z -10 with a near plane of 0.5 gives -10 + 0.5 + 1 = -8.5.
        object.SetPosition(
            {Vec2(object.Position()), minigameCamera->Object().Position().z + nearPlane + Sign(nearPlane)});
    } else {
        // Resets the depth that an earlier call with a minigame camera may have left behind.
        object.SetLocalPosition({Vec2(object.LocalPosition()), 0});
    }
    // The x and y kept by the branches above are replaced here; those branches matter for the
    // depth alone.
    RectTransform::Of(object).SetAnchoredPosition(kMonologuePosition);

    // This changes the shared item itself, so every other holder of it sees the new type. It is
    // set before the balloon receives the item below.
    localizationItem->textType = TextType::Story;
    // A balloon is built once and then reused. Later calls swap the item only when it is a
    // different one.
    if (!balloon->IsBuilt) {
        SetupTileMonologue(localizationItem);
    } else if (balloon->LocalizationItem() != localizationItem) {
        balloon->SetLocalizationItem(localizationItem);
    }

    // A docked close-up's open text would lie under the box.
    if (currentLayout) currentLayout->CollapseActiveContainers();
    if (preventShowHideEvent) {
        // An earlier call may have left the handler attached; without this removal the layout
        // would still come back on hide.
        balloon->HandleEvent.Remove(this, &UIManager::OnTileMonologueEvent);
    } else if (!balloon->IsDelegateEventUsed()) {
        // A balloon shown again before it has hidden still carries the handler, and the test keeps
        // it from being added twice.
        balloon->HandleEvent.Add(this, &UIManager::OnTileMonologueEvent);
    }
    // Comes last, once the position, text and handler are in place.
    balloon->Show();
    return balloon;
}

// Acts on the balloon of the present platform only. ShowTileMonologue calls it when that balloon
// is not built yet, so these settings are made once and then stay.
void UIManager::SetupTileMonologue(const std::shared_ptr<LocalizationItem>& localizationItem) {
    const Ref<Balloon> balloon = TileMonologue();
    balloon->Build(localizationItem, VerticalAlign::Bottom, Size::lg);
    balloon->SetIsObstructing(true);
    balloon->isOverflow = true;
}

// Works once per showing: it detaches itself on hide, and the next ShowTileMonologue attaches it
// again. Other events leave it attached.
void UIManager::OnTileMonologueEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    TileMonologue()->HandleEvent.Remove(this, &UIManager::OnTileMonologueEvent);
    ShowLayout();
}

void UIManager::AddLayout(int id) {
    // Must come before the assignment below, while currentLayout still points to the old layout;
    // afterwards nothing here could hide it.
    HideLayout();
    const auto utility = UtilityManager::Instance();
    if (SettingsManager::Instance()->IsActive) {
        const auto tile = utility->GetCurrentTile();
        // The label is emptied when there is no current tile or names are switched off, so the
        // name of the previous tile does not linger.
        infoText->SetContent(tile && ShowsTileNames() ? tile->Object().Name() : "");
    }

    // In preview mode the id is ignored and the preview layout is taken.
    currentLayout =
        utility->previewmode ? utility->setupUtility()->previewLayout : WorldsManager::Instance()->GetLayoutById(id);
    // currentLayout is now null, which ShowLayout, HideLayout and HideCloseUps accept as nothing
    // to do.
    if (!currentLayout) return;
    currentLayout->Activate(&layoutsParent->Object(), Vec2(1, 1), true);
    currentLayout->SetRectModeToStretch();
}

// Runs the other overload first and then overwrites its label, so the name passed in wins over
// that of the current tile. Unlike the other, it writes the label even when settings are inactive,
// and then with an empty text.
void UIManager::AddLayout(int id, const std::string& tileName) {
    AddLayout(id);
    infoText->SetContent(ShowsTileNames() ? tileName : "");
}

void UIManager::ShowLayout() {
    if (currentLayout) currentLayout->ShowActiveContainers();
}

void UIManager::HideLayout() {
    if (currentLayout) currentLayout->HideActiveContainers();
}

// Goes through every container of the layout, where HideLayout leaves the choice of the active
// ones to the layout.
void UIManager::HideCloseUps(bool permanent) {
    if (PlatformManager::IsPortrait() || !currentLayout) return;
    for (const auto& container : currentLayout->containers) container->Hide(permanent);
}

void UIManager::SetAccentColor(Color color) {
    // Stored before the ChangeColor calls, which are handed no colour; the menu button and the
    // minimap get it as an argument.
    accentColor = color;
    GeneralCloseButton->ChangeColor();
    InventoryButton->ChangeColor();
    if (PlatformManager::IsPortrait()) {
        ZoomMenuButton->ChangeColor();
        for (const auto& button : InventoryScrollButtons) button->ChangeColor();
        if (NavigationMinimap) NavigationMinimap->SetColor(color);
    }
    MenuButton->SetColor(color);
}

// Closes the object viewer and, in portrait, the zoom menu as well, then brings the zoom button
// back even if no menu was open. Unlike CloseCurrentOverlay, it does not give tile input back.
void UIManager::CloseAllOverlays() {
    if (objectViewer->isShowing) objectViewer->Hide();
    if (!PlatformManager::IsPortrait()) return;
    if (PortraitZoomMenu->IsOpen()) PortraitZoomMenu->Close(/*useTween=*/true);
    ZoomMenuButton->Object().SetActive(true);
}

// Peels off one layer per call. With the viewer open above the portrait zoom menu, the first call
// hides the viewer and the second closes the menu.
void UIManager::CloseCurrentOverlay() {
    const bool portrait = PlatformManager::IsPortrait();
    if (objectViewer->isShowing) {
        objectViewer->Hide();
        if (portrait && PortraitZoomMenu->IsOpen()) {
            // The zoom menu is still open underneath, so only its text returns and the tile's
            // input flags are not touched.
            PortraitZoomMenu->EnableZoomText(true);
        } else {
            const auto interaction = InteractionManager::Instance();
            // No zoom menu lies underneath, so the tile can be clicked and dragged again.
            interaction->IsTileInteractable = true;
            interaction->tileDragIsPossible = true;
        }
    } else if (portrait) {
        if (PortraitZoomMenu->IsOpen()) PortraitZoomMenu->Close(/*useTween=*/true);
        const auto discovery = ZoomDiscoveryManager::Instance();
        // Runs in portrait whether or not the zoom menu was open; the manager may be missing,
        // hence the null test.
        if (discovery && discovery->IsOpen()) discovery->SetVisible(false, /*instant=*/false);
    }
}

void UIManager::RollCredits() {
    // OnCreate switched this object off, so it has to be active before the credits start.
    creditsScreen->Object().SetActive(true);
    creditsScreen->StartCredits();
}

void UIManager::PopWrongClickUI(Vec2 position) {
    // Off and on again restarts the mark's animation.
    SceneObject& canvas = WrongClickUI->Canvas->Object();
    // A second tap can come before WrongClickUI::OnAnimationComplete has switched the canvas off,
    // and switching on an active canvas would restart nothing.
    canvas.SetActive(false);
    canvas.SetActive(true);
    refpos = WrongClickUI->CanvasRectTransform->ScreenToLocal(position);
    WrongClickUI->Image->GetRect().SetAnchoredPosition(refpos);
}

}  // namespace game
