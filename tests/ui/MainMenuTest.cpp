/*
 * Starts the menu scene on prepared save files and preferences, drives it with taps and the back
 * key, and checks which pages, volumes and stored values result. What is saved has to be in place
 * before Launch, which loads the scene and waits for the main page. The layout cases reuse the
 * same fixture once per screen size and walk the pages in each language.
 */
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "ui/InterfaceTest.h"

namespace game {

namespace {

class MainMenuTest : public InterfaceTest {
protected:
    static void Launch(IVec2 screen = kLandscape) {
        Screen::SetSize(screen);
        Scenes::Load(0);
        ASSERT_TRUE(StepUntil([] { return Shows("MainPage"); }));
        StepSeconds(1);
    }

    // Removing the file first makes an empty `text` mean that there is no file at all, and clears
    // what an earlier case wrote under the same name.
    void Store(const std::string& file, const std::string& text) {
        std::filesystem::remove(DataDir() / file);
        if (text.empty()) return;
        ASSERT_TRUE(Files::Write(DataDir() / file, text));
    }
};

TEST_F(MainMenuTest, ContinueAndNewGameDependOnWhatIsSaved) {
    const auto index = [](int last, bool completed) {
        return fmt::format(
            R"({{"lastFileIndex": {}, "fileData": [{{"fileName": "SaveData0", "location": "Bed", "isCompleted": {}}}]}})",
            last, completed);
    };
    // The index lists one entry, so -1 and 3 both point at no save: nothing to continue, yet the
    // slot file still makes NewGame ask first. A completed save gives neither.
    const struct {
        std::string index, slot;
        bool offersContinue, asksFirst;
    } cases[] = {
        {"", "", false, false},
        {index(0, false), "{}", true, true},
        {index(0, true), "{}", false, false},
        {index(-1, false), "{}", false, true},
        {index(3, false), "{}", false, true},
        {"", "{}", false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.index + each.slot);
        Store("SaveFiles.dat", each.index);
        Store("SaveData0.dat", each.slot);
        Launch();
        EXPECT_EQ(Shows("Continue"), each.offersContinue);
        Click("NewGame");
        EXPECT_EQ(Shows("OverwritePage"), each.asksFirst);
        EXPECT_EQ(Shows("WarningPage"), !each.asksFirst);
        // Ends this run, so that the next case launches afresh on its own files.
        Frame::Shutdown();
    }
}

TEST_F(MainMenuTest, SplashCanBeSkippedOnlyFromTheSecondRun) {
    Scenes::Load(0);
    StepSeconds(1);
    Tap({100, 100});
    Step(2);
    EXPECT_TRUE(Shows("MakersPage"));

    // The first tap came with no run counted and changed nothing; with one counted, each tap moves
    // on a page, and this run raises the count from 1 to 2.
    Preferences::SetInt("TimesPlayed", 1);
    for (const char* next : {"SoundPage", "MainPage"}) {
        Tap({5, 5});
        Step(2);
        EXPECT_TRUE(Shows(next));
    }
    EXPECT_EQ(Preferences::GetInt("TimesPlayed"), 2);
}

TEST_F(MainMenuTest, BackKeyLeavesAPageAndThenTogglesTheQuitQuestion) {
    Launch();
    Click("Credits");
    PressBackKey();
    EXPECT_TRUE(Shows("MainPage"));
    for (const bool asks : {true, false}) {
        PressBackKey();
        EXPECT_EQ(Shows("QuitOverlay"), asks);
    }
}

TEST_F(MainMenuTest, SettingsTakeEffectAtOnce) {
    Launch();
    Click("Settings");
    Step(3);
    // The fourth bar spans 0.3 to 0.4 and its middle is 0.35, so a tap at 0.32 lights only three
    // bars.
    Click("MusicVolume", 0.32f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), 0.3f);
    // The middle of each bar lights that bar and those before it; left of the first is silence.
    for (int bar = 0; bar < 10; ++bar) {
        Click("MusicVolume", 0.05f + 0.1f * float(bar));
        EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), 0.1f * float(bar + 1)) << "bar " << bar;
    }
    Click("MusicVolume", 0.005f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), 0);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->SFXVolume(), 1);

    Click("Deutsch");
    EXPECT_EQ(Scenes::FindObject("Title")->Require<Text>().text, "Einstellungen");
    EXPECT_EQ(Preferences::GetString("LastLanguage"), "DE");
}

class MenuLayoutTest : public MainMenuTest, public testing::WithParamInterface<IVec2> {};

TEST_P(MenuLayoutTest, EveryPageFitsInBothLanguages) {
    // A slot file makes NewGame lead to the question that holds StartAgain, pressed at the end of
    // each round.
    Store("SaveData0.dat", "{}");
    Launch(GetParam());
    for (const LanguageCode language : Language::GetLanguages()) {
        Language::SwitchLanguage(language);
        Scenes::Load(0);
        StepSeconds(1);
        for (const char* entry : {"SavedGames", "Settings", "Credits", "About", "Quit", "NewGame"}) {
            SCOPED_TRACE(entry);
            Click(entry);
            ExpectTextsFit();
            PressBackKey();
        }
        Click("NewGame");
        Click("StartAgain");
        ExpectTextsFit();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest, testing::ValuesIn(kScreens));

}  // namespace

}  // namespace game
