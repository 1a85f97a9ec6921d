/*
 * Shows pooled buttons over items of the current tile while the stairs icon rule holds. A change
 * of the rule leads to ShowUI, which picks a button by icon name, places it, labels it and binds
 * its click to the item, or to HideUI, which undoes the binding. The list of active buttons links
 * the two, so that HideUI touches just the buttons ShowUI has taken.
 */
#include "ui/buttons/ExtraButtons.h"

#include "core/UtilityManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "items/Item.h"
#include "ui/buttons/BaseButton.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavLabel.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"
#include "world/tiles/Tile.h"

namespace game {

REGISTER_COMPONENT(ExtraButtons);

void ExtraButtons::Describe(Type<ExtraButtons>& type) {
    type.Base<Component>().Field("poolObjects", &ExtraButtons::poolObjects);
}

void ExtraButtons::OnCreate() {
    PossibleInteractionManager::Instance()->IsStairsIconVisible.onChange.Add(this, &ExtraButtons::OnChangeVisible);
}

void ExtraButtons::OnChangeVisible(bool visible) {
    if (!visible) return HideUI();

    const auto tile = UtilityManager::Instance()->GetCurrentTile();
    const size_t orientation = NavigationManager::Instance()->WorldOrientation();
    // The item lists are indexed by world orientation. A tile with fewer lists than the current
    // orientation needs shows no buttons.
    if (tile && orientation < tile->uiTriggeredItemData.size()) ShowUI(tile->uiTriggeredItemData[orientation].items);
}

void ExtraButtons::ShowUI(const std::vector<UITriggeredItemDataItem>& items) {
    const auto utility = UtilityManager::Instance();
    for (const UITriggeredItemDataItem& entry : items) {
        const Ref<BaseButton> button = FindButton(entry.iconName);
        // Icons without a pooled button are passed over. So is a button already showing, which
        // keeps it from gaining a second click handler and being moved to another item.
        if (!button || button->isShowing) continue;

        const Vec2 onScreen = utility->worldCamera->WorldToScreenPoint(entry.transform->Position());
        // The world camera gives the screen point and the UI camera turns it into this object's
        // local space, so the pooled buttons are expected to be its direct children.
        button->Object().SetLocalPosition(
            {RectTransform::Of(Object()).ScreenToLocal(onScreen, utility->UICamera.Get()), 0});
        if (NavLabel* label = button->Object().GetInChildren<NavLabel>(Inactive::Include)) {
            const auto navigation = NavigationManager::Instance();
            label->Place({0, -1});
            // The label names the place this item leads to.
            label->Set(navigation->NameOf(navigation->WhereLeads(*entry.item)));
        }
        // Registering under this object lets HideUI remove the handler with RemoveAll. Item and
        // button are captured by value because the handler outlives the loop.
        button->button->onClick.Add(this, [this, item = entry.item, button] { HandleClick(item, button); });
        activeButtons.push_back(button);
        button->Show();
    }
}

void ExtraButtons::HideUI() {
    // The list is emptied before the loop, so a repeated or nested call finds nothing left to
    // hide.
    for (const auto& button : std::exchange(activeButtons, {})) {
        button->button->onClick.RemoveAll(this);
        button->Hide();
    }
}

void ExtraButtons::HandleClick(Ref<Item> item, Ref<BaseButton> button) {
    const auto interaction = InteractionManager::Instance();
    // Set before Interact so that the interaction can read it. It is the button's own position on
    // screen, not the pointer's.
    interaction->positionOfLastClick =
        UtilityManager::Instance()->UICamera->WorldToScreenPoint(button->Object().Position());
    interaction->Interact(item, /*fromTile=*/true);
}

Ref<BaseButton> ExtraButtons::FindButton(const std::string& iconName) const {
    for (const auto& button : poolObjects) {
        if (button->Object().Name() == iconName) return button;
    }
    // A null result tells ShowUI to skip the entry.
    return nullptr;
}

}  // namespace game
