#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Resolves the references that are written on one object; docs/formats/scenes.md lists their forms.
class ObjectReferences final : public ReadContext {
public:
    explicit ObjectReferences(SceneObject& from) : from_(from) {}

    Referable* Resolve(const Yaml& reference, const ValueType& wanted) override;

private:
    Referable* FindByKind(const Yaml& reference, const std::string& address) const;
    SceneObject* FindByPath(const std::string& path) const;
    SceneObject* FindNearest(const std::function<SceneObject*(SceneObject&)>& match) const;

    SceneObject& from_;
};

}  // namespace engine
