#pragma once

#include "foundation/Prelude.h"

namespace game {

/// Fills the Text on its object from a key, whenever it is switched on.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& type);
    void OnEnable() override { LocalizeText(keyValue); }

    /// The number of a `<size=N>` is doubled, wherever its digits stand in the text.
    void LocalizeText(const std::string& key);

    std::string keyValue;
};

}  // namespace game
