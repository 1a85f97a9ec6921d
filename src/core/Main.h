#pragma once

#include "foundation/Prelude.h"

namespace game {

class TileWorld;
struct SaveData;

/// The game scene's entry: restores the loaded slot or begins a new game, and saves when the player goes away.
class Main : public Component {
public:
    static void Describe(Type<Main>& type);
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    Ref<TileWorld> world;

private:
    void StartPreview();
    void Restore(SaveData& slot);
    void OnSceneLoaded(Scene& scene, LoadMode mode);
};

}  // namespace game
