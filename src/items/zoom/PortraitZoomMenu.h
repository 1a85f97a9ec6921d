#pragma once

#include "foundation/ShowHideBehaviour.h"
#include "items/zoom/ZoomContents.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class Fader;
class LayoutZoom;
struct LocalizationItem;
class ModuleZoom;

/// The full-screen close-up of the portrait layout: one window with the item's text under it.
class PortraitZoomMenu : public Component, public ZoomContents {
public:
    /// What the menu remembers of one close-up.
    struct ZoomBubbleInfo {
        Ref<ModuleZoom> ZoomModule;
        int orientation = -1;
        std::shared_ptr<LocalizationItem> ZoomText;
    };
    using Bubble = std::shared_ptr<ZoomBubbleInfo>;

    static void Describe(Type<PortraitZoomMenu>& type);

    void OnStart() override;
    /// Keeps up with a text whose checks change while it is on show.
    void Update() override;

    /// Opens the item's close-up, or switches to it. `onDone` runs when the window is up.
    void Show(Ref<Item> itemToShow, bool useTween, Action onDone = {});
    /// `onDone` runs when the window has gone.
    void Close(bool useTween, Action onDone = {});
    bool IsOpen() const { return isOpen; }
    /// It is opening or closing.
    bool IsZooming() const { return isZooming; }
    /// Whether it is open on that close-up.
    bool IsShowing(const ModuleZoom& module) const;

    void EnableZoomText(bool isEnabled);
    void EnableNextTextButton(bool isEnabled);
    void GoToNextText();
    void UpdateZoomText(Ref<ModuleZoom> moduleZoom);
    void RemoveZoomText(Ref<Item> item);
    void TranslateZoomText();
    /// Forgets a close-up for good.
    void RemoveZoomBubble(int moduleId);
    void SetOverrideShowtime(float showtime);

    Ref<RectTransform> RectTrans;
    Ref<LayoutZoom> ZoomLayout;
    Ref<Text> ZoomText;
    Ref<RectTransform> TextPanelRect;
    Ref<ScrollView> TextScrollRect;
    Ref<SceneObject> NextTextButton;
    std::vector<Ref<Fader>> textFaders;
    Ref<Image> Background;
    float TextFadeInTime = 0.5f;

private:
    Bubble GetInfo(Item& item);
    void TurnToRightOrientation(const ZoomBubbleInfo& info, bool useTween);
    void UpdateZoomBubble(const ZoomBubbleInfo& info);
    void BuildZoom(const ZoomBubbleInfo& info);
    void ShowAnimation(bool useTween, Action onDone);
    void Reveal();
    void SetText(const ZoomBubbleInfo& info);
    void ShowPage(const std::string& page);
    void UpdateTextPanel();
    void FadeText(float to);
    void SetOpened(bool opened);
    void OnWindowShowEvent(ShowHideEvent event);
    void OnWindowHideEvent(ShowHideEvent event);

    std::map<int, Bubble> cachedBubbles;
    Bubble lastZoomBubble;
    Action onShown;
    std::vector<Action> onHidden;
    int _currentZoomTextIdx = 0;
    bool isOpen = false;
    bool isZooming = false;
};

}  // namespace game
