#pragma once

#include <array>

#include "minigames/NarratedMinigame.h"
#include "minigames/shared/DragRotation.h"
#include "minigames/shared/PuzzleCamera.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class GlobeButton;

/// The star globe: the player turns it and presses two stars, and the right two open the hatch that holds a key.
class Globe : public NarratedMinigame {
public:
    static void Describe(Type<Globe>& type);

    void OnStart() override;
    void Update() override;
    void OnFaderComplete() override { RevealWithIntro(IntroTextRef); }
    CursorType GetCursorType() override;

    virtual bool HasSolvedPuzzle() const;
    virtual void SetHasSolvedPuzzle(bool solved);
    virtual bool HasTakenKey() const;
    virtual void SetHasTakenKey(bool taken);
    virtual void DetectCheating();

    int ButtonsSelected() const { return _buttonsSelected; }
    bool IsPairSelected() const { return _buttonsSelected == std::ssize(_selectedButtons); }
    bool IsButtonInList(Ref<GlobeButton> button) const;
    void AddToPressedButtonList(Ref<GlobeButton> button);
    void RemoveFromPressedButtonList(Ref<GlobeButton> button);

    bool IsAnswerCorrect() const;
    void OnAnswerCorrect();
    void OnAnswerFalse();
    void GlobeRotationTweenStart();
    void GlobeRotationTweenEnd();
    void ReshowCloseButton();
    void GrabKey();

    /// It turns about its own z axis.
    Ref<SceneObject> GlobeToRotate;
    Ref<Collider> GlobeCollider;
    Ref<SceneObject> Key;
    Ref<ParticleSystem> IlluminationParticle;
    DragRotation rotation;
    CameraPlacement placement;
    std::string IntroTextRef = "2A_HOUSE_SF_ReadingTable.Globe";
    int KeyInventorySlotId = 20208;
    std::string KeyTextRef = "2A_HOUSE_SF_ReadingTable.Key";
    /// The globe's close-up in the world.
    int GlobeZoomId = 25716;
    std::string WrongAnswerAudio;

    std::vector<Ref<GlobeButton>> btns;
    bool IsSolved = false;
    /// Input is blocked.
    bool IsTweening = false;

protected:
    void SetInputBlocked(bool blocked) override { IsTweening = blocked; }

private:
    void OnTap();
    /// The button on that object, while buttons answer to taps.
    Ref<GlobeButton> TappableButton(Ref<SceneObject> object) const;

    std::array<Ref<GlobeButton>, 2> _selectedButtons;
    int _buttonsSelected = 0;
    Ref<Animator> _animator;
    /// The angle at which the hatch faces the player.
    float _destRot = 0;
};

}  // namespace game
