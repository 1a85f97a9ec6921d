#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/gpu/GlObject.h"

namespace engine::gpu {

/// A vertex and a fragment shader of assets/shaders, linked. Setting a uniform that it lacks does nothing.
class Program {
public:
    /// A uniform whose name starts with an underscore: materials give its value.
    struct Parameter {
        std::string name;
        int location;
        GlEnum type;
    };

    /// Throws with the compiler's message when a shader is missing or wrong.
    Program(const std::string& vertexShader, const std::string& fragmentShader, const std::string& defines);

    void Use();
    /// Its shaders' names and defines, as written.
    const std::string& Name() const { return name_; }
    bool Has(std::string_view uniform) const { return locations_.contains(uniform); }
    std::span<const Parameter> Parameters() const { return parameters_; }

    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, const glm::mat3& value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Vec3> values);
    void Set(std::string_view uniform, std::span<const Vec4> values);

private:
    int Location(std::string_view uniform) const;
    void FindUniforms();

    std::string name_;
    GlProgram program_;
    std::map<std::string, int, std::less<>> locations_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine::gpu
