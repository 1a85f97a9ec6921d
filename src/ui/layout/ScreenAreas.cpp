/*
 * Measures interface widgets as screen rectangles, afresh at each call, so the results hold only
 * for the current layout and screen size. One function gathers the areas in use, another finds the
 * free band between docked close-ups, and two small tests compare rectangles with each other and
 * with the screen.
 */
#include "ui/layout/ScreenAreas.h"

#include "engine/base/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "items/closeups/Container.h"
#include "items/closeups/Layout.h"
#include "items/inventory/InventoryButton.h"
#include "ui/UIManager.h"
#include "ui/buttons/ExtraButtons.h"
#include "world/navigation/NavButton.h"
#include "world/navigation/NavLabel.h"
#include "world/navigation/NavigationMinimap.h"

namespace game::ScreenAreas {
namespace {

/// How far the map's squares reach from its middle, on a screen of 1920 by 1080.
constexpr float kMapReach = 64;

Rect AreaOf(const Component& widget) {
    return RectTransform::Of(widget.Object()).ScreenRect();
}

}  // namespace

std::vector<Rect> Taken() {
    const UIManager& ui = *UIManager::Instance();
    std::vector<Rect> areas;
    if (ui.navigationMinimap->Object().IsActive()) areas.push_back(Map());
    // The cast gives both list entries the same pointer type, which the braced list needs.
    for (const BaseButton* button : {ui.MenuButton.Get(), static_cast<BaseButton*>(ui.InventoryButton.Get())}) {
        if (button->Object().IsActive()) areas.push_back(AreaOf(*button));
    }
    for (const auto& button : Scenes::FindComponents<NavButton>()) areas.push_back(AreaOf(*button));
    // Such as the stairs' button over the stairwell.
    for (const auto& button : ui.extraButtons->poolObjects) {
        if (button->Object().IsActive()) areas.push_back(AreaOf(*button));
    }
    // What those ways out lead to, and where the player stands.
    for (const auto& label : Scenes::FindComponents<NavLabel>()) areas.push_back(AreaOf(*label));
    // A width of zero means there are no names to keep clear of.
    if (const Rect names = ui.navigationMinimap->NamesArea(); names.width > 0) areas.push_back(names);
    return areas;
}

Rect Map() {
    const Vec2 middle = AreaOf(*UIManager::Instance()->navigationMinimap).Center();
    // The smaller ratio decides: 2560 by 1080 keeps a reach of 64, and 960 by 540 halves it to 32.
    const float reach = kMapReach * std::min(Screen::Size().x / 1920, Screen::Size().y / 1080);
    return Rect::FromMinMax(middle - reach, middle + reach);
}

// Starts from the full width and narrows it with each open close-up. On a screen 1920 wide, one
// spanning 0 to 500 and one spanning 1500 to 1920 leave 500 to 1500.
std::pair<float, float> BetweenDockedCloseUps() {
    std::pair<float, float> band{0, Screen::Size().x};
    const Ref<Layout> layout = UIManager::Instance()->currentLayout;
    if (!layout) return band;
    for (const auto& container : layout->containers) {
        if (!container->IsActive || !container->Object().IsActive()) continue;
        const Rect area = AreaOf(*container);
        // The side is judged by the middle of the close-up, so one that reaches a little across
        // the centre line still counts for the side it mostly covers.
        if (area.Center().x < Screen::Size().x / 2) {
            band.first = std::max(band.first, area.Max().x);
        } else {
            band.second = std::min(band.second, area.x);
        }
    }
    return band;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The shared part must be more than one pixel both across and up. Spans 0 to 10 and 9 to 20
    // share just one pixel: 9 + 1 is not less than 10, so they do not overlap.
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()) + 1.0f, glm::min(a.Max(), b.Max())));
}

// An area that exactly touches the screen's edges still counts as on screen.
bool OnScreen(const Rect& area) {
    return area.x >= 0 && area.y >= 0 && area.Max().x <= Screen::Size().x && area.Max().y <= Screen::Size().y;
}

}  // namespace game::ScreenAreas
