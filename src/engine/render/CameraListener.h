#pragma once

namespace engine {

/// A second base for a component on a camera's object. While the component is enabled, it is called around each
/// picture that the camera takes, also in frames that are not drawn.
class CameraListener {
public:
    /// Before the camera looks at the scene: what is changed here shows in this picture.
    virtual void OnPreCull() {}
    virtual void OnPostRender() {}

protected:
    ~CameraListener() = default;
};

}  // namespace engine
