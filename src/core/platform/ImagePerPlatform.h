#pragma once

#include "engine/ui/Image.h"
#include "foundation/ShowHideUIBehaviour.h"

namespace game {

/// Gives an image the picture meant for touch screens, when there is one. Only `img` and `spriteAndroid` count.
class ImagePerPlatform : public Component {
public:
    static void Describe(Type<ImagePerPlatform>& type);
    void OnCreate() override;

    Ref<Image> img;
    /// Names of sprites.
    std::string spriteSwitch;
    std::string spriteAndroid;
    bool changeColor = false;
    Color color = Color::White();
    Ref<ShowHideUIBehaviour> uiBehaviour;
};

}  // namespace game
