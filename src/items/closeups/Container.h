#pragma once

#include "engine/tween/Tween.h"
#include "foundation/ShowHideBehaviour.h"
#include "items/balloons/BalloonTypes.h"
#include "items/zoom/ZoomContents.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class Balloon;
class CollapsedBalloon;
class LayoutItem;
class LayoutZoom;
struct LocalizationItem;
struct SaveDataContainer;
class ModuleZoom;

/// One close-up slot of a layout: a zoom window or a detail model, with the item's text beside it.
class Container : public Component, public ZoomContents {
public:
    static void Describe(Type<Container>& type);

    /// Opens the slot for `containerItem`, seen from `forceOrientation` or, for -1, from the current view.
    virtual void Build(bool save, int forceOrientation);
    virtual void Show();
    /// Hides it until the next Show.
    virtual void Hide();
    /// Closes it until the layout is shown again, or for good.
    virtual void Hide(bool permanent);
    virtual void SetPositions(bool zoomNotDetail);
    void GrabAttention();
    /// Null unless the save lists this slot as open.
    std::shared_ptr<SaveDataContainer> SavedRecord() const;

    bool HasSentence() const;
    void Collapse();
    void Expand();
    /// Opens the text, or turns its page.
    void UpdateBalloon();
    void HideBalloons();
    void ShowBalloon();
    void HideBalloon(bool isForced);
    void ShowCollapsedBalloon();
    void HideCollapsedBalloon();
    void OnBalloonEvent(ShowHideEvent event);
    void OnCollapsedBalloonEvent(ShowHideEvent event);
    void ZoomEndShow(ShowHideEvent event);

    /// The one container whose full balloon is open.
    static inline Ref<Container> current;

    /// The id of the zoom module, or for a detail the interaction module, that opens it.
    int containerId = 0;
    VerticalAlign verticalPosition = VerticalAlign::Middle;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    /// The slot's share of the layout's height, in percent.
    int heightRatio = 100;
    /// Where the dots sit beside a window, and how far above a detail.
    float collapsedX = 200;
    float collapsedHeight = 20;
    float gapBetweenBalloonAndZoom = -30;
    Ref<Balloon> balloon;
    Ref<CollapsedBalloon> collapsedBalloon;
    Ref<LayoutItem> layoutItem;
    Ref<LayoutZoom> layoutZoom;
    Ref<RectTransform> rectTrans;

    Ref<Item> containerItem;
    Ref<ModuleZoom> zoomModule;
    int worldOrientation = 0;
    /// Runs once when the window has opened.
    Action callback;
    bool isBuilt = false;
    bool IsPossible = true;
    bool IsActive = false;
    bool IsCollapsed = false;
    bool isShowing = false;
    std::shared_ptr<LocalizationItem> localizationItem;
    std::string Sentence;

private:
    bool HasBalloonBelow() const;
    /// In a column of three, the window that this one's balloon lies over, which gives way while it is open.
    Ref<Container> Covered() const;
    void GiveWay(bool away);
    void ShowWindow();

    Tween attentionTweenId;
    int64_t expandedInFrame = -1;
};

}  // namespace game
