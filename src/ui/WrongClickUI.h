#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// The mark shown where a tap hit nothing. Its animation plays each time its canvas is switched on.
class WrongClickUI : public Component {
public:
    static void Describe(Type<WrongClickUI>& type);

    void OnAnimationComplete();

    Ref<engine::Canvas> Canvas;
    Ref<engine::Image> Image;
    Ref<RectTransform> CanvasRectTransform;
};

}  // namespace game
