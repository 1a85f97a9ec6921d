#pragma once

#include "world/input/InputBehaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// The socket of the tiny inspection lift on the office's model, in the viewer. Pulling it out brings the model down.
class ElevatorSocketLayout : public InputBehaviour {
public:
    static void Describe(Type<ElevatorSocketLayout>& type);

    void OnEnable() override;
    void HandleClick() override;

    Ref<engine::Animator> Animator;
    /// May be none.
    Ref<SceneObject> IndicationParticle;
    int SocketId = 53002;
    std::string CollapseSFX;
    std::string SocketGrabSFX;

private:
    void ShowSocketText();
};

}  // namespace game
