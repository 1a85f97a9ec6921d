#pragma once

#include "items/modules/Modules.h"

namespace game {

/// Base of the modules that carry a tap's visible motion, during which the game must not be saved.
class PrimaryModule : public TriggerTimeModule {
public:
    static void Describe(Type<PrimaryModule>& type);

    void OnDisable() override { MarkStopped(); }

    bool blocksPlayerMovementWhilePlaying = false;

protected:
    void MarkPlaying(bool holdsBackSaves = true);
    void MarkStopped();

    Action activeCallback;
};

}  // namespace game
