/*
 * Fades a text's top and bottom edges through shader parameters on its material. OnStart gives the
 * text its material, puts the two edge masks in it and starts with both fades off. Update then
 * derives each fade's strength from the scroll position and reads the visible area again, and both
 * go to the material only when they differ from the values last sent.
 */
#include "items/balloons/ScrollTextAlphaMask.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ScrollTextAlphaMask);

namespace {

constexpr int kRampRows = 32;
constexpr int kFadingRows = 7;

// Row 0 is the bottom of the area, so the top ramp is filled downwards from row 31. The seven
// fading rows run 255, 219, 183 and so on to 37; the other 25 keep the vector's initial 0 and take
// nothing away.
std::shared_ptr<Texture> EdgeRamp(bool atTop) {
    std::vector<uint8_t> rows(kRampRows);
    for (int row = 0; row < kFadingRows; ++row) {
        rows[atTop ? kRampRows - 1 - row : row] = static_cast<uint8_t>(255 - 255 * row / kFadingRows);
    }
    auto ramp = Texture::Create(1, kRampRows, Texture::Format::Alpha);
    ramp->Write(0, 0, 1, kRampRows, rows);
    return ramp;
}

}  // namespace

void ScrollTextAlphaMask::Describe(Type<ScrollTextAlphaMask>& type) {
    type.Base<Component>()
        .Field("Material", &ScrollTextAlphaMask::Material)
        .Field("AlphaMaskTop", &ScrollTextAlphaMask::AlphaMaskTop)
        .Field("AlphaMaskBottom", &ScrollTextAlphaMask::AlphaMaskBottom)
        .Field("MaskArea", &ScrollTextAlphaMask::MaskArea, Check::Required)
        .Field("TextCanvas", &ScrollTextAlphaMask::TextCanvas)
        .Field("TimeFading", &ScrollTextAlphaMask::TimeFading)
        .Field("FadeOffset", &ScrollTextAlphaMask::FadeOffset);
}

void ScrollTextAlphaMask::OnStart() {
    // An assigned material is used as it is; only the default one is copied before values are
    // written to it.
    if (!Material) Material = engine::Material::Load("scroll-text")->Copy();
    Object().Require<Text>().material = Material;
    Material->SetTexture("_TopMask", AlphaMaskTop ? AlphaMaskTop : EdgeRamp(true));
    Material->SetTexture("_BottomMask", AlphaMaskBottom ? AlphaMaskBottom : EdgeRamp(false));
    Hide();
    SendArea();
}

void ScrollTextAlphaMask::Update() {
    Send("_TopMaskAlpha", TopMaskAlpha(), _lastTopAlpha);
    Send("_BottomMaskAlpha", BottomMaskAlpha(), _lastBottomAlpha);
    SendArea();
}

float ScrollTextAlphaMask::TopMaskAlpha() const {
    // With a FadeOffset of 10, a text scrolled by 4 gives 0.4, and from 10 on the result stays at
    // 1.
    return std::min(RectTransform::Of(Object()).AnchoredPosition().y / FadeOffset, 1.0f);
}

float ScrollTextAlphaMask::BottomMaskAlpha() const {
    const RectTransform& text = RectTransform::Of(Object());
    // The numerator is the text still hidden below the area: a height of 300 in an area of 200,
    // scrolled by 96, leaves 4 and gives 0.4.
    return std::min((text.Height() - MaskArea->Height() - text.AnchoredPosition().y) / FadeOffset, 1.0f);
}

// The last sent values stay untouched, so Update does not write a fade again until its computed
// strength changes.
void ScrollTextAlphaMask::Hide() {
    if (!Material) return;
    Material->SetFloat("_TopMaskAlpha", 0);
    Material->SetFloat("_BottomMaskAlpha", 0);
}

void ScrollTextAlphaMask::Send(const char* name, float value, float& lastSent) {
    // The exchange stores the new value and returns the old one, so comparing and remembering are
    // one step.
    if (std::exchange(lastSent, value) != value) Material->SetFloat(name, value);
}

void ScrollTextAlphaMask::SendArea() {
    // The shader sees world positions on every kind of canvas; on an overlay they are screen pixels.
    const std::array<Vec3, 4> corners = MaskArea->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, which is enough to span the rectangle.
    const Rect area = Rect::FromMinMax(corners[0], corners[2]);
    if (std::exchange(_lastArea, area) == area) return;
    Material->SetVector("_Min", Vec4(area.Min(), 0, 0));
    Material->SetVector("_Max", Vec4(area.Max(), 0, 0));
}

}  // namespace game
