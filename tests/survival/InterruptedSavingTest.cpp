#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/localization/Language.h"
#include "core/save/SaveStorage.h"
#include "engine/base/Random.h"
#include "engine/host/Host.h"
#include "engine/scene/Application.h"
#include "engine/services/ServiceDialog.h"
#include "engine/storage/Json.h"
#include "survival/SurvivalTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// While it lives, no file can grow beyond a few bytes.
struct FullDisk {
    explicit FullDisk(const fs::path&) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit full{.rlim_cur = 1000, .rlim_max = before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before;
};

/// While it lives, nothing can be written in the folder, not even by root.
struct ReadOnlyFolder {
    explicit ReadOnlyFolder(fs::path path) : folder(std::move(path)) {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        OverridePermissions(false);
    }
    ~ReadOnlyFolder() {
        OverridePermissions(true);
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    }

    static void OverridePermissions(bool override) {
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, rights);
        rights[0].effective = rights[0].permitted & ~(override ? 0u : 1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, rights);
    }

    fs::path folder;
};

template <class Obstacle>
class BlockedSaving : public SurvivalTest {};
using Obstacles = testing::Types<FullDisk, ReadOnlyFolder>;
TYPED_TEST_SUITE(BlockedSaving, Obstacles);

/// The notice of a failed save, if one shows, by its first line.
std::string NoticeShown() {
    const auto title = Ref(Scenes::FindObject("Title"));
    return title && title->GetInParents<ServiceNotice>() ? title->Require<Text>().text : "";
}

const Text& NoticeReason() {
    return Ref(Scenes::FindObject("Reason"))->Require<Text>();
}

TYPED_TEST(BlockedSaving, SaysSoOnceKeepsTheLastSaveAndPlaysOn) {
    const auto files = [this] { return this->Contents(this->kIndex) + this->Contents(this->kSlot); };
    const std::string before = files();
    {
        const TypeParam obstacle(this->DataDir());
        ASSERT_NO_FATAL_FAILURE(this->Launch());
        this->Mover().SetOrientationInstant(2);
        for (const char* told : {"Not saved", ""}) {
            Frame::NotifyFocus(false);
            this->Step();
            Frame::NotifyFocus(true);
            EXPECT_EQ(NoticeShown(), told);
            if (*told) this->ExpectFits(NoticeReason());
            this->StepSeconds(6);
        }
        EXPECT_FALSE(Application::IsQuitting());
    }
    EXPECT_THAT(this->TakeErrors(), testing::HasSubstr("The game could not be saved: cannot write"));
    EXPECT_EQ(files(), before);

    Frame::Shutdown();
    EXPECT_EQ(SaveStorage::ReadSlot(0)->location.orientation, 2);
}

TEST_F(SurvivalTest, AFailedSaveIsToldInThePlayersLanguage) {
    Language::SwitchLanguage(LanguageCode::DE);
    const FullDisk obstacle(DataDir());
    ASSERT_NO_FATAL_FAILURE(Launch());
    Frame::NotifyFocus(false);
    Step();
    EXPECT_EQ(NoticeShown(), "Nicht gespeichert");
    ExpectFits(NoticeReason());
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("The game could not be saved"));
    Language::SwitchLanguage(LanguageCode::EN);
}

TEST_F(SurvivalTest, KilledWhileSavingEachFileIsWholeAndTheGameContinues) {
    constexpr int kKills = 200;
    constexpr int kLongestLifeMicroseconds = 20'000;
    ASSERT_NO_FATAL_FAILURE(Launch());
    // The two states differ in length, so that no mixture of them passes for either.
    const auto saveState = [](int state) {
        Save().previousLocation.world = std::string(state * 20'000, 'x');
        SaveManager::Instance()->Save();
        return Json::Write(Save());
    };
    const std::string whole[] = {saveState(0), saveState(1)};

    for (int kills = 0; kills < kKills; ++kills) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (int state = 0; saver == 0; state = 1 - state) saveState(state);
        usleep(Random::Range(0, kLongestLifeMicroseconds));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        ASSERT_TRUE(std::ranges::count(whole, Contents(kSlot)) == 1) << "after kill " << kills;
        for (const char* file : {kIndex, kPreferences}) {
            SaveFiles anyRecord;
            ASSERT_TRUE(Json::Read(Contents(file), anyRecord)) << file << " after kill " << kills;
        }
    }

    // This process's own last save goes elsewhere, so that it is the killed one's files that continue.
    Folders::UseSingle(DataDir() / "elsewhere");
    Frame::Shutdown();
    Folders::UseSingle(DataDir());
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_THAT(Save().inventory.ids, testing::ElementsAre(kEyepiece));
}

class KilledInPlay : public SurvivalTest {
protected:
    /// Plays on until it is killed: taps and drags anywhere, turns the tile and takes the focus away, each at random.
    /// A failure ends it with a code of its own, which the killer hears of.
    [[noreturn]] void PlayUntilKilled();

    static void Relaunch() {
        Launch();
        if (HasFatalFailure()) _exit(4);
    }

    static bool OffersToContinue() {
        Scenes::Load(0);
        if (!StepUntil([] { return Shows("MainPage"); })) return false;
        StepSeconds(1);
        return Shows("Continue");
    }
};

void KilledInPlay::PlayUntilKilled() {
    // Clear of the corners, where the menu's button is.
    const auto anywhere = [] {
        return Vec2{Random::Range(0.15f, 0.85f), Random::Range(0.12f, 0.88f)} * Screen::Size();
    };
    for (;;) {
        switch (Random::Range(0, 5)) {
            case 0: Tap(anywhere()); break;
            case 1:
                Press(anywhere());
                Slide(anywhere());
                Release();
                break;
            case 2:
                // A tap may have led to the menu, from which the player goes back in.
                if (UtilityManager::RegisteredInstance()) {
                    Mover().SetOrientationInstant(Random::Range(0, 4));
                } else {
                    Relaunch();
                }
                break;
            case 3:
                Frame::NotifyFocus(false);
                Step();
                Frame::NotifyFocus(true);
                break;
            default: StepSeconds(Random::Range(0.0f, 0.5f));
        }
        if (Log::ErrorCount() > 0) {
            fmt::print(stderr, "{}\n", TakeErrors());
            _exit(3);
        }
        // A tap may have quit, as the window's close button does, and the player starts the game again.
        if (Application::IsQuitting()) {
            Frame::Shutdown();
            Relaunch();
        }
    }
}

TEST_F(KilledInPlay, AtRandomMomentsEachFileIsWholeAndTheGameContinues) {
    // A short run. More kills at once: --gtest_repeat, each round with moments and play of its own.
    constexpr int kKills = 12;
    constexpr int kLongestPlayMicroseconds = 2'500'000;
    constexpr int kLongestStartMilliseconds = 120'000;
    constexpr float kShareWhileStarting = 0.25f;
    static int rounds = 0;
    const int round = rounds++;
    RandomStream moments(round);
    // The first launch, here, makes every file, and leaves no thread behind for a child to miss. Its length tells how
    // long a child takes to start, which the sanitizers stretch.
    const auto launched = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(Launch());
    const auto launchMicroseconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - launched).count());
    Frame::Shutdown();

    int killsInPlay = 0;
    for (int kills = round * kKills; kills < (round + 1) * kKills; ++kills) {
        // The child tells through it that it has begun to play.
        int playing[2];
        ASSERT_EQ(pipe2(playing, O_NONBLOCK), 0);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            Random::Seed(kills);
            if (!OffersToContinue()) _exit(2);
            Relaunch();
            if (write(playing[1], "p", 1) != 1) _exit(5);
            PlayUntilKilled();
        }
        close(playing[1]);
        // Some kills strike while the game starts, which takes it about two launches: to the menu and on from it.
        if (moments.Value() < kShareWhileStarting) {
            usleep(moments.Range(0, 2 * launchMicroseconds));
        } else {
            pollfd told{.fd = playing[0], .events = POLLIN};
            EXPECT_EQ(poll(&told, 1, kLongestStartMilliseconds), 1) << "no play began before kill " << kills;
            usleep(moments.Range(0, kLongestPlayMicroseconds));
        }
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        char byte = 0;
        killsInPlay += read(playing[0], &byte, 1) == 1;
        close(playing[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself with " << WEXITSTATUS(status) << " after kill "
                                         << kills;

        for (const auto& entry : fs::directory_iterator(DataDir())) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(name.ends_with(".damaged")) << name << " after kill " << kills;
            if (name.ends_with(".new") || name.ends_with(".tmp")) continue;  // Staged, and never read.
            // Any whole object reads as an index, whose fields no other file has.
            SaveData slot;
            SaveFiles anyRecord;
            const Outcome read =
                name.starts_with("SaveData") ? Json::Read(Contents(name), slot) : Json::Read(Contents(name), anyRecord);
            EXPECT_TRUE(read) << name << " after kill " << kills << ": " << read.error;
        }
        ASSERT_FALSE(HasFailure());
    }
    fmt::print("{} of {} kills struck in play, the rest while the game started\n", killsInPlay, kKills);

    ASSERT_TRUE(OffersToContinue());
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_LE(std::ranges::count(Save().inventory.ids, kEyepiece), 1);
}

// The window's close button and this signal reach the host as the same event.
TEST_F(SurvivalTest, BeingToldToTerminateSaves) {
    {
        Host host({.title = "Test", .dataDir = DataDir(), .size = {640, 360}, .benchmark = true});
        ASSERT_NO_FATAL_FAILURE(Launch());
        Mover().SetOrientationInstant(2);
        ASSERT_EQ(SaveStorage::ReadSlot(0)->location.orientation, 0);
        std::raise(SIGTERM);
        EXPECT_FALSE(host.Step());
    }
    EXPECT_EQ(SaveStorage::ReadSlot(0)->location.orientation, 2);
}

}  // namespace
}  // namespace game
