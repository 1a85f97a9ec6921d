#pragma once

#include "foundation/Prelude.h"
#include "world/transitions/DragTileData.h"

namespace game {

/// Slides two tiles with a drag, and then on to the end or back to the start.
class TileDragMoveTransition {
public:
    /// Takes whether the drag succeeded.
    using Outcome = std::function<void(bool)>;

    Routine FollowDragMovement(DragTileDataPtr data, Ref<SceneObject> currentTile, Ref<SceneObject> otherTile,
                               Vec3 positionFrom, Vec3 positionTo, Action onCancel, Action onSucceed, Outcome onDone,
                               Outcome onAlmostDone) const;
    void SetCurrentTileLocation(float t, SceneObject& currentTile, Vec3 positionTo) const;
    void SetOtherTileLocation(float t, SceneObject& otherTile, Vec3 positionFrom) const;

    float jumpTime = 1;
    /// The arriving tile has this head start, in seconds of `jumpTime`.
    float timeBeforeLeaving = 0.3f;
};

}  // namespace game
