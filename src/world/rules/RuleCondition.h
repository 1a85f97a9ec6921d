#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

/// A live fact about the game, from which the requirements are computed.
enum class RuleCondition {
    IS_MOBILE = -2,
    IS_MOBILE_PORTRAIT,
    TILE_IS_TRANSITIONING,
    TILE_IS_ROTATING,
    USER_IS_DRAGGING_ROTATION,
    USER_IS_DRAGGING_TRANSITION,
    IS_INVENTORY_OPEN,
    IS_OBJECT_VIEWER_OPEN,
    IS_PORTRAIT_ZOOM_OPEN,
    IS_ZOOM_DISCOVERY_OPEN,
    IS_MINIGAME_ACTIVE,
    IS_CUTSCENE_PLAYING,
    IS_USER_TOUCHING_SCREEN,
    DOES_ZOOM_DISCOVERY_HAVE_ANY,
    IS_CURRENT_TILE_ROTATABLE,
    DOES_INVENTORY_HAVE_ANY_ITEMS,
    IS_IN_PREVIEWMODE,
    IS_PORTRAIT_IN_ZOOM_ANIMATION,
    FADE_TRANSITION_IS_PLAYING,
    IS_ACT_TITLESCREEN_SHOWN,
    IS_TILE_MONOLOGUE_SHOWN,
    IS_PORTRAIT_TILE_MONOLOGUE_SHOWN,
    IS_ITEM_BLOCKING_MOVEMENT,
    IS_CURRENT_TILE_DRAG_TRANSITIONABLE,
    IS_ARRIVING_TILE_BLOCKING_INTERACTIONS,
    IS_OBJECT_VIEWER_CLOSING,
    IS_DRAGGING_ITEM,
    TUTORIAL_ALLOWS_CLOSE_BUTTON,
    TUTORIAL_ALLOWS_ZOOM_DISCOVERY,
    TUTORIAL_ALLOWS_ROTATE,
    TUTORIAL_ALLOWS_TRANSITION,
    TUTORIAL_ALLOWS_INVENTORY,
    IS_INVISIBLE_CUTSCENE_PLAYING,
    IS_LOADING_SCREEN_SHOWN,
    IS_STAIN_VIGNETTE_ENABLED,
    IS_INVENTORY_VISIBLE,
    IS_MINIGAME_OPENED,
    IS_MENU_OPENED,
    IS_EXTERNAL_TILE_ANIMATION_PLAYING,
    IS_STAIN_VIGNETTE_PLAYING,
    IS_SWITCH,
};

inline constexpr size_t kRuleConditionCount = 41;

/// A condition's place in the tables that hold something for each of them.
constexpr size_t IndexOf(RuleCondition condition) {
    return static_cast<size_t>(static_cast<int>(condition) - static_cast<int>(RuleCondition::IS_MOBILE));
}

constexpr RuleCondition RuleConditionAt(size_t index) {
    return static_cast<RuleCondition>(static_cast<int>(index) + static_cast<int>(RuleCondition::IS_MOBILE));
}

static_assert(IndexOf(RuleCondition::IS_SWITCH) + 1 == kRuleConditionCount);

namespace ConditionExtentions {
/// The condition's value now. One whose subject does not exist yet is false.
bool Check(RuleCondition condition);
}  // namespace ConditionExtentions

}  // namespace game
