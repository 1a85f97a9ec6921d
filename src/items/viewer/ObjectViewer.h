#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "ui/overlays/Overlay.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayoutItem;
struct LocalizationItem;

/// The overlay in which the player turns one model by hand, with a line of text under it.
class ObjectViewer : public Overlay {
public:
    static void Describe(Type<ObjectViewer>& type);

    void OnStart() override;
    void Update() override;
    void StartShow() override;
    void StartHide() override;
    void EndHide() override;
    void ActivateOverlayBackground() override;

    /// Puts a pooled model on the turntable; the caller then shows the viewer.
    void AddObject(Ref<LayoutItem> obj, std::shared_ptr<LocalizationItem> localizationItem = nullptr);
    /// Shows the text's next value, by its type.
    void UpdateText(std::shared_ptr<LocalizationItem> localizationItem);
    Ref<LayoutItem> GetCurrent() const { return current; }
    void HideImmediately();
    /// Whether a touch turns the model.
    bool IsInteractable() const { return isUpdating; }
    void SetIsInteractable(bool interactable);
    void SetInteruptDrag(bool interrupt) { isUpdating = !interrupt; }

    /// Settles the turntable in `speed` seconds.
    void RotateBack(float speed, float delay);
    /// By this frame's touch, or by a stick.
    void RotateObject();
    void RotateObject(Vec2 rotation);
    bool GetInputDown();
    bool GetInputUp();

    /// The elements from 0 to `maxIndex`.
    static std::vector<std::string> CopyArray(const std::vector<std::string>& arr, int maxIndex);
    static void Shuffle(std::vector<std::string>& arr);

    Ref<SceneObject> objectHolder;
    Ref<Text> text;
    bool ShowObjectViewerText = true;
    /// Only the mobile speed is in use, for the mouse and the stick too.
    float RotationSpeedMobile = 4;
    float RotationSpeedPC = 40;
    float rotationSpeedStick = 300;
    Ref<LayoutItem> current;
    int objectId = 0;
    bool isUpdating = false;
    bool isDragging = false;
    bool controllerCanTurn = true;
    bool isClosing = false;

private:
    /// The next line of a text by its type, counting the showing; none when it has no more to say.
    std::optional<std::string> NextLine(const std::shared_ptr<LocalizationItem>& localizationItem);
    Vec3 StartRotation() const;
    void Turn(Vec2 rotation);

    /// Each `RandomRepeat` text's own order of lines.
    std::map<std::shared_ptr<LocalizationItem>, std::vector<std::string>> randomizedTexts;
    Touch touch;
    float _rotationSpeed = 0;
    Vec3 oriRotation{0};
    bool hideImmediately = false;
    bool wasRotating = false;
};

}  // namespace game
