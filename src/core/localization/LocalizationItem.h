#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

/// How a text's values are shown; docs/formats/texts.md explains each.
enum class TextType {
    None,
    Story,
    Transition,
    Book,
    Oneshot,
    OneshotRepeat,
    Random,
    RandomRepeat,
    Ordered,
    OrderedRepeat,
    SaveName
};

/// One text in one language. Everyone who looks up its key gets the same object.
struct LocalizationItem {
    std::string id;
    TextType textType = TextType::None;
    /// Pages or variants; never empty when read from an asset.
    std::vector<std::string> values;
    /// How often it has been shown in the game being played.
    int showAmount = 0;
};

}  // namespace game
