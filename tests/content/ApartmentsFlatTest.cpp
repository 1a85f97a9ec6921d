/*
 * Checks the flat's puzzles one at a time: the hall's treehouse model and its tree, the overgrown
 * hall, the microwave, the stash, the heated meal, the hollow book and the office model's socket.
 * A test typically builds one tile from text, uses an item or calls the method behind it, and then
 * reads the save flags, the inventory and the item states. Many of the rules are about happening
 * once, so clicks and drops are repeated, in places across a Restart. The hall's tests go through
 * the real puzzle, which opens and closes before the model has its pieces.
 */
#include "ContentTest.h"
#include "content/apartments/DezuzasHiddenStashZoomItem.h"
#include "content/apartments/FakeBook.h"
#include "content/apartments/HallwayScaleModelItem.h"
#include "content/apartments/HeatedMealLayout.h"
#include "content/apartments/MicrowaveAnimationObject.h"
#include "content/apartments/OfficeMaquette.h"
#include "content/apartments/OvergrownTile.h"
#include "content/apartments/OvergrownTreeAnimatorItem.h"
#include "core/UtilityManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"
#include "items/viewer/ObjectViewer.h"
#include "minigames/Minigame.h"
#include "minigames/Minigames.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ApartmentsFlatTest : public ContentTest {
protected:
    static SaveDataApartments& Flags() { return Save().apartments; }
    static Inventory& Bag() { return *Ui().inventory; }

    // One frame passes after the last item is added, before a test goes on to drop anything.
    static void Give(std::initializer_list<int> ids) {
        for (const int id : ids) Bag().Add(id, -1, true);
        Step();
    }
};

/// The hall's model of the treehouse, with the tree beside it. Its pieces are the save's, 50703, 52904 and 50307.
class HallModelTest : public ApartmentsFlatTest {
protected:
    // Pieces and InventoryItemIds run in parallel: Roof is 50703, Ladder 52904 and Bucket 50307.
    // PiecesShown answers in the same order, so reordering one list changes what the tests expect.
    // The tree's _animationId is the id of the model, 90103.
    static void StartHall() {
        Assets::Define("inventory/hall-test", R"(
- {id: 50703, model: {box: 0.2}, text: Clues.test}
- {id: 52904, model: {box: 0.2}, text: Clues.test}
- {id: 50307, model: {box: 0.2}, text: Clues.test}
)");
        Start(R"(
Tile: {tileId: 901}
children:
  - name: Model
    HallwayScaleModelItem: {itemId: 90103, Pieces: [Roof, Ladder, Bucket], InventoryItemIds: [50703, 52904, 50307],
                            TreeAnimatorItem: item 90104, MaquetteZoomItem: item 90105, MinigameId: 8}
    model: {box: 1}
    modules:
      - ModuleInteraction: {interactionObject: MONOLOGUE}
      - ModuleInventoryReceiver: {hasMultiplePossibilities: true, refIds: [50703, 52904, 50307]}
    children:
      - {name: Roof, model: {box: 0.3}, at: [0, 1, 0]}
      - {name: Ladder, model: {box: 0.3}, at: [0.5, 1, 0]}
      - {name: Bucket, model: {box: 0.3}, at: [-0.5, 1, 0]}
  - name: Tree
    OvergrownTreeAnimatorItem: {itemId: 90104, Animators: [Tree], _animationId: 90103}
    Animator: {states: {Still: {}}}
    modules:
      - ModuleInteraction: {interactionObject: MONOLOGUE, possibleOrientation: Up}
  - {use: items/close-up, with: {id: 90105, text: Clues.test}, model: {box: 0.5}, at: [2, 0, 2]}
)");
    }

    static HallwayScaleModelItem& Model() { return The<HallwayScaleModelItem>(); }

    /// As the pointer does it: a piece with uses left stays in the hand, and is dropped on the model. The puzzle sets
    /// the pieces, closes by itself and hands them to the model.
    static void Drop(int id) {
        // A bare item with just the refId plays the dragged one. The inventory's own entry is
        // untouched by this, so the piece is still held when the drop arrives, and a piece no
        // longer held can be dropped as well.
        auto& dragged = SceneObject::Create("Dragged").Add<InteractableItem>();
        dragged.refId = id;
        const auto taker = Model().CorrectTarget(&dragged, /*fromTile=*/true);
        ASSERT_TRUE(taker);
        taker->DraggedOn(true, &dragged, /*fromTile=*/true);
        // Both waits are needed, in this order: before the puzzle opens, Opened() is already
        // empty, and a wait for its closing alone would end at once.
        ASSERT_TRUE(StepUntil([] { return bool(Minigames::Opened()); }, 2));
        ASSERT_TRUE(StepUntil([] { return !Minigames::Opened(); }, 30));
    }

    // A piece that is in place is one whose renderer is enabled; the pieces are not switched on
    // and off as objects.
    static std::vector<bool> PiecesShown() {
        std::vector<bool> shown;
        for (const auto& piece : Model().Pieces) shown.push_back(piece->IsEnabled());
        return shown;
    }
};

TEST_F(HallModelTest, ADropTakesEveryHeldPieceAndCountsEachOnce) {
    StartHall();
    EXPECT_THAT(PiecesShown(), ElementsAre(false, false, false));
    // Two pieces are held and one is dropped. The model must take both and count 2, not 3 for the
    // dragged one seen twice.
    Give({52904, 50307});
    Drop(52904);
    EXPECT_THAT(Bag().ItemIds, IsEmpty());
    EXPECT_EQ(Flags().ScaleModelPiecesAdded, 2) << "the dragged piece was still held, and counts once";
    EXPECT_FALSE(Flags().UnlockedOfficeRevovav);

    EXPECT_THAT(PiecesShown(), ElementsAre(false, true, true));
    // The tree takes three seconds for each phase, so two phases need 6 seconds, and 7 outlast
    // them.
    StepSeconds(7);
    // The ladder has left the inventory by now. Dropping it again runs the whole puzzle once more,
    // and the count has to stay at 2.
    Drop(52904);
    EXPECT_EQ(Flags().ScaleModelPiecesAdded, 2) << "a piece already in does not count again";
    EXPECT_FALSE(Flags().UnlockedOfficeRevovav);

    StepSeconds(7);
    Give({50703});
    // The roof is the third and last piece: the count reaches 3, which unlocks the office and sets
    // the close-up 90105 to SUCCESS.
    Drop(50703);
    EXPECT_EQ(Flags().ScaleModelPiecesAdded, 3);
    EXPECT_TRUE(Flags().UnlockedOfficeRevovav);
    EXPECT_EQ(ItemById(90105).State(), Condition::SUCCESS);

    // Going from two pieces to three is one phase of 3 seconds, so a shorter wait will do here.
    StepSeconds(3.5f);  // the tree holds saving back while it grows
    Restart();
    EXPECT_THAT(PiecesShown(), ElementsAre(true, true, true));
}

TEST_F(HallModelTest, TheTreeGrowsFromAnySideAndLetsTheSaveGoWhenItHasGrown) {
    StartHall();
    // The tree's own module names Up as its possible orientation. The player is turned elsewhere
    // first, so that the growth cannot rest on where they look.
    Mover().SetOrientationInstant(2);
    Give({52904, 50307});
    Drop(52904);
    EXPECT_TRUE(UtilityManager::Instance()->HasActiveAnimations()) << "no saving until the tree has grown";
    EXPECT_TRUE(Ui().cutsceneIsPlaying);
    // The phase equals the number of pieces, 2, as soon as the growth begins, and does not count
    // up with the animation.
    EXPECT_EQ(The<OvergrownTreeAnimatorItem>().CurrentPhase(), 2);
    // Two phases take 6 seconds in all: after 3 the player must still be held, after 6 both the
    // cutscene and the hold on saving must be gone.
    StepSeconds(3);
    EXPECT_TRUE(Ui().cutsceneIsPlaying) << "three seconds for each phase";
    StepSeconds(3);
    EXPECT_FALSE(Ui().cutsceneIsPlaying);
    EXPECT_FALSE(UtilityManager::Instance()->HasActiveAnimations());
}

TEST_F(ApartmentsFlatTest, TheHallShowsThePhaseOfThePiecesAndKeepsWhatTheRootsTook) {
    Start(R"(
OvergrownTile:
  tileId: 901
  Phase0Models: P0
  Phase1Models: P1
  Phase2Models: P2
  Phase3Models: P3
  ItemsToDisable: [{Item: item 90110, DisableInPhase: 2}, {Item: item 90111, DisableInPhase: 3}]
children:
  - {name: P0}
  - {name: P1}
  - {name: P2}
  - {name: P3}
  - {use: items/says, with: {id: 90110, text: Clues.test}, model: {box: 0.5}}
  - {use: items/says, with: {id: 90111, text: Clues.test}, model: {box: 0.5}, at: [2, 0, 0]}
)");
    // Reads the four groups in the order of their phases, so exactly one true is expected, at the
    // index of the phase.
    const auto shown = [] {
        const auto& hall = The<OvergrownTile>();
        std::vector<bool> phases;
        for (const auto& models : {hall.Phase0Models, hall.Phase1Models, hall.Phase2Models, hall.Phase3Models})
            phases.push_back(models->IsActiveSelf());
        return phases;
    };
    EXPECT_THAT(shown(), ElementsAre(true, false, false, false));
    // The tile takes up the count when the player arrives, so the test leaves for 902 and comes
    // back after changing it.
    Flags().ScaleModelPiecesAdded = 2;
    Go(902);
    Go(901);
    EXPECT_THAT(shown(), ElementsAre(false, false, true, false));
    // Phase 2 has reached the DisableInPhase of 90110 but not the 3 of 90111. The disabled item
    // must lose its collider too, or it could still be hit.
    EXPECT_FALSE(ItemById(90110).IsActive());
    EXPECT_FALSE(ItemById(90110).ActiveCollider());
    EXPECT_TRUE(ItemById(90111).IsActive());

    // There are phases for 0 to 3 pieces. A count of 7 brings a warning and leaves the last valid
    // phase on show, instead of hiding all four groups.
    Flags().ScaleModelPiecesAdded = 7;
    Go(902);
    Go(901);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("Invalid number of scalemodel pieces"));
    EXPECT_THAT(shown(), ElementsAre(false, false, true, false));
}

// Format splits whole minutes from the rest, so 75 becomes 01:15. Below zero it stays at 00:00,
// and 600 shows that the minutes can fill both digits.
TEST_F(ApartmentsFlatTest, TheMicrowaveCountsDownInMinutesAndSeconds) {
    for (const auto& [seconds, shown] : std::vector<std::pair<float, std::string>>{
             {90, "01:30"}, {75, "01:15"}, {59, "00:59"}, {0, "00:00"}, {-3, "00:00"}, {600, "10:00"}}) {
        EXPECT_EQ(MicrowaveAnimationObject::Format(seconds), shown) << seconds;
    }
    // One second on the display lasts 0.1 seconds of game time.
    SceneObject& oven = Build(R"(
MicrowaveAnimationObject: {DisplayText: Display, VirtualSecondDuration: 0.1}
children: [{name: Display, Canvas: {mode: World}, rect: [100, 40], Text: {text: "--:--"}}]
)");
    auto& microwave = oven.Require<MicrowaveAnimationObject>();
    const Text& display = *microwave.DisplayText;
    microwave.StartCountDown(3);
    EXPECT_EQ(display.text, "00:03");
    // After 0.15 seconds one tick of 0.1 has passed and the second has not, so the display has
    // gone from 3 to 2.
    StepSeconds(0.15f);
    EXPECT_EQ(display.text, "00:02");
    // Far longer than the two ticks left: the count must stop at zero.
    StepSeconds(1);
    EXPECT_EQ(display.text, "00:00");
}

TEST_F(ApartmentsFlatTest, TheStashOpensOnlyOnceTheNoteIsTaken) {
    Start(R"(
Tile: {tileId: 901}
children:
  - name: Kickboard
    DezuzasHiddenStashZoomItem: {itemId: 90104}
    model: {box: 0.5}
    modules:
      - ModuleInteraction: {condition: [DEFAULT, SUCCESS], interactionObject: MONOLOGUE}
)");
    auto& stash = The<DezuzasHiddenStashZoomItem>();
    EXPECT_FALSE(stash.IsInspectPossible());
    // Called although no inspection is possible, to show that the method checks the note itself
    // and does not rely on its caller.
    stash.ZoomOnStash();
    EXPECT_EQ(stash.State(), Condition::DEFAULT);
    // The flag is read at each question, so it takes effect without a new visit or a reload.
    Flags().HasTakenToyBlockNote = true;
    EXPECT_TRUE(stash.IsInspectPossible());
    stash.ZoomOnStash();
    EXPECT_EQ(stash.State(), Condition::SUCCESS);
}

// The meal's click triggers Dig, whose event at 0.5 seconds calls OnAnimationEnd. The piece 90107
// lies inactive on the tile and is handed over by its id.
TEST_F(ApartmentsFlatTest, TheHeatedMealGivesItsPieceOnce) {
    Start(R"(
Tile: {tileId: 901}
children:
  - use: items/pick-up
    with: {id: 90111, text: Clues.test}
    model: {box: 0.4}
    inventory:
      parts:
        - name: Meal
          HeatedMealLayout: {HeatedMealRefId: 90111, MaquettePieceRefId: 90107, ParentLayoutItem: ../.., Animator: self}
          Animator: {states: {Still: {on: {mainTrigger: Dig}}, Dig: {length: 0.5, events: {0.5: OnAnimationEnd}}}}
          BoxCollider: {size: 0.4}
  - {use: items/pick-up, with: {id: 90107, text: Clues.test}, model: {box: 0.2}, at: [2, 0, 0], active: false}
)");
    Use(90111);
    auto& meal = *Ui().objectViewer->GetCurrent()->Object().GetInChildren<HeatedMealLayout>();
    // The second click falls in the same frame, before Dig has ended, and must not lead to a
    // second piece.
    meal.HandleClick();
    meal.HandleClick();
    StepSeconds(1);
    EXPECT_THAT(Bag().ItemIds, ElementsAre(90107));
    // A viewer left locked by the digging would fail here.
    EXPECT_TRUE(Ui().objectViewer->IsInteractable());
}

/// The hollow book: a shelf close-up 90108 whose blue book asks for the fake book, and the bookcase's own text.
TEST_F(ApartmentsFlatTest, TheBookIsOnlyABookUntilTheNoteAndGivesItsPieceEvenWithoutItsCloseUp) {
    Start(R"(
Tile: {tileId: 901}
children:
  - {use: items/says, with: {id: 90101, text: Clues.test}, model: {box: 1}, at: [2, 0, 0]}
  - use: items/view
    with: {id: 90108, class: FakeBookItem, text: Clues.test}
    FakeBookItem: {BookCaseTextItem: item 90101}
    model: {box: 0.5}
    inventory:
      class: FakeBookLayout
      fields: {Animator: Book, Maquette: Piece}
      parts:
        - {name: Book, Animator: {states: {Shut: {}}}}
        - name: Piece
          FakeBookMaquetteLayout: {FakeBook: ../.., Collider: self, FakeBookZoombubbleId: 9010802, MaquettePieceId: 90103}
          BoxCollider: {size: 0.2}
  - {use: items/pick-up, with: {id: 90103, text: Clues.test}, model: {box: 0.2}, at: [-2, 0, 0], active: false}
)");
    auto& book = The<FakeBookItem>();
    // Without the note the click is passed on to the bookcase's text item 90101, and the book
    // keeps its state.
    book.ClickBooks();
    StepSeconds(1);
    EXPECT_EQ(book.State(), Condition::DEFAULT);
    EXPECT_EQ(ItemById(90101).clickCount, 1) << "the bookcase spoke";

    // ReadNote changes what the same click does: ClickBooks now opens the book in the viewer.
    book.ReadNote();
    book.ClickBooks();
    StepSeconds(2);
    // What follows searches the object on show, so the test has to end here if the viewer did not
    // open.
    ASSERT_TRUE(Ui().objectViewer->isShowing);
    auto& piece = *Ui().objectViewer->GetCurrent()->Object().GetInChildren<FakeBookMaquetteLayout>();
    piece.HandleClick();  // the landscape layout has no close-up 9010802
    StepSeconds(2);
    EXPECT_THAT(Bag().ItemIds, ElementsAre(90103));
    EXPECT_TRUE(Flags().HasTakenFakeBookMaquettePiece);
    EXPECT_FALSE(Ui().objectViewer->isShowing);
}

/// The office model's socket, shown in the viewer from any tile.
TEST_F(ApartmentsFlatTest, TheSocketIsTakenOnceAlsoAcrossARestartAndFromAnotherTile) {
    Start(R"(
Tile: {tileId: 901}
children:
  - use: items/view
    with: {id: 90103, text: Clues.test}
    model: {box: 0.5}
    inventory:
      parts:
        - {name: Socket, ElevatorSocketLayout: {Animator: self, SocketId: 90102}, Animator: {states: {In: {}}}, BoxCollider: {size: 0.2}}
  - {use: items/pick-up, with: {id: 90102, text: Clues.test}, model: {box: 0.2}, at: [2, 0, 0], active: false}
)");
    // Opens the viewer and returns the layout found in it. It is called again after the Restart,
    // since the layout belongs to what the viewer shows at that time.
    const auto socket = [] {
        Use(90103);
        return Ui().objectViewer->GetCurrent()->Object().GetInChildren<ElevatorSocketLayout>();
    };
    socket()->HandleClick();  // not on the office's tile
    StepSeconds(3.5f);
    EXPECT_TRUE(Flags().HasTakenElevatorSocket);
    EXPECT_THAT(Bag().ItemIds, ElementsAre(90102));
    Ui().CloseCurrentOverlay();
    StepSeconds(2);

    Restart();
    // The socket is taken out of the inventory by hand, so that an empty inventory at the end
    // proves the second click gave nothing.
    Bag().Remove(90102);
    const auto again = socket();
    // The save flag reaches the animator when the layout is shown, before any click.
    EXPECT_TRUE(again->Animator->GetBool("IsSocketTaken"));
    again->HandleClick();
    StepSeconds(1);
    EXPECT_THAT(Bag().ItemIds, IsEmpty());
}

}  // namespace
}  // namespace game
