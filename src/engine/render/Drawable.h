#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class ViewBuilder;

/// Base of the components that cameras draw: models, lines and particles. Disabling one hides it.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);

    /// Changing this material changes everything that shares it.
    std::shared_ptr<Material> SharedMaterial() const { return material_ ? material_ : DefaultMaterial(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// Whether a material was given to it, in place of its model's own.
    bool HasGivenMaterial() const { return material_ != nullptr; }

    /// A material for this component alone, copied from the shared one at the first call.
    std::shared_ptr<Material> OwnMaterial();

    void OnEnable() override;
    void OnDisable() override;

    /// For the renderer: adds what one camera sees of it.
    virtual void AddTo(ViewBuilder& view) const = 0;

    /// These two multiply its colours and need no material of its own.
    Color tint = Color::White();
    float opacity = 1;
    /// Among transparent things, higher orders are drawn later.
    int sortingOrder = 0;

protected:
    virtual std::shared_ptr<Material> DefaultMaterial() const = 0;

    /// None unless one was given.
    const std::shared_ptr<Material>& GivenMaterial() const { return material_; }
    Vec4 Tint() const { return tint.AsVec4() * Vec4(1, 1, 1, opacity); }

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
