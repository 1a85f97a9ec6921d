#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// What the merry-go-round's clip calls as it throws off the branch that jammed it.
class MerryGoRoundEvents : public Component {
public:
    static void Describe(Type<MerryGoRoundEvents>& type);

    /// Turned before a reload, it stands clear again: the clip holds its end without calling its events.
    void OnStart() override;
    void StartFade();
    void SetLogInactive() { log->SetActive(false); }
    Routine Fade();

    Ref<SceneObject> branch;
    Ref<SceneObject> log;
    float fadeTime = 0;

private:
    std::shared_ptr<Material> mat;
    Color col;
};

}  // namespace game
