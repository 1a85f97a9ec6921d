#include "content/suburbs/StreetsMirrorItem.h"

#include "content/suburbs/GateToSchoolTile.h"
#include "core/save/CurrentSave.h"

namespace game {

REGISTER_COMPONENT(StreetsMirrorItem);

void StreetsMirrorItem::Describe(Type<StreetsMirrorItem>& type) {
    type.Base<Item>()
        .Field("laser", &StreetsMirrorItem::laser, Check::Required)
        .Field("deflectedLasers", &StreetsMirrorItem::deflectedLasers);
}

void StreetsMirrorItem::OnStateChange(Condition /*oldState*/, Condition newState) {
    SuburbsSave().streetMirrorIsFixed = newState != Condition::DEFAULT;
    GateToSchoolTile::ShowBeams(*laser, deflectedLasers);
}

}  // namespace game
