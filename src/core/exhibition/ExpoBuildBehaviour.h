#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class BorderFader;

/// A showcase tile.
struct TileID {
    static void Describe(Type<TileID>& type);

    int id = 0;
    /// Only a label.
    std::string tileName;
};

/// In exhibition mode, warns a visitor who has gone quiet, then shows off tiles until the next one touches the game.
class ExpoBuildBehaviour : public Component {
public:
    static void Describe(Type<ExpoBuildBehaviour>& type);
    void OnStart() override;
    void Update() override;

    bool DetectInput();
    /// Counts as input.
    void InputEvent();

    float acceptableInactivityDuration = 60;
    float warningTime = 10;
    /// How long each showcase tile stays; it turns once around in that time.
    float tileRotationTime = 5;
    std::vector<TileID> allowedTileIds;
    Ref<Text> resettingLabel;
    Ref<BorderFader> bar;

    /// The warning is counting down.
    bool resetting = false;
    /// The tiles are being shown off.
    bool idleMode = false;

private:
    void WatchVisitor();
    void EnterIdleMode();
    void ShowOffTiles();
    void ShowNextTile();
    void TurnTo(float angle);

    double lastTimeInputHappend = 0;
    Vec2 lastMousePosition{0};
    double lastIdleModeTileSwitch = 0;
    /// The second and the last third of the turn have begun.
    bool q1 = false;
    bool q2 = false;
};

}  // namespace game
