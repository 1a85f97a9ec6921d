/*
 * Holds the one map of developer toggles in the program, where a missing entry reads as off.
 */
#include "devtools/SettingsManager.h"

namespace game {

SettingsManager* SettingsManager::Instance() {
    static SettingsManager instance;
    return &instance;
}

bool SettingsManager::Check(Settings setting) const {
    const auto toggle = toggles.find(setting);
    return toggle != toggles.end() && toggle->second;
}

}  // namespace game
