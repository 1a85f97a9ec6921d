#pragma once

#include "engine/model/Model.h"

namespace engine {

/// A component that gives its object a model, from which colliders take their shape.
class ModelHolder {
public:
    /// May be null.
    virtual ModelPtr GetModel() const = 0;

protected:
    ~ModelHolder() = default;
};

}  // namespace engine
