/*
 * Carries out what an interaction hands over to other parts of the interface: close-ups, detail
 * containers, texts, the object viewer, the inventory and minigames. Close-ups take one of two
 * paths, the shared menu in portrait or a container of the layout in landscape, and
 * UpdateZoomOnConditionChanged follows the same split when the state changes. The landscape and
 * detail paths share layoutContainer, which is kept between calls. A pick-up goes through the
 * inventory to the viewer, and its feedback waits until the viewer is hidden if the thing was not
 * in the inventory before.
 */
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationItem.h"
#include "core/platform/PlatformManager.h"
#include "core/save/SaveDataItem.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/Item.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/Inventory.h"
#include "items/modules/ModuleInteraction.h"
#include "items/modules/ModuleInventoryReceiver.h"
#include "items/modules/ModuleMonologue.h"
#include "items/modules/ModuleZoom.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/LayoutZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "items/zoom/ZoomDiscoveryManager.h"
#include "minigames/Minigames.h"
#include "ui/UIManager.h"
#include "world/WorldsManager.h"
#include "world/navigation/NavigationManager.h"

namespace game {

namespace {

constexpr const char* kAddedSound = "event:/General/Inventory/Add Object_NewLight";

enum class TextChange { None, Dropped, Replaced };

// The first check also guards the read of after.moduleMonologue below. Going from text 7 to text 7
// is None, from 7 to 9 or from no text to 9 is Replaced, and from 7 to no text is Dropped.
TextChange CompareTexts(const Modules& before, const Modules& after, Condition state) {
    if (!after.HasMonologueOfCondition(state)) return TextChange::Dropped;
    const bool same = before.moduleMonologue && before.moduleMonologue->id == after.moduleMonologue->id;
    return same ? TextChange::None : TextChange::Replaced;
}

}  // namespace

void Item::TriggerZoomContainer() {
    // Requires a moduleZoom in the current state, as it is dereferenced unchecked.
    ModuleZoom& zoom = *Mods().moduleZoom;
    PlatformManager::IsPortrait() ? OpenPortraitZoom(zoom) : OpenLandscapeZoom(zoom);
}

void Item::OpenLandscapeZoom(ModuleZoom& zoom) {
    // A close-up that is already open is not built again; the item is only clicked.
    if (HasActiveLayoutContainer()) {
        if (_interactedFromTile && layoutContainer->layoutZoom) layoutContainer->layoutZoom->PopBorder();
        return Click();
    }

    // A container that was closed for good makes way for the close-up of a later state.
    if (!layoutContainer || !layoutContainer->IsPossible)
        layoutContainer = Interaction()->GetLayoutContainer(zoom.moduleId);
    if (layoutContainer) {
        // Build comes last, after the container has its module, its item and its contents.
        layoutContainer->zoomModule = &zoom;
        layoutContainer->containerItem = this;
        layoutContainer->CopyContents(zoom);
        int closest = -1;
        // Only `closest` is wanted here, for Build; the returned answer is dropped.
        zoom.IsOrientationPrimary(NavigationManager::Instance()->WorldOrientation(), closest);
        layoutContainer->Build(/*save=*/true, closest);
        ZoomDiscoveryManager::Instance()->AddHotspot(&zoom);
    } else {
        Log::Warning("The current layout has no container for close-up {}", zoom.moduleId);
    }
    // The click goes ahead even when the layout had no container, so the rest of the interaction
    // is not lost.
    Click();
}

void Item::OpenPortraitZoom(ModuleZoom& zoom) {
    const auto menu = UIManager::Instance()->PortraitZoomMenu;
    // Has to be worked out before Show and before _previousZoomItem is overwritten, as it compares
    // this item with the one shown last.
    const bool reused = menu->IsOpen() && ContinuesPreviousZoom();
    menu->CopyContents(zoom);
    // The click is handed to the menu as a callback, where the landscape path makes it directly.
    menu->Show(this, /*useTween=*/!reused, WhileAlive([this] { Click(); }));
    _previousZoomItem = this;
}

bool Item::ContinuesPreviousZoom() const {
    const auto previous = _previousZoomItem;
    if (!previous) return false;
    // Related means the same item, one that triggered the other, or two with the same trigger.
    // Items 5 and 8 both triggered from 3 belong together; two items with -1 were triggered by
    // none and do not.
    return previous == this || TriggeredFromItemId == previous->itemId || itemId == previous->TriggeredFromItemId ||
           (TriggeredFromItemId != -1 && TriggeredFromItemId == previous->TriggeredFromItemId);
}

void Item::UpdateZoomOnConditionChanged(Modules& oldModules) {
    // The close-up on the screen belongs to the old modules, while `state` and Mods() are already
    // those of the new state. The old modules must have a moduleZoom.
    ModuleZoom& zoom = *oldModules.moduleZoom;
    const bool removed = zoom.hideWhenConditionChanges && !zoom.BelongsTo(state);
    const TextChange text = CompareTexts(oldModules, Mods(), state);

    if (PlatformManager::IsPortrait()) {
        const auto menu = UIManager::Instance()->PortraitZoomMenu;
        // Comes before the IsShowing check, so that the bubble goes even when the menu shows
        // another close-up.
        if (removed) return menu->RemoveZoomBubble(zoom.moduleId);
        // Any other close-up takes its text and its border when it is next opened.
        if (!menu->IsShowing(zoom)) return;
        if (text == TextChange::Dropped) menu->RemoveZoomText(this);
        if (text == TextChange::Replaced) menu->UpdateZoomText(&zoom);
        return menu->ZoomLayout->SetIsAnimating(zoom.AnimatesBorderIn(state));
    }

    // The item may not have opened the close-up itself, so its container is looked up in the
    // tile's layout by the module's id.
    if (!layoutContainer) {
        if (const auto layout = WorldsManager::Instance()->GetLayoutById(tileId))
            layoutContainer = layout->GetContainer(zoom.moduleId);
    }
    if (!layoutContainer) return;
    // Hiding for good ends the update here; text and border no longer matter.
    if (removed) return layoutContainer->Hide(/*permanent=*/true);
    if (text == TextChange::Dropped) layoutContainer->HideBalloons();
    if (text == TextChange::Replaced) layoutContainer->UpdateBalloon();
    if (layoutContainer->layoutZoom) layoutContainer->layoutZoom->SetIsAnimating(zoom.AnimatesBorderIn(state));
}

void Item::TriggerDetailContainer(bool withViewer) {
    // From the second time on only the text is brought up to date; neither the viewer nor the
    // container is opened again.
    if (layoutContainer) return UpdateContainerBalloon(true);
    layoutContainer = Interaction()->GetLayoutContainer(-1);
    if (layoutContainer) layoutContainer->containerItem = this;
    // With the viewer the container is only assigned, not built. The viewer opens even if there is
    // no container, and -1 stands for no inventory slot.
    if (withViewer) {
        ShowObjectViewer(this, -1);
    } else if (layoutContainer) {
        layoutContainer->Build(/*save=*/true, -1);
    }
}

bool Item::HasActiveLayoutContainer() const {
    return layoutContainer && layoutContainer->IsActive && layoutContainer->IsPossible;
}

void Item::UpdateContainerBalloon(bool isValid) {
    if (!layoutContainer) return;
    // The order matters: a state without text hides the balloon wherever the tap came from, and
    // only a tap from the tile gets as far as showing new text.
    if (!Mods().HasValidMonolgueModule()) return layoutContainer->HideBalloons();
    if (!_interactedFromTile) return layoutContainer->Collapse();
    localizationItem = GetLocalization();
    if (localizationItem && isValid) layoutContainer->UpdateBalloon();
}

void Item::TriggerMonologue() {
    UpdateContainerBalloon(true);
}

std::shared_ptr<LocalizationItem> Item::GetLocalization() {
    const auto text = Mods().GetFirstValid<ModuleMonologue>();
    return text ? text->Localization() : nullptr;
}

std::optional<std::string> Item::GetStory() {
    // Null text and an empty list of values both count as no story, which also keeps front() off
    // an empty list.
    const auto text = GetLocalization();
    if (!text || text->values.empty()) return std::nullopt;
    return text->values.front();
}

void Item::ShowObjectViewer(Ref<Item> shown, int inventorySlot) {
    const auto interaction = Interaction();
    int modelId = interaction->inventoryOverrideId;
    // The last match wins: itemId, then the receiver's id, then an override of 0 or more, then the
    // alternative. With override -1, a receiver that gives 12 and itemId 40, the model is 12; with
    // useObjectviewerAlt and altObjectViewerId 55 it is 55.
    if (modelId < 0) modelId = currentInventoryReceiver ? currentInventoryReceiver->GetInventoryId() : itemId;
    if (interaction->useObjectviewerAlt) modelId = interaction->altObjectViewerId;

    const auto model = SingleObjectByIntPool::Instance()->GetObjectById<LayoutItem>(kViewerPool, modelId);
    if (!model) return;
    model->layoutRefId = inventorySlot;
    model->SetMasterItem(shown);
    // The text is that of this item, even when `shown` is another.
    localizationItem = GetLocalization();
    const auto viewer = UIManager::Instance()->objectViewer;
    viewer->AddObject(model, localizationItem);
    viewer->Show();
}

void Item::TriggerInventory() {
    const auto interaction = Interaction();
    if (interaction->disableAfterPickUp) {
        SetHiddenMesh(true);
        SetActiveCollider(false);
        saveData->isActive = false;
    }

    int id = interaction->inventoryOverrideId;
    if (id <= 0) {
        id = currentInventoryReceiver ? currentInventoryReceiver->GetInventoryId() : itemId;
        // Toggled off only when the receiver supplied the id; with a positive override the
        // receiver is left as it is.
        if (currentInventoryReceiver) currentInventoryReceiver->ToggleCurrent(false);
    }

    const auto ui = UIManager::Instance();
    bool wasInBefore = false;
    const int entry = ui->inventory->Add(id, wasInBefore, interaction->itemToZoomOnDragId, /*doSave=*/true);
    // A thing that was there already is not presented in the viewer again, so its feedback comes
    // at once.
    if (wasInBefore) return FeedbackInventoryAdded();
    // Subscribed before the viewer is shown, so that its closing cannot be missed.
    ui->objectViewer->HandleEvent.Add(this, &Item::ObjectViewerPeakAfterEvent);
    ShowObjectViewer(this, entry);
}

void Item::ObjectViewerPeakAfterEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    // Unsubscribing makes this a single answer to one pick-up; otherwise each later closing of the
    // viewer would play the sound and peek again.
    UIManager::Instance()->objectViewer->HandleEvent.Remove(this, &Item::ObjectViewerPeakAfterEvent);
    FeedbackInventoryAdded();
}

void Item::FeedbackInventoryAdded() {
    AudioManager::Instance()->PlayOneshot(kAddedSound);
    UIManager::Instance()->inventory->Peak();
}

void Item::OpenMinigame() {
    const auto inventory = UIManager::Instance()->inventory;
    if (inventory->IsOpen) inventory->Hide();
    if (UtilityManager::Instance()->previewmode) {
        Log::Error("You can't open a minigame in a tile scene. Test minigame in the Game scene.");
    }
    Minigames::Instance()->Open(Interaction()->interactionObject.interactionInt, this);
}

}  // namespace game
