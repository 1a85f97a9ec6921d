#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Stacks the active children from the top down. Texts and nested layouts get the height they need; other children
/// keep theirs. Horizontally a child stays as its anchors place it, unless `stretch` is set.
class VerticalLayout : public Component {
public:
    static void Describe(Type<VerticalLayout>& type);

    /// Places the children and gives the height they take, padding included. Runs by itself every frame.
    float Arrange();
    void LateUpdate() override { Arrange(); }

    /// Top, right, bottom, left.
    Vec4 padding{0};
    float spacing = 0;
    /// Where the stack sits in a taller rectangle: 0 at the top, 0.5 in the middle, 1 at the bottom.
    float alignment = 0;
    /// Makes every child as wide as the space between the paddings.
    bool stretch = false;
    /// When false, texts and nested layouts keep their heights too.
    bool controlHeight = true;
    /// Children that are left alone, such as a card's tail.
    std::vector<Ref<SceneObject>> ignore;
};

/// The height that the text or the layout on a rectangle needs at its present width; otherwise the height it has.
float NeededHeight(const RectTransform& rect);

}  // namespace engine
