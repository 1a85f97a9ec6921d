#include "world/input/InputMobile.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace game {

REGISTER_COMPONENT(InputMobile);

void InputMobile::Describe(Type<InputMobile>& type) {
    type.Base<InputGeneral>();
}

void InputMobile::Update() {
    if (Input::TouchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        UpdateMouseInput(touch.position, touch.phase == TouchPhase::Began, lifted, /*secondaryInputDown=*/false,
                         nullptr);
    }
    HandleKeys();
}

bool InputMobile::IsPointerOverUI() const {
    return Input::TouchCount() > 0 && EventSystem::IsPointerOverInterface();
}

}  // namespace game
