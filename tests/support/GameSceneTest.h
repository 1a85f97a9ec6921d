#pragma once

#include "core/UtilityManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "support/EngineTest.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"
#include "world/tiles/Tile.h"
#include "world/transitions/TileMover.h"
#include "world/transitions/WorldSpawner.h"

namespace game {

inline const IVec2 kLandscape{1280, 720};
inline const IVec2 kPortrait{540, 960};

/// Plays the real game scene, past the tutorial, in worlds that the test defines.
class GameSceneTest : public EngineTest {
protected:
    /// `settings` are the keys of its world.yaml beside the house's; `tiles` maps ids to the text of their files.
    static void DefineWorld(const std::string& name, const std::string& settings,
                            const std::map<int, std::string>& tiles) {
        const std::string folder = "worlds/test/" + name + "/";
        Assets::Define(folder + "world", "use: worlds/house/area\n" + settings);
        for (const auto& [id, text] : tiles) Assets::Define(folder + std::to_string(id), text);
    }

    /// Continues a save that stands in the top left cell of that world, or in `cell`, until the first tile has
    /// arrived.
    static void StartIn(const std::string& world, IVec2 screen = kLandscape, std::optional<Coordinate> cell = {}) {
        Screen::SetSize(screen);
        SceneLoader::BuildScene(Assets::Load("scenes/parts/managers"), Scenes::Main(), /*dormant=*/false);
        SaveManager::Instance()->Initiate();
        SaveManager::Instance()->ReplaceSave(0);
        Save().isStarted = true;
        Save().location.world = world;
        if (cell) Save().location.coord = *cell;
        EnterGameScene();
    }

    /// Leaves the game scene and continues from the files that this wrote.
    static void Restart() {
        SaveManager::Instance()->Save();
        SaveManager::Instance()->LoadLocal(0);
        EnterGameScene();
    }

    static SaveData& Save() { return *SaveManager::Instance()->currentSaveData; }
    static TileMover& Mover() { return *InteractionManager::Instance()->mover; }
    static WorldSpawner& Spawner() { return *InteractionManager::Instance()->spawner; }
    static PossibleInteractionManager& Rules() { return *PossibleInteractionManager::Instance(); }
    static int TileOnShow() { return UtilityManager::Instance()->GetCurrentTileId(); }
    static int Orientation() { return NavigationManager::Instance()->WorldOrientation(); }

    /// Until no change of tile and no turn is under way.
    static void Settle() {
        Step(2);
        ASSERT_TRUE(StepUntil([] {
            return Spawner().GetQueuedTransitionsCount() == 0 && !Mover().isMoving() && !Mover().IsTurning() &&
                   !Tween::IsTweening(Mover().rotator->Object());
        }));
        Step();
    }

    static Vec2 OnScreen(Vec3 world) { return UtilityManager::Instance()->worldCamera->WorldToScreenPoint(world); }

    static void Press(Vec2 point) {
        InputFeed::MovePointer(point);
        InputFeed::SetButton(MouseButton::Left, true);
        Step();
    }

    /// Takes half a second.
    static void Slide(Vec2 to) {
        constexpr int kFrames = 30;
        const Vec2 from = Input::MousePosition();
        for (int frame = 1; frame <= kFrames; ++frame) {
            InputFeed::MovePointer(Lerp(from, to, static_cast<float>(frame) / kFrames));
            Step();
        }
    }

    static void Release() {
        InputFeed::SetButton(MouseButton::Left, false);
        Step();
    }

    static void Tap(Vec2 point) {
        Press(point);
        Release();
    }

private:
    static void EnterGameScene() {
        Scenes::Load("Game");
        Step(3);
        Settle();
    }
};

}  // namespace game
