#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Runs routines and delayed calls. Inside the scene library only: the game goes through Component.
class Scheduler {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void StopRoutines(const Component& owner);
    static DelayId Delay(const Component& owner, float seconds, Action call);
    static void CancelDelays(const Component& owner);

    static void RunDelayedCalls();
    static void ResumeRoutines(bool endOfFrame);
    static void Clear();
};

}  // namespace engine
