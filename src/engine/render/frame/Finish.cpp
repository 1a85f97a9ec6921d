/*
 * Folds profiles into one colour matrix, one blended vignette and the strongest grain and fringe.
 * Each new matrix is multiplied on from the left, so it acts after the earlier ones and the
 * stacking order matters; within a profile, grading comes before the lookup.
 */
#include "engine/render/frame/Finish.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/PostProfile.h"

namespace engine {
namespace {

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

Mat4 Saturation(float amount) {
    // The weights add up to 1, so greys stay as they are at any amount; 0 leaves only grey and 1
    // changes nothing.
    const Vec3 luma(0.2126f, 0.7152f, 0.0722f);
    return Mat4(glm::outerProduct(Vec3(1 - amount), luma) + glm::mat3(amount));
}

/// Maps 0 to `black` and 1 to `white`.
Mat4 Levels(Vec3 black, Vec3 white) {
    return glm::scale(glm::translate(Mat4(1), black), white - black);
}

Mat4 LookupMatrix(const PostProfile::ColorLookup& lookup) {
    // Contrast turns about 0.5: at 2, 0.75 becomes 1 and 0.25 becomes 0.
    const Mat4 contrast = Levels(Vec3(0.5f - 0.5f * lookup.contrast), Vec3(0.5f + 0.5f * lookup.contrast));
    const Mat4 whole = Levels(Rgb(lookup.shadows), Rgb(lookup.highlights)) * contrast * Saturation(lookup.saturation);
    const float share = std::clamp(lookup.contribution, 0.0f, 1.0f);
    return whole * share + Mat4(1 - share);
}

}  // namespace

void Finish::Stack(const PostProfile& profile) {
    if (const auto& grading = profile.colorGrading; grading.enabled) {
        grade = Levels(Vec3(0), Vec3(grading.brightness)) * Saturation(grading.saturation) * grade;
    }
    if (profile.colorLookup.enabled) grade = LookupMatrix(profile.colorLookup) * grade;

    if (const auto& added = profile.vignette; added.enabled && added.opacity > 0) {
        // The first vignette gets a share of 1; two of opacity 0.5 mix evenly and reach 0.75
        // together. Asking for an opacity above 0 avoids dividing 0 by 0.
        const float share = added.opacity / (vignette.a + added.opacity);
        vignetteStart = glm::mix(vignetteStart, added.start, share);
        vignette = Vec4(glm::mix(Vec3(vignette), Rgb(added.color), share), 1 - (1 - vignette.a) * (1 - added.opacity));
    }
    if (profile.grain.enabled) grain = std::max(grain, profile.grain.intensity);
    if (profile.chromaticAberration.enabled) fringe = std::max(fringe, profile.chromaticAberration.intensity);
}

}  // namespace engine
