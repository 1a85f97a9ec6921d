#pragma once

namespace game {

/// The step the first room's tutorial has reached. The numbers are stored in save files.
enum class TutorialPhase {
    NONE,
    ZOOM_ON_BOX_BEGIN,
    CLOSE_ZOOM,
    ROTATE_TILE_TO_KEY,
    ZOOM_ON_KEY,
    WAITING_TILL_ZOOMED_ON_KEY,
    TAKE_KEY,
    CLOSE_KEY_OBJECT_VIEWER,
    ZOOM_ON_BOX_WITH_KEY,
    OPEN_INVENTORY,
    DRAG_KEY_ON_BOX,
    ACCIDENTALLY_OPENED_OBJECT_VIEWER_AGAIN,
    TAKE_EYE_PIECE,
    CLOSE_EYE_PIECE_OBJECT_VIEWER,
    CLOSE_ZOOM_AGAIN,
    MOVE_TILE,
};

}  // namespace game
