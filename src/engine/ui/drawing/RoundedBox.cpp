/*
 * Works out a rounded rectangle's hit test, the number of lines a corner needs, and its outline.
 * CornerRadius limits the radius for all three, so one that is negative or too large is harmless
 * here.
 */
#include "engine/ui/drawing/RoundedBox.h"

namespace engine {

bool RoundedBox::Contains(Vec2 point) const {
    const float corner = CornerRadius();
    // How far the point lies past the rectangle of corner centres. In a 10 by 10 box of radius 2,
    // an offset of (4.5, 4.5) gives (1.5, 1.5), whose length 2.12 is outside.
    const Vec2 beyond = glm::max(glm::abs(point - rect.Center()) - (rect.Size() / 2.0f - corner), 0.0f);
    return rect.Contains(point) && glm::length(beyond) <= corner;
}

int RoundedBox::CornerSteps(float pixelsPerUnit) const {
    // A chord of a quarter circle then strays from the arc by less than a sixth of a pixel.
    return CeilToInt(1.4f * std::sqrt(CornerRadius() * pixelsPerUnit));
}

std::vector<Vec2> RoundedBox::Edge(float inset, int cornerSteps) const {
    const Vec2 half = glm::max(rect.Size() / 2.0f - inset, 0.0f);
    // Without steps each quadrant yields a single point, which has to be the sharp corner itself.
    const float corner = cornerSteps == 0 ? 0 : std::max(CornerRadius() - inset, 0.0f);
    const Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vec2> points;
    points.reserve(4 * (cornerSteps + 1));
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const Vec2 center = rect.Center() + quadrants[quadrant] * (half - corner);
        for (int step = 0; step <= cornerSteps; ++step) {
            const float turn = static_cast<float>(step) / static_cast<float>(std::max(cornerSteps, 1));
            const float angle = (static_cast<float>(quadrant) + turn) * kPi / 2;
            points.push_back(center + corner * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

}  // namespace engine
