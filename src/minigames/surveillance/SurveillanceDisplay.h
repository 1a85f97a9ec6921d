#pragma once

#include <array>

#include "minigames/NarratedMinigame.h"
#include "minigames/shared/PuzzleCamera.h"

namespace engine {
class Animator;
class Camera;
class RawImage;
class Text;
}  // namespace engine

namespace game {

/// The security room's monitor. Three digits name a room of the patient wing, and its camera shows that room after a
/// moment of snow. The mother's room is the one that matters: the first time, Wren looks closely at it.
class SurveillanceDisplay : public NarratedMinigame {
public:
    static constexpr size_t kDigits = 3;

    static void Describe(Type<SurveillanceDisplay>& type);

    void OnStart() override;
    void OnFaderComplete() override;
    void Close() override;
    CursorType GetCursorType() override;

    void PressNumber(int number);
    void UpdateDisplayedText();
    /// Shows the room of the number that the digits give now.
    void StartDisplayRoom(bool onStart);
    Routine UpdateDisplayedRoom(bool onStart, int number);
    void ResetRooms();
    void ShowRandomRoomBalloon();
    void ShowTileBalloon(const std::string& textRef);
    void OnTileMonologueEvent(ShowHideEvent event) override;
    void OnRandomMonologueEvent(ShowHideEvent event);
    void OnMothersMonologueEvent(ShowHideEvent event);

    void ZoomToDrawings(Action callback);
    void ZoomOut(Action callback);
    void ZoomToText(Action callback);
    /// A zoom key. They rest while the mother's room is being looked at.
    void Zoom(bool zoomIn, Action callback = {});

    bool IsInteractable() const { return _isInteractable; }
    /// The number that the three places give.
    int Number() const;
    bool IsMothersCutscenePlaying() const { return _mothersCutscenePlaying; }

    Ref<Camera> MinigameWorldCamera;
    /// Shows what the camera films.
    Ref<RawImage> Monitor;
    Ref<Text> RoomNumberText;
    Ref<SceneObject> ScenesManipulator;
    Ref<SceneObject> SceneFlipper;
    Ref<SceneObject> MothersRoom;
    Ref<SceneObject> LadderRoomUp;
    Ref<SceneObject> LadderRoomDown;
    /// One for each variant of an ordinary room.
    std::vector<Ref<SceneObject>> RandomPatientRooms;
    /// Its boolean "isActive" shows the picture, else the snow.
    Ref<Animator> ScreenAnimator;
    /// Where the rig stands when the cutscene looks at the drawings and at the text, in its parent's space.
    Vec3 DrawingsPosition{0, 0, -0.005f};
    Vec3 TextPosition{-0.01f, 0, 0.015f};
    float SnowTimeBetweenRooms = 0.2f;
    float ZoomTime = 1;
    std::string RandomRoomTextRef1;
    std::string RandomRoomTextRef2;
    std::string MothersRoomTextRef1;
    std::string MothersRoomTextRef2;
    CameraPlacement placement{.PortraitCameraSize = 15, .LandscapeCameraSize = 8.5f};
    /// Close-ups of the world that are solved once the mother has been found.
    std::array<int, 3> ZoomItemIds = {0, 0, 0};
    /// The clue: the file that bears the room's number.
    int FileWithNumberId = 71504;
    int ClickablesUnderCursor = 0;

protected:
    void SetInputBlocked(bool blocked) override { _isInteractable = !blocked; }

private:
    void EndMothersCutscene();

    std::array<int, kDigits> _digits = {0, 0, 0};
    size_t _digitsEntered = kDigits;
    float _currentSign = 1;
    bool _isZoomed = false;
    int _currBalloonStep = 0;
    int _randomRoomsWatched = 0;
    bool _mothersCutscenePlaying = false;
    bool _isInteractable = true;
    RoutineId _displaying;
};

}  // namespace game
