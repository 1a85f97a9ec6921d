/*
 * Binds the parts of the wrong-click mark and switches its canvas off when the animation ends.
 */
#include "ui/WrongClickUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(WrongClickUI);

void WrongClickUI::Describe(Type<WrongClickUI>& type) {
    type.Base<Component>()
        .Field("Canvas", &WrongClickUI::Canvas, Check::Required)
        .Field("Image", &WrongClickUI::Image, Check::Required)
        .Field("CanvasRectTransform", &WrongClickUI::CanvasRectTransform, Check::Required)
        .Method("OnAnimationComplete", &WrongClickUI::OnAnimationComplete);
}

// Switches off the canvas, not the image, because UIManager::PopWrongClickUI restarts the mark
// through the canvas.
void WrongClickUI::OnAnimationComplete() {
    Canvas->Object().SetActive(false);
}

}  // namespace game
