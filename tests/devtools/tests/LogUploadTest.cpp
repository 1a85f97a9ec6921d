#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "devtools/tests/SelfTestFixture.h"
#include "engine/services/Http.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPassword = "Kälte-7:secret";

/// A server on this machine that takes one request and answers it with `response`, or closes the socket unanswered
/// when that is empty.
class OneRequestServer {
public:
    explicit OneRequestServer(std::string response) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        worker_ = std::jthread([this, response = std::move(response)](std::stop_token stop) { Serve(response, stop); });
    }
    ~OneRequestServer() {
        Received();
        close(listener_);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_); }
    /// Everything that came, once the server is done.
    std::string Received() {
        worker_.request_stop();
        if (worker_.joinable()) worker_.join();
        return received_;
    }
    bool WasCalled() {
        Received();
        return called_;
    }

private:
    void Serve(const std::string& response, std::stop_token stop) {
        pollfd waiting{.fd = listener_, .events = POLLIN};
        while (!stop.stop_requested() && poll(&waiting, 1, 10) == 0) {
        }
        if (!(waiting.revents & POLLIN)) return;
        called_ = true;
        const int client = accept(listener_, nullptr, nullptr);
        // The form is the last field of the body.
        for (char byte; !received_.ends_with("filename=RenderStats") && read(client, &byte, 1) == 1;) received_ += byte;
        if (!response.empty() && write(client, response.data(), response.size()) < 0) received_ += "(unanswered)";
        close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::string received_;
    bool called_ = false;
    std::jthread worker_;
};

class LogUploadTest : public SelfTestFixture {
protected:
    LogUploadTest() { setenv("LOG_ENDPOINT_PASSWORD", kPassword, /*overwrite=*/1); }
    ~LogUploadTest() override { unsetenv("LOG_ENDPOINT_PASSWORD"); }

    void ExpectTheGameGivenBack() {
        EXPECT_FALSE(Ui().cutsceneIsPlaying);
        EXPECT_FALSE(SaveManager::Instance()->savingSuspended);
        EXPECT_FALSE(Find("RenderStats").IsRunning());
        EXPECT_THAT(heard,
                    AllOf(Not(HasSubstr(kPassword)), Not(HasSubstr(Http::Base64(std::string("ada:") + kPassword))),
                          Not(HasSubstr("Authorization"))));
    }
};

struct Answer {
    std::string response;
    const char* outcome;
    bool isWarning;
};

class LogUploadAnswerTest : public LogUploadTest, public testing::WithParamInterface<Answer> {};

TEST_P(LogUploadAnswerTest, PostsTheLogAtItsEndAndTellsHowThatWent) {
    const auto& [response, outcome, isWarning] = GetParam();
    Start();
    OneRequestServer server(response);
    engine::Settings::Current().logEndpoint = server.Address() + "/";
    engine::Settings::Current().logUser = "ada";
    const TestBehaviour& test = Find("RenderStats");

    EXPECT_EQ(Play("RenderStats"), 0) << "an upload that fails is no fault of the game";
    EXPECT_THAT(
        server.Received(),
        AllOf(HasSubstr("POST /gamelogs/savelog.php HTTP"),
              HasSubstr("Content-Type: application/x-www-form-urlencoded\r\n"),
              HasSubstr("Authorization: Basic " + Http::Base64(std::string("ada:") + kPassword) + "\r\n"),
              Not(HasSubstr("chunked")), HasSubstr("\r\n\r\nlog=Desktop%20"), HasSubstr("&filename=RenderStats")));
    EXPECT_THAT(heard, HasSubstr(outcome));
    EXPECT_EQ(TakeWarnings().find(outcome) != std::string::npos, isWarning);
    EXPECT_EQ(Files::Read(test.LogFile()), test.log) << "the log stays on the disk";
    ExpectTheGameGivenBack();
}

INSTANTIATE_TEST_SUITE_P(Answers, LogUploadAnswerTest,
                         testing::Values(Answer{"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "success 200", false},
                                         Answer{"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n",
                                                "refused the RenderStats test's log with status 403", true},
                                         Answer{"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n",
                                                "refused the RenderStats test's log with status 500", true},
                                         Answer{"", "error: ", true}));

/// The endpoint is set, the user is set, the password is set.
using Unset = std::tuple<bool, bool, bool>;

class LogUploadUnsetTest : public LogUploadTest, public testing::WithParamInterface<Unset> {};

TEST_P(LogUploadUnsetTest, SendsNothingUnlessAllThreeAreSet) {
    const auto& [endpoint, user, password] = GetParam();
    Start();
    OneRequestServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    engine::Settings::Current().logEndpoint = endpoint ? server.Address() : "";
    engine::Settings::Current().logUser = user ? "ada" : "";
    if (!password) unsetenv("LOG_ENDPOINT_PASSWORD");

    EXPECT_EQ(Play("RenderStats"), 0);
    EXPECT_FALSE(server.WasCalled());
    EXPECT_THAT(heard, HasSubstr("log is not uploaded, as logEndpoint, logUser and LOG_ENDPOINT_PASSWORD are not all "
                                 "set"));
    ExpectTheGameGivenBack();
}

INSTANTIATE_TEST_SUITE_P(Settings, LogUploadUnsetTest,
                         testing::Values(Unset{false, true, true}, Unset{true, false, true}, Unset{true, true, false}));

}  // namespace
}  // namespace game
