#pragma once

#include "foundation/Prelude.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

/// A hand that swipes across the tile towards the next one, over and over.
class TutorialDragTransitionTile : public Component {
public:
    enum class State { APPEARING, MOVING, WAITING };

    static void Describe(Type<TutorialDragTransitionTile>& type);

    /// In the tile's own space; zero for anything but the four directions.
    static Vec3 GetDirection(int direction);
    /// The point of the interface that lies over a point of the current tile.
    static Vec3 LocalToWorld(Vec3 point);

    void OnEnable() override;
    void Update() override;

    Ref<SceneObject> hand;
    Ref<CanvasGroup> fader;
    float distance = 1;
    float timeToSwipe = 1;
    float appearTime = 1;
    float waitTime = 1;

private:
    Vec3 tileCenter{0};
    /// How far the state has come, from 0 to 1.
    float t = 0;
    State state = State::APPEARING;
};

}  // namespace game
