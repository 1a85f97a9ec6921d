/*
 * Builds dialogues and notices from assets and keeps them across scene changes. A dialogue ends
 * through Choose, whether a button, the back key or a service calls it, and a notice ends itself
 * when its time is up. Queued notices share one slot: Queue adds an entry, and ShowNextQueued
 * opens the first one if the slot is free. It passes itself as the end callback, which keeps the
 * queue moving.
 */
#include "engine/services/ServiceDialog.h"

#include <deque>

#include "engine/base/Screen.h"
#include "engine/base/Startup.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

struct QueuedNotice {
    std::string asset;
    std::vector<std::pair<std::string, std::string>> texts;
};
std::deque<QueuedNotice> queued;
// Set by the queue only, so a notice made directly with Open does not hold up the queued ones.
Ref<ServiceNotice> showing;

void ShowNextQueued() {
    // Both Queue and an ending notice lead here, so there may be nothing to show or the slot may
    // be taken.
    if (queued.empty() || ServiceNotice::IsQueueShowing()) return;
    const QueuedNotice next = std::move(queued.front());
    queued.pop_front();
    Yaml arguments = Yaml::Map();
    arguments.Set("portrait", Yaml::Scalar(Screen::Height() > Screen::Width() ? "1" : "0"));
    showing = &ServiceNotice::Open(next.asset, arguments, ShowNextQueued);
    for (const auto& [objectName, text] : next.texts) showing->SetText(objectName, text);
}

ON_STARTUP {
    Frame::AddShutdown([] { queued.clear(); });
}

}  // namespace

REGISTER_COMPONENT(ServiceDialog);
REGISTER_COMPONENT(ServiceNotice);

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

void ServiceNotice::Describe(Type<ServiceNotice>& type) {
    type.Base<Component>().Field("lifetime", &ServiceNotice::lifetime);
}

ServiceNotice& ServiceNotice::Open(const std::string& asset, const Yaml& arguments, std::function<void()> ended) {
    SceneObject& root = SceneLoader::Instantiate(asset, nullptr, arguments);
    root.KeepAcrossScenes();
    ServiceNotice& notice = root.Require<ServiceNotice>();
    notice.ended_ = std::move(ended);
    return notice;
}

void ServiceNotice::Queue(const std::string& asset, std::vector<std::pair<std::string, std::string>> texts) {
    queued.push_back({asset, std::move(texts)});
    ShowNextQueued();
}

bool ServiceNotice::IsQueueShowing() {
    return showing && showing->IsShowing();
}

void ServiceNotice::SetText(std::string_view objectName, const std::string& text) {
    Ref(Object().FindBelow(objectName))->Require<Text>().text = text;
}

void ServiceNotice::Update() {
    shown_ += Time::UnscaledDelta();
    // The exchange runs only once the lifetime is reached, and later updates return here, so
    // `ended_` is called once. The flag must be set before that call, because ShowNextQueued opens
    // nothing while this notice counts as showing. With a lifetime of 4 and frames of 0.5 seconds,
    // the eighth update ends it.
    if (shown_ < lifetime || std::exchange(gone_, true)) return;
    Object().Destroy();
    if (ended_) ended_();
}

void ServiceDialog::Choose(const std::string& choice) {
    // Set before `chosen_` runs, so IsOpen is already false inside the callback and a second
    // choice is ignored.
    if (std::exchange(closed_, true)) return;
    Object().Destroy();
    if (chosen_) chosen_(choice);
}

void ServiceDialog::Update() {
    if (Input::ConsumePress(Key::Escape)) Choose("");
}

}  // namespace engine
