/*
 * Passes a swipe over a wheel on to its listeners. The start of a drag stores the pointer's place
 * and holds the viewer still; the end raises `HandleDragEvent` with that place and lets the viewer
 * go again.
 */
#include "minigames/padlock/PadlockDialCollider.h"

#include "core/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "items/viewer/ObjectViewer.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"

namespace game {

namespace {

// Off during a swipe, so that the same drag does not also turn the whole model.
void LetViewerTurn(bool turns) {
    if (const auto ui = UIManager::Instance()) ui->objectViewer->isUpdating = turns;
}

}  // namespace

REGISTER_COMPONENT(PadlockDialCollider);

void PadlockDialCollider::Describe(Type<PadlockDialCollider>& type) {
    type.Base<InputBehaviour>().Field("changeValue", &PadlockDialCollider::changeValue);
}

void PadlockDialCollider::Invoke() {
    AudioManager::Instance()->PlayOneshot(kClickSound);
    HandleDragEvent.Raise(mousePosition, changeValue);
}

void PadlockDialCollider::HandleStartDrag() {
    LetViewerTurn(false);
    mousePosition = Vec3(Input::MousePosition(), 0);
}

void PadlockDialCollider::HandleStopDrag() {
    // With nobody listening the event is skipped, but the click still sounds and the viewer is
    // still released; otherwise it would stay frozen after the drag.
    if (IsDelegated()) HandleDragEvent.Raise(mousePosition, changeValue);
    AudioManager::Instance()->PlayOneshot(kClickSound);
    LetViewerTurn(true);
}

void PadlockDialCollider::HandleMouseEnter() {
    InteractionManager::Instance()->SetCursor(CursorType::Inspect);
}

void PadlockDialCollider::HandleMouseExit() {
    InteractionManager::Instance()->SetCursor(CursorType::Default);
}

}  // namespace game
