/*
 * Runs one close-up slot, from opening through hiding to its removal from the save. Its view is
 * the zoom window if layoutZoom is set, otherwise the layoutItem model. Build places the view and
 * calls Show, which starts with the text collapsed; events from the two balloons then switch
 * between Collapse and Expand. The static current links the slots, so that opening one balloon
 * folds the one open elsewhere. IsPossible, IsActive and isShowing guard the transitions, and
 * their order in Build and Hide matters.
 */
#include "items/closeups/Container.h"

#include "core/localization/LocalizationItem.h"
#include "core/save/CurrentSave.h"
#include "core/save/SaveManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/helpers/Lists.h"
#include "foundation/tweens/Attention.h"
#include "items/Item.h"
#include "items/balloons/Balloon.h"
#include "items/balloons/CollapsedBalloon.h"
#include "items/closeups/Layout.h"
#include "items/closeups/LayoutItem.h"
#include "items/modules/ModuleZoom.h"
#include "items/zoom/LayoutZoom.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/data/Coordinate.h"
#include "world/navigation/NavigationManager.h"
#include "world/transitions/TileMover.h"

namespace game {

namespace {

/// Above this `heightRatio` a slot counts as tall.
constexpr int kTallSlot = 70;
/// So many windows on a side leave no room for a balloon between two of them.
constexpr size_t kCrowdedColumn = 3;
constexpr float kGiveWayTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(Container);

void Container::Describe(Type<Container>& type) {
    type.Base<Component>()
        .Field("containerId", &Container::containerId)
        .Field("verticalPosition", &Container::verticalPosition)
        .Field("verticalAlignment", &Container::verticalAlignment)
        .Field("heightRatio", &Container::heightRatio)
        .Field("collapsedX", &Container::collapsedX)
        .Field("collapsedHeight", &Container::collapsedHeight)
        .Field("gapBetweenBalloonAndZoom", &Container::gapBetweenBalloonAndZoom)
        .Field("balloon", &Container::balloon, Check::Required)
        .Field("collapsedBalloon", &Container::collapsedBalloon, Check::Required)
        .Field("layoutItem", &Container::layoutItem)
        .Field("layoutZoom", &Container::layoutZoom)
        .Field("rectTrans", &Container::rectTrans, Check::Required)
        .Method("GrabAttention", &Container::GrabAttention);
}

std::shared_ptr<SaveDataContainer> Container::SavedRecord() const {
    const SaveData& save = CurrentSave();
    // The two lists in the save run in parallel, so an id's index also finds its record. An
    // unknown id, or an index past the end of the records, gives null.
    const int index = IndexOf(save.containerIds, containerId);
    return index >= 0 && index < std::ssize(save.containers) ? save.containers[index] : nullptr;
}

// The caller sets containerItem first, and also zoomModule if the slot has a window, because both
// are dereferenced here. After a permanent Hide this does nothing.
void Container::Build(bool save, int forceOrientation) {
    if (!IsPossible) return;
    const int view = NavigationManager::Instance()->WorldOrientation();
    worldOrientation = forceOrientation >= 0 ? forceOrientation : view;
    // The world turns only for a slot that the save does not list yet, so rebuilding a saved one
    // leaves the view alone. The test has to come before AddContainer below.
    if (view != worldOrientation && !SavedRecord()) {
        InteractionManager::Instance()->mover->TurnTo(worldOrientation * kQuarterTurn, /*completeBeforeEnd=*/false, 0,
                                                      Ease::InOutQuad);
    }
    // The first slot opened for an item stays its layoutContainer; later ones do not replace it.
    if (!containerItem->layoutContainer) containerItem->layoutContainer = this;
    if (save) {
        SaveManager::Instance()->AddContainer(containerId, worldOrientation, containerItem->itemId,
                                              zoomModule ? zoomModule->moduleId : -1);
    }

    // Set before Show, which returns at once while IsActive is false.
    isBuilt = IsActive = true;
    IsCollapsed = false;
    if (layoutZoom) {
        layoutZoom->Frame(*zoomModule, worldOrientation);
    } else {
        layoutItem->SetMasterItem(containerItem);
    }
    balloon->SetLocalizationItem(localizationItem);
    balloon->SetPointerAlign(HorizontalAlign::Center);
    SetPositions(bool(layoutZoom));
    Show();
}

// A repeated call returns early, as does one for a slot that was never built or was closed by
// Hide(bool).
void Container::Show() {
    if (!IsActive || isShowing || !IsPossible) return;
    isShowing = true;
    Object().SetActive(true);
    GiveWay(false);
    // The text is fetched anew on each opening, as the item may have another one by now.
    localizationItem = containerItem->GetLocalization();
    if (HasSentence()) {
        balloon->SetLocalizationItem(localizationItem);
        // The slot opens with the collapsed balloon; the full one waits for Expand.
        Collapse();
        balloon->IsShowHideReady = true;
    }
    if (layoutZoom) return ShowWindow();
    layoutItem->Cancel();
    layoutItem->Show();
}

void Container::ShowWindow() {
    layoutZoom->CopyContents(*this);
    const auto zoom = containerItem->Mods().moduleZoom;
    layoutZoom->SetIsAnimating(zoom && zoom->AnimatesBorderIn(containerItem->State()));
    // Listens only if someone waits for the window; ZoomEndShow takes the handler off again.
    if (callback) layoutZoom->HandleEvent.Add(this, &Container::ZoomEndShow);
    layoutZoom->Show();
}

void Container::ZoomEndShow(ShowHideEvent event) {
    if (event != ShowHideEvent::OnShowEnd) return;
    layoutZoom->HandleEvent.Remove(this, &Container::ZoomEndShow);
    // The member is emptied before the call, so a callback that sets a new one does not have it
    // wiped afterwards.
    if (const Action done = std::exchange(callback, {})) done();
}

// IsActive stays true here, which is what lets the next Show open the slot again.
void Container::Hide() {
    if (!IsActive || !isShowing) return;
    isShowing = false;
    IsCollapsed = true;
    HideBalloon(/*isForced=*/true);
    HideCollapsedBalloon();
    layoutZoom ? layoutZoom->Hide() : layoutItem->Hide();
}

void Container::Hide(bool permanent) {
    if (permanent) {
        SaveManager::Instance()->RemoveContainer(containerId);
        IsPossible = false;
    }
    // Has to run while IsActive is still true, or it would return without hiding anything.
    Hide();
    IsActive = false;
}

// Either an id or a non-empty first value counts as text; later values are not looked at.
bool Container::HasSentence() const {
    if (!localizationItem) return false;
    return !localizationItem->id.empty() ||
           (!localizationItem->values.empty() && !localizationItem->values.front().empty());
}

// While the slot is hidden or has no text, only the flag changes and neither balloon is touched.
void Container::Collapse() {
    if (!IsActive) return;
    IsCollapsed = true;
    if (!HasSentence() || !isShowing) return;
    ShowCollapsedBalloon();
    HideBalloon(/*isForced=*/false);
}

// Also picks up a changed text, since the localization item is read again before the balloon gets
// it. Without text the slot counts as expanded, but no balloon opens.
void Container::Expand() {
    if (!IsActive || !isShowing) return;
    IsCollapsed = false;
    localizationItem = containerItem->GetLocalization();
    if (!HasSentence()) return;
    HideCollapsedBalloon();
    balloon->SetLocalizationItem(localizationItem);
    ShowBalloon();
    if (const auto layout = UIManager::Instance()->currentLayout) layout->ActiveBalloonContainer = this;
}

void Container::UpdateBalloon() {
    if (!IsActive) return;
    // Items are compared by pointer: a different one, or the null left by HideBalloons, opens the
    // balloon afresh instead of turning its page.
    if (IsCollapsed || !localizationItem || localizationItem != containerItem->GetLocalization()) return Expand();
    // One tap can both change the text and ask for its next page.
    if (balloon->IsShowHideReady && expandedInFrame != Time::FrameCount()) balloon->Proceed();
}

void Container::HideBalloons() {
    localizationItem = nullptr;
    HideBalloon(/*isForced=*/true);
    HideCollapsedBalloon();
}

void Container::ShowBalloon() {
    // The other balloon folds first, because its HideBalloon brings back the neighbour it covered.
    // In a column of three that may be the same middle window this balloon is about to cover, and
    // the later call must win.
    if (current && current != this) current->Collapse();
    if (!HasSentence()) return;
    current = this;
    if (const Ref<Container> neighbour = Covered()) neighbour->GiveWay(true);
    expandedInFrame = Time::FrameCount();
    Object().SetSiblingIndex(std::numeric_limits<int>::max());
    // The balloon may be asked to open repeatedly, and the handler must not be added twice.
    if (!balloon->HandleEvent.Has(this, &Container::OnBalloonEvent))
        balloon->HandleEvent.Add(this, &Container::OnBalloonEvent);
    if (balloon->isShowing) return;
    balloon->Cancel();
    balloon->IsShowHideReady = true;
    balloon->Show();
}

// Gives up current only if this slot holds it, and lets the covered neighbour return even if the
// balloon was not open.
void Container::HideBalloon(bool isForced) {
    if (current == this) current = nullptr;
    if (const Ref<Container> neighbour = Covered()) neighbour->GiveWay(false);
    // Removed before hiding, so that the balloon's own OnHideStart does not lead back into
    // Collapse.
    balloon->HandleEvent.Remove(this, &Container::OnBalloonEvent);
    if (!balloon->isShowing) return;
    // The ordinary hide needs a balloon that is ready; one still busy, or a forced call, has its
    // running animation cancelled first.
    if (!isForced && balloon->IsShowHideReady) return balloon->Hide();
    balloon->Cancel();
    balloon->ForceHide(/*withTween=*/true, 0);
}

void Container::ShowCollapsedBalloon() {
    Event<ShowHideEvent>& events = collapsedBalloon->HandleEvent;
    if (!events.Has(this, &Container::OnCollapsedBalloonEvent)) events.Add(this, &Container::OnCollapsedBalloonEvent);
    if (collapsedBalloon->isShowing) return;
    collapsedBalloon->Cancel();
    collapsedBalloon->Show();
}

void Container::HideCollapsedBalloon() {
    // Once the handler is off, a toggle can no longer expand a slot that is closing.
    collapsedBalloon->HandleEvent.Remove(this, &Container::OnCollapsedBalloonEvent);
    if (!collapsedBalloon->isShowing) return;
    collapsedBalloon->Cancel();
    collapsedBalloon->Hide();
}

void Container::OnBalloonEvent(ShowHideEvent event) {
    if (event == ShowHideEvent::OnHideStart) Collapse();
}

void Container::OnCollapsedBalloonEvent(ShowHideEvent event) {
    if (event == ShowHideEvent::OnToggle) Expand();
}

// The sign of x tells the left column from the right one, and the column counts this slot too.
// Returns null without a current layout, with fewer than three slots in the column, or with none
// on the side the balloon opens to.
Ref<Container> Container::Covered() const {
    const Ref<Layout> layout = UIManager::Instance()->currentLayout;
    if (!layout) return nullptr;
    const Vec2 at = rectTrans->AnchoredPosition();
    std::vector<Ref<Container>> column;
    for (const auto& other : layout->containers) {
        if (std::signbit(other->rectTrans->AnchoredPosition().x) == std::signbit(at.x)) column.push_back(other);
    }
    if (column.size() < kCrowdedColumn) return nullptr;
    // The nearest one on the side that the balloon opens to.
    const float towards = HasBalloonBelow() ? -1.0f : 1.0f;
    Ref<Container> nearest;
    for (const auto& other : column) {
        // Measured in the opening direction, so slots on the other side come out negative and this
        // one as 0. With slots at y 300, 0 and -300, the top one opening downwards gets 0, 300 and
        // 600 and picks the middle one.
        const float distance = (other->rectTrans->AnchoredPosition().y - at.y) * towards;
        if (distance > 0 && (!nearest || distance < (nearest->rectTrans->AnchoredPosition().y - at.y) * towards))
            nearest = other;
    }
    return nearest;
}

// Cancelling first keeps an earlier fade from running against the new one. Raycasts go off at
// once, so the fading window takes no taps. A slot without a CanvasGroup stays as it is.
void Container::GiveWay(bool away) {
    auto* group = Object().Get<CanvasGroup>();
    if (!group) return;
    Tween::Cancel(Object());
    group->blocksRaycasts = !away;
    UiTweens::Alpha(*group, away ? 0 : 1, kGiveWayTime);
}

// A tall slot is judged by its alignment first, any other by its position in the layout; the
// second value only decides when the first is Middle. Middle with Middle opens below, Middle with
// Bottom above. A heightRatio of exactly 70 is not tall.
bool Container::HasBalloonBelow() const {
    const bool tall = heightRatio > kTallSlot;
    const VerticalAlign first = tall ? verticalAlignment : verticalPosition;
    const VerticalAlign second = tall ? verticalPosition : verticalAlignment;
    return first == VerticalAlign::Top || (first == VerticalAlign::Middle && second != VerticalAlign::Bottom);
}

void Container::SetPositions(bool zoomNotDetail) {
    float halfHeight = 0;
    float raised = 0;
    if (zoomNotDetail) {
        // Comes first because borderScale is read on the next line.
        layoutZoom->FitHeight(rectTrans->Height());
        halfHeight = layoutZoom->borderScale.y * LayoutZoom::kUnitsPerScale / 2;
    } else {
        halfHeight = layoutItem->boundingBoxSize.y / 2;
        raised = layoutItem->boundingBoxOffset;
    }
    const float top = halfHeight + raised;

    // Puts the box's centre, upper edge or lower edge on the anchor. For a detail 200 high and
    // raised by 30, top is 130 and y becomes -30 for Middle, -130 for Top and 70 for Bottom.
    float y = -raised;
    if (verticalAlignment == VerticalAlign::Top) y = -top;
    if (verticalAlignment == VerticalAlign::Bottom) y = halfHeight - raised;
    SceneObject& view = zoomNotDetail ? layoutZoom->Object() : layoutItem->Object();
    view.SetLocalPosition({view.LocalPosition().x, y, LayoutZoom::kDepth});

    collapsedBalloon->SetAnchors(verticalAlignment);
    const Vec2 dots =
        zoomNotDetail ? Vec2(collapsedX, y + top) : Vec2(layoutItem->boundingBoxSize.x / 2, y + top + collapsedHeight);
    // Beside a window the dots are level with its upper edge. Over a detail they sit at the right
    // edge, raised by collapsedHeight: a Middle box of 200 by 200 raised by 30 puts them at (100,
    // 120).
    RectTransform::Of(collapsedBalloon->Object()).SetAnchoredPosition(dots);

    const bool below = HasBalloonBelow();
    // A negative gap draws the balloon over the window's edge: a half height of 150 with a gap of
    // -30 gives a reach of 120.
    const float reach = top + (zoomNotDetail ? gapBetweenBalloonAndZoom : 0);
    balloon->SetAnchors(verticalAlignment);
    balloon->SetPointerVerticalAlign(below ? VerticalAlign::Top : VerticalAlign::Bottom);
    RectTransform::Of(balloon->Object()).SetAnchoredPosition({0, below ? y - reach : y + reach});
}

void Container::GrabAttention() {
    // Stops the previous pulse even if no new one follows, so that two never run on the same view.
    attentionTweenId.Cancel();
    if (!layoutZoom && (!layoutItem || !layoutItem->canGrabAttention)) return;
    SceneObject& view = layoutZoom ? layoutZoom->Object() : layoutItem->Object();
    // The pulse is given the view's resting scale: 1 for a window, the model's own scale for a
    // detail.
    attentionTweenId = PulseForAttention(view, layoutZoom ? Vec3(1) : layoutItem->scale).Unscaled();
}

}  // namespace game
