/*
 * Gives the puzzle tests a world of one tile, with the game scene's puzzles opened by their place
 * in the registry or through items on that tile. A test calls Start or StartWith first, then Open
 * or OpenAndRead, and Leave to close by force.
 */
#pragma once

#include "core/services/ServicesManager.h"
#include "engine/services/Profile.h"
#include "items/Item.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "minigames/FadeInMinigame.h"
#include "minigames/Minigames.h"
#include "support/GameSceneTest.h"
#include "ui/UIManager.h"
#include "ui/buttons/RegularButton.h"
#include "world/WorldsManager.h"

namespace game {

/// Plays the game scene's own puzzles over a bare tile.
class MinigameSceneTest : public GameSceneTest {
protected:
    // The numbers are passed to the registry's Open as they are, so they must match the order of
    // the puzzles there.
    enum Index {
        kTelescope = 0,
        kGlobe = 1,
        kSafe = 2,
        kCake = 3,
        kTreehouseTelescope = 4,
        kTreehouseGlobe = 5,
        kToyBlock = 6,
        kSignModel = 7,
        kTreehouseModel = 8,
        kControlBox = 9,
    };

    static void Start(IVec2 screen = kLandscape) { StartWith("[]", screen); }

    /// The tile has these children.
    static void StartWith(const std::string& children, IVec2 screen = kLandscape) {
        // The children are appended as text and must form a list; "[]" leaves the tile bare.
        DefineWorld("Study", "grid: \"901\"\nentrances: [901]", {{901, "Tile: {tileId: 901}\nchildren: " + children}});
        StartIn("Study", screen);
        ServicesManager::Instance()->SignIn();
    }

    static Item& ItemById(int id) { return *WorldsManager::Instance()->GetItemById(id); }
    static Minigames& Registry() { return *Minigames::Instance(); }
    static Balloon& Monologue() { return *UIManager::Instance()->TileMonologue(); }
    static bool IsEarned(const std::string& achievement) { return Profile::Progress(achievement) > 0; }

    /// Up to its intro, if one is due.
    template <class Puzzle>
    static Puzzle& Open(Index index) {
        // The puzzle type has to fit the index, since the current puzzle is cast to it.
        Registry().Open(index, {});
        StepSeconds(2);
        return *Registry().Current.As<Puzzle>();
    }

    template <class Puzzle>
    static Puzzle& OpenAndRead(Index index) {
        Puzzle& puzzle = Open<Puzzle>(index);
        ReadBalloon();
        return puzzle;
    }

    static void ReadBalloon() {
        while (Monologue().isShowing) {
            Monologue().Proceed();
            StepSeconds(1);
        }
        // Runs even when no balloon was showing, so OpenAndRead takes at least five seconds.
        StepSeconds(3);
    }

    static void Leave() {
        Registry().Current->BackButtonPressed(/*forceClose=*/true);
        StepSeconds(2);
    }

    /// Between two fractions of the screen, letting go at full speed.
    static void Fling(Vec2 from, Vec2 to) {
        Press(from * Screen::Size());
        // No frame is stepped here between the slide and the release.
        Slide(to * Screen::Size());
        Release();
    }
};

}  // namespace game
