#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Color.h"

namespace engine {

class Texture;

/// Values for a shader's uniforms, by name ("_Color"). What is not set reads as zero, or as a white texture.
class MaterialProperties {
public:
    /// Colours are kept as sRGB vectors.
    using Value = std::variant<float, Vec4, Mat4, std::shared_ptr<Texture>>;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value) { Set(name, value.AsVec4()); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

    /// A keyword ("_EMISSION") reaches the shader as a float that is 1 or 0.
    void SetKeyword(std::string_view name, bool enabled) { Set(name, enabled ? 1.0f : 0.0f); }

    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Mat4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool IsKeywordEnabled(std::string_view name) const { return GetFloat(name) != 0; }

    const Value* Find(std::string_view name) const;
    bool IsEmpty() const { return values_.empty(); }

    /// Changes whenever a value, or the picture of a texture, does.
    std::uint64_t Digest() const;

private:
    void Set(std::string_view name, Value value);

    template <typename T>
    T Get(std::string_view name, T fallback) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
