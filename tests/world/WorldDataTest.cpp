/*
 * Builds small worlds from text and checks how their data is read, looked up and judged. Add
 * parses a world file into the shared data, and the handler answers questions about places only
 * after process has taken that data in. The last test goes further: it defines tile assets as
 * well, loads the worlds dormant and collects what CheckWorlds reports about them.
 */
#include "engine/base/Assets.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"
#include "world/data/WorldChecks.h"
#include "world/data/WorldDataHandler.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WorldDataTest : public EngineTest {
protected:
    void Add(const std::string& name, const std::string& text) { data->AddWorld(name, Yaml::Parse(text)); }

    /// What the checks find in the worlds "A" and "B", when A's first tile holds these children. Each tile is named,
    /// unless the second `unnamed`.
    std::set<std::string> Problems(const std::string& children, const std::string& settingsOfA = "",
                                   bool unnamed = false) {
        // A test calls this several times, so each call drops the last one's scenes and data
        // before it defines the worlds anew.
        Frame::Shutdown();
        data = std::make_shared<WorldData>();
        const std::map<std::string, std::string> worlds{
            {"A", "grid: 901 . 902\nentrances: [901, 902]\nenteredByCode: [901]\n" + settingsOfA},
            {"B", "grid: 903\nentrances: [903]"}};
        for (const auto& [name, text] : worlds) Assets::Define("worlds/test/" + name + "/world", text);
        Assets::Define("worlds/test/A/901", "Tile: {tileId: 901, nameId: Spots.Landing}\nchildren: [" + children + "]");
        Assets::Define("worlds/test/A/902", unnamed ? "Tile: 902" : "Tile: {tileId: 902, nameId: Spots.Hall}");
        Assets::Define("worlds/test/B/903", "Tile: {tileId: 903, nameId: Spots.Porch}");
        // Runs after all assets are defined, because loading a world reads its tiles. The checks
        // come last, as they need both worlds.
        for (const auto& [name, text] : worlds) {
            Add(name, text);
            Scenes::LoadDormant(*std::ranges::find(Scenes::Catalogue(), name, &SceneEntry::name));
        }
        AssetReport report;
        CheckWorlds(data, report);
        return report.Problems();
    }

    // The number counts the target world's entrances from 0, so A with 1 leads to 902. The text
    // ends in a comma, which lets several portals be joined into one list of children.
    static std::string Portal(int itemId, const std::string& world, int number) {
        return fmt::format(
            "{{Item: {{itemId: {}}}, ModuleInteraction: {{interactionObject: {{interactionType: PORTAL, "
            "interactionString: {}, interactionInt: {}, transitionType: ASCEND}}}}}},",
            itemId, world, number);
    }

    std::shared_ptr<WorldData> data = std::make_shared<WorldData>();
    WorldDataHandler worlds;
};

TEST_F(WorldDataTest, AGridGivesPlacesEntrancesAndWays) {
    Add("Attic", "grid: 900\nentrances: [900]");
    Add("Flat", R"(
grid: |
  901 902
  .   901b
entrances: [902, 901b]
blocked: [[901, 902]]
places: {901b: {infoId: 77}})");
    worlds.process(data);

    // Columns count x to the right and rows count y downwards from 0, so 902 is at (1, 0) and 901b
    // below it at (1, -1).
    const TileDataPtr corner = worlds.GetTileData("Flat", {1, 0});
    EXPECT_EQ(corner, worlds.GetTileDataFromId(902));
    EXPECT_EQ(worlds.GetTileDataFromId(901)->coordinate(), Coordinate(0, 0));
    // The id 901 gives the plain 901, and the place 901b is found by its infoId.
    EXPECT_EQ(worlds.GetTileDataFromInfoId(77)->coordinate(), Coordinate(1, -1));
    EXPECT_EQ(worlds.GetTileData("Flat", {0, -1}), nullptr);
    EXPECT_EQ(worlds.GetTileData("Attic", {1, 0}), nullptr);
    // Lowest x, lowest y, highest x, highest y.
    EXPECT_EQ(worlds.GetBounds("Flat"), (std::vector{0, -1, 1, 0}));

    EXPECT_EQ(worlds.GetEntrance("Flat", 1), worlds.GetTileDataFromInfoId(77));
    // There are two entrances, so 5 is out of range and falls back to the first, which is 902.
    EXPECT_EQ(worlds.GetEntrance("Flat", 5), corner);
    EXPECT_EQ(worlds.GetWalkableNeighbour(*corner, int(Direction::Down)), worlds.GetEntrance("Flat", 1));
    EXPECT_EQ(worlds.GetWalkableNeighbour(*corner, int(Direction::Left)), nullptr);
    // The pair is listed once but blocks both ways, left from 902 and right from 901.
    EXPECT_EQ(worlds.GetWalkableNeighbour(*worlds.GetTileDataFromId(901), int(Direction::Right)), nullptr);
}

TEST_F(WorldDataTest, RecolouringLeavesTheAssetAlone) {
    Add("Attic", "grid: 900\nentrances: [900]\nUIAccentColor: white");
    worlds.process(data);
    // The new colour is kept by the handler. The data that was read from the asset still says
    // white.
    worlds.SetUIAccentColor("Attic", Color::Black());
    EXPECT_EQ(worlds.GetUIAccentColor("Attic"), Color::Black());
    EXPECT_EQ(data->worlds[0].UIAccentColor, Color::White());
    // A world that does not exist is an error here, not a default colour.
    EXPECT_THROW(worlds.GetUIAccentColor("Cellar"), std::out_of_range);
}

TEST_F(WorldDataTest, MistakesInAWorldFileAreNamed) {
    // Each text holds one mistake, and the message must point at it. In the blocked pair, for
    // instance, the dot keeps 901 and 902 from being neighbours.
    const std::pair<const char*, const char*> cases[] = {
        {"grid: 901 901\nentrances: [901]", "on the grid twice"},
        {"grid: 901 x\nentrances: [901]", "not 'x'"},
        {"grid: 901", "at least one entrance"},
        {"grid: 901\nentrances: [902]", "unknown place '902'"},
        {"grid: 901 . 902\nentrances: [901]\nblocked: [[901, 902]]", "not side by side"},
        {"grid: 901\nentrances: [901]\nplaces: {901: {overridePortalTo: [A]}}", "overridePortalInt"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Add("Flat", text); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

TEST_F(WorldDataTest, TheChecksFindWhatWouldStrandAPlayer) {
    const std::string everywhere = Portal(90101, "A", 1) + Portal(90102, "B", 0);
    // The sound set that the other cases depart from: a portal to 902, one to 903, and B named as
    // a neighbour of A.
    EXPECT_THAT(Problems(everywhere, "NeighbouringWorlds: [B]"), testing::IsEmpty());

    EXPECT_THAT(Problems(everywhere), Contains(HasSubstr("B, which is no neighbour of A")));
    EXPECT_THAT(Problems(Portal(90101, "A", 1)), Contains(HasSubstr("no walk or portal reaches tile 903")));
    // B has a single entrance, number 0, so 3 matches none.
    EXPECT_THAT(Problems(Portal(90101, "B", 3)), Contains(HasSubstr("leads nowhere")));
    EXPECT_THAT(Problems(Portal(90101, "A", 1) + Portal(90101, "A", 1)),
                Contains(HasSubstr("duplicate item id 90101")));
    // An item id is its tile's id followed by two digits, so 90201 belongs on 902 and not on 901.
    EXPECT_THAT(Problems(Portal(90201, "A", 1)), Contains(HasSubstr("item id 90201 does not match tile 901")));
    // The ways out that lead to it would have nothing to say.
    EXPECT_THAT(Problems(everywhere, "NeighbouringWorlds: [B]", /*unnamed=*/true),
                testing::ElementsAre(HasSubstr("tile 902 has no nameId")));
}

}  // namespace
}  // namespace game
