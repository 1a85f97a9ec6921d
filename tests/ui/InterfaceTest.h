#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/GameSceneTest.h"

namespace game {

/// Presses the real scenes' buttons through the pointer.
class InterfaceTest : public GameSceneTest {
protected:
    static bool Shows(const std::string& name) { return Scenes::FindObject(name) != nullptr; }

    /// `across` runs from the left edge of the object to its right.
    static void Click(const std::string& name, float across = 0.5f) {
        SceneObject* object = Scenes::FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        const Rect area = RectTransform::Of(*object).ScreenRect();
        Tap({area.x + area.width * across, area.Center().y});
    }

    static void PressBackKey() {
        for (const bool down : {true, false}) {
            InputFeed::SetKey(Key::Escape, down);
            Step();
        }
    }

    /// Within its rectangle, within the screen's width, and large enough to read.
    static void ExpectFits(const Text& text) {
        constexpr float kLeastPixels = 18;
        EXPECT_FALSE(text.Overflows()) << text.text;
        const Rect area = text.GetRect().ScreenRect();
        EXPECT_GE(area.Min().x, 0) << text.text;
        EXPECT_LE(area.Max().x, Screen::Width()) << text.text;
        if (Screen::Size() != Vec2(kLandscape) && Screen::Size() != Vec2(kPortrait)) return;
        const float least = std::ranges::min(text.Fitted().glyphs, {}, &PlacedGlyph::size).size;
        EXPECT_GE(least * area.width / text.GetRect().Width(), kLeastPixels - 0.01f) << text.text;
    }

    static void ExpectTextsFit() {
        Step(3);
        for (const auto& text : Scenes::FindComponents<Text>()) {
            if (!text->Fitted().glyphs.empty()) ExpectFits(*text);
        }
    }
};

inline const IVec2 kScreens[] = {kPortrait, {1024, 768}, kLandscape, {2560, 1080}};

}  // namespace game
