#pragma once

#include "items/modules/Modules.h"

namespace engine {
class Drawable;
}  // namespace engine

namespace game {

/// Switches an object, a component or a renderer (the first that is given) on and off.
class ModuleToggle : public TriggerTimeModule {
public:
    static constexpr ModuleKind kKind = ModuleKind::Toggle;
    static void Describe(Type<ModuleToggle>& type);

    /// The switch starts in the position of its target.
    void OnLoaded() override;

    void LoadSave(SaveDataItem& record, int index) override;
    void Trigger() override;
    void ForceTrigger(bool on);
    /// Gives the target the switch's position.
    void SetToggleOn();
    void PlayAudio();

    Ref<SceneObject> gameObjToToggle;
    Ref<Component> behaviourToToggle;
    Ref<Drawable> rendererToToggle;
    /// Switches only the first time.
    bool persistent = false;
    bool hasBeenSet = false;
    bool isToggleOn = false;
    /// Offers a `Ref<ModuleToggle>` to the methods bound to it.
    SceneEvent toggledEvent;
    std::string audioEventOn;
    std::string audioEventOff;

private:
    bool IsTargetOn() const;
    void SwitchTo(bool on);
};

}  // namespace game
