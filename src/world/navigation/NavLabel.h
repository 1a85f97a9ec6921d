#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Text;
}

namespace game {

/// The name of where a way out leads, on a small card beside its button. An empty name hides the card.
class NavLabel : public Component {
public:
    static void Describe(Type<NavLabel>& type);

    void Set(const std::string& name);
    /// Slides the card back onto the screen where its button stands too near an edge for it.
    void LateUpdate() override;
    /// Stands the card against that side of its button's rectangle: -1, 0 or 1 on each axis, 0 being the middle.
    void Place(Vec2 side);
    const std::string& Name() const;

    /// A unit of the portrait layout is this much smaller on the screen than one of the landscape layout, so texts
    /// that should read alike grow by it there.
    static constexpr float kPortraitTextScale = 4.0f / 3.0f;
    /// The size that a text of the landscape size `size` takes in the present layout.
    static float SizeHere(float size);

    Ref<engine::Text> text;
    /// The em in interface units, in landscape.
    float size = 28;
    /// Between the letters and the card's ends.
    float padding = 14;
    /// Between the card and its button.
    float gap = 8;
    /// A longer name is cut to this, which the text tests would report.
    float maxWidth = 420;
    /// The least room between the card and the screen's edges.
    float margin = 12;
};

}  // namespace game
