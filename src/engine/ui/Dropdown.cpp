/*
 * Keeps a chosen index, shows its option in the caption and builds a list of buttons as child
 * objects when clicked. The list exists only while open: Open creates it, and Close destroys it
 * after a choice, a second click or disabling.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

namespace {

constexpr int kListSortingOrder = 30000;
constexpr float kBeyondAnyScreen = 10000;

}  // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value_)
        .Field("caption", &Dropdown::caption, Check::Required)
        .Field("listColor", &Dropdown::listColor)
        .Field("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetValue(int index) {
    // Without options the upper bound is -1, and the outer max still gives 0.
    index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    // The new value is stored before the event is raised, so listeners that ask Value get it.
    // Choosing the same option again raises nothing.
    if (std::exchange(value_, index) != index) onValueChanged.Raise(value_);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsOpen()) {
        Close();
    } else if (IsInteractable()) {
        Open();
    }
}

void Dropdown::LateUpdate() {
    Selectable::LateUpdate();
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    // The field can be filled without SetValue's clamping.
    caption->text = static_cast<size_t>(value_) < options.size() ? options[value_] : "";
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Open() {
    list_ = &SceneObject::Create("List", &Object());
    // Switched off while it is built, because the canvas reads `overrideSorting` when it is
    // enabled.
    list_->SetActive(false);
    Canvas& canvas = list_->Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = kListSortingOrder;
    // A click beside the rows lands on this and bubbles up to the control, which closes.
    Image& blocker = list_->Add<Image>();
    blocker.color = Color::Clear();
    blocker.raycastPadding = kBeyondAnyScreen;
    RectTransform::Of(*list_).SetAnchoredPosition(Vec2(0));
    for (int index = 0; index < static_cast<int>(options.size()); ++index) AddRow(index);
    list_->SetActive(true);
}

void Dropdown::AddRow(int index) {
    SceneObject& row = SceneObject::Create(options[index], list_.Get());
    RectTransform& rect = RectTransform::Of(row);
    // Row 0 already lies one height down, leaving the control visible: at a height of 30 the rows
    // are at -30, -60 and -90.
    rect.SetAnchoredPosition({0, -rect.Height() * static_cast<float>(index + 1)});
    Image& background = row.Add<Image>();
    background.color = listColor;
    Button& button = row.Add<Button>();
    button.targetGraphic = &background;
    button.onClick.Add(this, [this, index] {
        // Closed first, so listeners to `onValueChanged` find the dropdown shut.
        Close();
        SetValue(index);
    });
    caption->Object().Clone(&row).Require<Text>().text = options[index];
}

void Dropdown::Close() {
    // The reference is emptied before the list is destroyed, so IsOpen is already false and a
    // repeated Close does nothing.
    if (const Ref<SceneObject> list = std::exchange(list_, {})) list->Destroy();
}

}  // namespace engine
