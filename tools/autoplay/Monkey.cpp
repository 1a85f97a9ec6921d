/*
 * Plays the game at random through a Player until enough frames have gone by. Play loops over
 * whole actions, and Act draws one habit at a time by weight. The habits look for a target with
 * the On... and PointTo... functions and spend their frames in Tick. Tick keeps two counts, of
 * frames out of hand and of frames without effect, and Play reads them to decide whether to go on
 * at random, to call RegainControl or to call TryTheWaysOut. Frames run directly on player_ bypass
 * Tick, so they bring no stray input and leave both counts alone.
 */
#include "Monkey.h"

#include <fmt/ranges.h>

#include "Overlays.h"
#include "Sight.h"
#include "core/UtilityManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Json.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "items/Item.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryItem.h"
#include "ui/UIManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/navigation/NavigationButtons.h"
#include "world/navigation/NavigationManager.h"
#include "world/rules/PossibleInteractionManager.h"

namespace autoplay {
namespace {

// Must agree with Player::kFrameTime, a thirtieth of a second, because the limits below are all
// counted in frames.
constexpr int kFramesPerSecond = 30;
constexpr int kLongestHelplessness = 60 * kFramesPerSecond;
/// How long the monkey may keep itself in a menu, a puzzle or a text before it looks for the way out.
constexpr int kLongestFumble = 25 * kFramesPerSecond;
constexpr int kFramesBetweenShots = 60 * kFramesPerSecond;
constexpr int kAimsPerAction = 6;
constexpr int kFramesBetweenFingerprints = kFramesPerSecond / 2;
/// After this long without an effect, random input gives way to the ways out.
constexpr int kLongestFutility = 40 * kFramesPerSecond;

/// The player may touch things and walk away, and the game can be saved. The tutorial grants only some of that.
bool IsInHand() {
    // Without a tile, or with time stopped, the rules are not even asked.
    if (Sight::TileId() == 0 || Time::Scale() == 0) return false;
    PossibleInteractionManager& rules = *PossibleInteractionManager::Instance();
    if (!rules.CanUserInteractWithItems.Check()) return false;
    // A running tutorial counts as in hand even where walking is forbidden. Otherwise the monkey
    // would be taken for stuck during a lesson that allows only touching.
    return TutorialManager::Instance()->IsTutorialRunning() ||
           (rules.IsMoveInDirectionClickAllowed.Check() && !UtilityManager::Instance()->HasActiveAnimations());
}

// The order of the names is their priority: the first one that can be pointed at wins, and the
// result is empty when none can.
std::optional<Vec2> OnFirstOf(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        if (const auto point = Sight::PointOnNamed(button)) return point;
    }
    return {};
}

}  // namespace

// The frame count is a lower bound, since an action is finished before the loop looks at it again.
std::string Monkey::Play(int frames) {
    const int first = player_.FramesPlayed();
    for (int nextShot = first; player_.FramesPlayed() - first < frames;) {
        // Quitting is handled before the check for being in the game, so that EnterGame starts
        // from a launched game.
        if (Application::IsQuitting()) Relaunch();
        if (!Sight::IsInGame()) EnterGame();
        if (framesOutOfHand_ > kLongestFumble) RegainControl();
        if (framesWithoutEffect_ > kLongestFutility) {
            TryTheWaysOut();
        } else {
            Act();
        }
        if (player_.FramesPlayed() < nextShot) continue;
        // Named after the frame at which it was due, not the one reached: a run from frame 0 gives
        // monkey-0, monkey-1800 and so on, however far an action overran.
        player_.Shot(fmt::format("monkey-{}", nextShot));
        nextShot += kFramesBetweenShots;
    }
    // Tick also records frames spent without a tile, as number 0, which is no place to report.
    tilesSeen_.erase(0);
    return fmt::format("{} random frames on tiles {}", player_.FramesPlayed() - first, fmt::join(tilesSeen_, " "));
}

void Monkey::Tick() {
    if (Chance(0.001f)) LookAway();
    // At 30 frames a second, odds of 0.002 bring each of these about once in 17 seconds. The key
    // or button stays down for exactly one frame.
    const bool back = Chance(0.002f), rightClick = Chance(0.002f);
    if (back) InputFeed::SetKey(Key::Escape, true);
    if (rightClick) InputFeed::SetButton(MouseButton::Right, true);
    player_.RunFrame();
    if (back) InputFeed::SetKey(Key::Escape, false);
    if (rightClick) InputFeed::SetButton(MouseButton::Right, false);

    framesOutOfHand_ = IsInHand() ? 0 : framesOutOfHand_ + 1;
    tilesSeen_.insert(Sight::TileId());
    // Taking a fingerprint gathers all labels and the save data, so it is done only on every
    // fifteenth frame, and the count grows by fifteen at a time.
    if (player_.FramesPlayed() % kFramesBetweenFingerprints != 0) return;
    const size_t fingerprint = Fingerprint();
    framesWithoutEffect_ = fingerprint == lastFingerprint_ ? framesWithoutEffect_ + kFramesBetweenFingerprints : 0;
    lastFingerprint_ = fingerprint;
    // Play turns to the ways out at 40 seconds, which leaves them about 20 seconds to change
    // something before this throws.
    if (framesWithoutEffect_ > kLongestHelplessness) throw std::runtime_error("no input had any effect for a minute");
}

void Monkey::Idle(int mostFrames) {
    // The upper bound of Range is exclusive, so Idle(3) runs one, two or three frames.
    for (int frames = random_.Range(1, mostFrames + 1); frames > 0; --frames) Tick();
}

// Presses at one point and, if a goal is given, drags towards it before letting go. With an empty
// `to` it is a plain tap.
void Monkey::Stroke(Vec2 from, const Aim& to, MouseButton button) {
    InputFeed::MovePointer(from);
    // In the other cases the pointer arrives and the button goes down within the same frame.
    if (Chance(0.7f)) Tick();
    InputFeed::SetButton(button, true);
    Idle(3);
    while (const std::optional<Vec2> goal = to ? to() : std::nullopt) {
        // Read after the goal has been found, because looking for it may itself move the pointer,
        // as DragFromInventory does.
        const Vec2 start = Input::MousePosition();
        for (int frame = 1, frames = random_.Range(1, 15); frame <= frames; ++frame) {
            InputFeed::MovePointer(Lerp(start, *goal, static_cast<float>(frame) / frames));
            Tick();
        }
        // Otherwise the goal is looked up again and the drag goes on, so one stroke can have
        // several legs.
        if (Chance(0.7f)) break;
    }
    InputFeed::SetButton(button, false);
    // Gives the release a frame of its own before the next action can press again.
    Tick();
}

void Monkey::Tap(std::optional<Vec2> point, MouseButton button) {
    if (!point) return;
    // Now and then repeats the tap at the same point, even if the target has moved meanwhile.
    do Stroke(*point, {}, button);
    while (Chance(0.15f));
}

void Monkey::Act() {
    std::optional<Sight::Glance> glance;
    if (Chance(0.85f)) glance.emplace();
    // A drag may leave the window.
    const Aim farOff = [this] { return Anywhere() * 1.2f - Screen::Size() * 0.1f; };
    // The weights are relative and add up to 240, so tapping an item comes up in 50 of 240 draws.
    // A habit that finds no target does nothing.
    const std::pair<int, Action> habits[] = {
        {50, [&] { Tap(OnItem()); }},
        {35, [&] { Tap(OnButton()); }},
        {20, [&] { Tap(PointToReadOn()); }},
        {15, [&] { Tap(OnCollider()); }},
        {15, [&] { Tap(Anywhere()); }},
        {5, [&] { Tap(OnItem().value_or(Anywhere()), MouseButton::Right); }},
        {20, [&] { Stroke(Anywhere(), farOff); }},
        {15, [&] { Stroke(OnCollider().value_or(Anywhere()), farOff); }},
        {20, [&] { DragFromInventory(); }},
        {40, [&] { Tap(OnFirstOf({"Resume"})); }},
        {2,
         [&] {
             InputFeed::TurnWheel({0, random_.Range(-3.0f, 3.0f)});
         }},
        {3, [&] { Idle(4 * kFramesPerSecond); }},
    };
    int total = 0;
    for (const auto& [weight, habit] : habits) total += weight;
    int pick = random_.Range(0, total);
    // Takes the weights off the pick until it falls below zero. A pick of 60 leaves 10 after the
    // first habit and -25 after the second, so the second is run. As the pick is below the total,
    // a habit is always found.
    std::ranges::find_if(habits, [&](const auto& habit) { return (pick -= habit.first) < 0; })->second();
    // Runs at least one frame, so Play makes progress even when the habit did nothing.
    Idle(Chance(0.7f) ? 3 : kFramesPerSecond);
    if (Chance(0.0005f)) Relaunch();
}

void Monkey::DragFromInventory() {
    if (!Sight::IsInGame()) return;
    if (!UIManager::Instance()->inventory->IsOpen) {
        const auto button = OnFirstOf({"InventoryButton"});
        if (!button) return;
        // Stroke rather than Tap, which might press the button more than once.
        Stroke(*button, {});
        Idle(kFramesPerSecond);
    }
    const auto icon = OnAny<Ref<InventoryItem>>(Scenes::FindComponents<InventoryItem>(), Sight::PointOnItem);
    if (!icon) return;
    // The goal is worked out while the button is already down. Each leg of the stroke first
    // returns to a point a quarter of the screen's height from the icon, then chooses an item
    // anew.
    Stroke(*icon, [&]() -> Vec2 {
        // Out of the bar first, which uncovers the targets.
        InputFeed::MovePointer(*icon + Vec2(0, Screen::Size().y / 4));
        Idle(kFramesPerSecond / 2);
        return OnItem().value_or(Anywhere());
    });
}

void Monkey::LookAway() {
    const bool hidden = Chance(0.3f);
    // Lets go of everything before the focus goes, so a stroke that was under way moves on without
    // its button.
    InputFeed::ReleaseAll();
    Frame::NotifyFocus(false);
    if (hidden) Frame::NotifyPause(true);
    // Must not be Idle: that calls Tick, which could call LookAway again inside this one. In half
    // the cases no frame passes between losing and regaining the focus.
    player_.Wait(Chance(0.5f) ? 0 : random_.Value());
    if (hidden) Frame::NotifyPause(false);
    Frame::NotifyFocus(true);
}

void Monkey::Relaunch() {
    Frame::Shutdown();
    Scenes::Load(0);
    Scenes::CompleteRequests();
}

// Tries the buttons outside the game until a game is running, and throws after two minutes of
// frames.
void Monkey::EnterGame() {
    for (const int began = player_.FramesPlayed(); !Sight::IsInGame();) {
        if (player_.FramesPlayed() - began > 2 * kLongestHelplessness) throw std::runtime_error("no way into the game");
        if (Application::IsQuitting()) Relaunch();
        // Where there is a game to continue, it is worth more than another start.
        const auto way = OnFirstOf({"Begin", "Continue", "StartAgain", "NewGame"});
        // In the remaining cases, or when no way shows, another button is tried. Buttons are told
        // apart by their points, and the one for a new game is left out.
        if (way && Chance(0.6f)) {
            Tap(way);
        } else if (const auto button = OnButton(); button != OnFirstOf({"NewGame"}) && button != way) {
            Tap(button);
        }
        if (!way && Chance(0.2f)) player_.Hit(Key::Escape);
        Idle(kFramesPerSecond);
    }
    // Time spent in the menus has been counted by Tick and must not send Play straight into
    // RegainControl.
    framesOutOfHand_ = 0;
}

// Works with player_ directly, so no stray key or loss of focus disturbs the attempt. It ends when
// the game is in hand or has been left, in which case Play enters it again.
void Monkey::RegainControl() {
    for (const int began = player_.FramesPlayed(); Sight::IsInGame() && !IsInHand();) {
        if (player_.FramesPlayed() - began > kLongestHelplessness) {
            throw std::runtime_error("the player could do nothing for a minute");
        }
        // From here on the order matters: what lies on top is dealt with first, and Escape or a
        // tap into the puzzle is left for when nothing offers a place to tap.
        std::optional<Vec2> way = OnFirstOf({"Resume", "FadeBackground"});
        if (!way) way = PointToReadOn();
        if (!way) way = PointToCloseOn();
        if (!way) way = OnFirstOf({"ClosePuzzle"});
        if (way) {
            player_.Tap(*way);
        } else if (Sight::Is(RuleCondition::IS_MENU_OPENED)) {
            player_.Hit(Key::Escape);
        } else if (Sight::Is(RuleCondition::IS_MINIGAME_ACTIVE)) {
            // Not while the puzzle is fading out: the tap would land on its item and open it again.
            player_.Tap(OnCollider().value_or(Anywhere()));
        }
        player_.Wait(0.5f);
    }
    // Tick has not run here, so the old count would still stand and bring Play back at once.
    framesOutOfHand_ = 0;
}

// Tries one way per call. Play keeps calling it until Tick sees a new fingerprint.
void Monkey::TryTheWaysOut() {
    const Action ways[] = {
        [&] {
            Tap(OnFirstOf({"Resume", "FadeBackground", "ClosePuzzle", "Continue", "Begin"}));
        },
        [&] { Tap(PointToReadOn()); },
        [&] { Tap(PointToCloseOn()); },
        [&] { player_.Hit(Key::Escape); },
        [&] {
            // A turn of the tile.
            const auto from = Sight::PointOnArea(InputGeneral::ScreenArea::ROTATE, {0.35f, 0, 0.3f, 0.6f});
            if (from) Stroke(*from, [&] { return *from + Vec2(Screen::Size().x * 0.3f, 0); });
        },
        [&] {
            const auto navigation = Sight::IsInGame() ? NavigationManager::Instance() : nullptr;
            if (!navigation) return;
            // Copied into a vector of its own, because OnAny removes the candidates it has
            // rejected.
            Tap(OnAny<Ref<NavButton>>(std::vector<Ref<NavButton>>(navigation->NavButtons->buttons.begin(),
                                                                  navigation->NavButtons->buttons.end()),
                                      [](Ref<NavButton> button) { return Sight::PointOnInterface(button->Object()); }));
        },
    };
    ways[random_.Range(0, static_cast<int>(std::size(ways)))]();
    Idle(kFramesPerSecond);
}

// Joins all that counts as an effect into one text and hashes it. A label that changes by itself
// counts too.
size_t Monkey::Fingerprint() {
    std::string seen = Sight::Situation();
    if (Sight::IsInGame()) {
        seen += fmt::format(" facing {} holding {}", NavigationManager::Instance()->WorldOrientation(),
                            fmt::join(UIManager::Instance()->inventory->ItemIds, " "));
    }
    for (const Ref<Text> label : Scenes::FindComponents<Text>()) seen += "\n" + label->text;
    // A change in the save data is an effect even when nothing on the screen shows it.
    if (const auto saves = SaveManager::Instance(); saves && saves->currentSaveData) {
        seen += Json::Write(*saves->currentSaveData);
    }
    return std::hash<std::string>{}(seen);
}

// Draws candidates at random without putting them back until one can be aimed at. It gives up
// after six, or sooner when none are left.
template <class T>
std::optional<Vec2> Monkey::OnAny(std::vector<T> candidates, const std::function<std::optional<Vec2>(const T&)>& aim) {
    for (int tries = 0; tries < kAimsPerAction && !candidates.empty(); ++tries) {
        const auto candidate = candidates.begin() + random_.Range(0, static_cast<int>(candidates.size()));
        if (const auto point = aim(*candidate)) return point;
        candidates.erase(candidate);
    }
    return {};
}

Vec2 Monkey::Anywhere() {
    return Vec2{random_.Value(), random_.Value()} * Screen::Size();
}

std::optional<Vec2> Monkey::OnItem() {
    return OnAny<Ref<Item>>(Scenes::FindComponents<Item>(), Sight::PointOnItem);
}

std::optional<Vec2> Monkey::OnButton() {
    // A refused button uses up one of the tries in OnAny, which then goes on to another.
    return OnAny<Ref<Selectable>>(Scenes::FindComponents<Selectable>(), [this](Ref<Selectable> button) {
        // Leaving takes many frames from the game itself.
        const std::string& name = button->Object().Name();
        const bool leaves = name == "MainMenu" || name == "Quit" || name == "MenuButton";
        return leaves && Chance(0.9f) ? std::nullopt : Sight::PointOnInterface(button->Object());
    });
}

std::optional<Vec2> Monkey::OnCollider() {
    return OnAny<Ref<Collider>>(Scenes::FindComponents<Collider>(),
                                [](Ref<Collider> collider) { return Sight::PointOnCollider(collider->Object()); });
}

}  // namespace autoplay
