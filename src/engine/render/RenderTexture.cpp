/*
 * Makes render textures from YAML, either unnamed or shared by name. The table of names holds weak
 * pointers, so it finds a texture that is in use but never keeps one alive.
 */
#include "engine/render/RenderTexture.h"

#include <map>

namespace engine {
namespace {

std::shared_ptr<RenderTexture> CreateFrom(const Yaml& sizeNode) {
    const IVec2 size = sizeNode.AsVec2();
    if (size.x <= 0 || size.y <= 0) sizeNode.Fail("a render texture needs at least one pixel");
    return RenderTexture::Create(size.x, size.y);
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

std::shared_ptr<RenderTexture> RenderTexture::FromYaml(const Yaml& node) {
    if (!node.IsMap()) return CreateFrom(node);
    node.AllowKeys({"name", "size"});
    static std::map<std::string, std::weak_ptr<RenderTexture>> named;
    const std::string& name = node["name"].AsString();
    std::shared_ptr<RenderTexture> texture = named[name].lock();
    // `size` is read only when no texture of that name is alive, so the first node to ask decides
    // the size.
    if (!texture) {
        named[name] = texture = CreateFrom(node["size"]);
        texture->name = name;
    }
    return texture;
}

}  // namespace engine
