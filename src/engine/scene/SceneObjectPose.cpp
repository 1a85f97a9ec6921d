/*
 * Stores an object's local pose and derives its world pose by walking up through its parents.
 * Setters mark the object and its descendants as moved, and the world matrix is rebuilt and cached
 * when next asked for. World setters convert into the parent's space, then use the local setters.
 */
#include "engine/scene/SceneObject.h"

namespace engine {

// A world matrix is worked out when asked for. While an object is marked as moved, so is everything below it.
void SceneObject::MarkMoved() {
    if (std::exchange(moved_, true)) return;
    for (SceneObject* child : children_) child->MarkMoved();
}

const Mat4& SceneObject::LocalToWorld() const {
    // The parent is refreshed first, so an unmarked object never has a marked ancestor. MarkMoved
    // relies on this to stop early.
    if (std::exchange(moved_, false))
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local_.Matrix() : local_.Matrix();
    return localToWorld_;
}

Mat4 SceneObject::WorldToLocal() const {
    // An axis scaled to nothing cannot be undone: it maps to 0.
    const auto undo = [](float scale) { return scale == 0 ? 0 : 1 / scale; };
    const Mat4 unscale =
        Transform{.scale = {undo(local_.scale.x), undo(local_.scale.y), undo(local_.scale.z)}}.Matrix();
    // The conjugate is the inverse only of a unit rotation, hence the normalising in the setters.
    const Quat unturn = glm::conjugate(local_.rotation);
    // Undoes position, then rotation, then scale: with position 3, no rotation and scale 2, world
    // x 7 becomes 4 and then 2.
    const Mat4 toLocal = unscale * Transform{unturn * -local_.position, unturn}.Matrix();
    return parent_ ? toLocal * parent_->WorldToLocal() : toLocal;
}

void SceneObject::SetLocal(const Transform& local) {
    local_ = {local.position, Normalized(local.rotation), local.scale};
    MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    local_.position = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    local_.rotation = Normalized(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    local_.scale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * local_.rotation : local_.rotation;
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * Normalized(rotation) : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * local_.scale : local_.scale;
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

}  // namespace engine
