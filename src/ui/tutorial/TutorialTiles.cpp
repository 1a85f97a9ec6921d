/*
 * Registers two tile components that add no described fields to those of their base, `Tile`.
 */
#include "ui/tutorial/TutorialTiles.h"

namespace game {

REGISTER_COMPONENT(TutorialFirstTile);

void TutorialFirstTile::Describe(Type<TutorialFirstTile>& type) {
    type.Base<Tile>();
}

REGISTER_COMPONENT(TutorialLoop1);

void TutorialLoop1::Describe(Type<TutorialLoop1>& type) {
    type.Base<Tile>();
}

}  // namespace game
