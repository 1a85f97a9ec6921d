#include "engine/services/ServiceDialog.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(ServiceDialog);

void ServiceDialog::Describe(Type<ServiceDialog>& type) {
    // Updates ahead of the game, to keep the back key from it.
    type.Base<Component>().Priority(1000).Method("Choose", &ServiceDialog::Choose);
}

ServiceDialog& ServiceDialog::Open(const std::string& asset, const Yaml& arguments,
                                   std::function<void(const std::string&)> chosen) {
    SceneObject& root = SceneLoader::Instantiate(asset, nullptr, arguments);
    root.KeepAcrossScenes();
    ServiceDialog& dialog = root.Require<ServiceDialog>();
    dialog.chosen_ = std::move(chosen);
    return dialog;
}

void ServiceDialog::SetText(std::string_view objectName, const std::string& text) {
    Ref(Object().FindBelow(objectName))->Require<Text>().text = text;
}

void ServiceDialog::Choose(const std::string& choice) {
    if (std::exchange(closed_, true)) return;
    Object().Destroy();
    if (chosen_) chosen_(choice);
}

void ServiceDialog::Update() {
    if (Input::ConsumePress(Key::Escape)) Choose("");
}

}  // namespace engine
