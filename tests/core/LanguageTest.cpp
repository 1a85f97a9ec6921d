/*
 * Checks how a language is chosen, how texts are found by dotted keys and how they are shown.
 * Texts come from the game's own localization files or from small topic files that a test defines
 * before its first lookup. The fixture pins LC_ALL so that the machine running the tests does not
 * decide the language. A test that needs the choice made again has to shut the frame down first.
 */
#include "core/localization/Language.h"

#include "core/localization/LocalizationSettings.h"
#include "core/localization/LocalizedText.h"
#include "engine/base/AssetChecks.h"
#include "engine/base/Assets.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class LanguageTest : public EngineTest {
protected:
    LanguageTest() { setenv("LC_ALL", "C", 1); }
    ~LanguageTest() override { unsetenv("LC_ALL"); }

    static void Offer(const std::string& codes) {
        Assets::Define("Localization/LocalizationSettings",
                       "{useSystemLanguagePerDefault: true, defaultLangCode: DE, AvailableLanguages: " + codes + "}");
    }
};

TEST_F(LanguageTest, PicksTheStoredLanguageThenTheDevicesThenTheDefault) {
    // Each row gives the stored language, the device locale, the languages on offer and the
    // expected choice. For en_AU, EN_US will do when it is the one English on offer, but EN_GB is
    // preferred to it. A stored NL beats an en_US device; when NL is not on offer the default DE
    // is taken, although EN would match the device.
    const struct {
        const char *stored, *locale, *offered, *chosen;
    } cases[] = {
        {"", "en_AU.UTF-8", "[NL, EN_US, DE]", "EN_US"}, {"", "en_AU.UTF-8", "[EN_US, EN_GB, DE]", "EN_GB"},
        {"", "pt_PT", "[PT_BR, DE]", "PT_BR"},           {"", "fr_FR", "[EN, DE]", "DE"},
        {"NL", "en_US", "[EN, NL, DE]", "NL"},           {"NL", "en_US", "[EN, DE]", "DE"},
    };
    for (const auto& each : cases) {
        // The shutdown drops the language in use. The offer, the locale and the stored code must
        // be in place before CurrentLanguage chooses again.
        Frame::Shutdown();
        Offer(each.offered);
        setenv("LC_ALL", each.locale, 1);
        Preferences::SetString("LastLanguage", each.stored);
        EXPECT_EQ(EnumName(Language::CurrentLanguage()), each.chosen) << each.locale << " " << each.offered;
        // The choice is stored even when it came from the device or the default, so it counts as
        // the stored language at the next start.
        EXPECT_EQ(Preferences::GetString("LastLanguage"), each.chosen);
    }
}

TEST_F(LanguageTest, SwitchesOnlyToALanguageOnOffer) {
    EXPECT_EQ(Language::Text("Rate Us.later"), "Later");
    EXPECT_TRUE(Language::SwitchLanguage(LanguageCode::DE));
    // A refused switch leaves DE in use, as the German text further down shows.
    EXPECT_FALSE(Language::SwitchLanguage(LanguageCode::ZU));
    EXPECT_EQ(TakeErrors(), "Could not switch from language DE to ZU\n");
    EXPECT_EQ(Language::Text("Rate Us.later"), "Später");
    EXPECT_EQ(Language::GetLanguageName(LanguageCode::DE), "Deutsch");
    EXPECT_EQ(Language::GetLanguageName(LanguageCode::ZU), "Invalid Language");
}

TEST_F(LanguageTest, ReadsCodesInEitherCase) {
    EXPECT_EQ(static_cast<int>(LocalizationSettings::GetLanguageEnum("en_gb")), 51);
    // Case does not matter but the separator does: en_gb is found, while en-gb gives EN and an
    // error that quotes it in upper case. LanguageStringToCode takes the hyphen and keeps just the
    // language, so zh-CN becomes ZH.
    EXPECT_EQ(LocalizationSettings::GetLanguageEnum("en-gb"), LanguageCode::EN);
    EXPECT_EQ(TakeErrors(), "ERROR: There is no language: [EN-GB]\n");
    EXPECT_EQ(Language::LanguageStringToCode("zh-CN"), LanguageCode::ZH);
}

TEST_F(LanguageTest, GathersTextsFromTopicFiles) {
    Assets::Define("Localization/en/test", "Test: {if: One, pages: [A, B], told: {Story: [C, D]}}");
    EXPECT_EQ(Language::Text("Test.if"), "One");
    EXPECT_THAT(Language::GetItem("Test.pages")->values, ElementsAre("A", "B"));
    EXPECT_EQ(Language::GetItem("Test.pages")->textType, TextType::None);
    // Story is not read as a further part of the key: as the name of a text type, it gives that
    // type to the list below it. A plain list has the type None.
    EXPECT_EQ(Language::GetItem("Test.told")->textType, TextType::Story);
    EXPECT_EQ(Language::GetItem("Test.told"), Language::GetItemOrKey("Test.told"));
}

TEST_F(LanguageTest, TheTouchLayoutReadsATextsTouchTwinWhereItHasOne) {
    Assets::Define("Localization/en/test", "Test: {press: Click it., pressTouch: Tap it., plain: Drag it.}");
    // The wide screen reads press and the tall one pressTouch, under the same key. The text is
    // looked up anew after each change of size, and plain, which has no twin, stays the same in
    // both.
    for (const auto& [screen, press] : {std::pair(IVec2(1280, 720), "Click it."), {IVec2(540, 960), "Tap it."}}) {
        Screen::SetSize(screen);
        EXPECT_EQ(Language::Text("Test.press"), press);
        EXPECT_EQ(Language::Text("Test.plain"), "Drag it.");
    }
}

TEST_F(LanguageTest, AMissingTextIsNoneOrStandsInWithItsKey) {
    EXPECT_EQ(Language::GetItem("No.such"), nullptr);
    // Taking the errors here shows that GetItem is silent about a missing key and keeps its result
    // apart from that of Text, which does report it.
    EXPECT_EQ(TakeErrors(), "");
    EXPECT_EQ(Language::Text("No.such"), "No.such");
    EXPECT_THAT(TakeErrors(), HasSubstr("No.such"));
}

TEST_F(LanguageTest, TheAssetCheckFindsTextsThatDifferBetweenLanguages) {
    // Each text causes one of the three problems: lonely has no German version, pages has two
    // entries against one, and twice stands in two English files.
    Assets::Define("Localization/en/test", "Test: {lonely: A, pages: [A, B], twice: A}");
    Assets::Define("Localization/en/test2", "Test: {twice: B}");
    Assets::Define("Localization/de/test", "Test: {pages: [A], twice: A}");
    AssetReport report;
    AssetChecks::RunAll(report);
    EXPECT_THAT(report.Problems(), AllOf(Contains(HasSubstr("'Test.lonely' is missing in DE")),
                                         Contains(HasSubstr("'Test.pages' has another type or number")),
                                         Contains(HasSubstr("'Test.twice' is also at"))));
    // The run may log errors as well; this test is about the report, so they are cleared.
    TakeErrors();
}

TEST_F(LanguageTest, LocalizedTextDoublesAWholeSizeAndLeavesAnyOther) {
    Assets::Define("Localization/en/test", "Test: {a: <size=12>Room 12, b: <size=big>Room 12, c: <size=12}");
    SceneObject& label = Build("{Text: unchanged, LocalizedText: Test.none}");
    // Test.none comes first, while the label still shows the text it was built with. In Test.a the
    // 12 is doubled in the tag and in the words alike; big is no whole number, and the tag in
    // Test.c is never closed, so both stay as written.
    const std::pair<const char*, const char*> cases[] = {{"Test.none", "unchanged"},
                                                         {"Test.a", "<size=24>Room 24"},
                                                         {"Test.b", "<size=big>Room 12"},
                                                         {"Test.c", "<size=12"}};
    for (const auto& [key, shown] : cases) {
        label.Require<LocalizedText>().LocalizeText(key);
        EXPECT_EQ(label.Require<Text>().text, shown);
    }
}

}  // namespace
}  // namespace game
