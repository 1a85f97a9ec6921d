/*
 * Reads profiles from YAML and describes their parts for reflection. A scalar node names a profile
 * and goes through the cache, while a map is read straight into a new profile that the cache never
 * sees. Both ways end in ReadProfile, so a profile's file and an inline map accept the same keys.
 */
#include "engine/render/PostProfile.h"

#include "engine/base/Startup.h"
#include "engine/base/Values.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

constexpr char kProfileFolder[] = "profiles";
using ProfileCache = AssetCache<PostProfile, kProfileFolder>;

std::shared_ptr<PostProfile> ReadProfile(const Yaml& node) {
    node.AllowKeys({"colorLookup", "colorGrading", "vignette", "grain", "chromaticAberration"});
    auto profile = std::make_shared<PostProfile>();
    // Each part passes its present value as the fallback, so the defaults are written only in the
    // struct. A new part needs its key in the list above as well as a line here.
    profile->colorLookup = Read(node, "colorLookup", profile->colorLookup);
    profile->colorGrading = Read(node, "colorGrading", profile->colorGrading);
    profile->vignette = Read(node, "vignette", profile->vignette);
    profile->grain = Read(node, "grain", profile->grain);
    profile->chromaticAberration = Read(node, "chromaticAberration", profile->chromaticAberration);
    return profile;
}

}  // namespace

ON_STARTUP {
    ProfileCache::Register();
}

void PostProfile::ColorLookup::Describe(Type<ColorLookup>& type) {
    type.Field("enabled", &ColorLookup::enabled)
        .Field("contribution", &ColorLookup::contribution)
        .Field("saturation", &ColorLookup::saturation)
        .Field("contrast", &ColorLookup::contrast)
        .Field("shadows", &ColorLookup::shadows)
        .Field("highlights", &ColorLookup::highlights);
}

void PostProfile::ColorGrading::Describe(Type<ColorGrading>& type) {
    type.Field("enabled", &ColorGrading::enabled)
        .Field("saturation", &ColorGrading::saturation)
        .Field("brightness", &ColorGrading::brightness);
}

void PostProfile::Vignette::Describe(Type<Vignette>& type) {
    type.Field("enabled", &Vignette::enabled)
        .Field("opacity", &Vignette::opacity)
        .Field("start", &Vignette::start)
        .Field("color", &Vignette::color)
        .Shorthand("opacity");
}

// Grain and chromatic aberration share this type, so a field added here becomes a setting of both.
void PostProfile::Strength::Describe(Type<Strength>& type) {
    type.Field("enabled", &Strength::enabled).Field("intensity", &Strength::intensity).Shorthand("intensity");
}

std::shared_ptr<PostProfile> PostProfile::Load(const std::string& name, SourceLocation wantedAt) {
    return ProfileCache::Get(name, wantedAt, ReadProfile);
}

std::shared_ptr<PostProfile> PostProfile::FromYaml(const Yaml& node) {
    // The node's place goes along with the name, so that a failed load can be traced to the line
    // that asked for it.
    return node.IsScalar() ? Load(node.AsString(), node.Where()) : ReadProfile(node);
}

}  // namespace engine
