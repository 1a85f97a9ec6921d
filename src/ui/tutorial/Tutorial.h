#pragma once

#include "foundation/Prelude.h"

namespace game {

class TutorialBubble;
struct LocalizationItem;

/// A few text bubbles that are used in turn.
class Tutorial : public Component {
public:
    static void Describe(Type<Tutorial>& type);

    /// Gives the id to hide the bubble by.
    int ShowTutorial(Vec2 position, std::shared_ptr<LocalizationItem> localizationItem, bool hasLine,
                     bool isObstructing);
    void HideTutorial(int id);

    std::vector<Ref<TutorialBubble>> bubbles;

private:
    int activeBubble = 0;
};

}  // namespace game
