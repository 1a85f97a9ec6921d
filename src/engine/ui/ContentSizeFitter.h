#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Keeps its rectangle as large as the text or the layout on the same object needs.
class ContentSizeFitter : public Component {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    /// Runs by itself every frame.
    void Fit();
    void LateUpdate() override { Fit(); }

    /// Only a text has a width of its own.
    bool horizontal = false;
    bool vertical = true;
    float minHeight = 0;
};

/// Brings every layout and fitter on and below an object up to date now, for a caller that reads sizes at once.
void RebuildLayout(SceneObject& root);

}  // namespace engine
