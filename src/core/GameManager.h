#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Marks the scene in which the game is played.
class GameManager : public Component, public SceneSingleton<GameManager> {
public:
    static void Describe(Type<GameManager>& type);
    void OnCreate() override { ClaimInstance(); }
};

/// Drops, every so many frames, the cached assets that nothing refers to any more.
class GarbageCollectManager : public Component {
public:
    static void Describe(Type<GarbageCollectManager>& type);
    void Update() override;

    int frameFreq = 30;
};

}  // namespace game
