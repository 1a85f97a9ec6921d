#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The objects of one class that take part in the frame, in the order they joined. Each leaves before it is freed.
template <class T>
class Roster {
public:
    static const std::vector<T*>& All() { return members_; }
    static void Join(T* member) {
        if (std::ranges::find(members_, member) == members_.end()) members_.push_back(member);
    }
    static void Leave(T* member) { std::erase(members_, member); }

private:
    static inline std::vector<T*> members_;
};

}  // namespace engine
