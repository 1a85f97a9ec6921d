#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// A multicast notification. Listeners are known by object and method; one that was destroyed is skipped.
/// Raising calls those that were listening when it began, in the order they were added.
template <class... Args>
class Event {
public:
    template <class T, class C>
    void Add(T* object, void (C::*method)(Args...)) {
        Append({Handle(object), KeyOf(method), [object, method](Args... args) { (object->*method)(args...); }});
    }

    /// Listens with a callable for as long as `owner` lives, or until RemoveAll.
    void Add(const Referable* owner, std::function<void(Args...)> callback) {
        Append({Handle(owner), {}, std::move(callback)});
    }

    /// Removes the last match; none is fine.
    template <class T, class C>
    void Remove(T* object, void (C::*method)(Args...)) {
        const int index = Find(object, KeyOf(method));
        if (index < 0) return;
        auto& listeners = Edit();
        listeners.erase(listeners.begin() + index);
    }

    template <class T, class C>
    bool Has(T* object, void (C::*method)(Args...)) const {
        return Find(object, KeyOf(method)) >= 0;
    }

    void RemoveAll(const Referable* owner) {
        std::erase_if(Edit(), [owner](const Listener& listener) { return listener.owner.Target() == owner; });
    }
    void Clear() { listeners_.reset(); }

    bool HasListeners() const {
        return listeners_ && std::any_of(listeners_->begin(), listeners_->end(),
                                         [](const Listener& listener) { return listener.owner.Target(); });
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.Target()) listener.call(args...);
        }
    }

private:
    using Key = std::array<std::byte, sizeof(void (Referable::*)())>;
    struct Listener {
        Handle owner;
        Key method;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static Key KeyOf(Method method) {
        Key key;
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }

    int Find(const Referable* owner, const Key& method) const {
        int index = listeners_ ? static_cast<int>(listeners_->size()) : 0;
        while (--index >= 0) {
            const Listener& listener = (*listeners_)[index];
            if (listener.owner.Target() == owner && listener.method == method) break;
        }
        return index;
    }

    void Append(Listener listener) {
        auto& listeners = Edit();
        std::erase_if(listeners, [](const Listener& old) { return !old.owner.Target(); });
        listeners.push_back(std::move(listener));
    }

    /// The list is copied only while a Raise holds it, so raising never allocates.
    std::vector<Listener>& Edit() {
        if (!listeners_) listeners_ = std::make_shared<std::vector<Listener>>();
        if (listeners_.use_count() > 1) listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        return *listeners_;
    }

    std::shared_ptr<std::vector<Listener>> listeners_;
};

/// What to do next; may be empty.
using Action = std::function<void()>;

}  // namespace engine
