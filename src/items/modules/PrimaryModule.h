#pragma once

#include "items/modules/Modules.h"

namespace game {

/// Base of the modules that carry a tap's visible motion, during which the game must not be saved.
class PrimaryModule : public TriggerTimeModule {
public:
    static void Describe(Type<PrimaryModule>& type);

    void OnDestroy() override { MarkStopped(); }

    bool blocksPlayerMovementWhilePlaying = false;

protected:
    void MarkPlaying();
    void MarkStopped();

    Action activeCallback;

private:
    bool isMarked = false;
};

}  // namespace game
