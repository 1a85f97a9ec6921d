#pragma once

#include "ui/layout/ScreenBehaviour.h"

namespace game {

class WorldSpawner;

/// The screen whose showing starts the game: navigation begins and the first tile is spawned.
class TileWorld : public ScreenBehaviour {
public:
    static void Describe(Type<TileWorld>& type);

    void OnCreate() override;
    void Show() override;
    void Hide() override;

    Ref<WorldSpawner> worldSpawner;
};

}  // namespace game
