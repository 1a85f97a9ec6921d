/*
 * Carries a test from its start to its end. ActivateTest keeps a copy of the save and the cutscene
 * flags, suspends saving and listens to the engine's log, where HandleLog turns errors into
 * entries of the test's own log. Finish, called by the test's steps or after an error, starts
 * SendLog, which writes and uploads the log, restores the game and leaves. running_ spans all of
 * this and finishing_ its last part; OnDestroy uses running_ to restore the game when a test is
 * cut short.
 */
#include "devtools/tests/TestBehaviour.h"

#include "core/save/SaveManager.h"
#include "engine/base/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Http.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "items/Item.h"
#include "items/balloons/FloatingBalloons.h"
#include "items/balloons/PortraitTileMonologue.h"
#include "ui/UIManager.h"
#include "ui/buttons/ExtraButtons.h"
#include "ui/menu/GameMenu.h"
#include "world/InteractionManager.h"

namespace game {
namespace {

constexpr int kFirstSuccess = 200;
constexpr int kLastSuccess = 299;

std::string Header() {
    return fmt::format("{} {}x{} : {}( {} )\n", Device::Kind(), Screen::Width(), Screen::Height(),
                       Device::OperatingSystem(), Device::Model());
}

// The path brings its own leading slash, so an endpoint that ends in one or more slashes loses
// them first.
std::string UploadAddress(std::string endpoint) {
    while (endpoint.ends_with('/')) endpoint.pop_back();
    return endpoint + TestBehaviour::kUploadPath;
}

}  // namespace

void TestBehaviour::Describe(Type<TestBehaviour>& type) {
    type.Base<Component>()
        .Field("testName", &TestBehaviour::testName)
        .Method("ActivateTest", &TestBehaviour::ActivateTest);
}

void TestBehaviour::OnCreate() {
    log = Header();
    // Created by its own activation, it stays on.
    if (!running_) Object().SetActive(false);
}

void TestBehaviour::OnDestroy() {
    // The log outlives this component and must not call it once it is gone.
    Log::MessageLogged().Remove(this, &TestBehaviour::HandleLog);
    // Left in the middle, the scene takes the test along; what it changed must not reach the next save.
    if (running_) GiveTheGameBack();
}

void TestBehaviour::ActivateTest() {
    // A second start would overwrite the copies below with a state that the test itself has
    // already changed.
    if (running_) return;
    // Set before the object is switched on, so that an OnCreate that runs at that moment leaves it
    // on.
    running_ = true;
    finishing_ = false;
    errorsFound_ = 0;
    index = 0;
    lastClick.clear();
    log = Header();

    SaveManager& saves = *SaveManager::Instance();
    // Kept as text, the copy shares nothing with the live save, so play cannot alter it. A derived
    // test must call this method before it changes the save or the flags.
    saveBefore_ = Json::Write(saves.Slot());
    saves.savingSuspended = true;
    const UIManager& ui = *UIManager::Instance();
    cutsceneBefore_ = ui.cutsceneIsPlaying;
    invisibleCutsceneBefore_ = ui.invisibleCutsceneIsPlaying;

    Object().SetActive(true);
    // Removed first, so that the handler is not registered twice and an error is not counted
    // twice.
    Log::MessageLogged().Remove(this, &TestBehaviour::HandleLog);
    Log::MessageLogged().Add(this, &TestBehaviour::HandleLog);
    Log::Info("The {} test begins", testName);
}

void TestBehaviour::HandleLog(LogLevel level, const std::string& message) {
    // Warnings do not count, nor does an error that comes after Finish, when the log is already on
    // its way out.
    if (level != LogLevel::Error || !running_ || finishing_) return;
    ++errorsFound_;
    log += "ERROR : \n";
    log += "Last Click on : " + lastClick + "\n";
    // The engine's log keeps no stack trace, so its line stays empty.
    log += message + "\n" + "\n\n";
    log += ErrorLog();
    // Comes last, since it may start sending the log, and the entry has to be in it by then.
    StopAfterError();
}

// The routines are stopped before Finish starts SendLog; in the other order SendLog would be
// stopped with them.
void TestBehaviour::StopAfterError() {
    CancelDelays();
    StopAllRoutines();
    Finish();
}

void TestBehaviour::Finish() {
    // The exchange returns the old value, so a further call during the same run does nothing and
    // the log is sent once.
    if (std::exchange(finishing_, true)) return;
    StartRoutine(SendLog());
}

void TestBehaviour::HideUI() {
    UIManager& ui = *UIManager::Instance();
    if (ui.floatingBalloon->IsShowing()) ui.floatingBalloon->Hide();
    if (const auto monologue = ui.TileMonologue(); monologue->isShowing) {
        // A plain hide is ignored while the balloon is still coming in.
        monologue->IsShowHideReady ? monologue->Hide() : monologue->ForceHide(/*withTween=*/true, 0);
    }
    ui.HideGeneralUI();
    ui.extraButtons->HideUI();
    ui.CloseAllOverlays();
}

void TestBehaviour::ClickItem(Ref<Item> item, bool fromTile) {
    // Noted before the click, so that an error raised within the click already names this item.
    lastClick = item->Object().Name();
    item->Click(Bind(&*InteractionManager::Instance(), &InteractionManager::AfterClick), fromTile);
}

std::filesystem::path TestBehaviour::LogFile() const {
    // A testName of "tiles" gives "test-tiles.log".
    return Folders::Saves() / ("test-" + testName + ".log");
}

Routine TestBehaviour::SendLog() {
    Log::MessageLogged().Remove(this, &TestBehaviour::HandleLog);
    const std::filesystem::path file = LogFile();
    // The file comes before the upload, so a failed request still leaves a copy on disk. If the
    // file cannot be written, the upload is tried all the same.
    if (const Outcome written = Files::Write(file, log); !written)
        Log::Warning("The {} test's log could not be written to {}: {}", testName, file.string(), written.error);

    // The credentials are read, and the header built, only for the request that carries them.
    const engine::Settings& settings = engine::Settings::Current();
    const std::string& accessKey = settings.logUser;
    if (settings.logEndpoint.empty() || accessKey.empty() || engine::Settings::LogPassword().empty()) {
        Log::Info(
            "The {} test's log is not uploaded, as logEndpoint, logUser and LOG_ENDPOINT_PASSWORD are not all set; "
            "it is in {}",
            testName, file.string());
    } else {
        const std::string savelogPath = UploadAddress(settings.logEndpoint);
        const std::shared_ptr<const HttpRequest> request = Http::PostForm(
            savelogPath, {{"log", log}, {"filename", testName}},
            {{"Content-Type", "application/x-www-form-urlencoded"},
             {"Authorization", "Basic " + Http::Base64(accessKey + ":" + engine::Settings::LogPassword())}});
        // The lambda holds a bare pointer; the shared pointer in this routine keeps the request
        // alive through the wait.
        co_await WaitUntil([sent = request.get()] { return sent->isDone; });
        if (!request->networkError.empty()) {
            Log::Warning("error: {}; the {} test's log is in {}", request->networkError, testName, file.string());
        } else if (request->responseCode >= kFirstSuccess && request->responseCode <= kLastSuccess) {
            Log::Info("success {}", request->responseCode);
        } else {
            Log::Warning("The log endpoint refused the {} test's log with status {}; it is in {}", testName,
                         request->responseCode, file.string());
        }
    }
    // Done before leaving, so that the menu opens on the restored save and flags. It also clears
    // running_, so OnDestroy does not restore a second time.
    GiveTheGameBack();
    // Only errors heard during the test count; a failed upload does not change the outcome.
    lastRunPassed = errorsFound_ == 0;
    if (quitsWhenDone) {
        Application::Quit();
    } else {
        UIManager::Instance()->gameMenu->OpenMainMenu();
    }
}

void TestBehaviour::GiveTheGameBack() {
    running_ = false;
    // RegisteredInstance may be null here, as OnDestroy can call this while the scene is being
    // taken down and its managers have already gone.
    if (const auto ui = UIManager::RegisteredInstance()) {
        ui->cutsceneIsPlaying = cutsceneBefore_;
        ui->invisibleCutsceneIsPlaying = invisibleCutsceneBefore_;
    }
    const auto saves = SaveManager::RegisteredInstance();
    if (!saves) return;
    auto before = std::make_shared<SaveData>();
    if (const Outcome read = Json::Read(saveBefore_, *before); !read) {
        Log::Warning("The save as it was before the {} test cannot be restored: {}", testName, read.error);
    } else {
        saves->currentSaveData = std::move(before);
    }
    // Lifted only after the old save is back in place, so that no save can be written in between.
    saves->savingSuspended = false;
}

}  // namespace game
