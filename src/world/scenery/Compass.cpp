/*
 * Turns the offset to the navigation's objective into lit and scaled arrows on each call of
 * updateCompass, until reset puts them out.
 */
#include "world/scenery/Compass.h"

#include "world/navigation/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(CompassArrow);
REGISTER_COMPONENT(Compass);

void CompassArrow::Describe(Type<CompassArrow>& type) {
    type.Base<Component>().Field("minScale", &CompassArrow::minScale).Field("maxDistance", &CompassArrow::maxDistance);
}

void CompassArrow::SetDistanceFromObjective(int distance) {
    // With maxDistance 7, distance 2 gives 5/7, about 0.71, while distance 5 gives 0.29 and is
    // raised to a minScale of 0.5.
    const float nearness = static_cast<float>(maxDistance - distance) / static_cast<float>(maxDistance);
    Object().SetLocalScale(Vec3(Clamp(nearness, minScale, 1)));
}

void Compass::Describe(Type<Compass>& type) {
    type.Base<Component>()
        .Field("arrows", &Compass::arrows, Check::Required)
        .Method("updateCompass", &Compass::updateCompass)
        .Method("reset", &Compass::reset);
}

void Compass::updateCompass() {
    const NavigationManager& navigation = *NavigationManager::Instance();
    const Coordinate here = navigation.CurrentData()->coordinate();
    const Coordinate goal = navigation.objective;
    // Opposite entries are negatives, so at most one of each pair lights. From (2, 3) to (5, 1)
    // this is {-2, 3, 2, -3}: arrows 1 and 2. At the goal none lights.
    const std::array ahead{goal.y - here.y, goal.x - here.x, here.y - goal.y, here.x - goal.x};
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        arrows[direction]->Object().SetActive(ahead[direction] > 0);
        arrows[direction]->SetDistanceFromObjective(std::abs(ahead[direction]));
    }
}

void Compass::reset() {
    for (const Ref<CompassArrow> arrow : arrows) arrow->Object().SetActive(false);
}

}  // namespace game
