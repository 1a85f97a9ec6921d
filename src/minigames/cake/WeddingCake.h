#pragma once

#include "minigames/FadeInMinigame.h"
#include "minigames/shared/DragRotation.h"
#include "minigames/shared/PuzzleCamera.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// The wedding cake: it is turned by dragging and cut with a tap on the knife, and has something baked into it.
/// The animator beside it takes the triggers "CutCake" and "SplitCake" and the boolean "IsCut".
class WeddingCake : public FadeInMinigame {
public:
    static constexpr int kTestId = 25035;

    static void Describe(Type<WeddingCake>& type);

    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    CursorType GetCursorType() override;

    void StartTweenToFront();
    /// Turns the cake to the front and cuts it.
    Routine TweenToFront();
    /// Each call also turns it a frame's worth nearer.
    bool IsCakeFrontViewed();
    void GrabTest();

    Ref<SceneObject> CakeToRotate;
    Ref<SceneObject> KnifeCollider;
    Ref<SceneObject> PregTest;
    DragRotation rotation{DragRotation::Axis::Y};
    CameraPlacement placement{.LandscapeCameraSize = 8};
    /// A controller's button hint; may be none.
    Ref<SceneObject> iconAonSwitch;

private:
    void OnTap();
    bool IsUnusedKnife(Ref<SceneObject> object) const { return !_isCut && object == KnifeCollider; }
    void UpdateWorldCake();

    Ref<Animator> _animator;
    bool _isTweening = false;
    bool _isCut = false;
};

}  // namespace game
