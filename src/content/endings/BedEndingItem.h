#pragma once

#include "core/services/Achievement.h"
#include "items/Item.h"

namespace game {

/// The bed in the treehouse: its last monologue completes the game and leads to the credits.
class BedEndingItem : public Item {
public:
    /// The preference that counts completions over all slots.
    static constexpr const char* GameCompletionsSaveId = "GAME_COMPLETIONS";

    static void Describe(Type<BedEndingItem>& type);

    void ShowFinalBalloon();
    void EndGameEvent(ShowHideEvent event);
    void IncrementCompletionsCount();
    void TriggerAchievement();
    /// Replaces the slot with a fresh one that is marked completed and starts at `AfterCompleteSpawnTileId`.
    void RollbackSaveData();
    void RollCredits();

    float TimeFadingBlack = 4;
    int AfterCompleteSpawnTileId = 605;
    std::string EndingTexRef = "TREE_FF_Bed.Monologue";
    Achievement GameCompletionAchievement;
    Achievement SecondCompletionAchievement;
};

}  // namespace game
