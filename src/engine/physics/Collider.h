#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A shape that rays can hit while it is enabled and its object is active.
class Collider : public Component {
public:
    struct Contact {
        float distance;
        Vec3 normal;
    };

    static void Describe(Type<Collider>& type);
    static const std::vector<Collider*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

    /// In the object's space. The distance is counted in lengths of `direction`.
    virtual std::optional<Contact> Intersect(Vec3 origin, Vec3 direction) const = 0;
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

protected:
    /// Of the model on the object or, when it has none, of all the models below it as they stand when first asked.
    const Bounds& ModelBounds() const;

private:
    mutable Bounds modelBounds_;
};

/// A box. Without a size it fits the object's models.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Center() const { return LocalBounds().IsEmpty() ? center_ : LocalBounds().Center(); }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return LocalBounds().Size(); }
    void SetSize(Vec3 size);
    /// Widens a fitted box on every side, to make a small thing easier to tap.
    void SetPadding(float padding) { padding_ = padding; }

    std::optional<Contact> Intersect(Vec3 origin, Vec3 direction) const override;
    Bounds LocalBounds() const override;

private:
    Vec3 center_{0};
    Vec3 size_{0};
    float padding_ = 0;
};

/// A sphere. Without a radius it fits the object's models.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vec3 Center() const;
    float Radius() const;
    /// Keeps the centre where it is.
    void SetRadius(float radius);

    std::optional<Contact> Intersect(Vec3 origin, Vec3 direction) const override;
    Bounds LocalBounds() const override { return {Center() - Radius(), Center() + Radius()}; }

private:
    Vec3 center_{0};
    float radius_ = 0;
};

/// The very triangles of the model on its object, hit from their front.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    std::optional<Contact> Intersect(Vec3 origin, Vec3 direction) const override;
    Bounds LocalBounds() const override;
};

}  // namespace engine
