/*
 * Plays a script through the real game and accounts for the cost of every frame. The player's
 * stepper leads each frame of the script to the timekeeper, which steps the game, draws or skips
 * the picture, and files the times under the step being performed. After each game the memory in
 * use is printed and the timekeeper reports, then forgets its records so that the next game is
 * judged alone. Logic and drawing are measured in this thread's processor time, whole frames in
 * wall time.
 */
#include "Play.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>
#include <ranges>

#include "autoplay/Steps.h"
#include "core/save/SaveStorage.h"
#include "engine/audio/Audio.h"
#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/model/Models.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "world/InteractionManager.h"
#include "world/transitions/TileMover.h"

namespace bench {
namespace {

using namespace autoplay;

constexpr size_t kFramesListed = 12;

/// The index is written at every save, so a save shows as a new time on it.
std::filesystem::file_time_type IndexWritten() {
    std::error_code absent;
    // With an error code, a missing index gives the earliest possible time instead of throwing, so
    // the first save also shows as a change.
    return std::filesystem::last_write_time(SaveStorage::IndexPath(), absent);
}

double WallMilliseconds() {
    // The starting point of this clock is arbitrary; only differences between two readings mean
    // anything.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Of this thread alone, so it means something on a busy machine too.
double CpuMilliseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

long ResidentMegabytes() {
    long pages = 0;
    // The second field is the resident size in pages; the first is read only to be overwritten.
    // With pages of 4096 bytes, 25600 of them make 100 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() >> 20;
}

/// What malloc has handed out, and what it holds from the system, in every arena; and the share of the models.
std::string HeapUse() {
    const struct mallinfo2 info = mallinfo2();
    const Models::Footprint models = Models::Held();
    // Large blocks that malloc maps on their own are counted in hblkhd and not in the arena
    // figures, so they are added to both sums.
    return fmt::format("heap {} MB in use of {} MB; {} models, {} MB", (info.uordblks + info.hblkhd) >> 20,
                       (info.arena + info.hblkhd) >> 20, models.models, models.bytes >> 20);
}

void PrintMemory(int game) {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak since the process began, so it never
    // falls from one game to the next.
    fmt::print("After game {}: {} MB resident, {} MB at the peak; {}\n", game, ResidentMegabytes(),
               usage.ru_maxrss >> 10, HeapUse());
}

/// Runs frames and keeps their times.
class Timekeeper {
public:
    // At least 1, since RunFrame takes a remainder by it.
    Timekeeper(Window& window, int drawEvery) : window_(window), drawEvery_(std::max(drawEvery, 1)) {}

    void RunFrame(const std::string& place) {
        const auto interaction = InteractionManager::RegisteredInstance();
        const bool moves = interaction && interaction->mover->isMoving();
        // Movement is always drawn. At rest, a setting of 4 draws frames 0, 4, 8 and so on,
        // counted from the last report.
        const bool draws = moves || frames_.size() % drawEvery_ == 0;
        // A copy taken before the step, which may replace the main scene.
        const std::string scene = Scenes::Main().Name();

        // Starting from minus the clock lets the same clock be added afterwards to leave the time
        // elapsed: -1000 + 1016 gives 16 ms.
        Times times{.wall = -WallMilliseconds(), .logic = -CpuMilliseconds(), .place = place};
        // An undrawn frame still films the cameras that draw into textures, which is the renderer's work too.
        Frame::Step(Player::kFrameTime, [&] {
            const double began = CpuMilliseconds();
            if (draws) {
                Renderer::DrawFrame(window_.Picture());
                window_.Present();
            } else {
                Renderer::SkipFrame();
            }
            times.drawing = CpuMilliseconds() - began;
        });
        times.wall += WallMilliseconds();
        // The drawing callback runs inside the step, so its share is taken out: 9 ms in all with 5
        // ms of drawing leaves 4 ms of logic.
        times.logic += CpuMilliseconds() - times.drawing;
        times.changesScene = scene != Scenes::Main().Name();
        const auto indexWritten = IndexWritten();
        // exchange stores the new time and returns the old one, so a save is charged to the one
        // frame in which it appeared.
        times.saves = std::exchange(indexWritten_, indexWritten) != indexWritten;
        // The renderer takes its time over a frame that follows an undrawn one.
        times.isLive = std::exchange(drewLast_, draws) && draws;
        frames_.push_back(std::move(times));
        // Mixing and the memory note come after the clocks are read, so neither is charged to the
        // frame.
        Audio::Mix(samples_);
        NoteMemory(place);
    }

    void Report() {
        // ListLast and Percentile trust the current order, so each group of figures needs its own
        // sort first. At least one frame must have been run, or Percentile throws.
        std::ranges::sort(frames_, {}, &Times::logic);
        const double logic = std::accumulate(frames_.begin(), frames_.end(), 0.0,
                                             [](double sum, const Times& times) { return sum + times.logic; });
        fmt::print(
            "Logic, in ms of processor time over {} frames: median {:.3f}, mean {:.3f}, 99th percentile {:.3f}\n",
            frames_.size(), Percentile(50).logic, logic / frames_.size(), Percentile(99).logic);
        ListLast("The most logic");
        ListSaves();
        ListMemory();

        // From here on undrawn frames are gone, so everything about logic and saves has to be
        // printed above.
        std::erase_if(frames_, [](const Times& times) { return !times.isLive; });
        if (frames_.empty()) return;
        std::ranges::sort(frames_, {}, &Times::drawing);
        ListLast("The most drawing");
        std::ranges::sort(frames_, {}, &Times::wall);
        fmt::print("Drawn frames, in ms over {}: median {:.1f}, 99th percentile {:.1f}\n", frames_.size(),
                   Percentile(50).wall, Percentile(99).wall);
        ListLast("The longest");
        // Also restarts the count that decides which frames at rest are drawn.
        frames_.clear();
    }

private:
    struct Times {
        double wall = 0;
        double logic = 0;
        double drawing = 0;
        std::string place;
        bool changesScene = false;
        bool saves = false;
        bool isLive = false;
    };

    /// Drawn or not, since a save's cost is all logic.
    void ListSaves() const {
        // Pointers, so that sorting the saves leaves frames_ in the order Report gave it. They
        // hold only while frames_ is unchanged.
        std::vector<const Times*> saves;
        for (const Times& times : frames_) {
            if (times.saves) saves.push_back(&times);
        }
        if (saves.empty()) return;
        std::ranges::sort(saves, {}, [](const Times* times) { return times->logic; });
        const double logic = std::accumulate(saves.begin(), saves.end(), 0.0,
                                             [](double sum, const Times* times) { return sum + times->logic; });
        // With an even number this takes the upper of the two middle values: the third of four.
        fmt::print("Frames that saved: {}, logic mean {:.2f}, median {:.2f}; the most logic:\n", saves.size(),
                   logic / saves.size(), saves[saves.size() / 2]->logic);
        // Counts back from the end of an ascending list, so the costliest comes first.
        for (size_t i = 1; i <= std::min(kFramesListed, saves.size()); ++i) Print(*saves[saves.size() - i]);
    }

    static void Print(const Times& times) {
        fmt::print("{:8.1f}{:8.1f}{:8.1f}  {}{}{}\n", times.wall, times.logic, times.drawing, times.place,
                   times.changesScene ? " (between menu and game)" : "", times.saves ? " (saves)" : "");
    }

    void ListMemory() {
        fmt::print("The most memory (MB resident, where it was first reached):\n");
        for (const auto& [megabytes, where] : std::views::reverse(mostMemory_))
            fmt::print("{:8}  {}\n", megabytes, where);
        mostMemory_.clear();
    }

    /// Keeps the places where the resident set first reached each of the highest sizes seen.
    void NoteMemory(const std::string& place) {
        const long megabytes = ResidentMegabytes();
        // Only a new maximum gets past this, so 100, 120, 110, 130 leaves 100, 120 and 130. It
        // also spares most frames the cost of HeapUse.
        if (std::ranges::any_of(mostMemory_, [&](const auto& each) { return each.first >= megabytes; })) return;
        mostMemory_.emplace_back(megabytes, fmt::format("{}; {}", place, HeapUse()));
        std::ranges::sort(mostMemory_);
        // Sorted ascending, so the first entry is the smallest and is the one to go.
        if (mostMemory_.size() > kFramesListed) mostMemory_.erase(mostMemory_.begin());
    }

    // Of 200 frames, 50 picks index 100 and 99 picks index 198. `percent` must stay below 100.
    const Times& Percentile(size_t percent) const { return frames_.at(frames_.size() * percent / 100); }

    void ListLast(std::string_view title) const {
        fmt::print("{} (ms in all; this thread's logic and drawing):\n", title);
        for (size_t i = 1; i <= std::min(kFramesListed, frames_.size()); ++i) Print(frames_[frames_.size() - i]);
    }

    Window& window_;
    size_t drawEvery_;
    bool drewLast_ = false;
    // Read at construction, so an index that already exists isn't taken for a save in the first
    // frame.
    std::filesystem::file_time_type indexWritten_ = IndexWritten();
    std::vector<Times> frames_;
    std::vector<std::pair<long, std::string>> mostMemory_;
    std::vector<float> samples_ = std::vector<float>(2 * RoundToInt(Audio::kSampleRate * Player::kFrameTime));
};

void PlayGames(const PlayOptions& options) {
    Window window("Dunmarrowfell bench", IVec2(Screen::Size()), /*fullscreen=*/false, /*vsync=*/false);
    Audio::OpenLoopback();
    Timekeeper timekeeper(window, options.drawEvery);
    std::string place;
    Player player({});
    // The stepper holds references to `timekeeper` and `place`, which are declared before the
    // player and so outlive it.
    player.SetStepper([&] { timekeeper.RunFrame(place); });
    Scenes::Load(0);
    Scenes::CompleteRequests();

    for (int game = 1; game <= options.games; ++game) {
        for (const Step& step : ReadScript(options.script, /*portrait=*/false)) {
            // Set before the step is performed, so that its frames, and any failure, carry the
            // right place.
            place = step.place;
            try {
                Perform(player, step);
            } catch (const std::exception& failure) {
                throw std::runtime_error(fmt::format("{}: {}", place, failure.what()));
            }
        }
        PrintMemory(game);
        timekeeper.Report();
    }
}

}  // namespace

int Play(const PlayOptions& options) {
    // The process id keeps runs at the same time out of each other's data.
    const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("dunmarrowfell-bench-{}", getpid());
    setenv("LC_ALL", "C.UTF-8", /*overwrite=*/1);  // Scripts quote the English texts.
    Log::SetPrintLevel(LogLevel::Warning);
    PrepareRun({.dataDir = dataDir});
    // A fixed seed makes runs of the same script comparable.
    Random::Seed(1);
    PlayGames(options);
    // By now PlayGames has returned, and its player and window are gone.
    std::filesystem::remove_all(dataDir);
    return 0;
}

}  // namespace bench
