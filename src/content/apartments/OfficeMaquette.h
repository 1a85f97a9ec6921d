#pragma once

#include "world/input/InputBehaviour.h"
#include "world/tiles/Tile.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

enum class ShowHideEvent;

/// Revovav's office, where the firm's model stands whole until its socket is pulled, and broken ever after.
class OfficeMaquetteTile : public Tile {
public:
    static void Describe(Type<OfficeMaquetteTile>& type);

    void ReadyBeforeArrival() override;
    void BreakMaquette();

    Ref<SceneObject> CleanMaquette;
    Ref<SceneObject> BrokenMaquette;
    Ref<Item> MaquetteZoomItem;
};

/// The socket in the firm's model, in the viewer. Pulling it out takes it and brings the model down.
class ElevatorSocketLayout : public InputBehaviour {
public:
    static void Describe(Type<ElevatorSocketLayout>& type);

    void OnEnable() override;
    void OnDisable() override;
    void HandleClick() override;
    void ShowSocketText();
    void OnObjectViewerEvent(ShowHideEvent event);

    Ref<engine::Animator> Animator;
    Ref<SceneObject> IndicationParticle;
    int SocketId = 53002;
    std::string CollapseSFX;
    std::string SocketGrabSFX;
};

}  // namespace game
