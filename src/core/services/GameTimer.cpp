/*
 * Adds up two playing times frame by frame and unlocks an achievement when a time reaches its
 * limit. The totals are loaded from the preferences on creation and stored again in `OnDisable`,
 * so they continue in the next run. A flag for each achievement stops its clock for good once it
 * is granted.
 */
#include "core/services/GameTimer.h"

#include "core/UtilityManager.h"
#include "engine/storage/Preferences.h"
#include "foundation/helpers/Lists.h"

namespace game {
namespace {

constexpr const char* kTimeInGame = "TIME_SPENT_IN_GAME";
constexpr const char* kTimeInRoom = "TIME_SPENT_IN_ROOM";

// Returns the condition so that `Update` can keep it as the flag, which limits unlocking to once
// in the component's life.
bool GrantIf(bool isEarned, const Achievement& achievement) {
    if (isEarned) achievement.Unlock();
    return isEarned;
}

}  // namespace

REGISTER_COMPONENT(GameTimer);

void GameTimer::Describe(Type<GameTimer>& type) {
    type.Base<Component>()
        .Field("PlayTimeAchievement", &GameTimer::PlayTimeAchievement)
        .Field("SecondsToGetAchievement", &GameTimer::SecondsToGetAchievement)
        .Field("TimeInRoomAchievement", &GameTimer::TimeInRoomAchievement)
        .Field("SecondsInRoom", &GameTimer::SecondsInRoom)
        .Field("TileIdsInRoom", &GameTimer::TileIdsInRoom);
}

void GameTimer::OnCreate() {
    // An achievement without an id counts as unlocked from the start, so its clock never runs.
    _unlockedPlayTimeAchievement = PlayTimeAchievement.GetId().empty();
    _unlockedTimeInRoomAchievement = TimeInRoomAchievement.GetId().empty();
    _timer = Preferences::GetFloat(kTimeInGame);
    _timeInRoom = Preferences::GetFloat(kTimeInRoom);
}

void GameTimer::Update() {
    if (!_unlockedPlayTimeAchievement) {
        _timer += Time::UnscaledDelta();
        // By default 18000 seconds, or five hours. The flag is not stored, so a run that loads a
        // total already past the limit reports the achievement again in its first `Update`.
        _unlockedPlayTimeAchievement = GrantIf(_timer >= SecondsToGetAchievement, PlayTimeAchievement);
    }
    if (!_unlockedTimeInRoomAchievement && Contains(TileIdsInRoom, UtilityManager::Instance()->GetCurrentTileId())) {
        _timeInRoom += Time::Delta();
        _unlockedTimeInRoomAchievement = GrantIf(_timeInRoom >= SecondsInRoom, TimeInRoomAchievement);
    }
}

void GameTimer::OnDisable() {
    Preferences::SetFloat(kTimeInGame, static_cast<float>(_timer));
    Preferences::SetFloat(kTimeInRoom, static_cast<float>(_timeInRoom));
}

}  // namespace game
