#pragma once

#include "items/Item.h"

namespace game {

/// The wedding cake in the television, as its puzzle left it.
class LivingroomTvItem : public Item {
public:
    static void Describe(Type<LivingroomTvItem>& type);

    void OnStart() override { UpdateCakeModel(); }
    void UpdateCakeModel();

    /// These two stand on their z axes.
    Ref<SceneObject> BridePart;
    Ref<SceneObject> GroomPart;
    Ref<SceneObject> PregnacyTest;
};

}  // namespace game
