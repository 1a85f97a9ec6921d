/*
 * Keeps the school gate's wheels and the save in step. Showing the padlock sets the wheels from
 * the save, and each finished turn writes them back.
 */
#include "minigames/padlock/SchoolGatePadlock.h"

#include "core/save/CurrentSave.h"
#include "minigames/padlock/PadlockDial.h"
#include "minigames/shared/Rewards.h"

namespace game {

namespace {

/// The street's mailboxes, whose consents give the code.
constexpr size_t kMailboxes = 4;

}  // namespace

REGISTER_COMPONENT(SchoolGatePadlock);

void SchoolGatePadlock::Activate() {
    Padlock::Activate();
    const std::vector<int>& saved = SuburbsSave().schoolPadlock;
    for (size_t i = 0; i < dials.size(); ++i) {
        dials[i]->CurrentValue(i < saved.size() ? saved[i] : 0);
        // Without the animation the padlock is not told, so showing a saved code does not open it.
        dials[i]->SetCurrentValue(/*animate=*/false);
    }
}

void SchoolGatePadlock::ChangedDial() {
    // The base runs first, so `Opened` is called before the last number reaches the save.
    Padlock::ChangedDial();
    std::vector<int>& saved = SuburbsSave().schoolPadlock;
    saved.resize(kDials);
    for (size_t i = 0; i < dials.size() && i < saved.size(); ++i) saved[i] = dials[i]->CurrentValue();
}

void SchoolGatePadlock::Opened() {
    const auto& mailboxes = SuburbsSave().MailboxData;
    // The size is tested as well because `all_of` is true for an empty list.
    Rewards::CheckClues(mailboxes.size() >= kMailboxes &&
                        std::ranges::all_of(mailboxes, [](const MailboxData& mailbox) { return mailbox.IsCompleted; }));
}

}  // namespace game
