/*
 * Shows the text under TreehouseTextId as a balloon on its telescope when clicked, without extra
 * delay, and ignores the click while a tile monologue is showing.
 */
#include "minigames/telescope/TreehouseText.h"

#include "items/balloons/PortraitTileMonologue.h"
#include "minigames/telescope/Telescope.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(TreehouseText);

void TreehouseText::Describe(Type<TreehouseText>& type) {
    type.Base<Component>()
        .Field("TreehouseTextId", &TreehouseText::TreehouseTextId, Check::TextKey)
        .Field("Minigame", &TreehouseText::Minigame, Check::Required);
}

void TreehouseText::HandleClick() {
    if (!UIManager::Instance()->TileMonologue()->isShowing) Minigame->ShowMinigameBalloon(TreehouseTextId, 0);
}

}  // namespace game
