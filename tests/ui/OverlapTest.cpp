/*
 * Sets up a crossing of five tiles crowded with interface parts and checks that their screen
 * rectangles stay on the screen and clear of each other. SetUp defines the world and starts on its
 * middle tile; a situation then opens windows, lines or a story and calls ExpectApart, which
 * measures what PartsOnShow collects. The situations run one after another in the same game, so
 * the close and the pause between them matter. A second test turns the view and checks that each
 * name stays with its way out.
 */
#include "InterfaceTest.h"
#include "core/localization/Language.h"
#include "core/localization/LocalizationItem.h"
#include "core/platform/PlatformManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/pools/SingleObjectByIntPool.h"
#include "items/Item.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/closeups/LayoutItem.h"
#include "items/inventory/InventoryButton.h"
#include "items/viewer/ObjectViewer.h"
#include "items/zoom/LayoutZoom.h"
#include "items/zoom/PortraitZoomMenu.h"
#include "ui/UIManager.h"
#include "ui/buttons/CloseButton.h"
#include "ui/buttons/ExtraButtons.h"
#include "ui/layout/ScreenAreas.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/navigation/NavButton.h"
#include "world/navigation/NavLabel.h"
#include "world/navigation/NavigationButtons.h"
#include "world/navigation/NavigationManager.h"
#include "world/navigation/NavigationMinimap.h"

namespace game {
namespace {

/// A room with a way out on every side and a door, six close-ups, three on each side in landscape, and things to say
/// by the ways out. Each way out names where it leads, and the map names the room.
class OverlapTest : public InterfaceTest, public testing::WithParamInterface<IVec2> {
protected:
    // These ids repeat the ones written in the tile's text in SetUp, so both must change together.
    // Close-ups run from 90111 to 90116 and talkers from 90131 to 90135.
    static constexpr int kFirstCloseUp = 90111, kCloseUps = 6, kInside = 90121, kFirstTalker = 90131, kTalkers = 5;
    static constexpr int kEyepiece = 25109;

    // The first close-up is written out by itself because it holds the thing with id 90121; the
    // loop adds the other five, where `90112 + i` gives 90112 to 90116. The talkers take their ids
    // from `spot_index` in the same way, so the order of the spots decides which id stands where.
    void SetUp() override {
        // Talkers by the middle of each wall, where the ways out are, and high in the back corner.
        const std::string tile = R"(
Tile:
  tileId: 901
  nameId: Spots.Landing
  uiTriggeredItemData:
    - for: {side: 4}
      items: [{transform: Door/Button, orienation: $side, iconName: Doorway, item: item 90141}]
children:
  - use: items/door
    with: {id: 90141, to: HouseNew-1-room}
    name: Door
    model: {box: [1, 2, 0.2]}
    at: [2, 0, 3.8]
    children: [{name: Button, at: [0, 1.4, 0]}]
  - use: items/close-up
    with: {id: 90111, text: Main Menu.Loading}
    model: {box: 1}
    at: [-2, 0, -2]
    children: [{use: items/says, with: {id: 90121, text: Main Menu.Loading}, model: {box: 0.4}, at: [0, 0.7, 0]}]
  - for: {i: 5}
    use: items/close-up
    with: {id: $(90112 + i), text: Main Menu.Loading}
    model: {box: 1}
    at: [$(i % 3 * 2.5 - 2.5), 0, $(if(i < 2; -2; 2))]
  - for: {spot: [[-4, 3, 0], [0, 3, -4], [4, 3, 0], [0, 3, 4], [-4, 4, -4]]}
    use: items/says
    with: {id: $(90131 + spot_index), text: Main Menu.Loading}
    model: {box: 0.5}
    at: $spot)";
        std::map<int, std::string> tiles{{901, tile}};
        // Among the longest names.
        const std::map<int, const char*> names{
            {902, "ParentsRoom"}, {903, "ReadingCorner"}, {904, "Vending"}, {905, "BuildingSite"}};
        // The doubled braces are fmt's escape for single ones, so 902 becomes `Tile: {tileId: 902,
        // nameId: Spots.ParentsRoom}`. These four tiles hold nothing but a name, since they are
        // there to be pointed at.
        for (const auto& [id, name] : names)
            tiles[id] = fmt::format("Tile: {{tileId: {}, nameId: Spots.{}}}", id, name);
        // The grid puts 902 above the middle tile, 904 to its right, 905 below and 903 to its
        // left, which is the order of names the turning test expects. The neighbouring world is
        // where the door leads.
        DefineWorld("Crossing",
                    "saveNameId: Places.Upstairs\nNeighbouringWorlds: [HouseNew-1-room]\n"
                    "grid: |\n  .   902 .\n  903 901 904\n  .   905 .\nentrances: [901]",
                    tiles);
        // Column 1, one row down from the top: the middle tile, 901, the one with a neighbour on
        // each side.
        StartIn("Crossing", GetParam(), Coordinate{1, -1});
        StepSeconds(1);
    }

    static UIManager& Ui() { return *UIManager::Instance(); }
    static Ref<Item> ItemOf(int id) { return WorldsManager::Instance()->GetItemById(id); }
    static Rect AreaOf(Component& widget) { return RectTransform::Of(widget.Object()).ScreenRect(); }

    static std::shared_ptr<LocalizationItem> LongText() {
        return std::make_shared<LocalizationItem>(
            "Test.long", TextType::None,
            std::vector<std::string>{"Four lines of words, which is as long as a thing's remark runs in this "
                                     "house, and a few words more, so that the balloon stands tall on the screen."});
    }

    // Steps three frames of a whole second each without drawing them, so that shorter movements
    // reach their end before anything is measured.
    static void SkipMotion() {
        for (int frame = 0; frame < 3; ++frame) Frame::Step(1, Renderer::SkipFrame);
    }

    /// Opens every close-up, docked beside the room in landscape.
    static void DockCloseUps() {
        for (int i = 0; i < kCloseUps; ++i) {
            // The tap goes to where the item's focus falls on the screen, as a player's would. The
            // wait lets one window finish opening before the next tap.
            Tap(OnScreen(ItemOf(kFirstCloseUp + i)->Focus().Position()));
            StepSeconds(1.5f);
        }
        SkipMotion();
    }

    /// Every part of the interface on show, by name.
    static std::vector<std::pair<std::string, Rect>> PartsOnShow() {
        std::vector<std::pair<std::string, Rect>> parts;
        // Parts that are switched off are left out, as they cover nothing. The object's path goes
        // along so that a failure can say which part it was.
        const auto add = [&](Component& widget) {
            if (widget.Object().IsActive()) parts.emplace_back(widget.Object().Path(), AreaOf(widget));
        };
        // A window's card reaches past its picture.
        const auto addWindow = [&](Component& window) {
            // The card is what gets measured, but the entry carries the window's path, which tells
            // windows apart where "Card" would not. A window without a child of that name would
            // break here.
            SceneObject& card = *window.Object().FindBelow("Card");
            if (card.IsActive()) parts.emplace_back(window.Object().Path(), RectTransform::Of(card).ScreenRect());
        };
        UIManager& ui = Ui();
        if (ui.navigationMinimap->Object().IsActive()) parts.emplace_back("the map", ScreenAreas::Map());
        add(*ui.MenuButton);
        add(*ui.InventoryButton);
        add(*ui.GeneralCloseButton);
        for (const auto& button : Scenes::FindComponents<NavButton>()) add(*button);
        for (const auto& button : ui.extraButtons->poolObjects) add(*button);
        // A name is a part of its own beside the button it belongs to, so a name that runs over
        // its own button fails as well.
        for (const auto& label : Scenes::FindComponents<NavLabel>()) {
            parts.emplace_back("the name " + label->Name(), AreaOf(*label));
        }
        // Names that take no room have no width; leaving them out keeps an empty rectangle from
        // counting towards the minimum.
        if (const Rect names = ui.navigationMinimap->NamesArea(); names.width > 0)
            parts.emplace_back("the names", names);
        if (const Ref<Layout> layout = ui.currentLayout) {
            for (const auto& window : layout->containers) {
                // One that gives way to a neighbour's balloon is not drawn.
                if (!window->IsActive || window->Object().Require<CanvasGroup>().alpha < 0.5f) continue;
                addWindow(*window->layoutZoom);
                // A window's balloon is listed apart from the window, so it may not lie over its
                // own picture either.
                if (window->balloon->isShowing) add(*window->balloon->balloon);
            }
        }
        FloatingBalloons& floating = *ui.floatingBalloon;
        if (floating.IsShowing()) {
            // Only the balloon for the current orientation is measured.
            add(*(PlatformManager::IsPortrait() ? floating.PortraitBalloon : floating.LandscapeBalloon)->balloon);
        }
        if (ui.TileMonologue()->isShowing) add(*ui.TileMonologue()->balloon);
        if (ui.objectViewer->isShowing) add(RectTransform::Of(*ui.objectViewer->Object().FindBelow("Card")));
        if (ui.PortraitZoomMenu->IsOpen()) {
            addWindow(*ui.PortraitZoomMenu->ZoomLayout);
            if (ui.PortraitZoomMenu->ZoomText->IsEnabled()) add(*ui.PortraitZoomMenu->TextPanelRect);
        }
        return parts;
    }

    // `least` guards against a pass with hardly anything on show. Starting `j` after `i` compares
    // each pair once: 13 parts make 78 pairs. The checks are not fatal, so one run reports each
    // clash it finds.
    static void ExpectApart(size_t least) {
        const auto parts = PartsOnShow();
        EXPECT_GE(parts.size(), least);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(ScreenAreas::OnScreen(parts[i].second)) << parts[i].first << " leaves the screen";
            for (size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(ScreenAreas::Overlap(parts[i].second, parts[j].second))
                    << parts[i].first << " and " << parts[j].first << " overlap";
            }
        }
    }

    /// The four ways out and the door, by what they are called.
    static std::set<std::string> LabelsOnShow() {
        std::set<std::string> names;
        for (const auto& label : Scenes::FindComponents<NavLabel>()) names.insert(label->Name());
        return names;
    }

public:
    static void AtRest() {
        // Comparing whole sets catches a surplus name as well as a missing one: four ways out and
        // the door.
        EXPECT_EQ(LabelsOnShow(), (std::set<std::string>{"Mum and Dad’s room", "The reading corner",
                                                         "The vending machine", "The building site", "Wren’s room"}));
        EXPECT_EQ(Ui().navigationMinimap->placeName->text, "Upstairs");
        EXPECT_EQ(Ui().navigationMinimap->spotName->text, "The landing");
        if (!PlatformManager::IsPortrait()) DockCloseUps();
        // The six windows docked in landscape make the difference between 13 and 19.
        ExpectApart(PlatformManager::IsPortrait() ? 13 : 19);
    }

    static void LinesByTheWaysOut() {
        if (!PlatformManager::IsPortrait()) DockCloseUps();
        for (int i = 0; i < kTalkers; ++i) {
            SCOPED_TRACE(kFirstTalker + i);
            // The line must not hide by itself, because SkipMotion lets three seconds of game time
            // pass before it is measured.
            Ui().floatingBalloon->Show(ItemOf(kFirstTalker + i), LongText(), /*hideAutomatically=*/false);
            SkipMotion();
            EXPECT_TRUE(Ui().floatingBalloon->IsShowing());
            ExpectApart(PlatformManager::IsPortrait() ? 8 : 13);
            // Each line is taken down and left to settle before the next talker speaks, so that a
            // balloon is judged from a fresh start.
            Ui().floatingBalloon->ForceHide();
            SkipMotion();
        }
    }

    static void Story() {
        if (!PlatformManager::IsPortrait()) DockCloseUps();
        const auto text = LongText();
        // Doubles the page: the text, a space and the text again. LongText makes a new object on
        // each call, so the other situations keep the shorter one.
        text->values.front() += " " + text->values.front();
        const Ref<Balloon> box = Ui().ShowTileMonologue(text, /*preventShowHideEvent=*/true);
        StepSeconds(2);
        SkipMotion();
        EXPECT_TRUE(box->isShowing);
        // The minimum is far below the one at rest, 2 against 13 in portrait and 6 against 19 in
        // landscape, which leaves room for parts that step aside during a story.
        ExpectApart(PlatformManager::IsPortrait() ? 2 : 6);
        // Without a tween the box goes at once, so that nothing of it is left fading when the next
        // situation begins.
        box->ForceHide(/*withTween=*/false, 0);
    }

    static void Viewer() {
        if (!PlatformManager::IsPortrait()) DockCloseUps();
        ObjectViewer& viewer = *Ui().objectViewer;
        // The viewer gets its object before it is shown and the long text after, so the card is
        // measured with both in it.
        viewer.AddObject(SingleObjectByIntPool::Instance()->GetObjectById<LayoutItem>(kViewerPool, kEyepiece));
        viewer.Show();
        viewer.UpdateText(LongText());
        StepSeconds(1);
        SkipMotion();
        ExpectApart(PlatformManager::IsPortrait() ? 1 : 5);
        viewer.HideImmediately();
    }

    /// A thing tapped inside a close-up answers beside the window, not over it.
    static void LineInsideACloseUp() {
        // One close-up is opened here in either orientation, rather than all six, because the
        // thing that speaks, 90121, sits inside this one.
        Tap(OnScreen(ItemOf(kFirstCloseUp)->Focus().Position()));
        StepSeconds(1.5f);
        SkipMotion();
        Ui().floatingBalloon->Show(ItemOf(kInside), LongText(), /*hideAutomatically=*/false);
        SkipMotion();
        EXPECT_TRUE(Ui().floatingBalloon->IsShowing());
        ExpectApart(PlatformManager::IsPortrait() ? 4 : 8);
    }

    /// A close-up that opens while a thing's line is up, as a spot that is dug opens on its own, moves the line
    /// clear of it.
    static void CloseUpUnderALine() {
        // The reverse order of the situation above: the line is up and at rest before the window
        // opens, so a place chosen for the line at the start is not enough.
        Ui().floatingBalloon->Show(ItemOf(kFirstTalker), LongText(), /*hideAutomatically=*/false);
        SkipMotion();
        // Interact opens the close-up directly, without a tap on the screen that might also act on
        // the line.
        InteractionManager::Instance()->Interact(ItemOf(kFirstCloseUp));
        StepSeconds(1.5f);
        SkipMotion();
        EXPECT_TRUE(Ui().floatingBalloon->IsShowing());
        ExpectApart(PlatformManager::IsPortrait() ? 4 : 8);
    }
};

TEST_P(OverlapTest, NoPartOfTheInterfaceCoversAnother) {
    const std::pair<const char*, void (*)()> situations[] = {
        {"at rest", AtRest},
        {"lines by the ways out", LinesByTheWaysOut},
        {"a story", Story},
        {"the viewer", Viewer},
        {"a line inside a close-up", LineInsideACloseUp},
        {"a close-up under a line", CloseUpUnderALine},
    };
    for (const auto& [name, situation] : situations) {
        SCOPED_TRACE(name);
        situation();
        // Situations leave windows open, and the last two their line as well. Closing the overlay
        // and waiting two seconds gives the next one a clear room to start in.
        Ui().CloseCurrentOverlay();
        StepSeconds(2);
    }
}

/// After a turn the arrows lead elsewhere, and their names go with the ways, not with the corners of the screen.
TEST_P(OverlapTest, EachWayOutKeepsItsNameThroughTurns) {
    // Up, right, down and left on the grid.
    const std::array<std::string, kDirectionCount> ways{"Mum and Dad’s room", "The vending machine",
                                                        "The building site", "The reading corner"};
    NavigationManager& navigation = *NavigationManager::Instance();
    // Collects the orientations met on the way. Four different ones at the end prove that each
    // press of TurnLeft really turned the view; without this, a button that did nothing would
    // pass.
    std::set<int> orientations;
    for (int turn = 0; turn < kDirectionCount; ++turn) {
        const int orientation = navigation.WorldOrientation();
        SCOPED_TRACE(orientation);
        orientations.insert(orientation);
        for (int way = 0; way < kDirectionCount; ++way) {
            // Buttons belong to the corners of the screen and `ways` to the grid, so the index is
            // shifted by the orientation. At orientation 1, the way up is on button 1 and the way
            // left, number 3, on button (3 + 1) % 4 = 0.
            const NavButton& button = *navigation.NavButtons->buttons[(way + orientation) % kDirectionCount];
            ASSERT_TRUE(button.Object().IsActive());
            EXPECT_EQ(button.Object().GetInChildren<NavLabel>()->Name(), ways[way]);
        }
        EXPECT_TRUE(LabelsOnShow().contains("Wren’s room"));
        ExpectApart(13);
        Click("TurnLeft");
        // The turn has to be over before the next round reads the orientation and the labels.
        StepSeconds(2.5f);
        SkipMotion();
    }
    EXPECT_EQ(orientations.size(), 4u);

    // And in the language the player chooses while standing here.
    Language::SwitchLanguage(LanguageCode::DE);
    // One step is enough for the names to follow the language, with no move to another tile.
    Step();
    EXPECT_TRUE(LabelsOnShow().contains("Bei Mama und Papa"));
    EXPECT_EQ(Ui().navigationMinimap->placeName->text, "Oben");
    // Puts English back, as the names compared in these tests are the English ones.
    Language::SwitchLanguage(LanguageCode::EN);
}

INSTANTIATE_TEST_SUITE_P(Screens, OverlapTest, testing::ValuesIn(kScreens));

}  // namespace
}  // namespace game
