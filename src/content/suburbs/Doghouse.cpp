/*
 * Plays the storm that breaks a kennel and then turns the kennel into the way on. The tile sees
 * SUCCESS on arrival and interacts with the item, whose CustomAction starts the cutscene: a pause,
 * a turn to side 0, the break and the storm, then GotoPortal. GotoPortal moves the item to
 * FOLLOWUP, so the tile finds no storm due next time. The `playing` flag marks an open cutscene,
 * which either GotoPortal or OnDisable closes.
 */
#include "content/suburbs/Doghouse.h"

#include "core/audio/AudioManager.h"
#include "core/audio/Loops.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Drawable.h"
#include "items/Orientations.h"
#include "ui/UIManager.h"
#include "world/InteractionManager.h"
#include "world/navigation/NavigationManager.h"

namespace game {

namespace {

constexpr float kBlastRadius = 5;
constexpr float kSpin = 200;
constexpr float kBeforeTheTurn = 1;
constexpr float kStormTime = 5;

}  // namespace

REGISTER_COMPONENT(DoghouseCrack);
REGISTER_COMPONENT(DoghouseItem);
REGISTER_COMPONENT(GardenHome1BTile);

void DoghouseCrack::Describe(Type<DoghouseCrack>& type) {
    type.Base<Component>()
        .Field("testy", &DoghouseCrack::testy)
        .Field("me", &DoghouseCrack::me, Check::Required)
        .Field("cracked", &DoghouseCrack::cracked, Check::Required)
        .Field("shards", &DoghouseCrack::shards)
        .Field("shardMesh", &DoghouseCrack::shardMesh)
        .Field("origin", &DoghouseCrack::origin, Check::Required)
        .Field("exploForce", &DoghouseCrack::exploForce)
        .Field("fadeTime", &DoghouseCrack::fadeTime)
        .Method("Break", &DoghouseCrack::Break);
}

void DoghouseCrack::OnLoaded() {
    if (shards.empty() && cracked) shards = cracked->GetAllInChildren<RigidBody>(Inactive::Include);
    if (!shardMesh.empty()) return;
    // An empty shard gets an empty drawable, which keeps both lists on the same index.
    for (const auto& shard : shards) shardMesh.push_back(shard ? shard->Object().Get<Drawable>() : nullptr);
}

void DoghouseCrack::Update() {
    if (testy) Break();
}

void DoghouseCrack::Break() {
    // Cleared first, or Update would break the kennel again on each frame.
    testy = false;
    me->SetEnabled(false);
    cracked->SetActive(true);
    const Vec3 centre = origin->Position();
    for (size_t i = 0; i < shards.size(); ++i) {
        const Ref<RigidBody> shard = shards[i];
        if (!shard) continue;
        shard->AddExplosionForce(exploForce, centre, kBlastRadius);
        // The spin grows with the distance from the blast: a shard 0.5 units away gets a torque of
        // length 100, one right at the centre none.
        shard->AddTorque((shard->Object().Position() - centre) * kSpin);
        // A listed shardMesh may be shorter than shards; those without a drawable fly but do not
        // fade, and are not destroyed here.
        if (i < shardMesh.size() && shardMesh[i]) StartRoutine(Fade(shardMesh[i]));
    }
}

Routine DoghouseCrack::Fade(Ref<Drawable> mesh) {
    const std::shared_ptr<Material> material = mesh->OwnMaterial();
    for (float t = 0; t < fadeTime; t += Time::Delta()) {
        // With a fadeTime of 2, the opacity is 0.75 after half a second.
        material->SetFloat("_Opacity", 1 - t / fadeTime);
        co_await NextFrame();
    }
    // The loop stops before it reaches 0, and a fadeTime of 0 skips it altogether, so the end
    // value is set here.
    material->SetFloat("_Opacity", 0);
    mesh->Object().Destroy();
}

void DoghouseItem::Describe(Type<DoghouseItem>& type) {
    type.Base<Item>()
        .Field("crack", &DoghouseItem::crack, Check::Required)
        .Field("storm", &DoghouseItem::storm, Check::Required)
        .Field("dogDoor", &DoghouseItem::dogDoor)
        .Field("breakAudioEvent", &DoghouseItem::breakAudioEvent, Check::AudioEvent)
        .Field("stormAudioEvent", &DoghouseItem::stormAudioEvent, Check::AudioEvent)
        .Method("GotoPortal", &DoghouseItem::GotoPortal);
}

void DoghouseItem::CustomAction() {
    // A second call during the storm would open another cutscene and run the sequence twice over.
    if (playing) return;
    playing = true;
    UIManager::Instance()->StartCutscene();
    StartRoutine(PlayCutscene());
}

void DoghouseItem::OnDisable() {
    Item::OnDisable();
    // The exchange clears the flag as it reads it, so the cutscene is stopped only if one is open,
    // and only once.
    if (std::exchange(playing, false)) UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
}

Routine DoghouseItem::PlayCutscene() {
    co_await WaitSeconds(kBeforeTheTurn);
    co_await TurnToTheKennel();
    if (!breakAudioEvent.empty()) AudioManager::Instance()->PlayOneshot(breakAudioEvent);
    // The loop outlasts this routine; GardenHome1BTile stops it as the player leaves.
    Loops::Start(stormAudioEvent, 0);
    crack->Break();
    storm->SetActive(true);
    co_await WaitSeconds(kStormTime);
    GotoPortal();
    co_await NextFrame();
}

Routine DoghouseItem::TurnToTheKennel() {
    const int from = NavigationManager::Instance()->WorldOrientation();
    // Already facing the kennel, there is nothing to wait for; this also keeps the division by
    // `from` below away from zero.
    if (from == 0) co_return;
    // The tile turns the short way round, so from the last side it is one quarter, not three; the turn is timed by
    // the sides between the numbers, so each of those gets its share of the quarters really turned.
    const int quarters = Orientations::QuartersBetween(from, 0);
    // From side 3 it is one quarter: 2 * 1 / 3 is about 0.67 seconds a side, and three sides make
    // 2 seconds. From side 2 it is two quarters: 2 seconds a side, 4 in all.
    const float perSide = kTurnTimePerQuarter * static_cast<float>(quarters) / static_cast<float>(from);
    // Reset before the call: if the callback ran at once, a later reset would wipe its answer and
    // the wait below would not end.
    turned = false;
    InteractionManager::Instance()->HandlePreferedOrientation(
        0,
        [self = Ref<DoghouseItem>(this)] {
            if (self) self->turned = true;
        },
        perSide, /*stopCutsceneAfter=*/false);
    co_await WaitUntil([this] { return turned; });
}

void DoghouseItem::GotoPortal() {
    // Cleared first, so that if the interaction below disables the item, OnDisable does not stop
    // the cutscene a second time.
    playing = false;
    UIManager::Instance()->StopCutscene(/*updateOrientation=*/false);
    // Leaves SUCCESS before interacting, so that the kennel reacts as the way on and not with the
    // storm again.
    SetState(Condition::FOLLOWUP);
    InteractionManager::Instance()->Interact(this, /*fromTile=*/false);
}

void GardenHome1BTile::Describe(Type<GardenHome1BTile>& type) {
    type.Base<Tile>().Field("Doghouse", &GardenHome1BTile::Doghouse, Check::Required);
}

void GardenHome1BTile::ReadyBetweenArrival() {
    Tile::ReadyBetweenArrival();
    PlayDueStorm();
}

void GardenHome1BTile::ReadyAfterArrival() {
    Tile::ReadyAfterArrival();
    // The step between runs only in fades; walking in from the lawn comes straight here.
    PlayDueStorm();
    // When a fade has already played the storm, the call above does nothing. The flag is cleared
    // only after it, ready for the next arrival.
    playedThisArrival = false;
}

void GardenHome1BTile::ReadyBeforeDeparture() {
    Tile::ReadyBeforeDeparture();
    Loops::Stop(Doghouse->stormAudioEvent);
}

void GardenHome1BTile::PlayDueStorm() {
    // The flag is set only when a storm really plays, so an arrival in another state leaves it
    // alone.
    if (playedThisArrival || Doghouse->State() != Condition::SUCCESS) return;
    playedThisArrival = true;
    InteractionManager::Instance()->Interact(Doghouse, /*fromTile=*/true);
}

}  // namespace game
