#include "content/treehouse/HeightmapZoomItem.h"

#include "core/save/SaveManager.h"

namespace game {

REGISTER_COMPONENT(HeightmapZoomItem);

void HeightmapZoomItem::Describe(Type<HeightmapZoomItem>& type) {
    type.Base<Item>().Method("FlagAsSeen", &HeightmapZoomItem::FlagAsSeen);
}

void HeightmapZoomItem::FlagAsSeen() {
    SaveManager::Instance()->Slot().treehouse.seenRoadMapConstallation = true;
}

}  // namespace game
