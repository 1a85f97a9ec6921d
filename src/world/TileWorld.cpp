/*
 * Prepares the spawner once when the screen is created, then spawns on showing and clears on
 * hiding. Navigation is initiated before each spawn.
 */
#include "world/TileWorld.h"

#include "world/navigation/NavigationManager.h"
#include "world/transitions/WorldSpawner.h"

namespace game {

REGISTER_COMPONENT(TileWorld);

void TileWorld::Describe(Type<TileWorld>& type) {
    type.Base<ScreenBehaviour>().Field("worldSpawner", &TileWorld::worldSpawner, Check::Required);
}

void TileWorld::OnCreate() {
    ScreenBehaviour::OnCreate();
    worldSpawner->initiate();
}

void TileWorld::Show() {
    NavigationManager::Instance()->initiate();
    worldSpawner->spawn();
}

void TileWorld::Hide() {
    worldSpawner->clear();
}

}  // namespace game
