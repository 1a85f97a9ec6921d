#pragma once

#include "core/environment/EndingLook.h"
#include "foundation/Prelude.h"

namespace game {

/// Base of the set pieces that end an area; their clips call its methods. It drains the picture into the ending's look
/// while the stain creeps in.
class LevelEndAnimationObject : public Component {
public:
    static void Describe(Type<LevelEndAnimationObject>& type);

    /// Stops its tweens where they stand.
    void OnDisable() override;

    void SetFadeToLevelEndingEnvironment();
    void UpdateEnvironmentTransition(float f);
    virtual void StartGooSound();
    virtual void StopGooSound();

protected:
    /// From where the blend left the stain until it covers the screen.
    void CloseStain(float seconds);

private:
    EndingLook look;
};

}  // namespace game
