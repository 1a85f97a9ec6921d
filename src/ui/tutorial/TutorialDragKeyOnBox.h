#pragma once

#include "foundation/Prelude.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class InventoryItem;
class LayoutZoom;

/// A hand that drags an arrow from the key in the inventory to the box's close-up, over and over.
class TutorialDragKeyOnBox : public Component {
public:
    enum class State { APPEARING, MOVING, DISAPPEARING, WAITING };

    static void Describe(Type<TutorialDragKeyOnBox>& type);

    void OnEnable() override;
    void Update() override;

    /// Both in screen pixels.
    Vec2 GetInventoryItemPosition() const;
    Vec2 GetBoxPosition() const;
    Ref<LayoutZoom> GetBoxZoomLayout() const;

    Ref<SceneObject> hand;
    Ref<CanvasGroup> fader;
    Ref<RectTransform> ArrowTransform;
    Ref<RectTransform> ArrowTrail;
    /// In world units a second.
    float velocity = 1;
    float appearTime = 1;
    float waitTime = 1;

private:
    void Appear();
    void MoveTowards(Vec3 box);

    Ref<InventoryItem> keyItem;
    /// How far the state has come, from 0 to 1.
    float t = 0;
    State state = State::WAITING;
    Vec3 keyPos{0};
};

}  // namespace game
