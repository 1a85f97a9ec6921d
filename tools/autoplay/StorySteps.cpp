// Keeps the pages of the large balloon that were on the screen, so that one game can be compared with the next.
#include <set>

#include "Sight.h"
#include "Steps.h"
#include "engine/scene/Frame.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"

namespace autoplay {
namespace {

std::set<std::string> pagesSeen;
std::set<std::string> pagesRemembered;

void WatchStory() {
    if (!Sight::IsInGame()) return;
    const Ref<PortraitTileMonologue> balloon = UIManager::Instance()->TileMonologue();
    if (balloon->isShowing) pagesSeen.insert(balloon->text());
}

bool IsStoryRetold(const Step&) {
    for (const std::string& page : pagesRemembered) {
        if (!pagesSeen.contains(page)) throw std::runtime_error("this was not shown again: " + page);
    }
    return !pagesRemembered.empty();
}

}  // namespace

ON_STARTUP {
    Frame::AddSystem(FramePhase::Layout, WatchStory);
    AddVerb("remember", [](Player&, const Step&) { pagesRemembered = std::exchange(pagesSeen, {}); });
    AddFact("story-retold", IsStoryRetold);
}

}  // namespace autoplay
