/*
 * Shows the current place as a middle square with one square for each walkable side, turned along
 * with the world's tile, and writes the names of place and spot. Move takes squares from a pool
 * and slides the old surroundings out while the new ones come in; tempTileDict gives each
 * coordinate one square for the length of that layout. Update follows the angle and the names
 * every frame, using the text sizes noted in OnLoaded.
 */
#include "world/navigation/NavigationMinimap.h"

#include "core/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/ExtInt.h"
#include "world/InteractionManager.h"
#include "world/data/WorldDataHandler.h"
#include "world/navigation/NavLabel.h"
#include "world/navigation/NavigationManager.h"
#include "world/navigation/NavigationMinimapTile.h"
#include "world/rules/PossibleInteractionManager.h"
#include "world/transitions/TileMover.h"

namespace game {

using CoordinateExtention::AddDirection;
using Mode = NavigationMinimapTile::Mode;

/// The grid's Up points to the upper left of the screen.
constexpr float kDiamondAngle = 45;
/// The height of a name's line for its em.
constexpr float kNameLineHeight = 1.3f;

REGISTER_COMPONENT(NavigationMinimap);

void NavigationMinimap::Describe(Type<NavigationMinimap>& type) {
    type.Base<Component>()
        .Field("rotator", &NavigationMinimap::rotator)
        .Field("tiles", &NavigationMinimap::tiles)
        .Field("placeName", &NavigationMinimap::placeName)
        .Field("spotName", &NavigationMinimap::spotName);
}

// Only walkable neighbours count, so a way through a portal gets no side square. A null place has
// no sides at all.
bool NavigationMinimap::CanMove(const TileDataPtr& tile, int direction) {
    return tile && DataManager::Instance()->worldDataHandler.GetWalkableNeighbour(*tile, direction);
}

void NavigationMinimap::OnLoaded() {
    if (tiles.empty()) tiles = rotator->GetAllInChildren<NavigationMinimapTile>(Inactive::Include);
    // Noted before ShowNames overwrites them, so each rescaling starts from the same base instead
    // of growing on the last one.
    if (placeName && spotName) authoredSizes = {placeName->size, spotName->size};
}

void NavigationMinimap::OnCreate() {
    PossibleInteractionManager::Instance()->IsNavigationMinimapVisible.Follow(this, &NavigationMinimap::SetVisible);
}

void NavigationMinimap::Update() {
    // The tile's angle is taken off the diamond's, so at an effective angle of 90 the map stands
    // at -45.
    rotator->SetLocalEuler({0, 0, kDiamondAngle - InteractionManager::Instance()->mover->rotator->EffectiveAngle()});
    ShowNames();
}

void NavigationMinimap::SetVisible(bool isVisible) {
    rotator->SetActive(isVisible);
    for (const Ref<Text> name : {placeName, spotName}) {
        if (name) name->Object().SetActive(isVisible);
    }
}

void NavigationMinimap::ShowNames() {
    if (!placeName || !spotName || !NavigationManager::Instance()) return;
    const auto [place, spot] = NavigationManager::Instance()->NamesOfHere();
    const float scale = NavLabel::SizeHere(1);
    // The scale is compared as well, because a change between portrait and landscape needs new
    // sizes even when both names stay the same.
    if (place == placeName->text && spot == spotName->text && scale == namesScale) return;
    namesScale = scale;
    const std::pair<Text*, std::string> lines[] = {{placeName.Get(), place}, {spotName.Get(), spot}};
    for (int line = 0; line < 2; ++line) {
        Text& text = *lines[line].first;
        text.text = lines[line].second;
        text.size = authoredSizes[line] * scale;
        RectTransform::Of(text.Object()).SetSizeDelta({text.PreferredWidth(), text.size * kNameLineHeight});
    }
}

Rect NavigationMinimap::NamesArea() const {
    Rect area;
    bool any = false;
    for (const Ref<Text> name : {placeName, spotName}) {
        if (!name || !name->Object().IsActive() || name->text.empty()) continue;
        const Rect line = RectTransform::Of(name->Object()).ScreenRect();
        // The first line is taken whole; joining it with the empty starting area would draw that
        // area's own bounds into the result. With no name showing, the default Rect is returned.
        area = any ? Rect::FromMinMax(glm::min(area.Min(), line.Min()), glm::max(area.Max(), line.Max())) : line;
        any = true;
    }
    return area;
}

// Every square shifts one step along direction. The old middle leaves towards that side, and the
// new middle arrives from the opposite one.
void NavigationMinimap::Move(int direction, const TileDataPtr& from, const TileDataPtr& to) {
    ResetAll();
    // ResetAll has put every square back into the pool, so the old entries would point at squares
    // that are about to be handed out again.
    tempTileDict.clear();
    const auto slideOut = [&](Mode mode, Coordinate at) -> NavigationMinimapTile& {
        NavigationMinimapTile& square = GetTileAtCoord(at);
        square.SetState(mode, at, /*instant=*/true);
        // The square is first placed at once, then sent off, so the slide starts from its old
        // position.
        square.SetState(Mode::HIDDEN, AddDirection(at, direction), /*instant=*/false);
        return square;
    };
    const auto slideIn = [&](Mode mode, Coordinate at) -> NavigationMinimapTile& {
        // Looked up by where the square comes from, so a square already sliding out from there is
        // taken over. If both ways are walkable, the old middle becomes the side square at
        // direction, and the old side opposite becomes the new middle.
        NavigationMinimapTile& square = GetTileAtCoord(AddDirection(at, ExtInt::Opposite(direction)));
        square.SetState(mode, at, /*instant=*/false);
        return square;
    };

    slideOut(Mode::CENTER, {});
    for (int side = 0; side < kDirectionCount; ++side) {
        if (CanMove(from, side)) slideOut(Mode::SIDE, AddDirection({}, side)).SetOrientation(side);
    }
    // The new layout must follow the old one, because its states have to replace the hiding just
    // asked of the shared squares.
    slideIn(Mode::CENTER, {});
    for (int side = 0; side < kDirectionCount; ++side) {
        if (CanMove(to, side)) slideIn(Mode::SIDE, AddDirection({}, side)).SetOrientation(side);
    }
}

void NavigationMinimap::SetColor(Color color) {
    for (const Ref<NavigationMinimapTile> square : tiles) {
        for (const Ref<Image> image : {square->centerImage, square->sideImage, square->wayMark}) {
            // Each image keeps its own alpha, so recolouring does not bring a faded one back into
            // view.
            if (image) image->SetTint(color.WithAlpha(image->Alpha()));
        }
    }
}

void NavigationMinimap::ResetAll() {
    for (const Ref<NavigationMinimapTile> square : tiles) {
        square->SetState(Mode::HIDDEN, {}, /*instant=*/true);
        square->Object().SetActive(false);
    }
    availableTiles = tiles;
}

NavigationMinimapTile& NavigationMinimap::GetTileAtCoord(Coordinate coordinate) {
    Ref<NavigationMinimapTile>& square = tempTileDict[coordinate];
    if (!square) {
        square = &GetAvailableTile();
        // A fresh square is hidden at its coordinate at once, so a slide that follows starts there
        // and not where the square was last used.
        square->SetState(Mode::HIDDEN, coordinate, /*instant=*/true);
    }
    return *square;
}

NavigationMinimapTile& NavigationMinimap::GetAvailableTile() {
    // A move can touch eight coordinates: the middle, its four sides, and three more around the
    // spot the new middle comes from. Eight squares therefore always suffice.
    if (availableTiles.empty()) throw std::out_of_range("The minimap has too few squares");
    NavigationMinimapTile& square = *availableTiles.back();
    availableTiles.pop_back();
    square.Object().SetActive(true);
    return square;
}

}  // namespace game
