#pragma once

#include "engine/animation/Curve.h"
#include "world/tiles/Tile.h"

namespace engine {
struct PostProfile;
}  // namespace engine

namespace game {

class LightsOnMachineAnimation;

/// A tile of the basement, whose light the story puts out and the boiler brings back. The light decides the finish of
/// the picture and the interface's colours in both of the basement's worlds, and whether the machines run.
class BasementTile : public Tile {
public:
    /// The worlds whose interface follows the light.
    static constexpr const char* kBaseWorld = "App-basement-base";
    static constexpr const char* kLaundryWorld = "App-basement-laundry";

    static void Describe(Type<BasementTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyBetweenArrival() override;
    void ReadyBeforeDeparture() override;

    void AddOilToMachine();
    void AddFireToMachine();
    void TurnLightOn();
    void EndTurnLightOnAnimation();
    /// 0 is dark, 1 lit; written into the profile that a light tween animates.
    void UpdateLight(float t);
    void SetLightParams(bool isOn);

    std::shared_ptr<PostProfile> LightsOnProfile;
    std::shared_ptr<PostProfile> LightsOffProfile;
    Color LightsOnUIColor;
    Color LightsOnTextColor;
    Color LightsOffUIColor;
    Color LightsOffTextColor;
    /// The ease of the lights coming on.
    Curve lightsOnFlcikering;
    float timeToTurnOnLight = 3;
    std::vector<Ref<LightsOnMachineAnimation>> AnimationsToPlayOnLightOn;
    std::string OnLightsOnTextId = "APP_Basement_2A_boiler.Lights on";
    /// May be empty.
    std::string MachineAudioPath;

protected:
    /// Installs a copy of the dark profile and animates that, so the shared one keeps its values for later games.
    void BeginLightTween();
    bool LightLoopWanted() const;

    bool _isLightInitialized = false;
    /// Only while a light tween runs.
    std::shared_ptr<PostProfile> animatingProfile;
};

}  // namespace game
