/*
 * Records in the treehouse save that the map was seen, through a method registered by name;
 * calling it again changes nothing, and nothing here clears the flag.
 */
#include "content/treehouse/HeightmapZoomItem.h"

#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(HeightmapZoomItem);

void HeightmapZoomItem::Describe(Type<HeightmapZoomItem>& type) {
    type.Base<Item>().Method("FlagAsSeen", &HeightmapZoomItem::FlagAsSeen);
}

void HeightmapZoomItem::FlagAsSeen() {
    TreehouseSave().seenRoadMapConstallation = true;
}

}  // namespace game
