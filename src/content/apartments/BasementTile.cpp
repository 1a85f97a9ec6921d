/*
 * Switches the basement between light and dark and keeps the picture, the interface's colours and
 * the machine loop in step with the save's IsBasementLightOn. The arrival hooks apply the saved
 * state at once, while oil followed by fire leads to TurnLightOn, which animates the change.
 * During a tween UpdateLight writes to a private copy of the dark profile; at its end
 * SetLightParams installs the shared profile and sets the colours. BasementElevatorTile drives the
 * same steps the other way to put the light out.
 */
#include "content/apartments/BasementTile.h"

#include "content/apartments/LightsOnMachineAnimation.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/Loops.h"
#include "core/environment/EnvironmentManager.h"
#include "core/localization/Language.h"
#include "core/save/CurrentSave.h"
#include "engine/render/PostProfile.h"
#include "engine/tween/Tween.h"
#include "ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kGeneratorUp = "event:/Apartments/Basement Elevator/Generator Up";
constexpr const char* kLightsPinging = "event:/Apartments/Basement Elevator/Lights Pinging On";

}  // namespace

REGISTER_COMPONENT(BasementTile);

void BasementTile::Describe(Type<BasementTile>& type) {
    using Self = BasementTile;
    type.Base<Tile>()
        .Field("LightsOnProfile", &Self::LightsOnProfile, Check::Required)
        .Field("LightsOffProfile", &Self::LightsOffProfile, Check::Required)
        .Field("LightsOnUIColor", &Self::LightsOnUIColor)
        .Field("LightsOnTextColor", &Self::LightsOnTextColor)
        .Field("LightsOffUIColor", &Self::LightsOffUIColor)
        .Field("LightsOffTextColor", &Self::LightsOffTextColor)
        .Field("lightsOnFlcikering", &Self::lightsOnFlcikering)
        .Field("timeToTurnOnLight", &Self::timeToTurnOnLight)
        .Field("AnimationsToPlayOnLightOn", &Self::AnimationsToPlayOnLightOn)
        .Field("OnLightsOnTextId", &Self::OnLightsOnTextId, Check::TextKey)
        .Field("MachineAudioPath", &Self::MachineAudioPath, Check::AudioEvent)
        .Method("AddOilToMachine", &Self::AddOilToMachine)
        .Method("AddFireToMachine", &Self::AddFireToMachine)
        .Method("EndTurnLightOnAnimation", &Self::EndTurnLightOnAnimation);
}

void BasementTile::ReadyBeforeArrival() {
    Tile::ReadyBeforeArrival();
    // Tests the same condition as ReadyBeforeDeparture, so that a loop started here is stopped on
    // leaving. A tile entered in the dark starts nothing, which is why TurnLightOn starts the loop
    // itself.
    if (LightLoopWanted()) Loops::Start(MachineAudioPath);
}

void BasementTile::ReadyBetweenArrival() {
    Tile::ReadyBetweenArrival();
    // Once for each tile object: coming back to the same one does not apply the saved state again.
    if (_isLightInitialized) return;
    SetLightParams(ApartmentsSave().IsBasementLightOn);
    _isLightInitialized = true;
}

void BasementTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    if (LightLoopWanted()) Loops::Stop(MachineAudioPath);
}

bool BasementTile::LightLoopWanted() const {
    return !MachineAudioPath.empty() && ApartmentsSave().IsBasementLightOn;
}

void BasementTile::AddOilToMachine() {
    ApartmentsSave().UsedOilOnMachine = true;
}

void BasementTile::AddFireToMachine() {
    SaveDataApartments& apartments = ApartmentsSave();
    apartments.UsedLighterOnMachine = true;
    // The order matters. Fire without oil is recorded but lights nothing, and AddOilToMachine does
    // not look for an earlier fire, so the lighter has to be used again after the oil.
    if (apartments.UsedOilOnMachine) TurnLightOn();
}

void BasementTile::TurnLightOn() {
    // Set before the tween, so that a player who leaves while the lights still flicker has the
    // loop stopped by ReadyBeforeDeparture.
    ApartmentsSave().IsBasementLightOn = true;
    BeginLightTween();
    // Puts the copy at the tween's starting point, whatever values the dark profile brought along.
    UpdateLight(0);
    Tween::Value(Object(), 0.0f, 1.0f, timeToTurnOnLight, Bind(this, &BasementTile::UpdateLight))
        .Ease(lightsOnFlcikering)
        .OnComplete(Bind(this, &BasementTile::EndTurnLightOnAnimation));
    for (const auto& machine : AnimationsToPlayOnLightOn) {
        if (machine) machine->Play();
    }
    AudioManager& audio = *AudioManager::Instance();
    audio.PlayOneshot(kGeneratorUp);
    audio.PlayOneshot(kLightsPinging);
    if (!MachineAudioPath.empty()) Loops::Start(MachineAudioPath, 0);
}

void BasementTile::BeginLightTween() {
    animatingProfile = LightsOffProfile->Copy();
    // The tween works through the lookup's contribution, which needs the effect switched on even
    // if the dark profile has it off.
    animatingProfile->colorLookup.enabled = true;
    EnvironmentManager::Instance()->OverwritePostProcessingProfile(animatingProfile);
}

void BasementTile::EndTurnLightOnAnimation() {
    // The shared lit profile replaces the copy before the copy is released, so the picture is not
    // left on a profile that nobody animates.
    SetLightParams(true);
    animatingProfile.reset();
    UIManager::Instance()->ShowTileMonologue(Language::GetItemOrKey(OnLightsOnTextId));
}

void BasementTile::UpdateLight(float t) {
    // No copy means no tween in progress, so a late step is ignored. With one, t = 0.25 gives
    // saturation and lookup 0.25 and grain 0.75.
    if (!animatingProfile) return;
    animatingProfile->colorGrading.saturation = t;
    animatingProfile->colorLookup.contribution = t;
    animatingProfile->grain.intensity = 1 - t;
}

void BasementTile::SetLightParams(bool isOn) {
    const auto profile = isOn ? LightsOnProfile : LightsOffProfile;
    EnvironmentManager& environment = *EnvironmentManager::Instance();
    // The current environment takes the profile too, so that it agrees with the override installed
    // on the next line.
    if (environment.currentEnvironment) environment.currentEnvironment->EnvironmentProfile = profile;
    environment.OverwritePostProcessingProfile(profile);

    const Color accent = isOn ? LightsOnUIColor : LightsOffUIColor;
    const Color text = isOn ? LightsOnTextColor : LightsOffTextColor;
    DataManager& data = *DataManager::Instance();
    UIManager& ui = *UIManager::Instance();
    // Each colour is stored for both worlds and then given to the interface on screen, so the
    // world next door has the same colours when the player crosses over.
    for (const char* world : {kBaseWorld, kLaundryWorld}) data.SetUIAccentColor(world, accent);
    ui.SetAccentColor(accent);
    for (const char* world : {kBaseWorld, kLaundryWorld}) data.SetUITextColor(world, text);
    ui.SetTextColor(text);
    for (const char* world : {kBaseWorld, kLaundryWorld}) data.SetUITextButtonColor(world, text);
    ui.SetTextButtonColor(text);
}

}  // namespace game
