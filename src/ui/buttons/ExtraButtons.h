#pragma once

#include "ui/UITriggeredItemData.h"

namespace game {

class BaseButton;

/// Places pooled buttons over the items of the current tile that ask for one, such as stairs.
class ExtraButtons : public Component {
public:
    static void Describe(Type<ExtraButtons>& type);

    void OnCreate() override;

    void ShowUI(const std::vector<UITriggeredItemDataItem>& items);
    void HideUI();
    void HandleClick(Ref<Item> item, Ref<BaseButton> button);
    void OnChangeVisible(bool visible);

    /// One button per icon, found by its object's name.
    std::vector<Ref<BaseButton>> poolObjects;

private:
    Ref<BaseButton> FindButton(const std::string& iconName) const;

    std::vector<Ref<BaseButton>> activeButtons;
};

}  // namespace game
