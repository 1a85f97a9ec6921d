/*
 * Reads materials from YAML and shares the named ones through a cache. Load and FromYaml both end
 * in ReadMaterial, which starts from the constructor's defaults and lets the document replace
 * them. A named material is read once and then handed to all who ask, whereas a map makes a new
 * one each time.
 */
#include "engine/render/Material.h"

#include "engine/base/Startup.h"
#include "engine/base/Values.h"
#include "engine/render/AssetCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr char kMaterialFolder[] = "materials";
using MaterialCache = AssetCache<Material, kMaterialFolder>;

/// The form of the value tells its type; only a texture has to say so.
void ReadParameter(Material& material, const std::string& name, const Yaml& value) {
    if (!name.starts_with('_')) value.Fail("the name of a parameter starts with an underscore");
    if (value.IsMap()) {
        value.AllowKeys({"texture"});
        material.SetTexture(name, Texture::FromYaml(value["texture"]));
    } else if (value.IsNumber() && !name.ends_with("Color")) {  // Hexadecimal digits may look like a number.
        material.SetFloat(name, value.AsFloat());
    } else if (value.IsList() && value.Items().size() == 2) {
        // [1, 2] becomes (1, 2, 0, 0); lists of other lengths are read as colours below.
        material.SetVector(name, Vec4(value.AsVec2(), 0, 0));
    } else {
        material.SetColor(name, value.AsColor());
    }
}

std::shared_ptr<Material> ReadMaterial(const Yaml& node) {
    node.AllowKeys({"shader", "color", "blend", "doubleSided", "castShadows", "depthTest", "keywords", "parameters"});
    auto material = Material::WithShader(Read<std::string>(node, "shader", "lit"));
    // Checked here so that a misspelt shader is reported at its place in the document.
    if (!std::filesystem::exists(Assets::Root() / "shaders" / (material->shader + ".frag"))) {
        node.Fail("there is no shaders/" + material->shader + ".frag");
    }
    material->SetColor(Read(node, "color", Color::White()));
    material->blend = Read(node, "blend", material->blend);
    material->doubleSided = Read(node, "doubleSided", material->doubleSided);
    material->castShadows = Read(node, "castShadows", material->castShadows);
    material->depthTest = Read(node, "depthTest", material->depthTest);
    for (const std::string& keyword : Read<std::vector<std::string>>(node, "keywords", {})) {
        material->SetKeyword(keyword, true);
    }
    // Read after `color`, so a "_Color" among the parameters replaces it.
    if (const Yaml* parameters = node.Find("parameters")) {
        for (const auto& [name, value] : parameters->Entries()) ReadParameter(*material, name, value);
    }
    return material;
}

}  // namespace

ON_STARTUP {
    MaterialCache::Register();
}

Material::Material() {
    SetColor(Color::White());
    SetFloat("_Opacity", 1);
    SetFloat("_ColorTransparency", 1);
}

std::shared_ptr<Material> Material::Load(const std::string& name, SourceLocation wantedAt) {
    return MaterialCache::Get(name, wantedAt, [&](const Yaml& node) {
        auto material = ReadMaterial(node);
        // Only materials loaded by name get one; those written in place keep it empty.
        material->name = name;
        return material;
    });
}

std::shared_ptr<Material> Material::FromYaml(const Yaml& node) {
    // The scalar's own position goes along, so that a failed load can point to where the name was
    // written.
    return node.IsScalar() ? Load(node.AsString(), node.Where()) : ReadMaterial(node);
}

std::shared_ptr<Material> Material::WithShader(const std::string& shader) {
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<Material> material(new Material());
    material->shader = shader;
    return material;
}

Vec4 Material::DrawnColor(const MaterialProperties* overrides) const {
    // Chosen for each value by itself: overrides with only "_Opacity" still leave the material's
    // colour in use. A colour alpha of 0.5 with an opacity of 0.5 gives 0.25.
    const auto source = [&](std::string_view name) { return overrides && overrides->Find(name) ? overrides : this; };
    return source("_Color")->GetVector("_Color") * Vec4(1, 1, 1, source("_Opacity")->GetFloat("_Opacity"));
}

}  // namespace engine
