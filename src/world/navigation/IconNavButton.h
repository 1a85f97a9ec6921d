#pragma once

#include "world/navigation/NavButton.h"

namespace game {

/// A navigation button drawn as an icon: in a ring in landscape, on a pale disc in portrait.
class IconNavButton : public NavButton {
public:
    static void Describe(Type<IconNavButton>& type);

    void StartShow() override;
    void EndHide() override { Paint(); }
    void SetColor(Color color) override;

    /// Both are optional.
    Ref<Image> bg;
    Ref<Image> border;
    Color buttonTransp = Color::Clear();

private:
    void Paint();
};

/// The button that turns the tile.
class TurnButton : public IconNavButton {
public:
    static void Describe(Type<TurnButton>& type);

    void OnCreate() override;
};

}  // namespace game
