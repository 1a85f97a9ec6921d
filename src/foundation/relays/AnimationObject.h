#pragma once

#include "engine/animation/AnimationEvent.h"
#include "foundation/relays/SoundRelay.h"

namespace game {

class Item;
class ModuleAnimation;

/// Passes the events of a clip on to an item, its animation module and the interface.
class AnimationObject : public SoundRelay {
public:
    static void Describe(Type<AnimationObject>& type);

    void OnAnimationMidWay();
    void OnAnimationEnd() { OnAnimationMidWay(); }
    void OnAnimationEvent(const AnimationEvent& event);
    void OnAnimationEventWithId(int id);
    /// In portrait only.
    void HideZoomMenu();
    void StartCutscene();
    void StopCutscene();

    Ref<ModuleAnimation> moduleAnimation;
};

}  // namespace game
