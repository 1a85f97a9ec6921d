#pragma once

#include <algorithm>

namespace game {

/// The position of the first element that equals `value`, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace game
