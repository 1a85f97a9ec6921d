#pragma once

#include "items/balloons/BalloonTypes.h"
#include "items/closeups/LayoutComponent.h"
#include "world/input/InputType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Container;
class Dots;
struct LocalizationItem;
class TextButton;

/// A speech balloon that shows one localised text, page by page.
/// Balloon.cpp holds its showing and paging, BalloonFitting.cpp its size and BalloonPointer.cpp its tail.
class Balloon : public LayoutComponent {
public:
    static void Describe(Type<Balloon>& type);

    void Initiate() override;
    using LayoutComponent::Hide;
    using LayoutComponent::Show;
    /// Both are ignored while a show or a hide runs.
    void Show(bool withTween, float delay) override;
    void Hide(bool withTween, float delay) override;
    /// Hides it even then.
    void ForceHide(bool withTween, float delay);
    void StartShow() override;
    void EndHide() override;
    using LayoutComponent::OnPointerClick;
    void OnPointerClick() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnTextButtonInput(InputType inputType);

    /// Wobbles, to say that it must be read first.
    virtual void GrabAttention();
    virtual void SetupText(const std::string& newText);
    virtual void SetTextSizing(bool hasDots);
    virtual bool ToggleDots();
    virtual void UpdateBalloonSize(float val);
    virtual void Build();
    void Build(std::shared_ptr<game::LocalizationItem> item, VerticalAlign verticalAlign, Size size);
    /// Turns the page, or closes after the last. False only when it has closed the floating balloon.
    bool Proceed(Ref<Container> container = nullptr);
    bool ToggleSmallDots();
    bool ToggleButton();
    /// Drops the first, third, fifth... of the line feeds, tabs and carriage returns.
    static std::string HalfLineEndings(const std::string& value);

    const std::shared_ptr<game::LocalizationItem>& LocalizationItem() const { return localizationItem; }
    /// Puts the first page on show.
    void SetLocalizationItem(std::shared_ptr<game::LocalizationItem> item);
    const std::string& text() const;
    void SetText(const std::string& value);
    /// It blocks all other input until it is closed.
    bool IsObstructing() const { return isObstructing; }
    void SetIsObstructing(bool obstructing);
    HorizontalAlign PointerAlign() const { return pointerAlign; }
    void SetPointerAlign(HorizontalAlign align);
    HorizontalAlign PointerDirection() const { return pointerDirection; }
    void SetPointerDirection(HorizontalAlign direction);
    VerticalAlign PointerVerticalAlign() const { return pointerVerticalAlign; }
    void SetPointerVerticalAlign(VerticalAlign align);
    void SetAnchors(VerticalAlign vAlign);
    float GetPointerX() const;

    Ref<Image> balloon;
    Ref<Image> pointer;
    Ref<Text> UItext;
    Ref<Dots> dots;
    Ref<Dots> smallDots;
    Ref<TextButton> textButton;
    Size sizeCategory = Size::md;
    /// A tap closes it in place of paging.
    bool isCloseable = false;
    bool isOverflow = false;
    bool IsHideable = true;
    /// The text button keeps its state, and taps page even while actions are prevented.
    bool activeButton = false;
    bool IsFloatingBalloon = false;
    bool IsBuilt = false;
    int LocIndex = 0;
    float fittedHeight = 0;
    Vec2 pointerSizeMd{66, 52};
    BoxOffset padding{75, 75, 75, 70};
    BoxOffset paddingMd{50, 75, 60, 75};
    BoxOffset paddingWithDots{75, 75, 110, 70};
    float pointerEdgeX = 150;

protected:
    HorizontalAlign pointerAlign = HorizontalAlign::Center;
    HorizontalAlign pointerDirection = HorizontalAlign::Left;
    VerticalAlign pointerVerticalAlign = VerticalAlign::Top;
    bool isObstructing = false;
    bool isActivelyObstruction = false;
    std::shared_ptr<game::LocalizationItem> localizationItem;
    Ref<RectTransform> pointerRT;
    Ref<RectTransform> buttonRT;
    Ref<RectTransform> textRT;
    Vec2 refTextSize{0};

private:
    int PageCount() const;
    /// Whether a tap turns to another page of the same text. A random or one-shot text shows one line a showing, so
    /// its other lines are no pages to promise with the dots.
    bool HasMorePages() const;
    bool HidesByItself() const;
    bool AnswersPointer() const;
    void FlipPointer(bool flipped);
    void PointAtSource();
};

}  // namespace game
