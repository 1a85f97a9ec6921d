#pragma once

#include "foundation/Prelude.h"

namespace engine {
class PostProcessing;
}  // namespace engine

namespace game {

struct EnvironmentObject;

/// Blends the world's picture with the look of the level endings, by stacking that profile on the world camera's.
class EndingLook {
public:
    /// Both profiles are copied, so that the presets stay as they are.
    void Begin();
    /// 0 is the look that Begin found, 1 that of the endings. These two do nothing unless a blend is under way.
    void SetBlend(float f) const;
    /// 1 leaves nothing of the vignette that Begin found.
    void FadeVignette(float f) const;
    /// Ends the blend with the endings' profile in place of the world's.
    void Adopt();
    void End();

private:
    Ref<PostProcessing> originalBehaviour;
    /// Only while blending.
    Ref<PostProcessing> extraBehaviour;
    std::shared_ptr<EnvironmentObject> targetEnvironment;
    Color prevBG;
    float vignetteOpacity = 0;
};

}  // namespace game
