// Turning, walking, tapping items and dragging them from the inventory.
#include "Sight.h"
#include "Steps.h"
#include "core/UtilityManager.h"
#include "engine/render/Camera.h"
#include "items/Item.h"
#include "items/inventory/BarInventory.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryButton.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventorySlot.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/WorldsManager.h"
#include "world/navigation/NavButton.h"
#include "world/navigation/NavigationButtons.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"

namespace autoplay {
namespace {

using Area = InputGeneral::ScreenArea;
using enum RuleCondition;

// Takes a pointer to a member so that one function serves all the requirements. Outside the game
// scene it answers false without touching the manager's instance.
bool Allows(Requirement PossibleInteractionManager::*requirement) {
    return Sight::IsInGame() && (*PossibleInteractionManager::Instance().*requirement).Check();
}

int Orientation() {
    return NavigationManager::Instance()->WorldOrientation();
}

/// Scripts name directions on the world's grid, so that they do not depend on how the tile is turned.
int ScreenDirection(const std::string& gridDirection) {
    // The order matters, as the position in this list is the direction's number.
    const std::string names[] = {"up", "right", "down", "left"};
    const auto found = std::ranges::find(names, gridDirection);
    if (found == std::end(names)) throw std::runtime_error("expected up, right, down or left");
    // With four directions and orientation 1, "left" is (3 + 1) % 4 = 0, which is up on the
    // screen.
    return (static_cast<int>(found - names) + Orientation()) % kDirectionCount;
}

void AwaitTileAtRest(Player& player) {
    player.WaitUntil("the tile to come to rest",
                     [] { return !Sight::Is(TILE_IS_ROTATING) && !Sight::Is(TILE_IS_TRANSITIONING); });
}

Aim AimAtItem(int id) {
    // The id is captured by value because the aim is used after this function has returned. The
    // item is looked up at each call, so the answer follows the current state of the world.
    return [id]() -> std::optional<Vec2> {
        if (!Allows(&PossibleInteractionManager::CanUserInteractWithItems)) return {};
        return Sight::PointOnItem(WorldsManager::Instance()->GetItemById(id));
    };
}

void TurnTo(Player& player, const Step& step) {
    const int wanted = step.Int(2);
    // The comma makes every pass wait for rest before it reads the orientation, which would
    // otherwise be compared in the middle of a turn.
    for (int turns = 0; AwaitTileAtRest(player), Orientation() != wanted; ++turns) {
        if (turns == kDirectionCount) throw std::runtime_error("the tile does not turn that way");
        const Vec2 from = player.WaitFor("the plinth", []() -> std::optional<Vec2> {
            if (!Allows(&PossibleInteractionManager::CanUserDragRotateTile)) return {};
            // Starting near the middle leaves room for a drag of 0.33 screen widths to either
            // side: 0.35 - 0.33 = 0.02 and 0.65 + 0.33 = 0.98.
            return Sight::PointOnArea(Area::ROTATE, {0.35f, 0, 0.3f, 0.6f});
        });
        // From 0 to 3 is one turn back, since (0 + 4 - 1) % 4 = 3, and is dragged to the right.
        // Any other target is reached by dragging left, once per turn.
        const bool back = (Orientation() + kDirectionCount - 1) % kDirectionCount == wanted;
        player.Drag(from, from + Vec2(Screen::Size().x * (back ? 0.33f : -0.33f), 0));
    }
}

void Walk(Player& player, const Step& step) {
    // Read before the tap, since arrival is recognised by the id being different from this one.
    const int from = Sight::TileId();
    player.Tap("the button for that way", [&]() -> std::optional<Vec2> {
        if (!Allows(&PossibleInteractionManager::IsMoveInDirectionClickAllowed)) return {};
        return Sight::PointOnInterface(
            NavigationManager::Instance()->NavButtons->buttons.at(ScreenDirection(step.Word(1)))->Object());
    });
    player.WaitUntil("the next tile", [&] { return Sight::TileId() != from; });
    AwaitTileAtRest(player);
}

/// Pulls the neighbour in, by a given part of the whole way or all of it.
void Swipe(Player& player, const Step& step) {
    const Vec2 from = player.WaitFor("the tile", []() -> std::optional<Vec2> {
        if (!Allows(&PossibleInteractionManager::CanUserDragTransitionTile)) return {};
        return Sight::PointOnArea(Area::MOVE);
    });
    const InputGeneral& input = *InteractionManager::Instance()->currentInput;
    // "swipe left 0.2" pulls a fifth of the game's longest drag; without a third word the share is
    // 0.6.
    const float distance = input.moveTileDrag.maxDragDistanceScreen * (step.words.size() > 2 ? step.Number(2) : 0.6f);
    const Vec3 towards = Euler(0, 90.0f * ScreenDirection(step.Word(1)), 0) * kForward;
    // Measures the pull as the difference of two projected points, so that it follows the camera's
    // slant. The minus sign drags away from the named direction, which brings in the neighbour
    // that lies there.
    const Vec2 pull(input.worldCamera->WorldToScreenPoint(-towards * distance) -
                    input.worldCamera->WorldToScreenPoint({}));
    player.Drag(from, from + pull);
    AwaitTileAtRest(player);
}

/// Opens the bar and pages through it until the icon shows.
Vec2 FindIcon(Player& player, int id) {
    const UIManager& ui = *UIManager::Instance();
    // The order of these waits matters: the slot lookup further down relies on the item being
    // held, and the button is pressed only once the bar has stopped peeking and the inventory may
    // be opened.
    player.WaitUntil("that item to be held", [&] { return ui.inventory->IsInInventory(id); });
    player.WaitUntil("the bar to stop peeking", [&] { return !ui.inventory->BarInv->IsPeaking; });
    player.WaitUntil("the inventory to be available", [&] {
        return ui.inventory->IsOpen || PossibleInteractionManager::Instance()->IsInventoryAvailable.Check();
    });
    if (!ui.inventory->IsOpen)
        player.Tap("the inventory button", [&] { return Sight::PointOnInterface(ui.InventoryButton->Object()); });
    player.Wait(ui.inventory->BarInv->ShowHideTime);

    const Ref<InventoryItem> icon = ui.inventory->BarInv->GetInventorySlotByItemId(id)->GetItem();
    const Aim aim = [icon] { return Sight::PointOnItem(icon); };
    // Allows at most one page per held item, so an icon that never shows cannot keep this looping;
    // the WaitFor at the end then decides.
    for (size_t pages = ui.inventory->ItemIds.size(); pages > 0 && !aim(); --pages) {
        const bool toTheRight =
            UtilityManager::Instance()->UI3DCamera->WorldToViewportPoint(icon->Object().Position()).x > 0.5f;
        const auto& buttons = ui.InventoryScrollButtons;
        const auto point = buttons.empty()
                               ? std::nullopt
                               : Sight::PointOnInterface((toTheRight ? buttons.back() : buttons.front())->Object());
        // Without a scroll button that can be tapped, the bar is dragged instead, at the icon's
        // own height so that the stroke runs along its row. An icon on the right is brought in by
        // dragging left.
        const Vec2 middle(Screen::Size().x / 2,
                          UtilityManager::Instance()->UI3DCamera->WorldToScreenPoint(icon->Object().Position()).y);
        if (point)
            player.Tap(*point);
        else
            player.Drag(middle, middle + Vec2(Screen::Size().x * (toTheRight ? -0.3f : 0.3f), 0));
        // Gives the scrolling time before the icon's position is read again.
        player.Wait(1);
    }
    return player.WaitFor("its icon", aim);
}

void DragOnto(Player& player, const Step& step) {
    const Vec2 icon = FindIcon(player, step.Int(1));
    player.Press(icon);
    // Lifts the icon by a quarter of the screen's height first. The target is searched for only
    // after that, with the pointer still held down, so the point fits the screen as it is during
    // the drag.
    player.GlideTo(icon + Vec2(0, Screen::Size().y * 0.25f), 0.3f);
    player.GlideTo(player.WaitFor("the target", AimAtItem(step.Int(3))), 0.3f);
    player.Release();
}

}  // namespace

// `tap` aims at an item wherever it can be reached at that moment, while `examine` goes through
// FindIcon and so opens the inventory and pages to the icon first.
ON_STARTUP {
    AddVerb("turn", TurnTo);
    AddVerb("walk", Walk);
    AddVerb("swipe", Swipe);
    AddVerb("drag", DragOnto);
    AddVerb("tap", [](Player& player, const Step& step) { player.Tap("that item", AimAtItem(step.Int(1))); });
    AddVerb("examine", [](Player& player, const Step& step) { player.Tap(FindIcon(player, step.Int(1))); });
}

}  // namespace autoplay
