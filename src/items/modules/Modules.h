#pragma once

#include "items/modules/ModulesLookup.h"

namespace game {

class ModuleAchievment;
class ModuleActiveCollider;
class ModuleAnimation;
class ModuleCondition;
class ModuleGeneral;
class ModuleHandleTile;
class ModuleInteraction;
class ModuleInventoryReceiver;
class ModuleMonologue;
class ModuleSoundEffect;
class ModuleToggle;
class ModuleTween;
class ModuleZoom;

/// Every module class names its kind as `kKind`. The secondary kinds fire in the order given here.
enum class ModuleKind {
    Interaction,
    Zoom,
    HandleTile,
    Tween,
    Animation,
    Toggle,
    Monologue,
    SoundEffect,
    Condition,
    ActiveCollider,
    General,
    Achievment,
    InventoryReceiver
};

/// Either all the modules of an item, in lists by kind, or the set that applies to one of its states.
/// In a set, tweens and animations are primary, the other timed kinds secondary and receivers tertiary.
class Modules {
public:
    static void Describe(Type<Modules>& type);

    /// Appends a module to the list of its kind.
    void Add(Module& module);
    /// The contents of all those lists.
    std::vector<std::pair<ModuleKind, Ref<Module>>> Listed() const;
    /// Makes this the set of one state.
    void Process(Condition state, const Modules& all);

    void PlayAll();
    void PlaybackAll();
    void PlaySecondaryModules(TriggerTime time) { ForcePlaySecondaryModules(false, time, false); }
    void PlaybackSecundaryModules(TriggerTime time) { ForcePlaySecondaryModules(true, time, false); }
    void PlaySecondaryModulesReverse(TriggerTime time) { ForcePlaySecondaryModules(false, time, true); }
    void PlaybackSecondaryModulesReverse(TriggerTime time) { ForcePlaySecondaryModules(true, time, true); }
    void ForcePlaySecondaryModules(bool back, TriggerTime time, bool reverse);
    bool HasMonologueOfCondition(Condition state) const;
    bool HasValidMonolgueModule() const;
    void InitializeFromSave();
    /// Logs an error for the kinds of which a set holds a single one.
    static void CheckSingles(ModuleKind kind);

    template <class T>
    std::vector<Ref<T>> GetModules(TriggerTime time = TriggerTime::Immediately) const {
        return Cast<T>(Timed(T::kKind, time));
    }
    template <class T>
    std::vector<Ref<T>> GetSecondaryModules(TriggerTime time) const {
        return secondaryLookup.contains(T::kKind) ? GetModules<T>(time) : std::vector<Ref<T>>{};
    }
    template <class T>
    int GetModulesLength(TriggerTime time) const {
        return static_cast<int>(Timed(T::kKind, time).size());
    }
    /// Empty when there is no such module.
    template <class T>
    Ref<T> GetModulesByIndex(TriggerTime time, int index) const {
        const auto& list = Timed(T::kKind, time);
        return index >= 0 && index < std::ssize(list) ? list[index].template As<T>() : nullptr;
    }
    template <class T>
    bool HasModule() const {
        return Has(T::kKind);
    }
    template <class T>
    bool HasPrimaryModule() const {
        return HasIn(primaryLookup, T::kKind);
    }
    template <class T>
    bool HasSecundaryModule() const {
        return HasIn(secondaryLookup, T::kKind);
    }
    template <class T>
    bool HasTertiaryModule() const {
        return HasTertiary(T::kKind);
    }
    template <class T>
    bool HasValidSecundaryModule(TriggerTime time) const {
        return HasSecundaryModule<T>() && FirstValid(T::kKind, time);
    }
    /// The first module of that kind and time whose checks hold, or none.
    template <class T>
    Ref<T> GetFirstValid(TriggerTime time = TriggerTime::Immediately) const {
        return FirstValid(T::kKind, time).template As<T>();
    }
    template <class T>
    void Trigger(TriggerTime time = TriggerTime::Immediately) {
        for (const auto& module : Timed(T::kKind, time)) module->Trigger();
    }
    template <class T>
    void Reset() {
        if (!primaryLookup.contains(T::kKind)) return;
        for (const auto& module : Timed(T::kKind, TriggerTime::Immediately)) module->ResetModule();
    }

    std::vector<Ref<ModuleInteraction>> interactionModules;
    std::vector<Ref<ModuleZoom>> zoomModules;
    std::vector<Ref<ModuleHandleTile>> handleTileModules;
    std::vector<Ref<ModuleTween>> tweenModules;
    std::vector<Ref<ModuleAnimation>> animationModules;
    std::vector<Ref<ModuleMonologue>> monologueModules;
    std::vector<Ref<ModuleSoundEffect>> soundEffectModules;
    std::vector<Ref<ModuleCondition>> conditionSwitchModules;
    std::vector<Ref<ModuleActiveCollider>> activeColliderModules;
    std::vector<Ref<ModuleToggle>> toggleModules;
    std::vector<Ref<ModuleGeneral>> generalModules;
    std::vector<Ref<ModuleAchievment>> achievmentModules;
    /// The only one of these lists that a state's set fills.
    std::vector<Ref<ModuleInventoryReceiver>> inventoryReceiverModules;

    Ref<ModuleInteraction> moduleInteraction;
    Ref<ModuleZoom> moduleZoom;
    Ref<ModuleHandleTile> moduleHandleTile;
    Ref<ModuleMonologue> moduleMonologue;

private:
    using Lookups = std::map<ModuleKind, ModulesLookup>;

    template <class T>
    static std::vector<Ref<T>> Cast(const ModulesLookup::List& list) {
        std::vector<Ref<T>> modules;
        for (const auto& module : list) modules.push_back(module.template As<T>());
        return modules;
    }
    const ModulesLookup::List& Timed(ModuleKind kind, TriggerTime time) const;
    Ref<TriggerTimeModule> FirstValid(ModuleKind kind, TriggerTime time) const;
    bool Has(ModuleKind kind) const;
    static bool HasIn(const Lookups& lookups, ModuleKind kind);
    bool HasTertiary(ModuleKind kind) const;

    Lookups primaryLookup;
    Lookups secondaryLookup;
};

}  // namespace game
