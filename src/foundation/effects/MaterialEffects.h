#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "foundation/Prelude.h"

namespace game {

/// Switches the material colours of every model on and below its object between linear and gamma space.
class GammaCorrrection : public Component {
public:
    static void Describe(Type<GammaCorrrection>& type);
    void Update() override;

    bool applyGammaCorrection = false;

private:
    bool isCorrected = false;
};

/// Tells a television's material how coarse its snow is.
class TvNoiseCPU : public Component {
public:
    static void Describe(Type<TvNoiseCPU>& type);
    void Update() override;

    std::shared_ptr<Material> TvMaterial;
    int Width = 320;
    int Height = 180;
    Color ColorA = Color::White();
    Color ColorB = Color::Black();
};

/// Gives its model a texture without giving it a material of its own.
class AssignTexture : public Component {
public:
    static void Describe(Type<AssignTexture>& type);
    void OnCreate() override { _renderer = &Object().Require<MeshRenderer>(); }
    void Update() override;

    std::shared_ptr<Texture> MainTex;

private:
    Ref<MeshRenderer> _renderer;
    MaterialProperties _propBlock;
    std::shared_ptr<Texture> _prevTex;
};

/// Marks its object with an icon for authoring tools; the game shows nothing.
class Gizmo : public Component {
public:
    static void Describe(Type<Gizmo>& type);

    std::string IconFile() const { return gizmoTexture ? gizmoTexture->name + ".png" : ""; }

    std::shared_ptr<Texture> gizmoTexture;
};

}  // namespace game
