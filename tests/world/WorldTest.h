/*
 * Gives the world tests three small worlds whose tiles write down each hook they get. A test may
 * change the texts in tiles first; Start then defines the worlds from them and puts the player in
 * Flat. After that Go plays a change to its end, and TakeNotes hands over the hooks since the last
 * call. Barn is listed by neither of the others, so reaching it is the case of a world not loaded
 * ahead.
 */
#pragma once

#include "core/DataManager.h"
#include "support/GameSceneTest.h"

namespace game {

/// Notes each hook it gets, as "901 leaves".
struct RecordingTile : Tile {
    static void Describe(Type<RecordingTile>& type) { type.Base<Tile>(); }

    // The note is written before the base class acts, so hooks set off by that work are noted
    // after this one.
    void ReadyBeforeDeparture() override { Note("leaves"), Tile::ReadyBeforeDeparture(); }
    void ReadyAfterDeparture() override { Note("left"), Tile::ReadyAfterDeparture(); }
    void ReadyBeforeArrival() override { Note("comes"), Tile::ReadyBeforeArrival(); }
    void ReadyBetweenArrival() override { Note("appears"), Tile::ReadyBetweenArrival(); }
    void ReadyAfterArrival() override { Note("came"), Tile::ReadyAfterArrival(); }
    void UndoArrival() override { Note("stays away"), Tile::UndoArrival(); }
    void Note(const char* hook) const { notes += fmt::format("{}{} {}", notes.empty() ? "" : ", ", tileId, hook); }

    // Shared by all tiles, which puts the hooks of the leaving and the coming tile in one order.
    // It outlives a test as well.
    static inline std::string notes;
};

/// The world "Flat" (901 902 over 903), its neighbour "Loft" (911 912) and the distant "Barn" (921).
class WorldTest : public GameSceneTest {
protected:
    WorldTest() {
        // A static local runs once per process, however many fixtures are built, so the class is
        // registered a single time.
        [[maybe_unused]] static const bool registered =
            (ComponentClass::Register("RecordingTile", ComponentClass::Of<RecordingTile>()), true);
        // The line break at the end lets a test append further keys to the text.
        for (const int id : {901, 902, 903, 911, 912, 921}) tiles[id] = fmt::format("RecordingTile: {}\n", id);
    }

    void Start(IVec2 screen = kLandscape) {
        DefineWorld("Flat", "grid: \"901 902\\n903\"\nentrances: [901]\nNeighbouringWorlds: [Loft]",
                    {{901, tiles[901]}, {902, tiles[902]}, {903, tiles[903]}});
        DefineWorld("Loft", "grid: 911 912\nentrances: [911]\nNeighbouringWorlds: [Flat]",
                    {{911, tiles[911]}, {912, tiles[912]}});
        DefineWorld("Barn", "grid: 921\nentrances: [921]", {{921, tiles[921]}});
        StartIn("Flat", screen);
        // Drops the hooks of the start itself, so a test sees just its own.
        TakeNotes();
    }

    /// A tile's children: one block in its middle that is a portal with these fields.
    static std::string Portal(int itemId, const std::string& fields) {
        return fmt::format(
            "children: [{{model: {{box: 1}}, Item: {{itemId: {}}}, "
            "ModuleInteraction: {{interactionObject: {{interactionType: PORTAL, {}}}}}}}]\n",
            itemId, fields);
    }

    // Aims half a unit above the floor, at the middle of the block that Portal makes.
    static void TapMiddle() { Tap(OnScreen({0, 0.5f, 0})); }
    static std::string TakeNotes() { return std::exchange(RecordingTile::notes, {}); }
    static TileDataPtr Place(int tileId) { return DataManager::Instance()->GetTileDataFromId(tileId); }

    static void Go(int tileId, TransitionType type = TransitionType::FADEOUTINFAST, int number = 0) {
        Spawner().StartTransition({Place(tileId), type, number});
        Settle();
    }

    std::map<int, std::string> tiles;
};

}  // namespace game
