#pragma once

#include "foundation/Prelude.h"

namespace engine {
class PostProcessing;
}  // namespace engine

namespace game {

struct EnvironmentObject;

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
    /// Those beside the tile, in landscape.
    static void HideCloseUps();

private:
    void FinishBlend();
    void RemoveExtraBehaviour();
    void SpreadStain(float from, float to, float seconds);

    Ref<PostProcessing> originalBehaviour;
    /// Only while blending.
    Ref<PostProcessing> extraBehaviour;
    Color prevBG;
    std::shared_ptr<EnvironmentObject> targetEnvironment;
    float vignetteOpacity = 0;
};

}  // namespace game
