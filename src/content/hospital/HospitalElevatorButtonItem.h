#pragma once

#include "items/variants/HiddenPortalItem.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class Balloon;
enum class ShowHideEvent;

/// A floor's button inside the lift. The lift goes no deeper than the second floor, and says so.
class HospitalElevatorButtonItem : public HiddenPortalItem {
public:
    static constexpr int s_MaxFloor = 2;
    static constexpr const char* ExplanationTextRef = "Patient wing Elevator.stuck";

    static void Describe(Type<HospitalElevatorButtonItem>& type);

    void ChangeFloor(int dest);
    void OnExplanationClosed(ShowHideEvent event);

    Ref<Animator> ElevatorAnimator;

private:
    Routine Ride(const char* trigger);

    Ref<Balloon> _explanation;
};

}  // namespace game
