/*
 * Builds small scenes from written text, taps an item in them and checks what the game then shows,
 * holds or saves. Most cases are data: a string of modules is paired with a predicate, and one
 * shared body starts the scene, makes sure the predicate does not hold yet, taps, and waits for
 * it. Two further tests write scenes of their own, for interactions that wait or do nothing by
 * themselves and for the paging of texts by type. The state under test lives in the running game,
 * so the predicates take no arguments and look things up by id or name each time they are called.
 */
#include "core/audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/services/Profile.h"
#include "items/ItemsTest.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "minigames/Minigames.h"

namespace game {

/// Counts its actions.
class CountingItem : public Item {
public:
    // The scene text sets itemId on this component; the class declares no such field, so it has to
    // come from Item.
    static void Describe(Type<CountingItem>& type) { type.Base<Item>(); }
    void TriggerAction() override { ++actions; }

    // Begins at zero in every new scene, so the ACTION case, which asks for exactly 1, fails on a
    // missing action as well as on a doubled one.
    int actions = 0;
};

REGISTER_COMPONENT(CountingItem);

namespace {

// The scene and module texts repeat both ids as plain numbers, so a change here has to be made
// there too.
constexpr int kTapped = 29001;
constexpr int kOther = 29002;
constexpr const char* kMusic = "event:/Music/Treehouse/Treehouse";

/// An item written from modules, and what a tap on it must bring about.
struct TapCase {
    const char* name;
    const char* modules;
    // A plain function pointer, so a case can name a static function or a lambda without captures,
    // but no lambda that holds state.
    bool (*happened)();

    // Found by googletest when it prints a parameter; without it a failure would show the raw
    // bytes of the struct.
    friend void PrintTo(const TapCase& tap, std::ostream* out) { *out << tap.name; }
};

class SceneDataTest : public ItemsTest, public testing::WithParamInterface<TapCase> {
public:
    static bool IsInViewer() { return Ui().objectViewer->isShowing; }
    static bool HasSlot() { return ItemOf(kTapped).HasActiveLayoutContainer(); }
    // Serves both kinds of motion: the tween moves the lid by [0, 1, 0], and the last key of the
    // animator's Opening state also puts it at 1. The comparison is exact, so a lid that is
    // halfway up does not count.
    static bool IsRaised() { return Named("Lid").LocalPosition().y == 1; }

    // Public because the instantiation at namespace scope calls it. googletest builds the list
    // before a test runs, when there is no scene, which is why a case carries a function to call
    // later and not a value. Similar outcomes are kept apart by pairs of checks: OBJECT wants a
    // slot without the viewer, VIEW the viewer without the item being held, and INVENTORY both the
    // viewer and the item.
    static std::vector<TapCase> InteractionTypes() {
        return {
            {"PORTAL",
             "ModuleInteraction: {interactionObject: {interactionType: PORTAL, interactionString: Yard, "
             "transitionType: FADEOUTINFAST}}",
             [] { return TileOnShow() == 291; }},
            {"TWEENANIMATION", "ModuleInteraction: TWEENANIMATION, ModuleTween: {tweensPlay: Lid}", IsRaised},
            {"ZOOM", "ModuleInteraction: ZOOM, ModuleZoom: {}", HasSlot},
            {"DETAIL", "ModuleInteraction: DETAIL", IsInViewer},
            {"INVENTORY", "ModuleInteraction: INVENTORY", [] { return Holds(kTapped) && IsInViewer(); }},
            {"ACTION", "ModuleInteraction: ACTION",
             [] { return static_cast<CountingItem&>(ItemOf(kTapped)).actions == 1; }},
            {"MINIGAME", "ModuleInteraction: {interactionObject: {interactionType: MINIGAME, interactionInt: 2}}",
             [] { return Minigames::Instance()->MinigameOpened; }},
            {"MONOLOGUE", "ModuleInteraction: MONOLOGUE, ModuleMonologue: Test.a", [] { return Said() == "First."; }},
            {"AUDIO",
             "ModuleInteraction: AUDIO, ModuleSoundEffect: {Event: 'event:/Clock/Tick Loop', audioEventType: Play}",
             [] { return AudioManager::Instance()->IsLooping("event:/Clock/Tick Loop"); }},
            {"TOGGLE", "ModuleInteraction: TOGGLE, ModuleToggle: {gameObjToToggle: Lid}",
             [] { return !Named("Lid").IsActive(); }},
            {"CONDITIONSWITCH", "ModuleInteraction: CONDITIONSWITCH, ModuleCondition: {itemsToChange: item 29002}",
             [] { return ItemOf(kOther).State() == Condition::SUCCESS; }},
            {"SECONDARY", "ModuleInteraction: SECONDARY, ModuleActiveCollider: {collidersToChange: item 29002}",
             [] { return !ItemOf(kOther).ActiveCollider(); }},
            {"OBJECT", "ModuleInteraction: OBJECT", [] { return HasSlot() && !IsInViewer(); }},
            {"VIEW", "ModuleInteraction: VIEW", [] { return IsInViewer() && !Holds(kTapped); }},
            {"OBSOLETE", "ModuleInteraction: OBSOLETE, ModuleTween: {tweensPlay: Lid}", IsRaised},
        };
    }

    /// The kinds that the cases above do not use.
    static std::vector<TapCase> ModuleKinds() {
        return {
            {"Animation", "ModuleInteraction: TWEENANIMATION, ModuleAnimation: {animator: self}", IsRaised},
            {"HandleTile", "ModuleInteraction: SECONDARY, ModuleHandleTile: {newOrientation: 1}",
             [] { return Orientation() == 1; }},
            {"General", "ModuleInteraction: SECONDARY, ModuleGeneral: {}", [] { return Ui().cutsceneIsPlaying; }},
            {"Achievement", "ModuleInteraction: SECONDARY, ModuleAchievment: homebody",
             [] { return Profile::Progress("homebody") == Profile::kComplete; }},
            {"MusicParameter",
             "ModuleInteraction: AUDIO, ModuleSoundEffect: {audioEventType: Parameter, eventName: "
             "'event:/Music/Treehouse/Treehouse', parameters: Progress Treehouse, parameterValues: 0.5, "
             "TransitionTimes: 1}",
             [] {
                 // This is also called before the tap, and at() needs an existing entry, so the
                 // music must have its instance by then. The exact comparison works because 0.5
                 // has an exact binary form.
                 return AudioManager::Instance()->MusicInstances.at(kMusic)->GetParameterValue("Progress Treehouse") ==
                            0.5f &&
                        !Save().saveDataMusic.empty();
             }},
        };
    }

protected:
    // Pastes the given text between the brackets of the tapped item's module list, so it must be a
    // comma-separated list of modules. The inventory entry for 29001 is defined before the scene
    // starts.
    static void StartWith(const std::string& modules) {
        Assets::Define("inventory/test", "- {id: 29001, model: {box: 1}}");
        Start(R"(
- {use: items/takes, with: {id: 29002, takes: 29001}, model: {box: 1}, at: [3, 0, 0]}
- CountingItem: {itemId: 29001}
  model: {box: 1}
  Animator: {states: {Shut: {on: {mainTrigger: Opening}}, Opening: {keys: {Lid.at.y: {0: 0, 0.5: 1}}}}}
  children: [{name: Lid, GenericTween: {move: [0, 1, 0], defaultTime: 0.5}}]
  modules: [)" +
              modules + "]");
        Profile::SignIn();
    }
};

TEST_P(SceneDataTest, ATapDoesWhatTheModulesSay) {
    StartWith(GetParam().modules);
    // If the condition held already, the wait below would succeed at once and prove nothing.
    ASSERT_FALSE(GetParam().happened());
    TapItem(kTapped, 0);
    EXPECT_TRUE(StepUntil(GetParam().happened, 6));
}

// Becomes part of the test's name, where googletest accepts only letters, digits and underscores
// and no duplicates within one instantiation.
const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Interaction, SceneDataTest, testing::ValuesIn(SceneDataTest::InteractionTypes()), kCaseName);
INSTANTIATE_TEST_SUITE_P(Module, SceneDataTest, testing::ValuesIn(SceneDataTest::ModuleKinds()), kCaseName);

// A TEST_F has no parameter, so GetParam() must not be called here or in the next test.
TEST_F(SceneDataTest, APlaceholderWaitsForItsDropAndNoneOnlyPlaysItsModules) {
    Start(R"(
- {Item: 29001, model: {box: 1}, modules: [ModuleInteraction: NONE, ModuleMonologue: Test.a]}
- Item: 29002
  model: {box: 1}
  at: [3, 0, 0]
  modules:
    - ModuleInteraction: {interactionObject: PLACEHOLDER, inventoryRefId: 7}
    - ModuleInteraction: {condition: SUCCESS, interactionObject: NONE})");
    TapItem(kOther);
    EXPECT_EQ(ItemOf(kOther).State(), Condition::DEFAULT);
    // 7 is the placeholder's inventoryRefId. The plain tap before it left the state at DEFAULT, so
    // the change to SUCCESS has to come from this offer.
    EXPECT_TRUE(Offer(7, kOther));
    EXPECT_EQ(ItemOf(kOther).State(), Condition::SUCCESS);

    EXPECT_FALSE(ItemOf(kTapped).IsInspectPossible());
    TapItem(kTapped);
    EXPECT_EQ(Said(), "First.");
    EXPECT_FALSE(HasSlot());
}

TEST_F(SceneDataTest, EveryTypeOfTextIsReadAsItsFileSays) {
    // What two readings show, five pages at most of each. Capitals are pages of the large balloon.
    const std::pair<const char*, const char*> cases[] = {
        {"None", "abc abc"},       {"Story", "ABC "},
        {"Transition", "abc abc"}, {"Book", "abc abc"},
        {"Oneshot", "a a"},        {"OneshotRepeat", "a+ a+"},
        {"Random", "[abc] [abc]"}, {"RandomRepeat", "[abc]+ [abc]+"},
        {"Ordered", "abc abc"},    {"OrderedRepeat", "abc abc"},
        {"SaveName", "abc abc"},
    };
    std::string texts = "Types:\n";
    std::string items;
    for (int i = 0; i < std::ssize(cases); ++i) {
        // Doubled braces print as single ones: for Book the line reads "Book: {Book: [a, b, c]}",
        // the first word being the key and the second the type. The item below then finds its text
        // as Types.Book.
        texts += fmt::format("  {0}: {{{0}: [a, b, c]}}\n", cases[i].first);
        // Gives the items the ids 29001 to 29011 and sets them 0.7 apart, from x = -3.5 to 3.5.
        items += fmt::format(
            "- {{use: items/says, with: {{id: {}, text: Types.{}}}, model: {{box: 0.4}}, at: [{}, 0, 0]}}\n",
            kTapped + i, cases[i].first, 0.7f * static_cast<float>(i - 5));
    }
    // Both languages get the same texts, so the result does not depend on which of them is in use.
    for (const char* language : {"en", "de"}) Assets::Define(fmt::format("Localization/{}/types", language), texts);
    Start(items);

    // Does one whole reading: taps the item, sees which balloon opened, then collects the first
    // letter of each page while tapping that balloon's centre. A balloon that never opens gives an
    // empty string, as in the second reading of Story, whose expected result therefore ends in a
    // space.
    const auto read = [](int id) {
        TapItem(id);
        const bool large = Ui().TileMonologue()->isShowing;
        Balloon& balloon = large ? *Ui().TileMonologue() : *Ui().floatingBalloon->LandscapeBalloon;
        std::string pages;
        while (balloon.isShowing && pages.size() < 5) {
            pages += static_cast<char>(large ? std::toupper(balloon.text().at(0)) : balloon.text().at(0));
            Tap(RectTransform::Of(balloon.Object()).ScreenRect().Center());
            StepSeconds(0.6f);
        }
        // The repeating types can still be open after five pages, so the balloon is put away
        // before the next reading.
        Ui().floatingBalloon->Hide();
        StepSeconds(2);
        return pages;
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        // The first reading needs a statement of its own: C++ does not fix the order in which the
        // operands of + are evaluated, and the two readings may differ.
        const std::string first = read(kTapped + i);
        EXPECT_THAT(first + " " + read(kTapped + i), testing::MatchesRegex(cases[i].second)) << cases[i].first;
    }
}

}  // namespace
}  // namespace game
