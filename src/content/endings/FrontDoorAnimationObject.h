#pragma once

#include "content/endings/LevelEndAnimationObject.h"
#include "items/ItemTypes.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class Item;

/// The front door, which only rattles until it is broken open and leads out of the house. The animator beside it takes
/// the triggers "TryOpen" and "BreakOpen", and calls AnimationEnd as either clip ends.
class FrontDoorAnimationObject : public LevelEndAnimationObject {
public:
    static void Describe(Type<FrontDoorAnimationObject>& type);

    void OnStart() override;
    void OnDisable() override;

    void PushDoor();
    void BreakOpenDoor();
    void AnimationEnd();
    void GoToPortal();

    /// By their place in `AudioPaths`.
    void PlaySFX(int index);
    void StartLoopingSFX(int index);
    void StopLoopingSFX(int index);

    Ref<Item> FrontDoor;
    Condition PortalState = Condition::FOLLOWUP;
    std::vector<std::string> AudioPaths;

private:
    Ref<Animator> _animator;
    bool _isAnimating = false;
    bool _isBreakingOpen = false;
};

}  // namespace game
