#pragma once

#include "foundation/Prelude.h"

namespace game {

/// The developer's settings menu, inside the pause menu.
class SettingsMenu : public Component {
public:
    static void Describe(Type<SettingsMenu>& type);

    /// Hides the panel and closes the pause menu.
    virtual void Off();

    Ref<SceneObject> panel;
};

}  // namespace game
