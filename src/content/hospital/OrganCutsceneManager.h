#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
class PostProcessing;
}  // namespace engine

namespace game {

class Container;
class Fader;
class FaderBase;
class LooneyTunesFader;
class OrganCutscene;

/// Plays the organ's cutscene for a lever, by the tube switches, and writes where the capsule lands once it has been
/// watched.
class OrganCutsceneManager : public Component {
public:
    /// Holds saving back while a capsule is in flight.
    static constexpr int _animationId = 911;
    static constexpr int kLevers = 4;

    static void Describe(Type<OrganCutsceneManager>& type);

    /// False, with an error and nothing played, for a lever the organ does not have.
    bool PlayCutscene(int leverIndex);
    static bool IsLever(int leverIndex) { return leverIndex >= 0 && leverIndex < kLevers; }

    void HideActiveZooms();
    void ShowActiveZooms();
    /// Widens the camera, and its iris with it, until the whole set is in sight: on a narrow screen the set's ends,
    /// where the tube comes in and the capsule lands, would otherwise fall outside it.
    void FitCameraToScreen();

    /// The cover between the world and the cutscene: `OverlayFader`, or else the interface's own overlay.
    FaderBase& Overlay() const;
    /// Clears the cover, unless it is the interface's and not in use here.
    void ResetOverlay();
    void ShowOverlay();
    void HideOverlay();

    Ref<Fader> OverlayFader;
    Ref<engine::Camera> CutsceneCamera;
    Ref<engine::PostProcessing> CameraPostPross;
    Ref<LooneyTunesFader> LooneyTunes;
    Ref<OrganCutscene> PatientWingCutscene;
    Ref<OrganCutscene> FemStatueCutscene;
    Ref<OrganCutscene> TreeFailCutscene;
    Ref<OrganCutscene> TreePlasmaCutscene;
    Ref<OrganCutscene> MRICutscene;
    Ref<OrganCutscene> MaleStatueCutscene;

private:
    /// Half the width of the set that every cutscene films, with a margin.
    static constexpr float kSetHalfWidth = 2.8f;

    std::vector<Ref<Container>> _activeContainers;
    float _authoredSize = 0;
    float _authoredIris = 0;
    bool _covering = false;
};

}  // namespace game
