#pragma once

#include "core/save/TutorialPhase.h"
#include "foundation/Prelude.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace game {

/// A ping that appears over an object when the player hesitates in one phase of the tutorial.
class TutorialPingObject : public Component {
public:
    static void Describe(Type<TutorialPingObject>& type);

    void OnStart() override;
    void Update() override;

    Ref<SceneObject> billboard;
    Ref<CanvasGroup> fader;
    float delayToshow = 0;
    TutorialPhase phaseToShow = TutorialPhase::NONE;
    /// Stays hidden while the portrait close-up opens or closes.
    bool waitTillAfterZoom = false;

private:
    bool IsWanted() const;
    void Fade();

    /// A delayed show is armed.
    bool active = false;
    bool shown = false;
    bool lastframeShown = false;
};

}  // namespace game
