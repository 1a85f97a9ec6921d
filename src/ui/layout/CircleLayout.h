#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Spreads its object's active children over an arc.
class CircleLayout : public Component {
public:
    static void Describe(Type<CircleLayout>& type);

    void Update() override;

    void Refresh();
    /// These two count active children only.
    int GetChildCount() const;
    SceneObject* GetChild(int index) const;
    Vec2 GetPosition(int index, int count) const;

    bool autoRefresh = false;
    float startAngle = 90;
    float endAngle = 90;
    /// Leaves a gap at the end, so that on a full circle the last child does not sit on the first.
    bool Isloop = false;
    bool centerIfOne = true;
    float radius = 0;
};

}  // namespace game
