#pragma once

#include "devtools/SettingsMenuItem.h"

namespace game {

/// A page of the developer menu whose rows are made, once, from what the game holds.
class SettingsDynamicMenu : public Component {
public:
    static void Describe(Type<SettingsDynamicMenu>& type);

    void OnStart() override { BuidMenu(); }
    virtual void BuidMenu() {}

    Ref<RectTransform> container;
    Ref<SettingsMenuItem> itemPrefab;
    /// The number of rows so far.
    int index = 0;

protected:
    void AddRow(const std::string& label, SettingsMenuItem::ClickAction action, int dataId);
};

}  // namespace game
