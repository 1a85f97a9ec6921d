#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Keeps a group of lines on an object; it has no behaviour.
class TextGroup : public Component {
public:
    static void Describe(Type<TextGroup>& type);

    std::string id = "default";
    int index = -1;
    std::vector<std::string> group;
    std::string text;
};

}  // namespace game
