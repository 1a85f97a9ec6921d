/*
 * Hands out text bubbles in a ring: ShowTutorial fills the next one and returns its index, which
 * HideTutorial takes to hide it. An id therefore stands for the bubble, not for the text it had.
 */
#include "ui/tutorial/Tutorial.h"

#include "engine/ui/Image.h"
#include "ui/tutorial/TutorialBubble.h"

namespace game {

REGISTER_COMPONENT(Tutorial);

void Tutorial::Describe(Type<Tutorial>& type) {
    type.Base<Component>().Field("bubbles", &Tutorial::bubbles).Method("HideTutorial", &Tutorial::HideTutorial);
}

int Tutorial::ShowTutorial(Vec2 position, std::shared_ptr<LocalizationItem> localizationItem, bool hasLine,
                           bool isObstructing) {
    const int id = activeBubble;
    TutorialBubble& bubble = *bubbles.at(id);
    // With three bubbles the ids run 0, 1, 2, 0, so the fourth call reuses the first bubble even
    // if it is still showing.
    activeBubble = (id + 1) % std::ssize(bubbles);

    bubble.Object().SetPosition({position, 0});
    bubble.isObstructing = isObstructing;
    bubble.line->Object().SetActive(hasLine);
    bubble.SetLocalizationItem(std::move(localizationItem));
    bubble.Show();
    return id;
}

void Tutorial::HideTutorial(int id) {
    if (bubbles.at(id)->isShowing) bubbles.at(id)->Hide();
}

}  // namespace game
