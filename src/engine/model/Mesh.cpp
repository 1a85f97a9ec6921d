/*
 * Packs a vertex's normal and color into 32 bits each and unpacks them again, which rounds a
 * normal's axis to steps of 1/511 and a color channel to steps of 1/255.
 */
#include "engine/model/Mesh.h"

#include <glm/gtc/packing.hpp>

namespace engine {

Vertex::Vertex(Vec3 position, Vec3 normal, Color color)
    : position(position),
      packedNormal(glm::packSnorm3x10_1x2(Vec4(normal, 0))),
      packedColor(glm::packUnorm4x8(color.AsVec4())) {}

Vec3 Vertex::Normal() const {
    return glm::unpackSnorm3x10_1x2(packedNormal);
}

Color Vertex::Tint() const {
    const Vec4 channels = glm::unpackUnorm4x8(packedColor);
    return {channels.r, channels.g, channels.b, channels.a};
}

}  // namespace engine
