#pragma once

#include <map>

#include "foundation/Prelude.h"

namespace game {

/// The developer toggles. Inside the game's namespace the player's settings file is `engine::Settings`.
enum class Settings {
    None,
    CustomCursors,
    ShowTileMonologue,
    ShowTileNames,
    ShowMusicControls,
    PreviewTile,
    PreviewMode,
    ResetSave,
};

/// Keeps the developer toggles for the whole run.
class SettingsManager {
public:
    static SettingsManager* Instance();

    /// False for a toggle that was never set.
    bool Check(Settings setting) const;

    std::map<Settings, bool> toggles;
    /// Set for good once a developer menu has been created.
    bool IsActive = false;
};

}  // namespace game
