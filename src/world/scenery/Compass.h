#pragma once

#include "world/data/Coordinate.h"

namespace game {

/// One arrow of the compass. It shrinks with the distance to the objective.
class CompassArrow : public Component {
public:
    static void Describe(Type<CompassArrow>& type);

    void SetDistanceFromObjective(int distance);

    float minScale = 0.5f;
    int maxDistance = 7;
};

/// Four arrows, by grid direction, that point towards the navigation's objective.
class Compass : public Component {
public:
    static void Describe(Type<Compass>& type);

    void OnCreate() override { reset(); }
    void updateCompass();
    void reset();

    std::array<Ref<CompassArrow>, kDirectionCount> arrows;
};

}  // namespace game
