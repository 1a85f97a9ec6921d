/*
 * Shows the room whose three-digit number was keyed in, filmed by a camera into the monitor's
 * texture. PressNumber fills the digits, and the third starts a routine that hides the rooms,
 * saves the number, waits out the snow and then switches the matching room on. The first sight of
 * the mother's room starts a cutscene in which each hidden balloon starts a zoom and each finished
 * zoom starts the next step. Close can cut in at any of these points, so it stops the routine and
 * puts the cutscene's state back to its beginning.
 */
#include "minigames/surveillance/SurveillanceDisplay.h"

#include "content/hospital/PatientWingRooms.h"
#include "core/audio/AudioManager.h"
#include "core/save/CurrentSave.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/ExtTransform.h"
#include "minigames/shared/Rewards.h"

namespace game {

namespace {

constexpr int kMonitorWidth = 640;
constexpr int kMonitorHeight = 480;
constexpr int kLargestNumber = 999;
constexpr Vec3 kDrawingsScale{3};
constexpr Vec3 kTextScale{6};
constexpr Vec3 kZoomedScale{4};
// Stretches the zoom to the text: with a ZoomTime of 1 it takes 1.5 seconds.
constexpr float kTextZoomStretch = 1.5f;
constexpr const char* kPictureFlag = "isActive";

}  // namespace

REGISTER_COMPONENT(SurveillanceDisplay);

void SurveillanceDisplay::Describe(Type<SurveillanceDisplay>& type) {
    using Self = SurveillanceDisplay;
    type.Base<NarratedMinigame>()
        .Field("MinigameWorldCamera", &Self::MinigameWorldCamera, Check::Required)
        .Field("Monitor", &Self::Monitor, Check::Required)
        .Field("RoomNumberText", &Self::RoomNumberText, Check::Required)
        .Field("ScenesManipulator", &Self::ScenesManipulator, Check::Required)
        .Field("SceneFlipper", &Self::SceneFlipper, Check::Required)
        .Field("MothersRoom", &Self::MothersRoom, Check::Required)
        .Field("LadderRoomUp", &Self::LadderRoomUp, Check::Required)
        .Field("LadderRoomDown", &Self::LadderRoomDown, Check::Required)
        .Field("RandomPatientRooms", &Self::RandomPatientRooms)
        .Field("ScreenAnimator", &Self::ScreenAnimator, Check::Required)
        .Field("DrawingsPosition", &Self::DrawingsPosition)
        .Field("TextPosition", &Self::TextPosition)
        .Field("SnowTimeBetweenRooms", &Self::SnowTimeBetweenRooms)
        .Field("ZoomTime", &Self::ZoomTime)
        .Field("RandomRoomTextRef1", &Self::RandomRoomTextRef1, Check::TextKey)
        .Field("RandomRoomTextRef2", &Self::RandomRoomTextRef2, Check::TextKey)
        .Field("MothersRoomTextRef1", &Self::MothersRoomTextRef1, Check::TextKey)
        .Field("MothersRoomTextRef2", &Self::MothersRoomTextRef2, Check::TextKey)
        .Field("placement", &Self::placement)
        .Field("ZoomItemIds", &Self::ZoomItemIds)
        .Field("FileWithNumberId", &Self::FileWithNumberId)
        .Field("ClickablesUnderCursor", &Self::ClickablesUnderCursor);
}

void SurveillanceDisplay::OnStart() {
    _isInteractable = true;
    // The clamp keeps the split below to single digits: 407 gives 4, 0 and 7, while 1000 would put
    // 10 in the first place.
    const int saved = std::clamp(HospitalSave().roomOnDisplay, 0, kLargestNumber);
    _digits = {saved / 100, saved / 10 % 10, saved % 10};
    // The saved number counts as fully typed, so it is shown whole and the next key begins a new
    // one.
    _digitsEntered = kDigits;
    placement.ApplyTo(*MinigameWorldCamera);
    // Camera and image share this one texture, so what the camera draws appears on the monitor.
    const auto picture = RenderTexture::Create(kMonitorWidth, kMonitorHeight);
    MinigameWorldCamera->targetTexture = picture;
    Monitor->texture = picture;
}

void SurveillanceDisplay::OnFaderComplete() {
    FadeInMinigame::OnFaderComplete();
    UpdateDisplayedText();
    if (Object().IsActive()) StartDisplayRoom(/*onStart=*/true);
}

void SurveillanceDisplay::PressNumber(int number) {
    // A key after a complete number starts over: 407 followed by 2 shows "2--". This also keeps
    // the index below within the three places.
    if (_digitsEntered >= kDigits) _digitsEntered = 0;
    _digits.at(_digitsEntered++) = number;
    UpdateDisplayedText();
    if (_digitsEntered == kDigits) StartDisplayRoom(/*onStart=*/false);
}

void SurveillanceDisplay::UpdateDisplayedText() {
    std::string shown;
    for (size_t place = 0; place < kDigits; ++place) {
        shown += place < _digitsEntered ? std::to_string(_digits[place]) : "-";
    }
    RoomNumberText->text = shown;
}

int SurveillanceDisplay::Number() const {
    return _digits[0] * 100 + _digits[1] * 10 + _digits[2];
}

void SurveillanceDisplay::StartDisplayRoom(bool onStart) {
    // The number is the one complete when it was asked for; digits typed during the snow begin the next.
    _displaying.Stop();
    // One routine at a time: an earlier one left waiting would switch its room on over the new
    // one.
    _displaying = StartRoutine(UpdateDisplayedRoom(onStart, Number()));
}

Routine SurveillanceDisplay::UpdateDisplayedRoom(bool onStart, int number) {
    ResetRooms();
    // Saved before the number is looked up, so a number without a room also comes back at the next
    // opening.
    HospitalSave().roomOnDisplay = number;
    co_await WaitSeconds(SnowTimeBetweenRooms);

    const PatientWingRooms::Table& rooms = PatientWingRooms::Rooms();
    const auto found = rooms.find(number);
    // No room has this number: everything stays hidden and the snow stays on.
    if (found == rooms.end()) co_return;
    const PatientWingRoomData& room = found->second;
    ScreenAnimator->SetBool(kPictureFlag, true);
    _currentSign = room.FlipX ? -1.f : 1.f;
    // The absolute value drops the sign that the last room left. Without it, a second flipped room
    // in a row would turn -1 back into 1.
    ExtTransform::ScaleX(*SceneFlipper, _currentSign * std::abs(SceneFlipper->LocalScale().x));

    switch (room.RoomType) {
        case PatientWingRoomType::RANDOM:
            // The randomizer is an index into the list; at() throws if the list has no such
            // variant.
            RandomPatientRooms.at(static_cast<size_t>(room.Randomizer))->SetActive(true);
            break;
        case PatientWingRoomType::LADDERUP: LadderRoomUp->SetActive(true); break;
        case PatientWingRoomType::LADDERDOWN: LadderRoomDown->SetActive(true); break;
        case PatientWingRoomType::MOTHER:
            MothersRoom->SetActive(true);
            // The flag is set when the zoom to the text begins, so a cutscene closed before that
            // plays again from the start.
            if (HospitalSave().foundMotherOnDisplay) {
                ZoomToText({});
            } else {
                // Must be set before the balloon can hide, because OnTileMonologueEvent chooses
                // its handler by this flag.
                _mothersCutscenePlaying = true;
                AudioManager::Instance()->PlayRewardSound();
                ShowTileBalloon(MothersRoomTextRef1);
                Rewards::CheckCluesHeld({FileWithNumberId});
            }
            // Leaves before the check below, so the mother's room neither shows nor uses up a
            // random room's text.
            co_return;
    }
    // The room restored at opening gets a text only if none has been counted yet; a keyed-in room
    // always counts. Ladder rooms come through here too.
    if (!onStart || _randomRoomsWatched == 0) ShowRandomRoomBalloon();
}

void SurveillanceDisplay::ResetRooms() {
    ScreenAnimator->SetBool(kPictureFlag, false);
    // Only the zooms to the drawings and the text raise this flag. A scale set by the zoom keys
    // alone carries over to the next room.
    if (std::exchange(_isZoomed, false)) {
        // A tween still running would move the rig away again after the reset.
        Tween::Cancel(ScenesManipulator);
        ScenesManipulator->SetLocalPosition(Vec3(0));
        ScenesManipulator->SetLocalScale(Vec3(1));
    }
    MothersRoom->SetActive(false);
    LadderRoomUp->SetActive(false);
    LadderRoomDown->SetActive(false);
    for (const auto& room : RandomPatientRooms) room->SetActive(false);
}

void SurveillanceDisplay::ShowRandomRoomBalloon() {
    // The first two calls get a text each; later ones only count.
    const int watched = _randomRoomsWatched++;
    if (watched == 0) ShowTileBalloon(RandomRoomTextRef1);
    if (watched == 1) ShowTileBalloon(RandomRoomTextRef2);
}

void SurveillanceDisplay::ShowTileBalloon(const std::string& textRef) {
    ShowBalloon(textRef);
}

void SurveillanceDisplay::OnTileMonologueEvent(ShowHideEvent event) {
    _mothersCutscenePlaying ? OnMothersMonologueEvent(event) : OnRandomMonologueEvent(event);
}

void SurveillanceDisplay::OnRandomMonologueEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    StopListeningToBalloon();
    OnTileMonologueClose();
}

// Moves the cutscene on by one step for each balloon that hides. The first leads to the drawings
// and the second balloon, the second out again, on to the text and to the end.
void SurveillanceDisplay::OnMothersMonologueEvent(ShowHideEvent event) {
    if (event != ShowHideEvent::OnHide) return;
    StopListeningToBalloon();
    switch (_currBalloonStep++) {
        case 0: ZoomToDrawings([this] { ShowTileBalloon(MothersRoomTextRef2); }); break;
        case 1: ZoomOut([this] { ZoomToText([this] { EndMothersCutscene(); }); }); break;
        default: break;
    }
}

// Runs when the zoom to the text has finished. Once the flag falls, the zoom keys work again and
// balloons go to the random rooms' handler.
void SurveillanceDisplay::EndMothersCutscene() {
    _isInteractable = true;
    SetCloseButtonShown(true);
    _currBalloonStep = 0;
    _mothersCutscenePlaying = false;
}

void SurveillanceDisplay::ZoomToDrawings(Action callback) {
    _isZoomed = true;
    Tween::Cancel(ScenesManipulator);
    Tween::MoveLocal(ScenesManipulator, DrawingsPosition, ZoomTime);
    // Move and scale take the same time, so the callback on the scale also marks the end of the
    // move.
    Tween::Scale(ScenesManipulator, kDrawingsScale, ZoomTime).OnComplete(std::move(callback));
}

// Leaves _isZoomed set, so that a reset in the middle of the way back still puts the rig straight.
void SurveillanceDisplay::ZoomOut(Action callback) {
    Tween::Cancel(ScenesManipulator);
    Tween::MoveLocal(ScenesManipulator, Vec3(0), ZoomTime).Ease(Ease::OutQuad);
    Tween::Scale(ScenesManipulator, Vec3(1), ZoomTime).Ease(Ease::OutQuad).OnComplete(std::move(callback));
}

// Progress is stored as the zoom begins, not when it ends, so closing halfway does not lose it.
void SurveillanceDisplay::ZoomToText(Action callback) {
    _isZoomed = true;
    HospitalSave().foundMotherOnDisplay = true;
    for (const int id : ZoomItemIds) {
        // 0 stands for an unused slot.
        if (id != 0) Rewards::MarkSolved(id);
    }
    Tween::Cancel(ScenesManipulator);
    const float time = ZoomTime * kTextZoomStretch;
    Tween::MoveLocal(ScenesManipulator, TextPosition, time).Ease(Ease::InQuad);
    Tween::Scale(ScenesManipulator, kTextScale, time).Ease(Ease::InQuad).OnComplete(std::move(callback));
}

void SurveillanceDisplay::Zoom(bool zoomIn, Action callback) {
    // The cutscene's own zooms lead from one of its steps to the next.
    if (_mothersCutscenePlaying) return;
    // Only the scale is tweened: after a zoom to the text, the rig keeps the position it has
    // reached.
    Tween::Cancel(ScenesManipulator);
    Tween::Scale(ScenesManipulator, zoomIn ? kZoomedScale : Vec3(1), ZoomTime).OnComplete(std::move(callback));
}

void SurveillanceDisplay::Close() {
    if (isOpeningOrClosing) return;
    FadeInMinigame::Close();
    // Keeps a room still waiting in the snow from appearing after the close.
    _displaying.Stop();
    if (std::exchange(_mothersCutscenePlaying, false)) {
        StopListeningToBalloon();
        Tween::Cancel(ScenesManipulator);
        // Left at 1, the first balloon of the next run would be taken for the second and the
        // drawings would be skipped.
        _currBalloonStep = 0;
    }
    // Whatever was cut short, the keypad works at the next opening.
    _isInteractable = true;
    // Keys may still be hovered at this point; their exit handlers stop at 0 to allow for this
    // reset.
    ClickablesUnderCursor = 0;
    DismissBalloon();
}

CursorType SurveillanceDisplay::GetCursorType() {
    return ClickablesUnderCursor > 0 ? CursorType::Inspect : CursorType::Default;
}

}  // namespace game
