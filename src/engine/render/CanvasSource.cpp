/*
 * Keeps the roster of canvases being drawn; the destructor leaves it, so that no pointer to a dead
 * canvas remains.
 */
#include "engine/render/CanvasSource.h"

#include "engine/render/Roster.h"

namespace engine {

const std::vector<CanvasSource*>& CanvasSource::Drawn() {
    return Roster<CanvasSource>::All();
}

CanvasSource::~CanvasSource() {
    SetDrawn(false);
}

void CanvasSource::SetDrawn(bool drawn) {
    drawn ? Roster<CanvasSource>::Join(this) : Roster<CanvasSource>::Leave(this);
}

}  // namespace engine
