/*
 * Tests the JSON conversion, the writing of files and the preferences built on stored files. Page
 * and Diary describe their fields once, and both Write and Read go by that description. The file
 * tests provoke real failures and then look at what is left on disk, while the preferences use
 * Frame::Shutdown to save and to make the next call read the file again.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/scene/Frame.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Storage = EngineTest;

enum class Mood { Calm, Cross };

struct Page {
    static void Describe(Type<Page>& type) { type.Field("number", &Page::number); }
    // Differs from zero, so a page that Read leaves at its default can be told from one it has set
    // to zero.
    int number = 5;
};

struct Diary {
    static void Describe(Type<Diary>& type) {
        type.Field("title", &Diary::title)
            .Field("mood", &Diary::mood)
            .Field("at", &Diary::at)
            .Field("read", &Diary::read)
            .Field("pages", &Diary::pages);
    }
    std::string title = "Wren";
    Mood mood = Mood::Cross;
    Vec2 at{0.1f, 2};
    std::vector<bool> read{true, false};
    // The null page is written as an object with number 0, not as null or with the default 5.
    std::vector<std::shared_ptr<Page>> pages{std::make_shared<Page>(), nullptr};
};

TEST_F(Storage, JsonKeepsFieldOrderAndGivesZeroForWhatIsAbsent) {
    const std::string text =
        R"({"title":"Wren","mood":1,"at":{"x":0.1,"y":2.0},"read":[true,false],"pages":[{"number":5},{"number":0}]})";
    EXPECT_EQ(Json::Write(Diary()), text);
    Diary diary;
    // The unknown key is skipped along with the value nested in it, and the fields that the text
    // lacks lose their defaults.
    ASSERT_TRUE(Json::Read(R"({"unknown":[{}],"pages":[{}]})", diary));
    EXPECT_EQ(Json::Write(diary), R"({"title":"","mood":0,"at":{"x":0.0,"y":0.0},"read":[],"pages":[{"number":0}]})");
    // The diary still holds the values of the last read, so this also shows that they are
    // replaced.
    ASSERT_TRUE(Json::Read(text, diary));
    EXPECT_EQ(Json::Write(diary), text);
}

TEST_F(Storage, BadJsonIsAnErrorTheCallerCanHandle) {
    // Nested so deeply that a parser calling itself per bracket, without a limit, would exhaust
    // the stack. It lies under an unknown key, so skipping a value needs the limit as well.
    const std::string deep = R"({"x":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // Some of these are valid JSON of the wrong kind: null and [] are no objects, 1.5 is no enum
    // value, 3000000000 exceeds a 32-bit int and 1e300 exceeds a float.
    for (const char* text :
         {"", "null", "[]", R"({"title":"Wr)", R"({"title":3})", R"({"mood":1.5})", R"({"mood":1e30})",
          R"({"pages":[{"number":3000000000}]})", R"({"at":{"x":1e300}})", R"({"read":{}})", deep.c_str()}) {
        Diary diary;
        EXPECT_FALSE(Json::Read(text, diary)) << std::string(text).substr(0, 60);
    }
}

TEST_F(Storage, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const auto file = DataDir() / "new folder/slot";
    ASSERT_TRUE(Files::Write(file, "old"));

    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Lets a file grow to 100 bytes, so a write of 1000 fails partway. The hard limit stays as it
    // was, since an ordinary process could not raise it again.
    const rlimit small{100, before.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const Outcome written = Files::Write(file, std::string(1000, 'x'));
    // Restored before the checks, whose own output may go to a file under the same limit.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(written.error, testing::HasSubstr("cannot write"));
    EXPECT_EQ(Files::Read(file), "old");
    // Just the old file is left in the folder, so the failed write cleaned up any partial one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_FALSE(Files::Write(file / "below a file", "x"));
    EXPECT_FALSE(Files::Write(file.parent_path(), "over a folder"));
}

TEST_F(Storage, PreferencesLastAndADamagedFileIsSetAside) {
    Preferences::SetFloat("volume", 0.25f);
    Frame::Shutdown();
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 0.25f);
    // The name is stored as a float, so asking for an int finds nothing and gives the fallback.
    EXPECT_EQ(Preferences::GetInt("volume", 3), 3);

    // Makes the next call read from disk; otherwise the value in memory would hide the damaged
    // file.
    Frame::Shutdown();
    ASSERT_TRUE(Files::Write(DataDir() / "preferences.json", "{\"floats\": {"));
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 1);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("damaged"));
    EXPECT_EQ(Files::Read(DataDir() / "preferences.json.damaged"), "{\"floats\": {");
}

}  // namespace
}  // namespace engine
