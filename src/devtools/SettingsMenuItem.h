#pragma once

#include "devtools/SettingsManager.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// A row of the developer menu: a toggle with a check mark, the way into a page, or a plain action.
class SettingsMenuItem : public Component, public PointerHandler {
public:
    using ClickAction = std::function<void(int dataId)>;

    static void Describe(Type<SettingsMenuItem>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;

    virtual void On();
    virtual void Off();
    /// Hides what the row has opened, but leaves its check mark and its setting as they are.
    void Close();
    void Toggle() { isOpen ? Off() : On(); }
    void SetClickAction(ClickAction action, int dataId);

    std::string label;
    Ref<Text> labelText;
    Settings setting = Settings::None;
    bool toggleOnClick = true;
    bool hasMenu = false;
    Ref<SceneObject> menu;
    /// Shown while the row is on.
    Ref<SceneObject> itemToToggle;
    Ref<Text> check;
    SceneEvent onClick;
    ClickAction clickAction;
    int actionDataId = -1;
    bool defaultValue = false;
    Ref<RectTransform> rectTransf;
    bool isOpen = false;

private:
    void SetOpen(bool open);
    void SetChecked(bool checked);
};

}  // namespace game
