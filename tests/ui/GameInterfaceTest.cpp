/*
 * Drives the in-game interface as a player would, by clicks, key presses and passing frames, and
 * checks fades, the pause menu, title cards, the tutorial and the credits. Start builds a stage of
 * two neighbouring tiles, and a test gives the second one whatever modules it needs, then fades to
 * it. Many tests act at an awkward moment, while something is still opening, closing or queued, so
 * the lengths of the waits are part of what they check. A layout test repeats the menu and the
 * title cards on several screen sizes.
 */
#include "core/DataManager.h"
#include "core/localization/Language.h"
#include "engine/scene/Application.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/InterfaceTest.h"
#include "ui/UIManager.h"
#include "ui/acts/ActTitleUI.h"
#include "ui/credits/EndGameCredits.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/QuitOverlay.h"
#include "ui/overlays/BathroomDoorStainFader.h"
#include "ui/overlays/TransitionFade.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

namespace {

class GameInterfaceTest : public InterfaceTest {
protected:
    /// Stands on tile 291, with `second` as tile 292.
    static void Start(const std::string& second = "Tile: {tileId: 292}", IVec2 screen = kLandscape) {
        DefineWorld("Stage", "grid: 291 292\nentrances: [291]", {{291, "Tile: {tileId: 291}"}, {292, second}});
        StartIn("Stage", screen);
        StepSeconds(1);
    }

    static UIManager& Hub() { return *UIManager::Instance(); }

    // Only starts the transition; the caller must let frames pass before the tile changes. The
    // text id at the end is what an epigraph fade shows.
    static void FadeTo(int tileId, TransitionType type = TransitionType::FADEOUTINFAST) {
        Spawner().StartTransition(
            {DataManager::Instance()->GetTileDataFromId(tileId), type, 0, Color::Black(), "Splash.motto"});
    }

    // The wait lets the menu finish opening. A failed assertion here leaves only this helper, and
    // the test itself runs on.
    static void Pause() {
        Click("MenuButton");
        StepSeconds(0.7f);
        ASSERT_TRUE(Hub().gameMenu->IsOpen);
    }

    // Call it after a fade to a tile with an act title. The long wait comes before the click so
    // that the card's texts and its button are there to be measured and hit.
    static void PassTitleCard() {
        ASSERT_TRUE(StepUntil([] { return Hub().actTitleUI->IsShown(); }));
        StepSeconds(8);
        ExpectTextsFit();
        Click("ActContinue");
        ASSERT_TRUE(StepUntil([] { return !Hub().actTitleUI->IsShown(); }, 3));
    }
};

TEST_F(GameInterfaceTest, EpigraphWaitsForATapThatComesAfterItShows) {
    Start();
    FadeTo(292, TransitionType::FADEOUTEPIGRAPH);
    StepSeconds(1);
    // This tap comes while the epigraph is not up yet. If it were remembered, the epigraph would
    // be gone after the ten seconds below.
    Click("FadeBackground");
    StepSeconds(10);
    EXPECT_TRUE(Shows("Epigraph"));

    Click("FadeBackground");
    Settle();
    EXPECT_EQ(TileOnShow(), 292);
    EXPECT_FALSE(Hub().transitionFade->IsUsed);
    EXPECT_FALSE(Shows("FadeBackground"));
}

// Both fades share one fade object. When the first ends it must not mark that object as unused or
// hide it while the second is still on.
TEST_F(GameInterfaceTest, FastFadeDoesNotEndTheFadeQueuedAfterIt) {
    Start();
    FadeTo(292);
    FadeTo(291, TransitionType::FADEOUTEPIGRAPH);
    StepSeconds(6);
    EXPECT_TRUE(Shows("Epigraph"));
    EXPECT_TRUE(Hub().transitionFade->IsUsed);
}

TEST_F(GameInterfaceTest, ClosingThePauseMenuCallsOffWhatItWasAboutToShow) {
    Start();
    // The short wait closes the menu while the settings page is still on its way, the long one
    // after it has opened. Only then is there a Back button to click.
    for (const float wait : {0.05f, 1.5f}) {
        Pause();
        EXPECT_EQ(Time::Scale(), 0);
        Click("Settings");
        StepSeconds(wait);
        if (Shows("SettingsPage")) Click("Back");
        Hub().gameMenu->Close();
        StepSeconds(1);
        EXPECT_FALSE(Shows("SettingsPage"));
        EXPECT_FALSE(Shows("Resume"));
        // Closing must also let time run again, or the game would stay frozen behind a menu that
        // is gone.
        EXPECT_EQ(Time::Scale(), 1);
    }

    Pause();
    Click("Quit");
    // No frame runs between the click and the key, so the overlay is called off before it can
    // show.
    PressBackKey();
    StepSeconds(1);
    EXPECT_FALSE(Shows("QuitOverlay"));
}

TEST_F(GameInterfaceTest, ThePauseMenuPutsTheStoryBoxAsideUntilItCloses) {
    Start("Tile: {tileId: 292}\nmodules: [ModuleMonologue: Splash.motto]");
    FadeTo(292);
    ASSERT_TRUE(StepUntil([] { return Hub().TileMonologue()->isShowing; }, 4));
    // The box is held by reference because it is switched off and on again, not replaced. The
    // monologue must still count as showing afterwards, so the player loses no text.
    const SceneObject& box = Hub().TileMonologue()->Object();
    Hub().gameMenu->Open();
    StepSeconds(0.7f);
    EXPECT_FALSE(box.IsActive());
    Hub().gameMenu->Close();
    StepSeconds(1);
    EXPECT_TRUE(box.IsActive() && Hub().TileMonologue()->isShowing);
}

// Its entries shrink for a moment after it closes, and can still be hit then.
TEST_F(GameInterfaceTest, AClosingPauseMenuAsksNothing) {
    Start();
    GameMenu& menu = *Hub().gameMenu;
    // Pairs each entry with the address of the menu's own field, so the overlay is looked up when
    // it is checked.
    for (const auto& [entry, question] :
         {std::pair{"SneakPeek", &menu.SneakPeekOverlay}, {"Quit", &menu.QuitOverlay}}) {
        Pause();
        Click("Resume");
        Step();
        // Guards the test itself: if the entry had already gone after one frame, the click below
        // would prove nothing.
        ASSERT_TRUE(Shows(entry));
        Click(entry);
        StepSeconds(1);
        EXPECT_FALSE((*question)->IsOpen) << entry;
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(GameInterfaceTest, HammeringTheBackKeyLeavesTheSettings) {
    Start();
    Pause();
    Click("Settings");
    StepSeconds(1);
    // The second press comes 0.2 s after the first, while the page may still be closing, and must
    // not bring it back or hold it open.
    for (int presses = 0; presses < 2; ++presses) {
        PressBackKey();
        StepSeconds(0.2f);
    }
    EXPECT_FALSE(Shows("SettingsPage"));
}

TEST_F(GameInterfaceTest, WalkthroughOpensTheAreasPageOrSaysWhereItIs) {
    Start();
    const std::filesystem::path page = Assets::DataFolder() / "guide/house.html";
    EXPECT_TRUE(std::filesystem::exists(page)) << "the build makes it from the walkthrough";
    std::string opened;
    Application::OpeningState answer;
    // Stands in for the system's opener: it notes the address and keeps the state, through which
    // the test later answers. Until then the request counts as busy.
    Application::SetUrlOpener([&](const std::string& url, Application::OpeningState state) {
        opened = url;
        answer = std::move(state);
    });
    Pause();
    Click("Walkthrough");
    EXPECT_EQ(opened, "file://" + page.string());
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("WalkthroughNotice")) << "nothing is said while the opener is busy, nor once it opened";
    // The answer is only stored here; the menu notices it in the frames that follow, so the test
    // steps before it looks.
    answer->store(Application::Opening::Failed);
    Step(2);
    ASSERT_TRUE(Shows("WalkthroughNotice"));
    EXPECT_THAT(Scenes::FindObject("WalkthroughNotice")->Require<Text>().text, testing::HasSubstr(page.string()));
    Click("Settings");
    EXPECT_FALSE(Shows("WalkthroughNotice"));
    // The opener refers to local variables of this test, so it must be taken away before they go
    // out of scope.
    Application::SetUrlOpener({});
}

// The pause menu opens during a cutscene too, and the tile that would end it is left behind.
TEST_F(GameInterfaceTest, SneakPeekEndsTheTutorialAndAnyCutscene) {
    // The sneak peek leads to this world. A bare one is defined only where the assets lack it, so
    // that the test runs with or without them.
    if (!Assets::Exists("worlds/suburbs/Suburbs-garden/world"))
        DefineWorld("Suburbs-garden", "grid: 399\nentrances: [399]", {{399, "Tile: {tileId: 399}"}});
    Start();
    TutorialManager::Instance()->StartTutorial();
    Hub().StartCutscene();
    Step();
    Hub().gameMenu->Sneakpeek();
    // The saved phase is cleared at once, while the change of world needs the frames that Settle
    // runs.
    EXPECT_EQ(Save().house.phase, TutorialPhase::NONE);
    Settle();
    EXPECT_EQ(NavigationManager::Instance()->CurrentWorld, "Suburbs-garden");
    EXPECT_FALSE(TutorialManager::Instance()->IsTutorialRunning());
    EXPECT_FALSE(PossibleInteractionManager::Check(RuleCondition::IS_CUTSCENE_PLAYING));
}

TEST_F(GameInterfaceTest, LastTutorialPhaseCanFallBackWithoutEndingIt) {
    Start();
    TutorialManager& tutorial = *TutorialManager::Instance();
    // The phase is set by hand instead of playing up to it. The tutorial's object must outlive
    // this first half, and switch itself off only in the second, which also clears the saved
    // phase.
    tutorial.phase = TutorialPhase::CLOSE_EYE_PIECE_OBJECT_VIEWER;
    tutorial.EndPhase(TutorialPhase::MOVE_TILE);
    StepSeconds(1);
    EXPECT_TRUE(tutorial.Object().IsActive());

    tutorial.phase = TutorialPhase::MOVE_TILE;
    StepSeconds(1);
    EXPECT_FALSE(tutorial.Object().IsActive());
    EXPECT_EQ(Save().house.phase, TutorialPhase::NONE);
}

TEST_F(GameInterfaceTest, BedTileLetsGoAfterItsCardAndStartsTheTutorialAfterItsMonologue) {
    Start(R"(
        TutorialBedTile: {tileId: 292, ActTitleScreenTextId: Acts.house, tileAction: self}
        modules:
          - ModuleInteraction: {interactionObject: {interactionType: ACTION}}
          - ModuleMonologue: {id: Splash.motto})");
    FadeTo(292);
    PassTitleCard();
    // Once the card is gone the hidden cutscene must be over and the vignette clear, or the player
    // would stay locked out.
    EXPECT_FALSE(Hub().invisibleCutsceneIsPlaying);
    EXPECT_EQ(Hub().StainVignette->Current(), 0);

    StepSeconds(2);
    ASSERT_TRUE(Hub().TileMonologue()->isShowing);
    // The tutorial waits for the monologue to be hidden, not merely for time to pass.
    EXPECT_FALSE(Save().house.hasTutorialStarted);
    Hub().TileMonologue()->Hide();
    StepSeconds(2);
    EXPECT_EQ(Save().house.phase, TutorialPhase::ZOOM_ON_BOX_BEGIN);
}

TEST_F(GameInterfaceTest, TitleCardShowsOnceAndMakesDoWithoutItsText) {
    Start("ActStartTile: {tileId: 292, ActTitleScreenTextId: Acts.lost}");
    FadeTo(292);
    PassTitleCard();
    // The missing text may be logged as an error or as a warning; either will do if it names the
    // id. The card then shows the id itself.
    EXPECT_THAT(TakeErrors() + TakeWarnings(), testing::HasSubstr("Acts.lost"));
    EXPECT_EQ(Hub().actTitleUI->actText->text, "Acts.lost");

    // Leaving and coming back makes this a second visit, on which no card may appear.
    FadeTo(291);
    FadeTo(292);
    Settle();
    EXPECT_FALSE(Hub().actTitleUI->IsShown());
}

TEST_F(GameInterfaceTest, CreditsRollToTheirEndAndReturnToTheMenu) {
    Start();
    Hub().RollCredits();
    StepSeconds(20);
    // The back key must not break off the credits, even after 20 seconds.
    PressBackKey();
    ASSERT_TRUE(Hub().creditsScreen->IsPlaying());

    // The press is never released, so the credits reach the menu, which is scene 0, with the
    // finger still down.
    Press({100, 100});
    EXPECT_TRUE(StepUntil([] { return Scenes::Main().Index() == 0; }, 8));
}

class GameLayoutTest : public GameInterfaceTest, public testing::WithParamInterface<IVec2> {};

TEST_P(GameLayoutTest, PauseMenuAndTitleCardsFitInBothLanguages) {
    // The card must show on every visit, as the loop comes back to the same tile once for each
    // language.
    Start("ActStartTile: {tileId: 292, ActTitleScreenTextId: Acts.suburbs, OnlyShowActTitleOnFirstVisit: false}",
          GetParam());
    for (const LanguageCode language : Language::GetLanguages()) {
        Language::SwitchLanguage(language);
        FadeTo(292);
        PassTitleCard();
        // Going back to the first tile lets the next round enter the second one afresh.
        FadeTo(291);
        Settle();
        StepSeconds(1);
        Pause();
        ExpectTextsFit();
        Click("Resume");
        StepSeconds(1);
    }
}

TEST_F(GameInterfaceTest, TheRoomKeepsItsShareOfANarrowerScreen) {
    Start();
    // Gives where a fixed point of the room falls, as a share of the screen's width, so that
    // screens of different sizes can be compared.
    const auto corner = [] { return OnScreen({4, 0, -4}).x / Screen::Size().x; };
    const float wide = corner();
    Screen::SetSize({1024, 768});
    Step(2);
    EXPECT_NEAR(corner(), wide, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameLayoutTest, testing::ValuesIn(kScreens));

}  // namespace

}  // namespace game
