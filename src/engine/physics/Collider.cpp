/*
 * Tests rays against boxes, spheres and model triangles, and creates these colliders from the
 * `collider` key of a scene object. Rays arrive in the object's own space and their direction need
 * not have length one, since distances are multiples of it. Enabling and disabling a collider
 * keeps a shared list up to date for whoever casts rays. Boxes and spheres without a size of their
 * own measure the models through ModelBounds, and their setters first fix the measured values they
 * are not changing.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Strings.h"
#include "engine/model/ModelHolder.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Lets a ray that meets the seam of two triangles hit at least one of them.
constexpr float kSeamTolerance = 1e-5f;

// Holds plain pointers without owning them, in the order of enabling.
std::vector<Collider*> enabledColliders;

ModelPtr ModelOf(const SceneObject& object) {
    const ModelHolder* holder = object.Get<ModelHolder>();
    return holder ? holder->GetModel() : nullptr;
}

// The matrix leads from the object's space to that of the collider. The first call passes the
// identity, so the collider's own transform stays out of it.
void EncloseModels(Bounds& bounds, const SceneObject& object, const Mat4& matrix) {
    if (const ModelPtr model = ModelOf(object)) bounds.Enclose(model->bounds.Transformed(matrix));
    for (const SceneObject* child : object.Children()) EncloseModels(bounds, *child, matrix * child->Local().Matrix());
}

/// Where the ray's line enters the box, which is behind the origin when that lies inside.
std::optional<Collider::Contact> EnterBox(const Bounds& box, Vec3 origin, Vec3 direction) {
    if (box.IsEmpty()) return {};
    // Narrows the stretch of the ray that lies between both sides on every axis: the latest entry
    // and the earliest exit remain.
    Collider::Contact entry{-INFINITY, Vec3(0)};
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these sides never crosses them, so it is either between them all along
        // or misses. This also avoids dividing by zero.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return {};
            continue;
        }
        // For sides at 1 and 2, an origin at 0 and a direction of 2, these are 0.5 and 1. A
        // negative direction swaps them, hence the min and max below.
        const float low = (box.min[axis] - origin[axis]) / direction[axis];
        const float high = (box.max[axis] - origin[axis]) / direction[axis];
        // When two axes tie at an edge, the earlier one keeps the normal.
        if (std::min(low, high) > entry.distance) {
            entry = {std::min(low, high), Vec3(0)};
            entry.normal[axis] = -Sign(direction[axis]);
        }
        exit = std::min(exit, std::max(low, high));
    }
    // Leaving one pair of sides before entering another is a miss, and so is a box wholly behind
    // the origin.
    if (entry.distance > exit || exit < 0) return {};
    return entry;
}

/// The distance to the front of a triangle, negative for a miss.
float DistanceToTriangle(Vec3 a, Vec3 b, Vec3 c, Vec3 origin, Vec3 direction) {
    const Vec3 normal = glm::cross(b - a, c - a), swept = glm::cross(origin - a, direction);
    const float facing = -glm::dot(direction, normal);
    // Zero means the ray runs along the triangle, below zero that it comes from behind.
    if (facing <= 0) return -1;
    // The weights of c and b at the point hit; that of a is the remainder. All three must be at
    // least zero, up to the tolerance.
    const float u = glm::dot(c - a, swept) / facing, v = -glm::dot(b - a, swept) / facing;
    if (std::min({u, v, 1 - u - v}) < -kSeamTolerance) return -1;
    // Also negative when the triangle lies behind the origin, which callers treat as a miss.
    return glm::dot(origin - a, normal) / facing;
}

/// `collider: box`, `sphere` or `mesh`; a number for a fitted box with that padding; or the size of a standing box.
void AddCollider(SceneObject& object, const Yaml& value) {
    if (value.IsList()) {
        BoxCollider& box = object.GetOrAdd<BoxCollider>();
        box.SetSize(value.AsVec3());
        // Raises the box by half its height: a size of 2, 4, 2 puts the centre at 2, so the box
        // stands on the object's origin.
        box.SetCenter(kUp * value.AsVec3().y / 2.f);
    } else if (value.IsNumber()) {
        object.GetOrAdd<BoxCollider>().SetPadding(value.AsFloat());
    } else if (value.AsString() == "box") {
        object.GetOrAdd<BoxCollider>();
    } else if (value.AsString() == "sphere") {
        object.GetOrAdd<SphereCollider>();
    } else if (value.AsString() == "mesh") {
        object.GetOrAdd<MeshCollider>();
    } else {
        value.Fail(UnknownName("collider", value.AsString(), {"box", "sphere", "mesh"}));
    }
}

ON_STARTUP {
    SceneLoader::AddObjectKey("collider", &AddCollider);
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>();
}

// Hands out the list itself, so enabling or disabling a collider while looping over it invalidates
// the loop.
const std::vector<Collider*>& Collider::Enabled() {
    return enabledColliders;
}

void Collider::OnEnable() {
    enabledColliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(enabledColliders, this);
}

Bounds Collider::WorldBounds() const {
    // The box around the turned box, so it can be larger than the collider itself.
    return LocalBounds().Transformed(Object().LocalToWorld());
}

const Bounds& Collider::ModelBounds() const {
    // The object's own model is looked up on every call, so a changed model is followed at once.
    // Models below are gathered only while the stored bounds are empty.
    if (const ModelPtr model = ModelOf(Object())) return modelBounds_ = model->bounds;
    if (modelBounds_.IsEmpty()) EncloseModels(modelBounds_, Object(), Mat4(1));
    return modelBounds_;
}

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>()
        .Field("center", &BoxCollider::center_)
        .Field("size", &BoxCollider::size_)
        .Field("padding", &BoxCollider::padding_)
        .Shorthand("size");
}

void BoxCollider::SetCenter(Vec3 center) {
    // A fitted box becomes a fixed one here, with its padding included: a model 2 wide with a
    // padding of 0.5 gives a size of 3.
    size_ = Size();
    center_ = center;
}

void BoxCollider::SetSize(Vec3 size) {
    // Must come before the size is set, because Center then stops measuring the models and returns
    // this field.
    center_ = Center();
    size_ = size;
}

Bounds BoxCollider::LocalBounds() const {
    // A size of zero on all axes means fitted. With a size the padding is ignored; without one,
    // the centre is.
    if (size_ != Vec3(0)) return {center_ - glm::abs(size_) / 2.f, center_ + glm::abs(size_) / 2.f};
    const Bounds& fitted = ModelBounds();
    return {fitted.min - padding_, fitted.max + padding_};
}

std::optional<Collider::Contact> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const auto entry = EnterBox(LocalBounds(), origin, direction);
    // A ray that starts inside has its entry behind it and does not hit.
    return entry && entry->distance >= 0 ? entry : std::nullopt;
}

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>()
        .Field("center", &SphereCollider::center_)
        .Field("radius", &SphereCollider::radius_)
        .Shorthand("radius");
}

Vec3 SphereCollider::Center() const {
    // The stored centre counts only with a radius of its own or when there is no model to measure.
    return radius_ > 0 || ModelBounds().IsEmpty() ? center_ : ModelBounds().Center();
}

float SphereCollider::Radius() const {
    if (radius_ > 0) return radius_;
    const Vec3 size = ModelBounds().Size();
    // Half the longest side: models measuring 2 by 4 by 2 give a radius of 2. The corners of their
    // box may stick out.
    return std::max({size.x, size.y, size.z}) / 2;
}

void SphereCollider::SetRadius(float radius) {
    // Taken while the old radius still applies, since setting one switches Center from the models
    // to this field.
    center_ = Center();
    radius_ = radius;
}

std::optional<Collider::Contact> SphereCollider::Intersect(Vec3 origin, Vec3 direction) const {
    const Vec3 offset = origin - Center();
    const float radius = Radius(), speedSquared = glm::dot(direction, direction);
    // Where the ray's line passes closest to the centre, counted in lengths of the direction.
    const float closest = -glm::dot(offset, direction) / speedSquared;
    const Vec3 miss = offset + direction * closest;
    // The square of half the chord: a radius of 5 passed at a distance of 3 gives 16. A line that
    // only grazes the sphere gives 0 and misses.
    const float depthSquared = radius * radius - glm::dot(miss, miss);
    if (depthSquared <= 0) return {};
    // Steps back from the closest point by half the chord, 4 in that example, or 2 lengths of a
    // direction that is 2 long.
    const float distance = closest - std::sqrt(depthSquared / speedSquared);
    // The near side is behind the origin, so the ray starts inside the sphere or past it.
    if (distance < 0) return {};
    return Contact{distance, offset + direction * distance};
}

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
}

Bounds MeshCollider::LocalBounds() const {
    return ModelBounds();
}

std::optional<Collider::Contact> MeshCollider::Intersect(Vec3 origin, Vec3 direction) const {
    // Only the object's own model is tested, not those of its children.
    const ModelPtr model = ModelOf(Object());
    if (!model) return {};
    std::optional<Contact> nearest;
    for (const auto& [material, mesh] : model->parts) {
        // Skips the triangles of a part whose box the ray misses. A ray starting inside the box
        // still goes on to them.
        if (!EnterBox(mesh.bounds, origin, direction)) continue;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& first = mesh.vertices[mesh.indices[i]];
            const float distance = DistanceToTriangle(first.position, mesh.vertices[mesh.indices[i + 1]].position,
                                                      mesh.vertices[mesh.indices[i + 2]].position, origin, direction);
            // Every triangle is tried, as they are in no order of distance; on a tie the first
            // stays. The normal is that of the triangle's first corner, not blended across the
            // face.
            if (distance >= 0 && (!nearest || distance < nearest->distance))
                nearest = Contact{distance, first.Normal()};
        }
    }
    return nearest;
}

}  // namespace engine
