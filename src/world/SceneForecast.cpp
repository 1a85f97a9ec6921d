#include "world/SceneForecast.h"

#include "core/save/SaveManager.h"
#include "core/save/SaveStorage.h"
#include "engine/scene/ScenePreparation.h"
#include "engine/storage/Json.h"
#include "world/data/Ids.h"
#include "world/data/WorldData.h"

namespace game::SceneForecast {
namespace {

/// Only a guess, so a file that cannot be read is left for the real load to deal with.
std::string LastSavedWorld() {
    const int slot = SaveManager::Instance()->CurrentSaveFileIndex();
    const auto text = slot >= 0 ? Files::Read(SaveStorage::SlotPath(slot)) : std::nullopt;
    SaveData save;
    return text && Json::Read(*text, save) && save.isStarted ? save.location.world : kFirstWorld;
}

}  // namespace

void Around(const std::string& worldName, const WorldData& data) {
    std::vector<std::string> scenes{"Game", worldName};
    const auto world = std::ranges::find(data.worlds, worldName, &WorldObject::name);
    if (world != data.worlds.end()) std::ranges::copy(world->NeighbouringWorlds, std::back_inserter(scenes));
    scenes.push_back("Menu");
    ScenePreparation::Expect(scenes);
}

void FromMenu() {
    Around(LastSavedWorld(), *WorldData::Load());
}

}  // namespace game::SceneForecast
