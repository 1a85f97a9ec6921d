#pragma once

#include "core/services/Achievement.h"
#include "minigames/NarratedMinigame.h"
#include "minigames/shared/TouchReader.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace game {

class ShowHideUIBehaviour;
class TreehouseText;

/// A look at the night sky, which the player drags about behind a port. The cover stays down, and the port opens in it.
class Telescope : public NarratedMinigame {
public:
    static constexpr float TIME_TO_UNLOCK_STARGAZER = 120;

    static void Describe(Type<Telescope>& type);

    void Update() override;
    void Initialize() override;
    void Open() override;
    void OnFaderComplete() override;
    /// The port is open.
    void OnOpenComplete() override;
    void Close() override;
    void ForceClose() override { Close(); }
    CursorType GetCursorType() override;
    void OnTileMonologueClose() override;
    virtual void MarkTelescopeAsUsed();

    /// A square in the middle of the screen, as a fraction of its height.
    void SetPortSize(float size);
    void SetCameraSize(float size);
    void ClosePortComplete();
    void CloseCamComplete();
    /// The port rises, and shrinks if it must, to leave the balloon clear of its ring.
    void ShowMinigameBalloon(const std::string& textId, float extraDelay);
    bool IsHoveringOverTextItem() const;
    void UpdateStarGazerProgress();

    void ShowDragIcon();
    Routine ShowDragIconRoutine(float delay);
    /// Hides the hint, or keeps it from appearing at this opening.
    void InterruptDragIcon();

    /// Holds the cover, beneath the port.
    Ref<Canvas> uiBack;
    /// The rim of the port.
    Ref<Image> viewport;
    /// Films the sky into the port.
    Ref<Camera> cam;
    /// Rounds the port off; modelled for a camera of size 1.
    Ref<SceneObject> mask;
    /// What the front camera shows around the port; modelled around an opening of radius 1.
    Ref<SceneObject> eyepiece;
    /// The ring of degrees round the port, if it has one; it turns as the view pans across the sky.
    Ref<SceneObject> bearings;
    float DegreesPerUnit = 6;
    Ref<ShowHideUIBehaviour> DragIcon;
    float TimeToShowDragIcon = 0.5f;
    std::string MonologueTextRef = "looking through telescope.STORY";
    float MinimumDragDelta = 0.01f;
    /// The star field, and the bounds of its position.
    Ref<SceneObject> TransformToDrag;
    Rect ClampRect{-3.5f, -11, 7, 11};
    Ref<TreehouseText> TextItem;
    Achievement StargazerAchievement;
    float portSize = 0.75f;

protected:
    void SetInputBlocked(bool blocked) override { _isDraggingEnabled = !blocked; }
    void OpenPort(float cameraSize);

private:
    void FitPortToScreen();
    Rect PortRect(float size) const;
    /// Raises the port's middle by `lift` of the screen's height, and scales it by `shrink`.
    void FramePort(float lift, float shrink);
    /// Eases the port towards that framing.
    void MovePort(float lift, float shrink);
    void CancelPortTweens();
    void DragSky();
    void TurnBearings();

    float screenAspect = 1;
    float _lift = 0;
    float _shrink = 1;
    TouchReader _touch;
    RoutineId _dragIconRoutine;
    bool _isDraggingEnabled = false;
    bool _hasShownDragIcon = false;
    /// Once the player has panned, the hint is not shown again: it would lie over the sky they left it at.
    bool _hasDraggedSky = false;
    bool _isStarGazerUnlocked = false;
    float _stargazerTimer = 0;
};

}  // namespace game
