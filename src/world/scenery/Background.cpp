/*
 * Colours a background's layers, passes the device's tilt on to them each frame, and forwards view
 * moves to them. Backgrounds sends its moves to the current background, which hands them to its
 * layers only if it moves with the tile. The layers carry out a step in their own per-frame call,
 * so it advances only while the parallax runs.
 */
#include "world/scenery/Background.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/helpers/ExtInt.h"

namespace game {

REGISTER_COMPONENT(Background);
REGISTER_COMPONENT(Backgrounds);

void Background::Describe(Type<Background>& description) {
    description.Base<Component>()
        .Field("paralax", &Background::paralax)
        .Field("moveWithTile", &Background::moveWithTile)
        .Field("layers", &Background::layers, Check::Required)
        .Field("type", &Background::type)
        .Field("colorSchemeType", &Background::colorSchemeType)
        .Method("Move", &Background::Move)
        .Method("StartParalax", &Background::StartParalax)
        .Method("StopParalax", &Background::StopParalax);
}

void Background::OnEnable() {
    // The first enabling comes before the start and is skipped here; Initiate begins the parallax
    // then. Later ones resume what OnDisable stopped.
    if (isStarted) StartParalax();
}

void Background::Update() {
    if (!isParalaxing) return;
    for (const Ref<BackgroundLayer> layer : layers) layer->Paralax(Input::Acceleration());
}

void Background::Initiate(BackgroundType backgroundType, const ColorScheme& scheme) {
    type = backgroundType;
    colorSchemeType = scheme.type;
    Camera::Main()->backgroundColor = scheme.color;
    for (size_t i = 0; i < layers.size(); ++i) {
        // A scheme may have fewer colours than there are layers. With five colours and seven
        // layers, the last two keep the colour they have but are still activated.
        if (i < scheme.colors.size()) layers[i]->SetColor(scheme.colors[i]);
        layers[i]->Object().SetActive(true);
    }
    StartParalax();
}

void Background::Move(int direction) {
    if (!moveWithTile) return;
    for (const Ref<BackgroundLayer> layer : layers) layer->SetMoveInDirection(direction);
}

void Backgrounds::Describe(Type<Backgrounds>& type) {
    type.Base<Component>()
        .Field("all", &Backgrounds::all, Check::Required)
        .Field("current", &Backgrounds::current)
        .Method("Initiate", &Backgrounds::Initiate)
        .Method("Change", &Backgrounds::Change)
        .Method("Move", &Backgrounds::Move)
        .Method("MoveUp", &Backgrounds::MoveUp)
        .Method("MoveDown", &Backgrounds::MoveDown);
}

void Backgrounds::Move(int direction) {
    // Moves are dropped while the object is inactive. Otherwise current must already be set, by
    // its field or by Initiate.
    if (Object().IsActive()) current->Move(direction);
}

void Backgrounds::MoveUp() {
    Move(kUpwards);
}

void Backgrounds::MoveDown() {
    Move(kDownwards);
}

}  // namespace game
