/*
 * Poses the wedding cake from two flags in the house save: whether it has been cut, and whether
 * the pregnancy test has been grabbed. The positions and turns are absolute, so UpdateCakeModel
 * can run again after either flag changes.
 */
#include "content/house/LivingroomTvItem.h"

#include "core/save/CurrentSave.h"

namespace game {

namespace {

constexpr float kUpright = -90;
constexpr float kPartedBy = 0.4f;
constexpr float kBrideTurn = 34;
constexpr float kGroomTurn = -24;

// Only x and the turn vary; y and z stay as placed in the scene.
void Pose(SceneObject& part, float x, float turn) {
    part.SetLocalPosition({x, part.LocalPosition().y, part.LocalPosition().z});
    part.SetLocalEuler({kUpright, 0, turn});
}

}  // namespace

REGISTER_COMPONENT(LivingroomTvItem);

void LivingroomTvItem::Describe(Type<LivingroomTvItem>& type) {
    type.Base<Item>()
        .Field("BridePart", &LivingroomTvItem::BridePart, Check::Required)
        .Field("GroomPart", &LivingroomTvItem::GroomPart, Check::Required)
        .Field("PregnacyTest", &LivingroomTvItem::PregnacyTest, Check::Required);
}

void LivingroomTvItem::UpdateCakeModel() {
    // Used as a factor. Cut, the bride goes to x 0.4 turned 34 degrees and the groom to -0.4
    // turned -24; uncut, both are at 0 with no turn.
    const float cut = HouseSave().cutWeddingCake ? 1 : 0;
    Pose(*BridePart, cut * kPartedBy, cut * kBrideTurn);
    Pose(*GroomPart, cut * -kPartedBy, cut * kGroomTurn);
    PregnacyTest->SetActive(!HouseSave().grabbedPregnacyTest);
}

}  // namespace game
