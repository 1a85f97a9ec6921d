/*
 * Measures the children first and places them second, since the alignment needs the total height
 * before the first row can be put down. Arrange and NeededHeight call each other, so nested
 * layouts are arranged from within their parent's pass.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(VerticalLayout);

float NeededHeight(const RectTransform& rect) {
    // A disabled layout does not count; the text or the present height is used instead.
    if (auto* layout = rect.Object().Get<VerticalLayout>(); layout && layout->IsEnabled()) return layout->Arrange();
    const Text* text = rect.Object().Get<Text>();
    return text ? text->PreferredHeight() : rect.Height();
}

void VerticalLayout::Describe(Type<VerticalLayout>& type) {
    type.Base<Component>()
        .Shorthand("spacing")
        .Field("padding", &VerticalLayout::padding)
        .Field("spacing", &VerticalLayout::spacing)
        .Field("alignment", &VerticalLayout::alignment)
        .Field("stretch", &VerticalLayout::stretch)
        .Field("controlHeight", &VerticalLayout::controlHeight)
        .Field("ignore", &VerticalLayout::ignore);
}

float VerticalLayout::Arrange() {
    const float top = padding[0], right = padding[1], bottom = padding[2], left = padding[3];
    const RectTransform& own = RectTransform::Of(Object());
    std::vector<std::pair<RectTransform*, float>> rows;
    float total = top + bottom;
    for (SceneObject* child : Object().Children()) {
        RectTransform* rect = child->Get<RectTransform>();
        // Skipped children take up neither height nor spacing.
        if (!rect || !child->IsActiveSelf() || std::count(ignore.begin(), ignore.end(), child) > 0) continue;
        // Must come before the height is asked for, because wrapped text needs a different height
        // at a different width.
        if (stretch) rect->SetInsetAndSize(RectEdge::Left, left, own.Width() - left - right);
        const float height = controlHeight ? NeededHeight(*rect) : rect->Height();
        total += height + (rows.empty() ? 0 : spacing);
        rows.emplace_back(rect, height);
    }
    // A stack that is too tall starts at the top padding and runs out at the bottom. With a height
    // of 300, a total of 200 and an alignment of 0.5, it starts 50 below the top padding.
    float inset = top + std::max(own.Height() - total, 0.0f) * alignment;
    for (const auto& [rect, height] : rows) {
        rect->SetInsetAndSize(RectEdge::Top, inset, height);
        inset += height + spacing;
    }
    return total;
}

}  // namespace engine
