/*
 * Stacks rows cloned from a prefab in a container and makes the container grow with them. A
 * derived menu calls `AddRow` once per entry; `index` counts the rows so far and sets where the
 * next one goes.
 */
#include "devtools/SettingsDynamicMenu.h"

#include "engine/ui/RectTransform.h"

namespace game {

constexpr float kRowHeight = 50;
// The row height plus a gap of 5.
constexpr float kRowStep = 55;
constexpr float kRowMargin = 5;
constexpr float kRoomBelowRows = 20;

REGISTER_COMPONENT(SettingsDynamicMenu);

void SettingsDynamicMenu::Describe(Type<SettingsDynamicMenu>& type) {
    type.Base<Component>()
        .Field("container", &SettingsDynamicMenu::container, Check::Required)
        .Field("itemPrefab", &SettingsDynamicMenu::itemPrefab, Check::Required);
}

void SettingsDynamicMenu::AddRow(const std::string& label, SettingsMenuItem::ClickAction action, int dataId) {
    SceneObject& row = itemPrefab->Object().Clone(&container->Object());
    row.SetName(label);
    RectTransform& rect = RectTransform::Of(row);
    // The third row has index 2 and so begins 110 below the top.
    rect.SetInsetAndSize(RectEdge::Top, static_cast<float>(index) * kRowStep, kRowHeight);
    // Changes only the left and right edges. The vertical offsets are read back because the line
    // above has just set them.
    rect.SetOffsets({kRowMargin, rect.OffsetMin().y}, {-kRowMargin, rect.OffsetMax().y});

    auto& item = row.Require<SettingsMenuItem>();
    // The row opens no menu of its own and does not toggle; a click only runs the given action
    // with `dataId`.
    item.hasMenu = item.toggleOnClick = false;
    item.menu = nullptr;
    item.label = label;
    item.SetClickAction(std::move(action), dataId);
    // Shown only once its label and action are in place.
    row.SetActive(true);

    ++index;
    // Counts the new row too, so it must follow the increment: three rows need 3 * 55 + 20 = 185.
    container->SetSizeWithCurrentAnchors(RectAxis::Vertical, static_cast<float>(index) * kRowStep + kRoomBelowRows);
}

}  // namespace game
