#include <set>

#include "core/audio/AudioManager.h"
#include "devtools/AudioSettings.h"
#include "devtools/SettingsMenu.h"
#include "devtools/tests/MinigamesTestBehaviour.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/ItemsTest.h"
#include "ui/buttons/BaseButton.h"
#include "ui/menu/GameMenu.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/data/WorldFiles.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Begins in "Attic", tile 901 beside 902. "Barn" is its neighbour, "Cellar" is not, and "Den" is not listed.
class DeveloperMenuTest : public ItemsTest {
protected:
    static void Start(IVec2 screen = kLandscape) {
        Assets::Define("inventory/0-test", "- {id: 7, name: Spoon, model: {box: 1}}");
        DefineWorld("Attic", "grid: 901 902\nentrances: [901]\nNeighbouringWorlds: [Barn]",
                    {{901, "Tile: 901"}, {902, "Tile: 902"}});
        DefineWorld("Barn", "grid: 903\nentrances: [903]", {{903, "name: Hayloft\nTile: 903"}});
        DefineWorld("Cellar", "grid: 904\nentrances: [904]", {{904, "Tile: 904"}});
        DefineWorld("Den", "grid: 905\nentrances: [905]\nincludeInTeleportMenu: false", {{905, "Tile: 905"}});
        StartIn("Attic", screen);
    }

    static void Type(std::string_view letters) {
        for (const char letter : letters) Hit(static_cast<Key>(letter));
    }

    static void Hit(Key key) {
        for (const bool down : {true, false}) {
            InputFeed::SetKey(key, down);
            Step(3);
        }
    }

    static Rect Place(SceneObject& object) { return RectTransform::Of(object).ScreenRect(); }
    static bool ButtonIsInView() { return Place(Ui().gameMenu->devMenuButton->Object()).Center().y > 0; }
    static SettingsMenu& Menu() { return *Ui().settingsMenu; }
    static SceneObject* Row(const char* name) { return Menu().Object().FindBelow(name); }
    static bool IsOn(Settings setting) { return SettingsManager::Instance()->Check(setting); }

    static void OpenMenu() {
        if (!ButtonIsInView()) Type("candle");
        Ui().gameMenu->Open();
        StepSeconds(1);
        Tap(Place(Ui().gameMenu->devMenuButton->Object()).Center());
        ASSERT_TRUE(Menu().isOpen);
    }

    /// Opens the menu and taps those rows, scrolling each to the top of its list.
    static void Choose(std::initializer_list<const char*> rows) {
        OpenMenu();
        for (const char* name : rows) {
            Step(2);
            SceneObject& row = *Ref(Row(name));
            RectTransform::Of(*row.Parent()).SetAnchoredPosition({0, -RectTransform::Of(row).OffsetMax().y});
            StepSeconds(1);
            Tap(Place(row).Center());
        }
        Step(2);
    }
};

TEST_F(DeveloperMenuTest, OnlyTheWholeCodeTogglesTheButton) {
    Start();
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "candl", false},  {"", "xe", false},           {"", "cacandle", true},
        {"", "candle", false}, {"Tallow", "candle", false}, {"Tallow", "tallow", true},
    };
    for (const auto& [setting, typed, inView] : cases) {
        engine::Settings::Current().developerCode = setting;
        Type(typed);
        EXPECT_EQ(ButtonIsInView(), inView) << typed;
    }
}

TEST_F(DeveloperMenuTest, TogglesOutlastTheMenuButNotTheScene) {
    Start();
    const auto asForAPlayer = [] {
        return IsOn(Settings::CustomCursors) && !IsOn(Settings::ShowTileNames) && !Menu().menu->IsActive() &&
               !AudioManager::Instance()->audioSettings->Object().IsActive();
    };
    EXPECT_TRUE(asForAPlayer());

    Choose({"CustomCursors", "TileNames", "MusicControls", "Teleport", "Barn"});
    Settle();
    EXPECT_FALSE(IsOn(Settings::CustomCursors));
    EXPECT_EQ(Row("TileNames")->Require<SettingsMenuItem>().check->Content(), "☑");
    EXPECT_EQ(Ui().infoText->Content(), "Hayloft");
    EXPECT_TRUE(AudioManager::Instance()->audioSettings->Object().IsActive());
    EXPECT_FALSE(Row("TeleportPage")->IsActiveSelf());

    Restart();
    EXPECT_TRUE(asForAPlayer());
    EXPECT_EQ(Ui().infoText->Content(), "");
}

TEST_F(DeveloperMenuTest, TheBackKeyClosesItWithThePauseMenu) {
    Start(kPortrait);
    OpenMenu();
    Hit(Key::Escape);
    EXPECT_FALSE(Menu().isOpen || Menu().fader->IsActive() || Ui().gameMenu->IsOpen);
}

TEST_F(DeveloperMenuTest, TeleportsToListedWorldsLoadedOrNotAndEndsTheTutorial) {
    Start();
    TutorialManager::Instance()->StartTutorial();
    Choose({"Teleport", "Attic"});
    EXPECT_TRUE(Menu().isOpen && TutorialManager::Instance()->IsTutorialRunning()) << "it is there already";
    EXPECT_EQ(Row("Den"), nullptr);
    Menu().Off();

    ASSERT_EQ(Scenes::Find("Cellar"), nullptr);
    for (const auto& [world, tile] : {std::pair{"Cellar", 904}, {"Attic", 901}, {"Barn", 903}}) {
        Choose({"Teleport", world});
        Settle();
        EXPECT_EQ(TileOnShow(), tile);
        EXPECT_TRUE(Rules().CanUserDragRotateTile.Check());
    }
    EXPECT_EQ(Save().house.phase, TutorialPhase::NONE);
}

TEST_F(DeveloperMenuTest, TheRiverDoesNotFetchBackWhoeverTeleportsOffIt) {
    Start();
    Choose({"Teleport", "Treehouse-out-campingsite"});
    Settle();
    Choose({"Teleport", "Cellar"});
    Settle();
    EXPECT_EQ(TileOnShow(), 904);
}

TEST_F(DeveloperMenuTest, GivesAnItemOnlyOnce) {
    Start();
    for (int time = 0; time < 2; ++time) {
        Choose({"GiveItem", "Spoon"});
        EXPECT_TRUE(Ui().inventory->IsOpen);
        EXPECT_THAT(Ui().inventory->ItemIds, ElementsAre(7));
        EXPECT_THAT(Save().inventory.ids, ElementsAre(7));
    }
}

TEST_F(DeveloperMenuTest, ASliderDrivesOnlyTheParameterOfTheChosenTrack) {
    Start();
    Choose({"MusicControls"});
    Menu().Off();
    StepSeconds(1);
    AudioManager& audio = *AudioManager::Instance();
    AudioSettings& panel = *audio.audioSettings;
    const auto pick = [&](const char* track) {
        Tap(Place(panel.musicDropdown->Object()).Center());
        Tap(Place(*Ref(panel.Object().FindBelow("List"))
                       ->Children()
                       .at(std::ranges::find(panel.musicIds, track) - panel.musicIds.begin()))
                .Center());
        Step();
        return audio.MusicInstances.at(track);
    };

    const auto treehouse = pick("event:/Music/Treehouse/Treehouse");
    Tap(Place(panel.sliderfields.at(0)->slider->Object()).Center());
    EXPECT_NEAR(treehouse->GetParameterValue("Progress Treehouse"), 0.5f, 0.02f);

    const auto hospital = pick("event:/Music/Hospital Church/Hospital Church");
    EXPECT_EQ(panel.sliderfields.at(0)->slider->Value(), 0);
    panel.sliderfields.at(0)->slider->SetValue(1);
    EXPECT_EQ(hospital->GetParameterValue("Progress Hospital"), 1);
    EXPECT_NEAR(treehouse->GetParameterValue("Progress Treehouse"), 0.5f, 0.02f);

    pick("event:/Music/Menu/Menu");
    EXPECT_FALSE(panel.sliderfields.at(0)->Object().IsActive());
}

TEST_F(DeveloperMenuTest, TheTourShowsEveryTileAndHandsTheGameBack) {
    Start();
    UtilityManager& utility = *UtilityManager::Instance();
    utility.previewTurnTime = utility.previewTurnDelay = 0.05f;
    Choose({"PreviewTour"});
    std::set<int> shown;
    Mover().rotator->TurnComplete.Add(this, [&] { shown.insert(TileOnShow()); });
    ASSERT_TRUE(StepUntil([&] { return !utility.previewModeOn; }, 300));

    std::set<int> all;
    for (const WorldFiles& world : WorldFiles::FindAll()) {
        for (const std::string& asset : world.tileAssets) all.insert(std::stoi(asset.substr(asset.rfind('/') + 1)));
    }
    EXPECT_EQ(shown, all);
    EXPECT_FALSE(utility.GetCurrentTile()->IsArriving() || Rules().IsAllUIHidden.Check());
    Choose({"Teleport", "Attic"});
    Settle();
    EXPECT_TRUE(StepUntil([] { return Rules().CanUserDragRotateTile.Check(); }, 3));
    EXPECT_THAT(AudioManager::Instance()->LoopingPaths(), testing::IsEmpty());
}

TEST_F(DeveloperMenuTest, AResetKeepsOnlyThePlace) {
    Start();
    Choose({"GiveItem", "Spoon"});
    Choose({"Teleport", "Barn"});
    Settle();
    Save().house.hasUsedTelescope = true;
    Choose({"ResetSave", "ConfirmReset"});
    Settle();
    EXPECT_EQ(TileOnShow(), 903);
    EXPECT_TRUE(Rules().CanUserDragRotateTile.Check());
    Restart();
    EXPECT_FALSE(Holds(7) || Save().house.hasUsedTelescope);
}

TEST_F(DeveloperMenuTest, ATestRowClosesTheMenuAndStartsItsTest) {
    Start();
    const auto test = [](const char* name) -> TestBehaviour& {
        return *Ref(Menu().Object().Parent()->FindBelow(name))->Get<TestBehaviour>();
    };
    Choose({"Tests", "RunOpenPuzzles"});
    EXPECT_FALSE(Menu().isOpen || Ui().gameMenu->IsOpen);
    const auto& puzzles = dynamic_cast<const MinigamesTestBehaviour&>(test("MinigamesTest"));
    EXPECT_TRUE(puzzles.IsRunning() && puzzles.manual);
    EXPECT_FALSE(test("ClickTest").IsRunning());
}

TEST_F(DeveloperMenuTest, ThePreviewSceneShowsItsOneTileAndSavesNothing) {
    std::string project = Assets::ReadText("project.yaml");
    Assets::Define("project", project.replace(project.find("scenes/Menu"), 0, "scenes/Preview, "));
    Screen::SetSize(kLandscape);
    Scenes::Load(0);
    StepSeconds(4);
    EXPECT_EQ(TileOnShow(), 251);
    EXPECT_TRUE(Ui().currentLayout && Rules().CanUserInteractWithItems.Check());
    SaveManager::Instance()->Save();
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SaveData0.dat"));
}

}  // namespace
}  // namespace game
