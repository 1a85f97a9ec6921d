#pragma once

#include "world/input/InputBehaviour.h"

namespace game {

/// The part of a dial that takes swipes. It tells its dial where the swipe began; the dial reads where it ended.
class PadlockDialCollider : public InputBehaviour {
public:
    static constexpr const char* kClickSound = "event:/House/House_FF_hallway_3C/Lock Clicks";

    static void Describe(Type<PadlockDialCollider>& type);

    /// Another way in than the pointer: steps as a release on the spot would.
    void Invoke() override;
    void HandleStartDrag() override;
    void HandleStopDrag() override;
    void HandleMouseEnter() override;
    void HandleMouseExit() override;

    bool IsDelegated() const { return HandleDragEvent.HasListeners(); }

    /// The press's place on the screen, and `changeValue`.
    Event<Vec3, int> HandleDragEvent;
    /// A release with no sideways movement steps up when this is positive (down when `dragReverse`).
    int changeValue = 1;
    Vec3 mousePosition{0};
};

}  // namespace game
