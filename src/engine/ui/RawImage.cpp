/*
 * Draws a texture, cropped by uvRect and tinted, into the object's rectangle with rounded corners.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/drawing/Painter.h"

namespace engine {

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>().Field("uvRect", &RawImage::uvRect).Field("radius", &RawImage::radius);
}

void RawImage::Paint(Painter& painter, const Rect& rect, Color tint) {
    // A missing texture or an empty rectangle is skipped without error.
    if (texture && rect.width > 0 && rect.height > 0) painter.DrawPicture({rect, radius}, texture, uvRect, tint);
}

}  // namespace engine
