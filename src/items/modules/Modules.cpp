/*
 * Sorts modules into lists by kind and picks from them what applies to one state. Add fills the
 * lists of the full collection, and Process then reads that collection to fill the single
 * references, the receivers and the two lookup maps of a set. Playing, queries by trigger time and
 * the validity checks read only those maps, so they find nothing until Process has run. Process
 * takes a snapshot: a module added to the full collection later shows up in a set only after
 * another Process.
 */
#include "items/modules/Modules.h"

#include "foundation/helpers/Lists.h"
#include "items/Item.h"
#include "items/modules/AllModules.h"

namespace game {

namespace {

/// Calls `visit` with the name and the member of each list by kind.
template <class F>
void ForEachList(F visit) {
    // Describe, Add and Listed all run through this table, so a new list needs a line here or
    // those three will miss it. The order of the lines is also the order in which Listed returns
    // the kinds.
    visit("interactionModules", &Modules::interactionModules);
    visit("zoomModules", &Modules::zoomModules);
    visit("handleTileModules", &Modules::handleTileModules);
    visit("tweenModules", &Modules::tweenModules);
    visit("animationModules", &Modules::animationModules);
    visit("monologueModules", &Modules::monologueModules);
    visit("soundEffectModules", &Modules::soundEffectModules);
    visit("conditionSwitchModules", &Modules::conditionSwitchModules);
    visit("activeColliderModules", &Modules::activeColliderModules);
    visit("toggleModules", &Modules::toggleModules);
    visit("generalModules", &Modules::generalModules);
    visit("achievmentModules", &Modules::achievmentModules);
    visit("inventoryReceiverModules", &Modules::inventoryReceiverModules);
}

// Takes the list by value, so the erasing works on a copy and the full collection stays whole. The
// modules that remain keep their order.
template <class T>
std::vector<Ref<T>> ProcessModulesForCondition(Condition state, std::vector<Ref<T>> modules) {
    std::erase_if(modules, [state](const Ref<T>& module) { return !module->BelongsTo(state); });
    return modules;
}

// The first match in list order wins: if the second and third of three modules belong to the
// state, the second is returned and the third is ignored. No match gives an empty reference.
template <class T>
Ref<T> ProcessModuleForCondition(Condition state, const std::vector<Ref<T>>& modules) {
    const auto matches = ProcessModulesForCondition(state, modules);
    return matches.empty() ? nullptr : matches.front();
}

// Yields an entry even when no module belongs to the state. A kind's presence in a lookup map
// therefore says nothing about whether it has modules, which is why HasIn also tests the flag.
template <class T>
std::pair<const ModuleKind, ModulesLookup> ProcessModulesForConditionAndTriggerTime(
    Condition state, const std::vector<Ref<T>>& modules) {
    ModulesLookup lookup;
    for (const auto& module : ProcessModulesForCondition(state, modules)) lookup.File(*module);
    return {T::kKind, lookup};
}

}  // namespace

void Modules::Describe(Type<Modules>& type) {
    ForEachList([&](const char* name, auto list) { type.Field(name, list); });
}

void Modules::Add(Module& module) {
    // The cast is tried against each list, since the module's kind is known only at run time. A
    // module that fits no list is dropped silently, and adding the same one twice leaves one
    // entry.
    ForEachList([&]<class T>(const char*, std::vector<Ref<T>> Modules::*list) {
        T* match = dynamic_cast<T*>(&module);
        if (match && !Contains(this->*list, Ref<T>(match))) (this->*list).push_back(match);
    });
}

std::vector<std::pair<ModuleKind, Ref<Module>>> Modules::Listed() const {
    std::vector<std::pair<ModuleKind, Ref<Module>>> listed;
    ForEachList([&]<class T>(const char*, std::vector<Ref<T>> Modules::*list) {
        for (const Ref<T>& module : this->*list) listed.emplace_back(T::kKind, module);
    });
    return listed;
}

// The other lists of this object are left untouched. A monologue can land in two places, as the
// single `moduleMonologue` and in the secondary lookup under its trigger time.
void Modules::Process(Condition state, const Modules& all) {
    moduleInteraction = ProcessModuleForCondition(state, all.interactionModules);
    moduleZoom = ProcessModuleForCondition(state, all.zoomModules);
    moduleHandleTile = ProcessModuleForCondition(state, all.handleTileModules);
    moduleMonologue = ProcessModuleForCondition(state, all.monologueModules);
    inventoryReceiverModules = ProcessModulesForCondition(state, all.inventoryReceiverModules);

    const auto file = [state](const auto&... lists) {
        return Lookups{ProcessModulesForConditionAndTriggerTime(state, lists)...};
    };
    primaryLookup = file(all.tweenModules, all.animationModules);
    secondaryLookup = file(all.toggleModules, all.monologueModules, all.soundEffectModules, all.conditionSwitchModules,
                           all.activeColliderModules, all.generalModules, all.achievmentModules);
}

// Playing goes through the item that owns the interaction module; a set without such a module does
// nothing.
void Modules::PlayAll() {
    if (moduleInteraction) moduleInteraction->item->PlayModules(/*back=*/false);
}

void Modules::PlaybackAll() {
    if (moduleInteraction) moduleInteraction->item->PlayModules(/*back=*/true);
}

void Modules::ForcePlaySecondaryModules(bool back, TriggerTime time, bool reverse) {
    // `reverse` chooses which lists are walked and `back` which call each module gets, so the two
    // are independent. The map is sorted by ModuleKind, which gives the order of firing. Process
    // must not run on this set from within these calls, as it replaces the map being walked.
    for (const auto& [kind, lookup] : secondaryLookup) {
        for (const auto& module : reverse ? lookup.Reverse(time) : lookup.Forward(time)) {
            back ? module->ForcePlayback() : module->ForcePlay();
        }
    }
}

bool Modules::HasMonologueOfCondition(Condition state) const {
    const auto belongs = [state](const Ref<TriggerTimeModule>& text) { return text->BelongsTo(state); };
    return std::ranges::any_of(Timed(ModuleKind::Monologue, TriggerTime::Immediately), belongs) ||
           std::ranges::any_of(Timed(ModuleKind::Monologue, TriggerTime::AfterPlay), belongs);
}

bool Modules::HasValidMonolgueModule() const {
    return FirstValid(ModuleKind::Monologue, TriggerTime::Immediately) ||
           FirstValid(ModuleKind::Monologue, TriggerTime::AfterPlay);
}

// Works on the full toggle list, which Process does not fill, so it has an effect only on an
// object filled through Add or its described fields.
void Modules::InitializeFromSave() {
    for (const auto& toggle : toggleModules) toggle->InitializeFromSave();
}

void Modules::CheckSingles(ModuleKind kind) {
    if (kind == ModuleKind::Interaction || kind == ModuleKind::Zoom || kind == ModuleKind::HandleTile) {
        Log::Error("Module{} is not a singe, not a primary module", EnumName(kind));
    }
}

// Returns a reference into the stored map, valid until the next Process. Kinds without an entry
// share one static empty list, so callers can loop without a check.
const ModulesLookup::List& Modules::Timed(ModuleKind kind, TriggerTime time) const {
    for (const Lookups* lookups : {&primaryLookup, &secondaryLookup}) {
        if (const auto found = lookups->find(kind); found != lookups->end()) return found->second.Forward(time);
    }
    static const ModulesLookup::List none;
    return none;
}

Ref<TriggerTimeModule> Modules::FirstValid(ModuleKind kind, TriggerTime time) const {
    for (const auto& module : Timed(kind, time)) {
        if (module->IsValid()) return module;
    }
    return nullptr;
}

// Interaction, Zoom and HandleTile are in neither map, so they give false here.
bool Modules::Has(ModuleKind kind) const {
    if (kind == ModuleKind::InventoryReceiver) return HasTertiary(kind);
    const Lookups& lookups = primaryLookup.contains(kind) ? primaryLookup : secondaryLookup;
    return lookups.contains(kind) && HasIn(lookups, kind);
}

bool Modules::HasIn(const Lookups& lookups, ModuleKind kind) {
    CheckSingles(kind);
    const auto found = lookups.find(kind);
    return found != lookups.end() && found->second.hasAtleastOneModule;
}

bool Modules::HasTertiary(ModuleKind kind) const {
    CheckSingles(kind);
    return kind == ModuleKind::InventoryReceiver && !inventoryReceiverModules.empty();
}

}  // namespace game
