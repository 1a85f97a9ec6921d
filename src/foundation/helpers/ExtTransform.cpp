/*
 * Searches an object's direct children by part of their names, and overwrites single components of
 * positions and scales. Each setter reads the whole vector, replaces one component through With
 * and writes the vector back, so the other two are written as they were read.
 */
#include "foundation/helpers/ExtTransform.h"

#include "foundation/helpers/ExtString.h"

namespace game::ExtTransform {
namespace {

// Works on its own copy; axes 0, 1 and 2 are x, y and z.
Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

std::vector<Ref<SceneObject>> FindAllWith(const SceneObject& parent, const std::string& searchString,
                                          bool caseSensitive) {
    // Applied to both texts, so "tile" finds "BigTile" unless case matters. Only a to z are
    // folded; other letters must match exactly.
    const auto fold = [caseSensitive](const std::string& text) {
        return caseSensitive ? text : ExtString::ToUpper(text);
    };
    std::vector<Ref<SceneObject>> matches;
    for (SceneObject* child : parent.Children()) {
        // An empty search text is found in every name and so returns all the children.
        if (fold(child->Name()).find(fold(searchString)) != std::string::npos) matches.push_back(child);
    }
    return matches;
}

// Collects all matches before taking the first in child order; without a match the reference is
// empty.
Ref<SceneObject> FindWith(const SceneObject& parent, const std::string& searchString, bool caseSensitive) {
    const auto matches = FindAllWith(parent, searchString, caseSensitive);
    return matches.empty() ? nullptr : matches.front();
}

void PositionX(SceneObject& object, float x) {
    object.SetPosition(With(object.Position(), 0, x));
}
void PositionY(SceneObject& object, float y) {
    object.SetPosition(With(object.Position(), 1, y));
}
void PositionZ(SceneObject& object, float z) {
    object.SetPosition(With(object.Position(), 2, z));
}
void LocalPositionX(SceneObject& object, float x) {
    object.SetLocalPosition(With(object.LocalPosition(), 0, x));
}
void LocalPositionY(SceneObject& object, float y) {
    object.SetLocalPosition(With(object.LocalPosition(), 1, y));
}
void LocalPositionZ(SceneObject& object, float z) {
    object.SetLocalPosition(With(object.LocalPosition(), 2, z));
}
void ScaleX(SceneObject& object, float x) {
    object.SetLocalScale(With(object.LocalScale(), 0, x));
}
void ScaleY(SceneObject& object, float y) {
    object.SetLocalScale(With(object.LocalScale(), 1, y));
}
void ScaleZ(SceneObject& object, float z) {
    object.SetLocalScale(With(object.LocalScale(), 2, z));
}

}  // namespace game::ExtTransform
