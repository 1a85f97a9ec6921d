#pragma once

#include "minigames/telescope/Telescope.h"

namespace game {

/// The telescope in the treehouse. Its first view is of one window, and draws back once the intro has been read.
class TreehouseTelescope : public Telescope {
public:
    static void Describe(Type<TreehouseTelescope>& type);

    void Open() override;
    void OnFaderComplete() override;
    void OnTileMonologueEvent(ShowHideEvent event) override;
    void MarkTelescopeAsUsed() override;

    /// The star field's position and the sky camera's size, in the first view and after it.
    Vec3 RoomZoomPosition{0};
    Vec3 StartPosition{0};
    float RoomZoomScale = 1;
    float StartScale = 6.5f;
    float TimeZoomingOut = 1;

private:
    bool _isZoomedIn = false;
};

}  // namespace game
