#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Names an achievement. Scene data may give just the id; its words are the text "Achievement.<id>".
struct Achievement {
    static void Describe(Type<Achievement>& type) {
        type.Field("AchievementId", &Achievement::AchievementId)
            .Field("AndroidId", &Achievement::AndroidId)
            .Shorthand("AndroidId");
    }

    const std::string& GetId() const { return AndroidId; }

    std::string AchievementId;
    /// The id that the game services know.
    std::string AndroidId;
};

}  // namespace game
