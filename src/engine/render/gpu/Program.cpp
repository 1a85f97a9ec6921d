/*
 * Assembles two shader files into source text, compiles and links them, and sends values to the
 * uniforms of the result. The constructor does the whole build in order: attach both stages, link,
 * list the active uniforms, then fix the texture units; a failure on the way throws. The table of
 * locations filled by FindUniforms is what the Set overloads look names up in. OpenGL sends a
 * uniform to the program in use, so call Use before Set.
 */
#include "engine/render/gpu/Program.h"

#include <epoxy/gl.h>

#include <algorithm>

#include <fmt/format.h>

#include <array>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/base/Assets.h"

namespace engine::gpu {
namespace {

constexpr std::string_view kVersion = "#version 300 es\n";
/// Lower precisions only cost a software renderer conversions.
constexpr std::string_view kPreamble = "precision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
constexpr std::string_view kInclude = "#include \"";

/// The text of a shader with its #include lines filled in, each file once.
std::string ReadShader(const std::string& file, std::set<std::string>& included) {
    // The set is shared by the whole recursion, so a file included again gives empty text, and two
    // files that include each other come to an end.
    if (!included.insert(file).second) return {};
    std::istringstream stream(Assets::ReadText("shaders/" + file));
    // Restarts the compiler's line count, so that its messages give lines of this file and not of
    // the assembled text.
    std::string text = "#line 1\n";
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        if (line.starts_with(kInclude)) {
            // For `#include "a.glsl"` the prefix is 10 characters and the last quote is at 16, so
            // 6 characters are taken: a.glsl.
            text += ReadShader(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), included);
            line = fmt::format("#line {}", number + 1);
        }
        text += line + '\n';
    }
    return text;
}

void AttachShader(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    std::set<std::string> included;
    // Defines that begin with a version line ask for that version, in both stages.
    const std::size_t versionEnd = defines.starts_with("#version ") ? defines.find('\n') + 1 : 0;
    // GLSL wants the version before anything else. The other defines follow the precisions and
    // precede the file, so that they also reach what it includes. With "#version 310 es\n#define
    // A\n", versionEnd is 16 and only the second line is left for that later place.
    const std::string source =
        fmt::format("{}{}{}{}", versionEnd > 0 ? defines.substr(0, versionEnd) : std::string(kVersion), kPreamble,
                    defines.substr(versionEnd), ReadShader(file, included));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.

    // While attached, the shader is only marked for deletion, so its status and log can still be
    // read.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("shaders/{}: {}", file, message.data()));
    }
}

}  // namespace

Program::Program(const std::string& vertexShader, const std::string& fragmentShader, const std::string& defines)
    : name_(fmt::format("{}.vert {}.frag {}", vertexShader, fragmentShader, defines)) {
    // Defines hold line breaks; with spaces instead, the name stays on one line.
    std::ranges::replace(name_, '\n', ' ');
    AttachShader(program_.Id(), GL_VERTEX_SHADER, vertexShader + ".vert", defines);
    AttachShader(program_.Id(), GL_FRAGMENT_SHADER, fragmentShader + ".frag", defines);
    glLinkProgram(program_.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(program_.Id(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(program_.Id(), message.size(), nullptr, message.data());
        throw std::runtime_error(
            fmt::format("shaders/{}.frag does not fit {}.vert: {}", fragmentShader, vertexShader, message.data()));
    }
    FindUniforms();

    // A sampler's unit is kept by the program, so setting it once here is enough. A shader without
    // one of these samplers is fine, as its location is then -1.
    Use();
    Set("u_shadowMap", kShadowUnit);
    Set("u_occlusion", kOcclusionUnit);
    Set("u_depthTexture", kDepthUnit);
}

// Asks the linked program for its uniforms, so one that the compiler removed as unused is missing
// from the table.
void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(program_.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_.Id(), index, text.size(), nullptr, &size, &type, text.data());
        const std::string_view full = text.data();
        // OpenGL reports an array by its first element: "u_list[0]" is stored as "u_list". Without
        // a bracket, find gives npos and the whole name stays.
        const std::string name(full.substr(0, full.find('[')));
        locations_[name] = glGetUniformLocation(program_.Id(), text.data());
        if (name.starts_with('_')) parameters_.push_back({name, locations_[name], type});
    }
}

// OpenGL silently ignores a value sent to location -1, which lets callers set uniforms without
// checking Has. The map compares string views directly, so no string is built for a lookup.
GLint Program::Location(std::string_view uniform) const {
    const auto found = locations_.find(uniform);
    return found == locations_.end() ? -1 : found->second;
}

void Program::Use() {
    glUseProgram(program_.Id());
}

void Program::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Program::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, Vec2 value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec3 value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec4 value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

// Not transposed: glm stores matrices by column, as OpenGL reads them.
void Program::Set(std::string_view uniform, const glm::mat3& value) {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// Fills the array from its first element on. The span needs at least one value, because the
// address of the first is taken.
void Program::Set(std::string_view uniform, std::span<const Vec3> values) {
    glUniform3fv(Location(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace engine::gpu
