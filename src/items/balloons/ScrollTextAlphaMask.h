#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Canvas;
class Material;
class RectTransform;
class Texture;
}  // namespace engine

namespace game {

/// Sits on a scrolling text and fades it out towards each edge beyond which there is more to read.
class ScrollTextAlphaMask : public Component {
public:
    static void Describe(Type<ScrollTextAlphaMask>& type);

    void OnStart() override;
    void Update() override;

    /// How strongly each edge fades, up to 1.
    float TopMaskAlpha() const;
    float BottomMaskAlpha() const;
    /// Switches both fades off until the text scrolls.
    void Hide();

    /// By default one with the shader `scroll-text`.
    std::shared_ptr<engine::Material> Material;
    /// How much of the text each fade takes away, from the bottom of the area to its top; by default a short ramp.
    std::shared_ptr<Texture> AlphaMaskTop;
    std::shared_ptr<Texture> AlphaMaskBottom;
    /// The visible area.
    Ref<RectTransform> MaskArea;
    Ref<Canvas> TextCanvas;
    float TimeFading = 0.15f;
    /// The scroll distance over which an edge's fade comes in.
    float FadeOffset = 10;

private:
    void Send(const char* name, float value, float& lastSent);
    void SendArea();

    float _lastTopAlpha = 0;
    float _lastBottomAlpha = 0;
    Rect _lastArea;
};

}  // namespace game
