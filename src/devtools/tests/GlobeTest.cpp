/*
 * Tries the open globe's stars in pairs and ends with its key. Test finds the globe and its
 * buttons and starts ButtonPusher, which pushes and judges the pairs that are not two right stars,
 * and then the first two right ones. A globe that is already solved goes straight to the key.
 */
#include "devtools/tests/GlobeTest.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "minigames/globe/Globe.h"
#include "minigames/globe/GlobeButton.h"

namespace game {
namespace {

constexpr float kBetweenPushes = 0.1f;
/// The hatch turns to the player and opens before the key can be taken.
constexpr float kBeforeTheKey = 8;

}  // namespace

REGISTER_COMPONENT(GlobeTest);

void GlobeTest::Describe(Type<GlobeTest>& type) {
    type.Base<MinigameTest>();
}

void GlobeTest::Test() {
    globeGame = Scenes::FindComponent<Globe>();
    if (!globeGame) return Log::Error("The globe test found no open globe");
    buttons = globeGame->Object().GetAllInChildren<GlobeButton>();
    StartRoutine(ButtonPusher());
}

void GlobeTest::CheckAnswer() {
    if (!globeGame->IsAnswerCorrect()) return globeGame->OnAnswerFalse();
    // The last lit line may have judged it already.
    if (!globeGame->IsSolved) globeGame->OnAnswerCorrect();
}

Routine GlobeTest::ButtonPusher() {
    Ref<GlobeButton> firstCorrect;
    Ref<GlobeButton> secondCorrect;
    if (!globeGame->IsSolved) {
        for (const Ref<GlobeButton> a : buttons) {
            if (a->IsCorrect) {
                if (!firstCorrect) {
                    firstCorrect = a;
                } else if (firstCorrect != a && !secondCorrect) {
                    secondCorrect = a;
                }
            }
            // Pairs are tried in both orders, and a wrong star also with itself. With 4 stars, 2
            // of them right, that makes 16 - 4 = 12 pairs.
            for (const Ref<GlobeButton> b : buttons) {
                if (a->IsCorrect && b->IsCorrect) continue;
                a->Push();
                co_await WaitSeconds(kBetweenPushes);
                b->Push();
                co_await WaitSeconds(kBetweenPushes);
                CheckAnswer();
                co_await WaitSeconds(kBetweenPushes);
            }
        }
        // Without two right stars there is no final pair to push, so the routine ends before the
        // key.
        if (!firstCorrect || !secondCorrect) {
            Log::Error("The globe {} has no pair of right stars", globeGame->Object().Name());
            co_return;
        }
        firstCorrect->Push();
        co_await WaitSeconds(kBetweenPushes);
        secondCorrect->Push();
        co_await WaitSeconds(kBetweenPushes);
        CheckAnswer();
    }
    co_await WaitSeconds(kBeforeTheKey);
    // A key that was taken before is not given twice.
    if (globeGame->HasTakenKey()) {
        globeGame->Close();
    } else {
        // Recording the key after grabbing it sends a later run on this globe to Close instead.
        globeGame->GrabKey();
        globeGame->SetHasTakenKey(true);
    }
}

}  // namespace game
