/*
 * Replaces the sprite of img once, on creation, when spriteAndroid holds a name; an empty name
 * leaves the image as it is.
 */
#include "core/platform/ImagePerPlatform.h"

namespace game {

REGISTER_COMPONENT(ImagePerPlatform);

void ImagePerPlatform::Describe(Type<ImagePerPlatform>& type) {
    type.Base<Component>()
        .Field("img", &ImagePerPlatform::img, Check::Required)
        .Field("spriteSwitch", &ImagePerPlatform::spriteSwitch)
        .Field("spriteAndroid", &ImagePerPlatform::spriteAndroid)
        .Field("changeColor", &ImagePerPlatform::changeColor)
        .Field("color", &ImagePerPlatform::color)
        .Field("uiBehaviour", &ImagePerPlatform::uiBehaviour);
}

void ImagePerPlatform::OnCreate() {
    // The name is wrapped as a Yaml scalar with this component's source, the form from which Read
    // makes a sprite. img must be set by then.
    if (!spriteAndroid.empty()) img->SetSprite(Read<Sprite>(Yaml::Scalar(spriteAndroid, Source())));
}

}  // namespace game
