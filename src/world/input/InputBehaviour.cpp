/*
 * Turns mouse events into clicks, drags and hovers that subclasses handle in virtual methods. A
 * press clears _startedDragging, and moving far enough sets it until the next press, which stops
 * the click. isDragging is separate: it tells whether a drag is running.
 */
#include "world/input/InputBehaviour.h"

#include "engine/input/Input.h"
#include "ui/UIManager.h"
#include "ui/menu/GameMenu.h"

namespace game {
namespace {

bool PlayerIsHeld() {
    const auto ui = UIManager::Instance();
    return ui && (ui->cutsceneIsPlaying || ui->gameMenu->IsOpen);
}

}  // namespace

REGISTER_COMPONENT(InputBehaviour);

void InputBehaviour::Describe(Type<InputBehaviour>& type) {
    type.Base<Component>()
        .Field("clickable", &InputBehaviour::clickable)
        .Field("draggable", &InputBehaviour::draggable)
        .Method("Invoke", &InputBehaviour::Invoke);
}

void InputBehaviour::OnMouseDown() {
    _dragStartPosition = Input::MousePosition();
    _startedDragging = false;
    if (draggable && !PlayerIsHeld()) StartDrag();
}

void InputBehaviour::OnMouseDrag() {
    // On a screen of 1920 by 1080 the diagonal is about 2203, so the limit is about 22 pixels.
    const float travel = glm::distance(Input::MousePosition(), _dragStartPosition) / glm::length(Screen::Size());
    if (travel > s_MinDragDelta) _startedDragging = true;
    if (isDragging && !PlayerIsHeld()) Drag();
}

void InputBehaviour::OnMouseUp() {
    // Does not ask PlayerIsHeld, so a drag still ends if a cutscene began meanwhile.
    if (draggable && isDragging) StopDrag();
}

void InputBehaviour::OnMouseClick() {
    if (clickable && !_startedDragging && !PlayerIsHeld()) HandleClick();
}

void InputBehaviour::OnMouseEnter() {
    if (!PlayerIsHeld()) HandleMouseEnter();
}

void InputBehaviour::StartDrag() {
    isDragging = true;
    HandleStartDrag();
}

void InputBehaviour::StopDrag() {
    isDragging = false;
    HandleStopDrag();
}

}  // namespace game
