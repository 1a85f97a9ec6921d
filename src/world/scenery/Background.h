/*
 * Declares a layered background and the set that a scene chooses from. The parallax has two flags:
 * a setting that permits it and a state that says whether it runs now. Starting copies the setting
 * into the state, so a background that does not permit it stays still however often it is started.
 */
#pragma once

#include "world/scenery/BackgroundLayer.h"
#include "world/scenery/ColorSchemes.h"

namespace game {

enum class BackgroundType { TREES };

/// A background of several layers, which drift apart as the device tilts.
class Background : public Component {
public:
    static void Describe(Type<Background>& description);

    void OnStart() override { isStarted = true; }
    void OnEnable() override;
    void OnDisable() override { StopParalax(); }
    void Update() override;

    void Initiate(BackgroundType backgroundType, const ColorScheme& scheme);
    void Move(int direction);
    void StartParalax() { isParalaxing = paralax; }
    void StopParalax() { isParalaxing = false; }

    bool paralax = true;
    bool moveWithTile = false;
    bool isParalaxing = false;
    std::vector<Ref<BackgroundLayer>> layers;
    BackgroundType type = BackgroundType::TREES;
    ColorSchemeType colorSchemeType = ColorSchemeType::Orange;

private:
    // Lets OnEnable tell a later enabling from the one before the start.
    bool isStarted = false;
};

/// A scene's backgrounds, of which one is current.
class Backgrounds : public Component {
public:
    static void Describe(Type<Backgrounds>& type);

    // Throws std::out_of_range when the list is empty.
    void Initiate() { current = all.at(0); }
    void Change() {}
    void Move(int direction);
    void MoveUp();
    void MoveDown();

    std::vector<Ref<Background>> all;
    Ref<Background> current;
};

}  // namespace game
