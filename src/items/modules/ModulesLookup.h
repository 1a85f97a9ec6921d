#pragma once

#include <array>

#include "items/modules/Module.h"

namespace game {

/// The modules of one kind that belong to one state, filed by trigger time.
struct ModulesLookup {
    using List = std::vector<Ref<TriggerTimeModule>>;

    void File(TriggerTimeModule& module);
    const List& Forward(TriggerTime time) const { return dict.at(static_cast<size_t>(time)); }
    const List& Reverse(TriggerTime time) const { return reverseDict.at(static_cast<size_t>(time)); }

    /// Reverse lists do not count.
    bool hasAtleastOneModule = false;
    std::array<List, 4> dict;
    std::array<List, 4> reverseDict;
};

}  // namespace game
