#pragma once

#include <deque>

#include "engine/animation/AnimatedField.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Everything that one Animator's clips move, found by name from its object.
class Rig {
public:
    /// What a track such as "Lid.at.y+" writes to.
    struct Channel {
        AnimatedField* field;
        int firstComponent;
        int componentCount;
        bool relative;
    };

    explicit Rig(SceneObject& root) : root_(root) {}

    /// Both throw AssetError at `where` for a name that leads nowhere.
    SceneObject& FindObject(const std::string& path, SourceLocation where) const;
    Channel Bind(std::string name, SourceLocation where);

    std::deque<AnimatedField>& Fields() { return fields_; }

private:
    AnimatedField& BindField(SceneObject& object, const std::string& className, const std::string& name,
                             SourceLocation where);

    SceneObject& root_;
    std::deque<AnimatedField> fields_;
};

}  // namespace engine
