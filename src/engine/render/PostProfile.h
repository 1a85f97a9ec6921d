#pragma once

#include <memory>
#include <string>

#include "engine/base/Reflection.h"

namespace engine {

/// How a camera's picture is finished. Share one by pointer; Copy it before changing it for one camera alone.
struct PostProfile {
    /// Maps every colour to another: saturation, then contrast, then black to `shadows` and white to `highlights`.
    struct ColorLookup {
        static void Describe(Type<ColorLookup>& type);

        bool enabled = true;
        float contribution = 1;
        float saturation = 1;
        float contrast = 1;
        Color shadows{0, 0, 0, 1};
        Color highlights{1, 1, 1, 1};
    };

    /// Applied before the lookup.
    struct ColorGrading {
        static void Describe(Type<ColorGrading>& type);

        bool enabled = true;
        float saturation = 1;
        float brightness = 1;
    };

    struct Vignette {
        static void Describe(Type<Vignette>& type);

        bool enabled = true;
        float opacity = 0;    ///< In the corners.
        float start = 0.25f;  ///< Where it begins, from the centre (0) to the corners (1).
        Color color{0.06f, 0.06f, 0.08f, 1};
    };

    /// The grain, or the coloured fringes towards the edges; 1 is as strong as they get.
    struct Strength {
        static void Describe(Type<Strength>& type);

        bool enabled = true;
        float intensity = 0;
    };

    /// The shared profile of assets/profiles/NAME.yaml. Throws when the file is missing or wrong.
    static std::shared_ptr<PostProfile> Load(const std::string& name, SourceLocation wantedAt = {});

    /// A name gives the shared profile; a map, written like a profile's file, a new one.
    static std::shared_ptr<PostProfile> FromYaml(const Yaml& node);

    std::shared_ptr<PostProfile> Copy() const { return std::make_shared<PostProfile>(*this); }

    ColorLookup colorLookup;
    ColorGrading colorGrading;
    Vignette vignette;
    Strength grain;
    Strength chromaticAberration;
};

}  // namespace engine
