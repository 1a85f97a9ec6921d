/*
 * Opens the model of the treehouse in two ways, plainly through the registry or with pieces just
 * dropped on it, and follows what stands on it and when it closes. The saved IsAdded flags decide
 * which pieces belong there, so tests mark pieces before opening. Opened plainly, the model stays
 * until it is closed; opened with pieces, it turns to them, sets them in place and closes by
 * itself.
 */
#include "minigames/maquette/TreehouseMaquette.h"

#include "MinigameSceneTest.h"
#include "core/localization/LocalizationItem.h"
#include "core/save/CurrentSave.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "minigames/maquette/TreehouseMaquettePiece.h"

namespace game {
namespace {

class TreehouseModelTest : public MinigameSceneTest {
protected:
    // Taken from the registry's list and not from Current, so the model can also be asked after it
    // has closed.
    static TreehouseMaquette& Model() { return *Registry().minigames.at(kTreehouseModel).As<TreehouseMaquette>(); }

    /// As the hall's model opens it, with the pieces that were just dropped on it.
    static void OpenWith(const std::vector<int>& pieces) {
        // OpenWithPiece is called directly and not through Registry().Open, so the registry is
        // told here what is open.
        Registry().Current = &Model();
        Registry().MinigameOpened = true;
        Model().OpenWithPiece(pieces);
    }

    /// Which pieces stand on the model, by their first letters.
    static std::string Placed() {
        // The letters follow the order of Pieces, not the order of placing. A piece counts once
        // its Part child is active.
        std::string placed;
        for (const auto& piece : Model().Pieces) {
            if (piece->Object().FindChild("Part")->IsActive()) placed += piece->Object().Name().front();
        }
        return placed;
    }

    static void MarkAdded(int id) {
        for (auto& piece : ApartmentsSave().TreehousePieces) {
            if (piece.InventoryItemId == id) piece.IsAdded = true;
        }
    }
};

TEST_F(TreehouseModelTest, OpenedPlainlyItShowsWhatTheSaveHasAndWaitsToBeClosed) {
    Start();
    MarkAdded(50703);
    Registry().Open(kTreehouseModel, {});
    StepSeconds(4);
    EXPECT_EQ(Placed(), "R");
    EXPECT_TRUE(Model().closeButton->isShowing);
    EXPECT_TRUE(Registry().MinigameActive);
    EXPECT_TRUE(Monologue().isShowing) << "she says what it still lacks";

    Model().Close();
    StepSeconds(2);
    EXPECT_FALSE(Registry().MinigameOpened);
    EXPECT_FALSE(Monologue().isShowing) << "what she said goes with it";
}

TEST_F(TreehouseModelTest, ItsPlateAnswersATapAndADragStillTurnsTheModel) {
    for (const IVec2& screen : {kLandscape, kPortrait}) {
        Start(screen);
        Registry().Open(kTreehouseModel, {});
        StepSeconds(4);
        const auto said = [] {
            const auto& text = Monologue().LocalizationItem();
            return Monologue().isShowing && text ? text->id : std::string();
        };
        ASSERT_EQ(said(), "DadsHall.model");
        const Vec2 plate = Model().frontCamera->WorldToScreenPoint(Model().Plate->Position());
        ASSERT_TRUE(plate.x > 0 && plate.y > 0 && plate.x < Screen::Size().x && plate.y < Screen::Size().y);
        Tap(plate);
        StepSeconds(1);
        EXPECT_EQ(said(), "DadsHall.plate") << screen.x;

        const float before = Model().TreehouseTransform->LocalEuler().y;
        // Fling takes shares of the screen, so the plate's pixels are divided by its size: 640 of
        // 1280 becomes 0.5, and the drag ends at 0.8.
        Fling(plate / Screen::Size(), plate / Screen::Size() + Vec2(0.3f, 0));
        StepSeconds(1);
        EXPECT_GT(std::abs(Model().TreehouseTransform->LocalEuler().y - before), 5) << "a drag from the plate turns it";
        Frame::Shutdown();
    }
}

TEST_F(TreehouseModelTest, NewPiecesAreTurnedToAndSetInPlaceAndThenItClosesByItself) {
    Start();
    MarkAdded(50703);
    for (const int id : {52904, 50307}) MarkAdded(id);
    // The save already has the bucket as added, but a piece passed here is held back until the
    // model has turned.
    OpenWith({50307, 52904});
    StepSeconds(0.5f);
    EXPECT_TRUE(Model().IsTweening()) << "it turns to the pieces";
    EXPECT_FALSE(Model().closeButton->isShowing);
    EXPECT_EQ(Placed().find('B'), std::string::npos) << "the bucket waits for its turn";

    ASSERT_TRUE(StepUntil([] { return !Model().IsTweening(); }));
    // 1.5 s after the turn the pieces stand and the model is still open; the 2 s below bring it to
    // 3.5 s, past the closing at 2.5 s.
    StepSeconds(1.5f);
    EXPECT_EQ(Placed(), "RLB");
    EXPECT_TRUE(Registry().MinigameOpened);
    StepSeconds(2);
    EXPECT_FALSE(Registry().MinigameOpened) << "closed 2.5 s after the pieces";
    EXPECT_TRUE(Model().AddedPieces().empty());
}

TEST_F(TreehouseModelTest, LeavingEarlyDropsItsOwnCloseSoThatTheNextOpeningStays) {
    Start();
    MarkAdded(50307);
    OpenWith({50307});
    ASSERT_TRUE(StepUntil([] { return !Model().IsTweening() && Placed() == "B"; }));
    // The bucket has only just been placed, so the model's own closing is still to come. The 4 s
    // after the next opening outlast its 2.5 s.
    Model().BackButtonPressed(/*forceClose=*/true);
    StepSeconds(1);
    ASSERT_FALSE(Registry().MinigameOpened);

    Registry().Open(kTreehouseModel, {});
    StepSeconds(4);
    EXPECT_TRUE(Registry().MinigameActive) << "no close was left pending";
    EXPECT_EQ(Placed(), "B");
}

}  // namespace
}  // namespace game
