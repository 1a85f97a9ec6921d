#pragma once

#include "foundation/Prelude.h"

/// Finding children, and setting one component of a position or a scale.
namespace game::ExtTransform {

/// The direct children whose names contain the text.
std::vector<Ref<SceneObject>> FindAllWith(const SceneObject& parent, const std::string& searchString,
                                          bool caseSensitive = false);
Ref<SceneObject> FindWith(const SceneObject& parent, const std::string& searchString, bool caseSensitive = false);

void PositionX(SceneObject& object, float x);
void PositionY(SceneObject& object, float y);
void PositionZ(SceneObject& object, float z);
void LocalPositionX(SceneObject& object, float x);
void LocalPositionY(SceneObject& object, float y);
void LocalPositionZ(SceneObject& object, float z);
void ScaleX(SceneObject& object, float x);
void ScaleY(SceneObject& object, float y);
void ScaleZ(SceneObject& object, float z);

}  // namespace game::ExtTransform
