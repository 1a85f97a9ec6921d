#pragma once

#include "core/services/Achievement.h"

namespace game {

/// Grants the achievements for time played and for time spent in the first room. The times belong to the device.
class GameTimer : public Component {
public:
    static void Describe(Type<GameTimer>& type);
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    Achievement PlayTimeAchievement;
    float SecondsToGetAchievement = 18000;
    Achievement TimeInRoomAchievement;
    float SecondsInRoom = 1800;
    std::vector<int> TileIdsInRoom = {251, 253, 257, 259};

private:
    bool _unlockedPlayTimeAchievement = false;
    bool _unlockedTimeInRoomAchievement = false;
    /// Doubles, because after some hours a float no longer adds a frame's time correctly.
    double _timer = 0;
    double _timeInRoom = 0;
};

}  // namespace game
