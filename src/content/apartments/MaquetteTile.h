#pragma once

#include "world/tiles/Tile.h"

namespace game {

/// The tile of the sign model. Once the sign's code is right, the tile turns to its front, the model glides aside and
/// the way on appears and is taken.
class MaquetteTile : public Tile {
public:
    static void Describe(Type<MaquetteTile>& type);

    void ReadyBeforeArrival() override;
    void ReadyAfterArrival() override;
    /// Shows the model in its place, and moves it aside when the code is solved. Also run when the puzzle closes.
    void UpdateMaquettePreview();
    void AfterMaquetteTween();

    Ref<SceneObject> MaquetteManipulator;
    Ref<Item> HospitalPortalItem;

    static constexpr float kGlideTime = 5;
    static constexpr Vec3 kGlideTo{0, 0, -0.025f};

private:
    void ShowInPlace();
    void Glide();

    bool _isGliding = false;
    std::optional<Vec3> _restPosition;
};

}  // namespace game
