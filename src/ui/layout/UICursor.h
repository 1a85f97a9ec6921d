#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/Prelude.h"
#include "world/input/InputType.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class InventoryItem;

/// The pointer that a controller's stick moves. Its hot spot is the top left corner of its picture.
class UICursor : public Component {
public:
    static void Describe(Type<UICursor>& type);

    void OnStart() override;

    /// In screen pixels, as are the results of Move.
    Vec2 GetPosition() const;
    /// Speeds up while the direction is held.
    Vec2 Move(Vec2 direction);
    Vec2 Move(float stickFx, float stickFy);
    void SetCursor(CursorType type);
    void OnResize();

    void IncrementSpeed() { moveSpeed += kTuningStep; }
    void DecrementSpeed() { moveSpeed -= kTuningStep; }
    void IncrementAccelSpeed() { accelerationSpeed += kTuningStep; }
    void DecrementAccelSpeed() { accelerationSpeed -= kTuningStep; }
    void IncrementMaxAccel() { maxAcceleration += kTuningStep; }
    void DecrementMaxAccel() { maxAcceleration -= kTuningStep; }
    void IncrementCursorSize();
    void DecrementCursorSize();
    float GetSpeed() const { return moveSpeed; }
    float GetAccelSpeed() const { return accelerationSpeed; }
    float GetMaxAccel() const { return maxAcceleration; }
    std::string GetCursorSize() const;

    Sprite normalSprite;
    Sprite inspectSprite;
    Ref<Image> img;
    Ref<SceneObject> pressA;
    Ref<InventoryItem> attachedInventoryItem;
    float moveSpeed = 2;
    float maxAcceleration = 5;
    float accelerationSpeed = 1;
    float currentAcceleration = 1;
    /// Half the size of the area, in world units, that the second form of Move stays in.
    Vec2 camSize{0};

private:
    static constexpr float kTuningStep = 0.5f;

    void MeasureCursor();
    bool IsOnScreen(Vec2 point) const;
    Vec2 TryMoveTo(Vec3 newPosition);

    Vec2 previousDirection{0};
    Vec2 cursorSize{0};
    Vec2 newScreenPosition{0};
};

}  // namespace game
