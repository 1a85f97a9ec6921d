#pragma once

#include "foundation/Prelude.h"

namespace game {

class BorderFader;
class CornerRadius;

/// A frame of sliding bars with rounded inner corners. Its object is active only while some of it shows.
class BorderFrame : public Component {
public:
    static void Describe(Type<BorderFrame>& type);

    float Current() const { return current; }
    void SetCurrent(float value);
    float Width() const { return width; }
    void SetWidth(float value);
    float MaxCornerRadius() const { return maxCornerRadius; }
    void SetMaxCornerRadius(float value);

    void UpdateCornerWidth();
    void UpdateCornerRadius();

    std::vector<Ref<BorderFader>> borders;
    Ref<CornerRadius> cornerRadius;

private:
    float current = 0;
    float width = 50;
    float maxCornerRadius = 50;
};

}  // namespace game
