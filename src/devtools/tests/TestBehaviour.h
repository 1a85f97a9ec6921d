#pragma once

#include <filesystem>

#include "foundation/Prelude.h"

namespace game {

class Item;

/// Base of the game's own tests, which play the game scene while nobody plays and keep a log of what they did. A test
/// holds no save point while it runs and gives back the save, the inventory and the cutscene flags as it found them.
/// At its end it writes its log into the data folder, posts it to the log endpoint when one is set, and leaves for the
/// menu, or ends the program when it runs from the command line.
class TestBehaviour : public Component {
public:
    /// The endpoint's page that takes a log.
    static constexpr const char* kUploadPath = "/gamelogs/savelog.php";

    static void Describe(Type<TestBehaviour>& type);

    /// Switches itself off and begins the log with a line on the machine.
    void OnCreate() override;
    void OnDestroy() override;

    /// Bound to the developer menu's rows and used by the command line.
    virtual void ActivateTest();
    /// The test's own lines after an error.
    virtual std::string ErrorLog() = 0;
    void HandleLog(LogLevel level, const std::string& message);
    void HideUI();
    /// Taps it as the interaction controller would, and remembers it as the last tap.
    void ClickItem(Ref<Item> item, bool fromTile);
    /// Writes the log, uploads it where that is set up, gives the game back and leaves.
    Routine SendLog();

    /// Where the log is written, in the data folder.
    std::filesystem::path LogFile() const;
    bool IsRunning() const { return running_; }
    /// From the end of its steps until it has given the game back.
    bool IsEnding() const { return running_ && finishing_; }
    /// The errors heard since the test began.
    int ErrorsFound() const { return errorsFound_; }

    int index = 0;
    std::string log;
    /// The name of the log when it is sent, and of its file.
    std::string testName;
    std::string lastClick;

    /// Set by the command line: a test that ends quits the program, with this outcome, in place of going to the menu.
    static inline bool quitsWhenDone = false;
    /// Of the last test that ended in this run.
    static inline std::optional<bool> lastRunPassed;

protected:
    /// A test that ends at its first error cancels its steps here, and then sends its log.
    virtual void StopAfterError();
    /// Starts SendLog once.
    void Finish();

private:
    void GiveTheGameBack();

    bool running_ = false;
    bool finishing_ = false;
    int errorsFound_ = 0;
    /// What the test may change, as it was before.
    std::string saveBefore_;
    bool cutsceneBefore_ = false;
    bool invisibleCutsceneBefore_ = false;
};

}  // namespace game
