#pragma once

#include "minigames/globe/Globe.h"

namespace game {

/// The globe in the treehouse, which keeps its progress and finds its clues in that area's record.
class TreehouseGlobe : public Globe {
public:
    static void Describe(Type<TreehouseGlobe>& type);

    bool HasSolvedPuzzle() const override;
    void SetHasSolvedPuzzle(bool solved) override;
    bool HasTakenKey() const override;
    void SetHasTakenKey(bool taken) override;
    void DetectCheating() override;
};

}  // namespace game
