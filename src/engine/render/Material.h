#pragma once

#include <memory>
#include <string>

#include "engine/base/Yaml.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

/// A shader with values for it. An opaque material blends by itself while its colour's alpha or "_Opacity" is below 1,
/// and then still writes depth unless "_ZWrite" is 0.
class Material : public MaterialProperties {
public:
    enum class Blend { Opaque, Alpha, Additive, Multiply };

    /// The shared material of assets/materials/NAME.yaml. Throws when the file is missing or wrong.
    static std::shared_ptr<Material> Load(const std::string& name, SourceLocation wantedAt = {});

    /// A name gives the shared material; a map, written like a material's file, a new one.
    static std::shared_ptr<Material> FromYaml(const Yaml& node);

    /// A new material with assets/shaders/SHADER.frag.
    static std::shared_ptr<Material> WithShader(const std::string& shader);

    /// A copy that can be changed without touching the others who use this one.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    using MaterialProperties::GetColor;
    using MaterialProperties::SetColor;

    /// The main colour, "_Color", which multiplies the colours of whatever is drawn.
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }

    /// The main colour with "_Opacity" worked into its alpha.
    Vec4 DrawnColor(const MaterialProperties* overrides = nullptr) const;

    std::string name;
    std::string shader;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool castShadows = true;
    bool depthTest = true;  ///< Off, it shows through whatever stands before it.

private:
    Material();
};

}  // namespace engine
