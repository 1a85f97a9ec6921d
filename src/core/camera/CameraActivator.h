#pragma once

#include "foundation/Prelude.h"

namespace game {

class Requirement;

/// Keeps a camera's object switched on exactly while a requirement of the interaction rules holds.
class CameraActivator : public Component {
public:
    static void Describe(Type<CameraActivator>& type);
    void OnCreate() override;

    void OnChangeVisible(bool isVisible) { Object().SetActive(isVisible); }

protected:
    virtual Requirement& GetCameraEnabledRequirement() const = 0;
};

/// For the camera of the tile world.
class WorldCameraActivator : public CameraActivator {
public:
    static void Describe(Type<WorldCameraActivator>& type) { type.Base<CameraActivator>(); }

protected:
    Requirement& GetCameraEnabledRequirement() const override;
};

/// For the camera of the interface's models.
class UI3DCameraActivator : public CameraActivator {
public:
    static void Describe(Type<UI3DCameraActivator>& type) { type.Base<CameraActivator>(); }

protected:
    Requirement& GetCameraEnabledRequirement() const override;
};

/// For the camera of the backdrops and close-up windows.
class BottomUICameraActivator : public CameraActivator {
public:
    static void Describe(Type<BottomUICameraActivator>& type) { type.Base<CameraActivator>(); }

protected:
    Requirement& GetCameraEnabledRequirement() const override;
};

}  // namespace game
