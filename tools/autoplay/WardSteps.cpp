// Steps for the security monitor and the vending machine's keypad. They read the display only to wait for it.
#include "Sight.h"
#include "Steps.h"
#include "core/save/CurrentSave.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "items/Item.h"
#include "minigames/keypad/VendingMachineDisplay.h"
#include "minigames/surveillance/SurveillanceDisplay.h"

namespace autoplay {

namespace {

/// `monitor 510` presses those keys of the security monitor and waits for its picture.
void Monitor(Player& player, const Step& step) {
    Ref<SurveillanceDisplay> display;
    const auto ready = [&] {
        return (display = Scenes::FindComponent<SurveillanceDisplay>()) && !display->isOpeningOrClosing &&
               display->IsInteractable();
    };
    player.WaitUntil("the monitor", ready);
    const std::string number = step.words.at(1);
    for (const char digit : number) {
        const std::string key = fmt::format("Key{}", digit);
        player.WaitUntil("the monitor's keys", ready);
        player.Tap(key, [key] { return Sight::PointOnNamed(key); });
    }
    player.WaitUntil("room " + number + " on the monitor", [&] {
        return game::HospitalSave().roomOnDisplay == std::stoi(number) && display->IsInteractable();
    });
}

/// `keypad 510` presses those keys of the vending machine's keypad in its close-up.
void Keypad(Player& player, const Step& step) {
    Ref<VendingMachineDisplay> display;
    player.WaitUntil("the keypad",
                     [&] { return static_cast<bool>(display = Scenes::FindComponent<VendingMachineDisplay>()); });
    for (const char digit : step.words.at(1)) {
        const std::string key = fmt::format("VendingKey{}", digit);
        player.WaitUntil("the keypad to listen", [&] { return display->IsInteractable(); });
        const std::string before = display->Shown();
        player.Tap(key, [key]() -> std::optional<Vec2> {
            for (const Ref<SceneObject> object : Sight::Named(key)) {
                if (const auto point = Sight::PointOnItem(object->Get<Item>())) return point;
            }
            return {};
        });
        player.WaitUntil(key + " to show", [&] { return display->Shown() != before; });
    }
}

}  // namespace

ON_STARTUP {
    AddVerb("monitor", Monitor);
    AddVerb("keypad", Keypad);
}

}  // namespace autoplay
