#pragma once

#include <concepts>

namespace game {

/// An item's state is one of these; a module belongs to any combination of them.
enum class Condition { DEFAULT = 1, SUCCESS = 2, FAILURE = 4, ANY = 8, FOLLOWUP = 16 };

/// The main thing that a tap does in one state.
enum class InteractionType {
    NONE,
    PORTAL,
    TWEENANIMATION,
    ZOOM,
    DETAIL,
    OBSOLETE,
    INVENTORY,
    PLACEHOLDER,
    ACTION,
    MINIGAME,
    MONOLOGUE,
    AUDIO,
    TOGGLE,
    CONDITIONSWITCH,
    SECONDARY,
    OBJECT,
    VIEW
};

/// When a module fires, relative to the item's tweens or animation. Items themselves fire only the first two.
enum class TriggerTime { Immediately, AfterPlay, AfterPlayback, BeforePlayback };

enum class PlayType { BOTH, PLAY, PLAYBACK };

/// When a tile fires a sound module of its own; `During` is both.
enum class TileTriggerTime { During, OnArrive, OnDepart };

/// A set of the four view orientations.
enum class OrientationType { All = 1, Up = 2, Right = 4, Down = 8, Left = 16 };

/// What a tile does with an item as it arrives and departs.
enum class TriggerType {
    OnInteract = 1,
    PlayOnArrive = 2,
    PlaybackOnArrive = 4,
    PlayOnDepart = 8,
    PlaybackOnDepart = 16,
    OnTrigger = 32,
    ResetBeforeArrive = 64,
    ResetAfterArrive = 128,
    ResetAfterDeparture = 256,
    ResetBeforeDeparture = 512,
    NonInteractTrigger = 990
};

/// What a tap inside a close-up window reaches: nothing, one item, or the item of the area under it.
enum class ZoomInteractionMode { NONE, FULL, CUSTOM };

enum class ColliderType { BOX, SPHERE, MESH, NONE, CUSTOM };

enum class PingType { PING, NONE };

template <class T>
concept ItemFlags = std::same_as<T, Condition> || std::same_as<T, OrientationType> || std::same_as<T, TriggerType>;

template <ItemFlags T>
constexpr T operator|(T a, T b) {
    return static_cast<T>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the mask holds every bit of `flags`.
template <ItemFlags T>
constexpr bool HasFlag(T mask, T flags) {
    return (mask | flags) == mask;
}

/// Whether the two share a bit.
template <ItemFlags T>
constexpr bool HasAny(T mask, T flags) {
    return (static_cast<int>(mask) & static_cast<int>(flags)) != 0;
}

inline constexpr Condition kAllConditions[] = {Condition::DEFAULT, Condition::SUCCESS, Condition::FAILURE,
                                               Condition::FOLLOWUP, Condition::ANY};

}  // namespace game
