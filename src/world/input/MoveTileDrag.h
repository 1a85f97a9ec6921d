#pragma once

#include "foundation/Prelude.h"
#include "world/transitions/DragTileData.h"

namespace engine {
class Camera;
}

namespace game {

class WorldSpawner;

/// The swipe that pulls a neighbouring tile into view. Distances are measured on the ground.
class MoveTileDrag {
public:
    static void Describe(Type<MoveTileDrag>& type);
    virtual ~MoveTileDrag() = default;

    virtual void StartDrag(Vec2 position);
    virtual void StopDrag(Vec2 position);
    virtual void CancelDrag();
    virtual void UpdateDrag(Vec2 position);

    bool isDragging() const { return dragging; }
    bool touchIsBeingConsideredMovementDrag() const { return considered; }
    /// The component along the chosen axis.
    float Value(Vec2 position) const { return lookingAtX ? position.x : position.y; }

    /// Moving the finger along its +z asks for the grid's Up, along its +x for Right.
    Ref<SceneObject> transformSpace;
    Ref<Camera> worldCamera;
    Ref<WorldSpawner> spawner;
    /// The travel of a full move.
    float maxDragDistanceScreen = 5;
    float dragProcentTresholdToSnap = 0.3f;
    float minSwipeToDragDistance = 0.5f;

private:
    Vec2 GroundPosition(Vec2 screenPoint) const;
    void ChooseDirection(Vec2 swipe);
    float Travel(Vec2 swipe) const;
    float Progress(float travel) const;
    void End(bool succeeded);

    bool considered = false;
    bool dragging = false;
    Vec2 startSwipePos{0};
    float swipeDistance = 0;
    bool lookingAtX = false;
    int direction = -1;
    /// Empty when the swipe leads nowhere.
    DragTileDataPtr dragTileData;
};

}  // namespace game
