#pragma once

#include "foundation/Prelude.h"

namespace game {

class Fader;

/// Asks whether the player really wants to quit. It moves while the game is paused.
class QuitOverlay : public Component {
public:
    static void Describe(Type<QuitOverlay>& type);

    void Open();
    void Close();

    Ref<game::Fader> Fader;
    Ref<SceneObject> TextGraphic;
    std::vector<Ref<SceneObject>> Buttons;
    /// Stays set while it closes.
    bool IsOpen = false;

private:
    void ScaleContents(float scale, float textTime);
};

}  // namespace game
