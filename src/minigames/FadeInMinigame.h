#pragma once

#include "minigames/Minigame.h"

namespace engine {
class Camera;
class PostProcessing;
}  // namespace engine

namespace game {

class RegularButton;

/// Base of every puzzle: swaps the world for its own camera and content behind a short cover fade, and back again.
class FadeInMinigame : public Minigame {
public:
    static void Describe(Type<FadeInMinigame>& type);

    void Initialize() override;
    void Open() override;
    /// The cover is down and the puzzle takes over.
    void OnFaderComplete() override;
    /// Ignored while `isOpeningOrClosing` is set. It runs on while the game is paused.
    void Close() override;
    /// The cover is down and the world comes back.
    virtual void OnFaderOutComplete();
    void CloseComplete() override;

    Ref<Camera> frontCamera;
    Ref<RegularButton> closeButton;
    /// Everything of the puzzle that can be seen.
    Ref<SceneObject> container;
    /// These three are optional.
    Ref<engine::PostProcessing> PostProcessing;
    Ref<SceneObject> PortraitOnlyModels;
    Ref<SceneObject> LandscapeOnlyModels;
    bool isOpeningOrClosing = false;

protected:
    void SetPostProcessing(bool enabled);
    void DrawBalloonsInFront();
    /// Shows the content and lifts the cover off it.
    void Reveal();
    /// Shows the close button and accepts requests to close.
    void AllowClosing();
    /// Reverses a show or hide that is still under way.
    void SetCloseButtonShown(bool shown);
};

}  // namespace game
