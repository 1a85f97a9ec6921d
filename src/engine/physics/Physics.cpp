/*
 * Each collider is tested in its own space by Cast, which brings the contact back to the world.
 * Raycast keeps the smallest distance, while RaycastAll gathers and sorts the hits.
 */
#include "engine/physics/Physics.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/SceneObject.h"

namespace engine::Physics {
namespace {

std::optional<RaycastHit> Cast(Collider& collider, const Ray& ray, LayerMask layers, float maxDistance) {
    const SceneObject& object = collider.Object();
    // An object scaled to zero along an axis has no inverse matrix, so nothing can hit it.
    if (!layers.Contains(object.Layer()) || glm::determinant(object.LocalToWorld()) == 0) return {};
    // The local direction keeps its scaled length, so that distances along it are distances in the world.
    const Mat4 toLocal = glm::affineInverse(object.LocalToWorld());
    const auto contact =
        collider.Intersect(TransformPoint(toLocal, ray.origin), TransformVector(toLocal, ray.direction));
    if (!contact || contact->distance > maxDistance) return {};
    // Normals need the inverse transpose to stay upright under uneven scale, and toLocal is
    // already the inverse. With x scaled by 2, a local (1, 1, 0) turns to (0.5, 1, 0) before
    // normalizing.
    const Vec3 normal = glm::normalize(glm::transpose(Mat3(toLocal)) * contact->normal);
    return RaycastHit{&collider, ray.PointAt(contact->distance), normal, contact->distance};
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::Enabled()) {
        const auto hit = Cast(*collider, ray, layers, maxDistance);
        // At equal distances the collider listed first wins.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::Enabled())
        if (const auto hit = Cast(*collider, ray, layers, maxDistance)) hits.push_back(*hit);
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace engine::Physics
