/*
 * Ends the game once the bed's last monologue is closed. ShowFinalBalloon shows the text and
 * listens for its hiding; EndGameEvent then counts the completion, replaces the save slot and
 * starts the fade, and RollCredits follows when the fade completes. The slot is replaced before
 * the fade starts, not after the credits.
 */
#include "content/endings/BedEndingItem.h"

#include "content/treehouse/TreehouseMusic.h"
#include "core/DataManager.h"
#include "core/UtilityManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "core/save/SaveManager.h"
#include "core/services/ServicesManager.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"
#include "ui/overlays/BathroomDoorStainFader.h"

namespace game {

namespace {

constexpr const char* kCreditsMusic = "event:/Music/Treehouse/Beginscherm loop";
constexpr float kFinalProgress = 0.8f;
constexpr float kProgressTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(BedEndingItem);

void BedEndingItem::Describe(Type<BedEndingItem>& type) {
    type.Base<Item>()
        .Field("TimeFadingBlack", &BedEndingItem::TimeFadingBlack)
        .Field("AfterCompleteSpawnTileId", &BedEndingItem::AfterCompleteSpawnTileId)
        .Field("EndingTexRef", &BedEndingItem::EndingTexRef, Check::TextKey)
        .Field("GameCompletionAchievement", &BedEndingItem::GameCompletionAchievement)
        .Field("SecondCompletionAchievement", &BedEndingItem::SecondCompletionAchievement)
        .Method("ShowFinalBalloon", &BedEndingItem::ShowFinalBalloon);
}

void BedEndingItem::ShowFinalBalloon() {
    UIManager& ui = *UIManager::Instance();
    ui.ShowTileMonologue(Language::GetItemOrKey(EndingTexRef));
    ui.TileMonologue()->HandleEvent.Add(this, &BedEndingItem::EndGameEvent);
}

void BedEndingItem::EndGameEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    UIManager& ui = *UIManager::Instance();
    // The balloon belongs to the UI, not to the bed. Left hooked, its next hiding would end the
    // game again.
    ui.TileMonologue()->HandleEvent.Remove(this, &BedEndingItem::EndGameEvent);
    // Has to be read before RollbackSaveData, which sets this flag in the fresh slot. A slot that
    // was completed before is not counted twice.
    if (!SaveManager::Instance()->currentFileData->isCompleted) {
        IncrementCompletionsCount();
        TriggerAchievement();
    }
    RollbackSaveData();
    // Anything done during the fade would be written into the fresh slot.
    ui.invisibleCutsceneIsPlaying = true;

    // Spreads from what the stain covers now, so a stain already on the screen does not jump.
    ui.StainVignette->Spread(Object(), ui.StainVignette->Current(), 1, TimeFadingBlack)
        .Ease(Ease::InQuad)
        .OnComplete(Bind(this, &BedEndingItem::RollCredits));
    AudioManager::Instance()->UpdateMusicParameter(kTreehouseMusic, kTreehouseProgress, kFinalProgress, kProgressTime);
}

void BedEndingItem::IncrementCompletionsCount() {
    Preferences::Increment(GameCompletionsSaveId);
}

void BedEndingItem::TriggerAchievement() {
    // Read after IncrementCompletionsCount, so the first completion sees 1 and the second sees 2;
    // from 3 on nothing is unlocked. As the count spans the slots, finishing two different slots
    // once each also reaches the second achievement.
    const int completions = Preferences::GetInt(GameCompletionsSaveId);
    if (completions == 1) GameCompletionAchievement.Unlock();
    if (completions == 2) SecondCompletionAchievement.Unlock();
}

void BedEndingItem::RollbackSaveData() {
    const TileDataPtr spawn = DataManager::Instance()->GetTileDataFromId(AfterCompleteSpawnTileId);
    // A running animation would hold both saves back, and the completion has been counted already.
    UtilityManager::Instance()->ClearActiveAnimations();
    SaveManager& saves = *SaveManager::Instance();
    // Comes before the writes below, which are meant for the fresh slot and would otherwise be
    // lost with the old one.
    saves.ReplaceSave(saves.CurrentSaveFileIndex());
    saves.Slot().isStarted = true;
    saves.Slot().location = {.world = spawn->world, .coord = spawn->coordinate(), .orientation = 0};
    // Makes EndGameEvent skip the counting when this slot reaches the bed again.
    saves.currentFileData->isCompleted = true;
    saves.Save();
}

void BedEndingItem::RollCredits() {
    ServicesManager::Instance()->RequestStoreReview();
    UIManager::Instance()->RollCredits();
    // Stopped before the credits' track starts, or the stop would hit that track instead.
    AudioManager::Instance()->StopMusic();
    AudioManager::Instance()->PlayMusic(kCreditsMusic);
}

}  // namespace game
