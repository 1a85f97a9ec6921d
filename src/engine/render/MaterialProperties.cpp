/*
 * Keeps named shader values as variants in one sorted map, which the typed getters read through
 * Get with a default for what is missing, and which Digest folds into one number.
 */
#include "engine/render/MaterialProperties.h"

#include "engine/render/Texture.h"
#include "engine/render/frame/Fingerprint.h"

namespace engine {

template <typename T>
T MaterialProperties::Get(std::string_view name, T fallback) const {
    // get_if yields null for a null pointer as well as for another type, so a float read as a
    // vector gives the fallback, just as an unset name does.
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : fallback;
}

float MaterialProperties::GetFloat(std::string_view name) const {
    return Get(name, 0.0f);
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const Vec4 color = GetVector(name);
    return {color.r, color.g, color.b, color.a};
}

Vec4 MaterialProperties::GetVector(std::string_view name) const {
    return Get(name, Vec4(0));
}

Mat4 MaterialProperties::GetMatrix(std::string_view name) const {
    // An unset matrix reads as identity, not as zeros.
    return Get(name, Mat4(1));
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    return Get<std::shared_ptr<Texture>>(name, nullptr);
}

const MaterialProperties::Value* MaterialProperties::Find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

void MaterialProperties::Set(std::string_view name, Value value) {
    values_.insert_or_assign(std::string(name), std::move(value));
}

std::uint64_t MaterialProperties::Digest() const {
    Fingerprint fingerprint;
    // The map is sorted by name, so the order of the Set calls leaves the digest unchanged.
    for (const auto& [name, value] : values_) {
        fingerprint.AddAll(name);
        std::visit(
            [&]<typename T>(const T& held) {
                if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>) {
                    fingerprint.Add(held ? held->Revision() : 0);
                } else {
                    fingerprint.Add(held);
                }
            },
            value);
    }
    return fingerprint.Value();
}

}  // namespace engine
