#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Names an achievement. Scene data may give just the id; its words are the text "Achievement.<id>".
struct Achievement {
    static void Describe(Type<Achievement>& type);

    const std::string& GetId() const { return AndroidId; }
    /// One without an id is not reported.
    void Unlock() const;

    std::string AchievementId;
    /// The id that the game services know.
    std::string AndroidId;
};

}  // namespace game
