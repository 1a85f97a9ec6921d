/*
 * Bakes the sounds whose files are in neither the output folder nor the cache, then rebuilds the
 * catalogue. BakeAll shares the sounds out among worker threads; each is skipped, copied from the
 * cache, or rendered, written and measured by Bake and then copied to the cache. File names hold a
 * hash, so finding the files is the whole test for being up to date. WriteCatalogue runs after the
 * threads have ended and only when no sound failed, since it reads every sound's entry.
 */
#include "Bakery.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "OggFile.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kMostWorkers = 4;
/// In the name of every baked file, so that clearing out old ones touches nothing else.
constexpr const char* kKeyMark = ".baked-";
constexpr const char* kCatalogue = "catalogue.yaml";

// This is 64-bit FNV-1a. The result goes into file names and seeds, so another hash would rename
// every baked file. Reading bytes as unsigned gives the same result whether or not char is signed.
uint64_t Hash(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

// The process number keeps two builds that share a cache off each other's half-written file.
// Staying in the same folder lets a rename replace the target in one step.
fs::path Temporary(const fs::path& file) {
    return fmt::format("{}.{}.tmp", file.string(), getpid());
}

void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream out(Temporary(file));
    out << text;
    // Closing flushes the buffer, so the check below also sees a failure that only the last write
    // brings out, such as a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    fs::rename(Temporary(file), file);
}

// In single-quoted YAML only the quote itself needs escaping, by doubling: it's becomes 'it''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char letter : text) quoted.append(letter == '\'' ? 2 : 1, letter);
    return quoted + "'";
}

bool AllExist(const fs::path& folder, const std::vector<std::string>& files) {
    return std::ranges::all_of(files, [&](const std::string& file) { return fs::exists(folder / file); });
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

Bakery::Bakery(Options options) : options_(std::move(options)), saltHash_(Hash(options_.salt)) {}

int Bakery::BakeAll(const std::vector<Sound>& sounds) const {
    fs::create_directories(options_.output);
    std::vector<std::string> faults(sounds.size());
    std::atomic<size_t> next = 0;
    std::atomic<int> baked = 0;
    const auto work = [&] {
        // Each worker has its own, as an Orchestra serves one thread at a time. The font is loaded
        // on first use, inside the try below, so a failed load becomes a fault of that sound; an
        // exception leaving the thread would end the program.
        Orchestra orchestra(options_.soundFont);
        // The atomic step gives each index to one worker, so faults needs no lock.
        for (size_t index; (index = next++) < sounds.size();) {
            const Sound& sound = sounds[index];
            try {
                if (AllExist(options_.output, AllFiles(sound)) || Copy(sound, options_.cache, options_.output))
                    continue;
                Bake(sound, orchestra);
                Copy(sound, options_.output, options_.cache);
                ++baked;
            } catch (const std::exception& failure) {
                faults[index] = fmt::format("{}: error: {} {}\n", sound.where.ToString(), sound.path, failure.what());
            }
        }
    };
    // hardware_concurrency may return 0; the clamp turns that into 1, and 16 into 4.
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying the threads joins them, so faults and baked are final from here on.
    workers.clear();

    if (const std::string all = fmt::format("{}", fmt::join(faults, "")); !all.empty()) {
        throw std::runtime_error("some sounds are unfit:\n" + all);
    }
    WriteCatalogue(sounds);
    return baked;
}

Measurements Bakery::MeasureBaked(const Sound& sound) const {
    return MeasureTake(sound, 0);
}

std::string Bakery::Key(const Sound& sound) const {
    std::string name;
    // Without a slash, find gives npos and adding 1 wraps it to 0, which keeps the whole path.
    // With one, sfx/Door Open becomes door-open, followed by the mark and 16 hex digits.
    for (const unsigned char letter : sound.path.substr(sound.path.find('/') + 1)) {
        name += std::isalnum(letter) ? static_cast<char>(std::tolower(letter)) : '-';
    }
    return fmt::format("{}{}{:016x}", name, kKeyMark, Hash(sound.fingerprint) ^ saltHash_);
}

std::vector<std::string> Bakery::TakeFiles(const Sound& sound, int take) const {
    const auto* score = std::get_if<Score>(&sound.source);
    std::vector<std::string> files(score ? score->stems.size() : 1);
    for (size_t stem = 0; stem < files.size(); ++stem)
        files[stem] = fmt::format("{}.{}-{}.ogg", Key(sound), take, stem);
    return files;
}

std::vector<std::string> Bakery::AllFiles(const Sound& sound) const {
    std::vector<std::string> files;
    for (int take = 0; take < sound.takes; ++take) std::ranges::copy(TakeFiles(sound, take), std::back_inserter(files));
    files.push_back(EntryFile(sound));
    return files;
}

Measurements Bakery::MeasureTake(const Sound& sound, int take) const {
    Stems stems;
    for (const std::string& file : TakeFiles(sound, take))
        stems.push_back(ReadOgg(options_.output / file, sound.Loops()));
    return Measure(stems, sound.Loops());
}

void Bakery::Bake(const Sound& sound, Orchestra& orchestra) const {
    std::string entry =
        fmt::format("{}:\n  loops: {}\n  release: {}\n", Quoted(sound.path), sound.Loops(), sound.release);
    if (const auto* score = std::get_if<Score>(&sound.source); score && !sound.parameter.empty()) {
        entry += fmt::format("  parameters: [{}]\n  enters:\n", Quoted(sound.parameter));
        for (const Stem& stem : score->stems)
            entry += fmt::format("    - [{}, {}]\n", stem.enters.first, stem.enters.second);
    }
    entry += "  takes:\n";
    for (int take = 0; take < sound.takes; ++take) {
        const Stems stems = Master(sound, Hash(sound.path) + take, orchestra);
        const std::vector<std::string> files = TakeFiles(sound, take);
        for (size_t stem = 0; stem < stems.size(); ++stem)
            WriteOgg(options_.output / files[stem], stems[stem], sound.Loops());
        // The files just written are read back, so the check covers what the encoding did. A fault
        // leaves the Ogg files without an entry, and the next run bakes the sound again.
        const Measurements measured = MeasureTake(sound, take);
        if (const std::string fault = FindFault(measured, sound.loudness); !fault.empty())
            throw std::runtime_error(fault);
        entry += fmt::format("    - {{seconds: {:.4f}, files: [{}]}}\n", measured.seconds, fmt::join(files, ", "));
    }
    WriteFile(options_.output / EntryFile(sound), entry);
}

bool Bakery::Copy(const Sound& sound, const fs::path& from, const fs::path& to) const {
    if (from.empty() || to.empty()) return false;
    // The cache only saves time, so trouble with it is no reason to fail.
    try {
        const std::vector<std::string> files = AllFiles(sound);
        if (!AllExist(from, files)) return false;
        fs::create_directories(to);
        // The entry is last in the list, so a copy that breaks off leaves a set that AllExist
        // refuses.
        for (const std::string& file : files) {
            fs::copy_file(from / file, Temporary(to / file), fs::copy_options::overwrite_existing);
            fs::rename(Temporary(to / file), to / file);
        }
        return true;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

void Bakery::WriteCatalogue(const std::vector<Sound>& sounds) const {
    std::string catalogue;
    std::set<std::string> wanted;
    for (const Sound& sound : sounds) {
        catalogue += ReadFile(options_.output / EntryFile(sound));
        for (const std::string& file : AllFiles(sound)) wanted.insert(file);
    }
    // Replaced before anything is deleted, so an interruption does not leave an old catalogue
    // naming removed files.
    WriteFile(options_.output / kCatalogue, catalogue);
    for (const auto& file : fs::directory_iterator(options_.output)) {
        const std::string name = file.path().filename();
        if (!wanted.contains(name) && name.find(kKeyMark) != std::string::npos) fs::remove(file);
    }
}

}  // namespace baker
