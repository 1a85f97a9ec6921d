#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace game {

/// Covers the change to the game scene and its first two seconds, then removes itself.
class LoadingScreen : public Component {
public:
    static void Describe(Type<LoadingScreen>& type);

    void OnCreate() override;
    void OnEnable() override { IsLoadingScreenShown = true; }
    void OnDisable() override { IsLoadingScreenShown = false; }

    void Activate();
    void LoadScene(const std::string& sceneName);

    static inline bool IsLoadingScreenShown = false;

    /// Decoration that only fits the landscape layout.
    Ref<SceneObject> Lines;
    Ref<Canvas> LoadingScreenCanvas;

private:
    Routine LoadRoutine(std::string sceneName);

    std::shared_ptr<SceneOperation> _loadingOperation;
};

}  // namespace game
