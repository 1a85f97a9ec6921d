/*
 * Drives the interface through simulated mouse input and checks which handlers respond.
 * BuildCanvas subscribes to the buttons, MoveTo and Drag feed input and step frames, and the names
 * of clicked buttons gather in a shared string that Drag hands back and empties. BuildCanvas has
 * to come first, because Find and the click log depend on the canvas it stores.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class InterfacePointer : public EngineTest {
protected:
    /// An overlay with these children, whose buttons all note their clicks.
    void BuildCanvas(const std::string& children) {
        canvas = &Build("{Canvas: {}, GraphicRaycaster: {}, children: [" + children + "]}");
        // Buttons are looked up once, right after the build, so one added later would not be
        // logged. The lambda copies the Ref, as the loop variable is gone by the time a click
        // arrives.
        for (const Ref<Button>& button : canvas->GetAllInChildren<Button>()) {
            button->onClick.Add(this, [this, button] { clicks += button->Object().Name(); });
        }
    }

    // The object must exist below the canvas, since the lookup's result is dereferenced at once.
    template <class T>
    T& Find(const char* name) {
        return canvas->FindBelow(name)->Require<T>();
    }

    /// Points are measured from the middle of the screen.
    static void MoveTo(Vec2 point) {
        // Half of the 1280 x 720 screen is added, so (0, 0) is its centre and y grows upwards.
        InputFeed::MovePointer(Vec2(640, 360) + point);
        Step();
    }

    /// Gives the names of the buttons that were clicked.
    std::string Drag(Vec2 from, Vec2 to) {
        // Moving, pressing and releasing are stepped separately, so hover, press and drag are seen
        // in different frames. The button stays down for half a second at the destination.
        MoveTo(from);
        InputFeed::SetButton(MouseButton::Left, true);
        Step();
        MoveTo(to);
        StepSeconds(0.5f);
        InputFeed::SetButton(MouseButton::Left, false);
        Step();
        // Emptying the log here keeps one gesture's clicks out of the next expectation.
        return std::exchange(clicks, {});
    }
    std::string Click(Vec2 point) { return Drag(point, point); }

    Ref<SceneObject> canvas;
    std::string clicks;
};

TEST_F(InterfacePointer, AQuickClickPressesAButtonOnceAndIsOverTheInterfaceInBothFrames) {
    BuildCanvas("{name: A, rect: 100, Image: clear, Button: {}}");
    InputFeed::MovePointer({640, 360});
    // Press and release are both queued before the first step, so neither may swallow the other.
    InputFeed::SetButton(MouseButton::Left, true);
    InputFeed::SetButton(MouseButton::Left, false);
    // This handler joins the logging one and switches the canvas off on the click. The pointer
    // still counts as over the interface for two frames, and in the third there is nothing left
    // below it.
    Find<Button>("A").onClick.Add(this, [this] { canvas->SetActive(false); });
    for (const bool over : {true, true, false}) {
        Step();
        EXPECT_EQ(EventSystem::IsPointerOverInterface(), over);
    }
    EXPECT_EQ(clicks, "A");
}

TEST_F(InterfacePointer, TheTopmostGraphicTakesTheClickAndItBubblesToTheFirstHandler) {
    BuildCanvas(R"(
      {name: Panel, rect: 400, Image: white, Button: {}, children: [
        {name: Hover, rect: {at: [-100, 0], size: 80}, Image: white, EventTrigger: {}},
        {name: Under, rect: 80, Image: white, Button: {}},
        {name: Over, rect: {at: [30, 0], size: 80}, Button: {}, children: [{Text: label}]},
        {name: Ghost, rect: 400, Image: {raycastTarget: false}, Button: {}},
        {rect: {at: [0, 150], size: 80}, Mask: 40, children: [{name: Masked, rect: 300, Image: white, Button: {}}]}]})");
    // Under spans x from -40 to 40 and Over from -10 to 70. Both contain 0, and the later sibling
    // wins. Over has no graphic of its own: its label takes the hit and passes it up. Ghost lies
    // above both but is no raycast target.
    EXPECT_EQ(Click({0, 0}), "Over");
    EXPECT_EQ(Click({-30, 0}), "Under");
    // Hover is hit, but its EventTrigger has no click entry, so the click goes on to the parent.
    EXPECT_EQ(Click({-100, 0}), "Panel");
    EXPECT_EQ(Click({0, 150}), "Masked");
    // This is (35, 35) from the mask's centre, about 49.5 away: inside the 80-unit square but
    // outside the radius of 40.
    EXPECT_EQ(Click({35, 185}), "Panel");
    EXPECT_EQ(Click({300, 0}), "");
    // Pressed on Under and released over bare Panel, so neither gets a click.
    EXPECT_EQ(Drag({-30, 0}, {-30, -150}), "");
}

TEST_F(InterfacePointer, GroupsRaycastersAndSortingDecideWhoIsReached) {
    BuildCanvas("{name: Back, Image: white, Button: {}}, {name: Front, Image: white, Button: {}, CanvasGroup: 0}");
    // Zero opacity does not stop a group from taking clicks.
    EXPECT_EQ(Click({0, 0}), "Front");
    // A group that is not interactable still blocks what lies behind it; clearing blocksRaycasts
    // is what lets the click through.
    Find<CanvasGroup>("Front").interactable = false;
    EXPECT_EQ(Click({0, 0}), "");
    Find<CanvasGroup>("Front").blocksRaycasts = false;
    EXPECT_EQ(Click({0, 0}), "Back");

    Build("{Canvas: {sortingOrder: -1}, children: [{name: Lower, Image: white}]}");
    EXPECT_EQ(Click({0, 0}), "Back");
    canvas->Require<GraphicRaycaster>().SetEnabled(false);
    // The point is in raw screen coordinates, unlike those given to MoveTo. Lower's canvas
    // declares no GraphicRaycaster, yet it is found once the upper canvas's raycaster is off.
    EXPECT_EQ(EventSystem::Raycast({5, 5})->Object().Name(), "Lower");
}

TEST_F(InterfacePointer, AScrollViewFollowsDragAndWheelWithinItsContentAndADragIsNoClick) {
    BuildCanvas(R"({name: View, rect: 200, Mask: {}, ScrollView: Row, children: [
        {name: Row, rect: {anchor: fill-top, size: [0, 500]}, Image: white, Button: {}}]})");
    RectTransform& row = Find<RectTransform>("Row");
    EXPECT_EQ(Drag({0, -50}, {0, 20}), "");
    // The content follows the pointer one to one: from -50 to 20 is 70 units up.
    EXPECT_NEAR(row.AnchoredPosition().y, 70, 0.5f);
    EXPECT_EQ(Click({0, 0}), "Row");

    InputFeed::TurnWheel({0, -20});
    Step();
    // The wheel asks for more than there is, so the row stops at content minus view, 500 - 200 =
    // 300. Vertical position 1 is the top, where the offset is 0.
    EXPECT_FLOAT_EQ(row.AnchoredPosition().y, 300);
    Find<ScrollView>("View").SetVerticalPosition(1);
    EXPECT_FLOAT_EQ(row.AnchoredPosition().y, 0);
}

TEST_F(InterfacePointer, ASliderFollowsTheDragBeyondItsEnds) {
    BuildCanvas(
        "{name: S, rect: [200, 20], Image: white, Slider: {maxValue: 4, fill: Fill}, children: [{name: Fill, Image: "
        "white}]}");
    // The slider spans x from -100 to 100, so -50 is a quarter of the way: value 1 of 4 and a fill
    // 50 wide.
    Click({-50, 0});
    EXPECT_FLOAT_EQ(Find<Slider>("S").Value(), 1);
    EXPECT_FLOAT_EQ(Find<RectTransform>("Fill").Width(), 50);
    // The pointer leaves the slider sideways and upwards, but the drag keeps hold of it and the
    // value is clamped to 4.
    Drag({0, 0}, {400, 90});
    EXPECT_FLOAT_EQ(Find<Slider>("S").Value(), 4);
}

TEST_F(InterfacePointer, ADropdownsListCoversLaterSiblingsAndClosesOnAnyClick) {
    BuildCanvas(R"(
      {name: D, rect: [200, 40], Image: white, Dropdown: {options: [a, b, c], caption: Caption},
       children: [{name: Caption, Text: {}}]},
      {name: Below, rect: {at: [0, -200], size: 300}, Image: white, Button: {}})");
    Click({0, 0});
    // Below covers y from -350 to -50 and comes later in the child order, yet the open list takes
    // this click and selects b, index 1.
    EXPECT_EQ(Click({0, -80}), "");
    EXPECT_EQ(Find<Dropdown>("D").Value(), 1);
    EXPECT_EQ(Find<Text>("Caption").text, "b");

    Click({0, 0});
    // A click outside the open list closes it and is used up by that; the same click reaches Below
    // the second time.
    EXPECT_EQ(Click({0, -300}), "");
    EXPECT_EQ(Click({0, -300}), "Below");
    EXPECT_EQ(Find<Dropdown>("D").Value(), 1);
}

}  // namespace
}  // namespace engine
