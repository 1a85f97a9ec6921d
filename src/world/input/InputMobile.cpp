/*
 * Feeds UpdateMouseInput from touch 0 alone, without a secondary press, and only in frames that
 * have a touch; keys are read in every frame.
 */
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
        UpdateMouseInput(touch.position, touch.phase == TouchPhase::Began, touch.HasEnded(),
                         /*secondaryInputDown=*/false, nullptr);
    }
    HandleKeys();
}

bool InputMobile::IsPointerOverUI() const {
    // Without a touch there is no pointer to test.
    return Input::TouchCount() > 0 && EventSystem::IsPointerOverInterface();
}

}  // namespace game
