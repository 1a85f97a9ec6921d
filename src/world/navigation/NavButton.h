#pragma once

#include "ui/buttons/BaseButton.h"

namespace engine {
class Image;
}

namespace game {

/// An on-screen button that leads somewhere. It shows, without a tween, while it is wanted and its way is open.
class NavButton : public BaseButton {
public:
    static void Describe(Type<NavButton>& type);

    void OnCreate() override {}
    virtual void Reset() { Object().SetActive(false); }

    using BaseButton::Hide;
    using BaseButton::Show;
    void Show() override;
    void Show(float /*delay*/) override { Show(); }
    void Hide() override;
    void Hide(float /*delay*/) override { Hide(); }
    void Hidden();

    void Enable() { SetUsable(true); }
    void Disable() { SetUsable(false); }
    void SetDirectionAllowed(bool isAllowed);

    void UpdateVisibility(bool allowed) { allowed ? Show() : Hide(); }
    void UpdateEnabled(bool allowed) { SetUsable(allowed); }

    Ref<Image> image;
    Vec2 offScreenPos{0};
    Vec2 onScreenPos{0};
    bool IsVisible = false;

protected:
    /// The world's accent colour, dimmed while the button is disabled.
    Color WantedColor() const;

private:
    void SetUsable(bool usable);

    bool _isEnabled = true;
    bool isDirectionAllowed = true;
};

}  // namespace game
