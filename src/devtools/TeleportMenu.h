#pragma once

#include "devtools/SettingsDynamicMenu.h"
#include "world/data/TileData.h"

namespace game {

/// Lists the worlds, and jumps to the first entrance of the one chosen.
class TeleportMenu : public SettingsDynamicMenu {
public:
    static void Describe(Type<TeleportMenu>& type);

    void BuidMenu() override;
    void BuildItemsPerWorld(const std::string& worldName);
    void ClickedItem(int actionId);

    /// Where each row leads.
    std::vector<TileDataPtr> actionData;

private:
    void OnTeleportReady(Scene& scene, LoadMode mode);
    void StartTeleportTransition();

    TileDataPtr _teleportDestination;
};

}  // namespace game
