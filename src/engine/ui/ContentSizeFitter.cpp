/*
 * Sizes a rectangle to its content, and can bring a whole branch of fitters and layouts up to date
 * in one pass.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Base<Component>()
        .Field("horizontal", &ContentSizeFitter::horizontal)
        .Field("vertical", &ContentSizeFitter::vertical)
        .Field("minHeight", &ContentSizeFitter::minHeight);
}

void ContentSizeFitter::Fit() {
    RectTransform& rect = RectTransform::Of(Object());
    // Width comes before height, because the height a text needs can depend on the width it has.
    if (const Text* text = Object().Get<Text>(); text && horizontal) {
        rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, text->PreferredWidth());
    }
    if (vertical) rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, std::max(NeededHeight(rect), minHeight));
}

void RebuildLayout(SceneObject& root) {
    // Children go first, since a parent's size and arrangement build on theirs. On one object the
    // fitter runs before the layout. Inactive children are skipped with all below them.
    for (SceneObject* child : root.Children()) {
        if (child->IsActiveSelf()) RebuildLayout(*child);
    }
    if (auto* fitter = root.Get<ContentSizeFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
    if (auto* layout = root.Get<VerticalLayout>(); layout && layout->IsEnabled()) layout->Arrange();
}

}  // namespace engine
