/*
 * Checks what a tile does with its own content: fading walls, monologues, random furnishing and
 * redirected portals. Most tests append modules or children to a tile's text, start the world and
 * then read the live tile or the save. The text has to be complete before Start, which defines the
 * worlds from it. The wall and portal sums are checked on plain values.
 */
#include "WorldTest.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"
#include "world/tiles/RandomObjectsTile.h"
#include "world/tiles/WallFading.h"

namespace game {
namespace {

using TileTest = WorldTest;

TEST(WallFadingTest, AWallIsGoneForHalfATurnAndItsPillarForAQuarter) {
    // Wall and pillar fade out together from 90 to 180, but at 270 the pillar is back and the wall
    // still gone. The -45 stands for 315, so negative angles must work too.
    const struct {
        float angle, wall, pillar;
    } cases[] = {{0, 1, 1}, {90, 1, 1}, {135, 0.5f, 0.5f}, {180, 0, 0}, {225, 0, 0.5f}, {270, 0, 1}, {-45, 0.5f, 1}};
    for (const auto& [angle, wall, pillar] : cases) {
        EXPECT_FLOAT_EQ(WallFading::WallVisibility(angle - 90, 1), wall) << angle;
        EXPECT_FLOAT_EQ(WallFading::PillarVisibility(angle - 90, 1), pillar) << angle;
    }
    // Opacity does not follow visibility in a straight line: half visible gives 0.375, not 0.5.
    EXPECT_FLOAT_EQ(WallFading::Opacity(0.5f), 0.375f);
}

TEST_F(TileTest, WhatHangsOnANearWallFadesWithIt) {
    // A screen made only of glowing shapes fades as a picture does.
    tiles[901] +=
        "children: [{layer: Wall1, children: [{name: Picture, model: {box: 1}}, "
        "{name: Screen, model: {plate: 1, material: glow}}]}]";
    Start();
    for (const char* name : {"Picture", "Screen"}) {
        const auto material = Scenes::FindObject(name)->Require<MeshRenderer>().SharedMaterial();
        // Four quarter turns bring the room round again, so the second object meets the same four
        // values. The step comes first, because the fade is applied during a frame.
        for (const float alpha : {1.0f, 0.0f, 0.0f, 1.0f}) {
            Step();
            EXPECT_EQ(material->GetColor().a, alpha) << name << " " << Orientation();
            Mover().SetOrientationInstant(Orientation() + 1);
        }
    }
}

TEST_F(TileTest, EachMonologueGreetsOnceInASaveAndHoldsThePlayer) {
    tiles[902] += "modules: [ModuleMonologue: {id: Places.WrensRoom}, ModuleMonologue: {id: Places.WrensRoom}]";
    Start();
    // The two modules share an id but count as two monologues, so the visits give index 0, then 1,
    // then -1 for none left. Turning the tile is barred just while one is showing.
    for (const int expected : {0, 1, -1}) {
        Go(902);
        EXPECT_EQ(UtilityManager::Instance()->GetCurrentTile()->tileMonologueIndex, expected);
        EXPECT_EQ(Rules().CanUserDragRotateTile.Check(), expected < 0);
        if (expected >= 0) UIManager::Instance()->TileMonologue()->Hide();
        StepSeconds(2);
        Go(901);

        // A save may name a monologue that the tile no longer has.
        const auto record = SaveManager::Instance()->GetTileById(902, false);
        // The tile has monologues 0 and 1, so 7 points at nothing. Both lists get an entry, as
        // index and amount belong together.
        record->mnlg.push_back(7);
        record->mnlgShowAmount.push_back(1);
        Restart();
    }
}

TEST_F(TileTest, RandomFurnishingIsKeptAndAShortSeedIsDrawnAgain) {
    tiles[902] = R"(
RandomObjectsTile: {tileId: 902, groups: [{group: [A, B, C], weights: [0, 5, 0]}], objects: [D]}
children: [{name: A}, {name: B}, {name: C}, {name: D}])";
    Start();
    // Names the active children in their order. The later calls go to the tile already on show,
    // which must furnish itself again from the seed.
    const auto furniture = [] {
        Go(902);
        std::string shown;
        for (const SceneObject* child : UtilityManager::Instance()->GetCurrentTile()->Object().Children()) {
            if (child->IsActiveSelf()) shown += child->Name();
        }
        return shown;
    };
    EXPECT_THAT(furniture(), testing::AnyOf("B", "BD"));
    // This is a reference into the save, so assigning to it edits the save, and the last check
    // reads what the tile wrote back.
    std::string& seed = SaveManager::Instance()->GetTileById(902, false)->strTiles.at(0);
    // The first digit picks from the group and the second shows or hides D: "21" is C with D. C
    // has weight 0, so a kept seed is not weighed again.
    seed = "21";
    EXPECT_EQ(furniture(), "CD");
    seed = "2";
    EXPECT_THAT(furniture(), testing::AnyOf("B", "BD"));
    EXPECT_THAT(seed, testing::AnyOf("10", "11"));
}

TEST_F(TileTest, APlaceCanRedirectAPortal) {
    CoordinateObject place;
    place.doOverridePortal = true;
    place.overridePortalTo = {"", "Barn"};
    place.overridePortalInt = {0, 3};
    InteractionObject portal;
    portal.interactionString = "Loft";
    // Index -1 asks for no override, 0 finds an empty name and 2 lies past the two entries, so
    // just 1 changes the world.
    for (const auto& [index, world] : {std::pair(-1, "Loft"), {0, "Loft"}, {1, "Barn"}, {2, "Loft"}}) {
        portal.portalOverrideIndex = index;
        EXPECT_EQ(Tile::Redirect(portal, place).interactionString, world);
    }
}

}  // namespace
}  // namespace game
