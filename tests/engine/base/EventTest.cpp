/*
 * Checks that Ref and Event cope with targets destroyed while still referred to, and which
 * listeners an Event calls when its list changes.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Listener : Referable {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }

    std::string& heard;
    char name;
};

TEST(Ref, ReadsEmptyAfterItsTargetEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Referable>();
    const Ref<Referable> ref = first.get();
    EXPECT_TRUE(ref);
    first.reset();
    // May well get the address of the first, which must not bring ref back to life.
    const Referable second;
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->DebugName(), std::runtime_error);
}

TEST(Event, AllowsDuplicatesAndRemovesTheLastMatch) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Event<> event;
    event.Remove(&a, &Listener::Hear);
    for (Listener* listener : {&a, &b, &a, &b}) event.Add(listener, &Listener::Hear);
    // Takes the second a out of a, b, a, b. Taking the first would give bab.
    event.Remove(&a, &Listener::Hear);
    event.Raise();
    EXPECT_EQ(heard, "abb");
}

TEST(Event, CallsASnapshotButSkipsTheDestroyed) {
    std::string heard;
    Listener removed(heard, 'r'), added(heard, 'a');
    auto destroyed = std::make_unique<Listener>(heard, 'd');
    auto event = std::make_unique<Event<>>();
    // Changes the list and deletes the event during its own raise: removed is still called, added
    // comes too late and destroyed is skipped.
    event->Add(&removed, [&] {
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        destroyed.reset();
        event.reset();
    });
    event->Add(destroyed.get(), &Listener::Hear);
    event->Add(&removed, &Listener::Hear);
    event->Raise();
    EXPECT_EQ(heard, "r");
}

}  // namespace
}  // namespace engine
