/*
 * Tests form posts against a small server on the loopback address, and the Base64 encoding. The
 * test plays the server on its own thread: it listens before posting, reads the request, lets
 * frames pass, and only then answers. The refused posts need no server, as their errors come from
 * checks on the address and headers.
 */
#include "engine/services/Http.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;

class HttpTest : public EngineTest {
protected:
    /// Steps until the request is done; the network keeps real time.
    static HttpRequest Await(std::shared_ptr<const HttpRequest> request) {
        // Has no limit of its own, so it relies on the request ending in an answer or an error.
        while (!request->isDone) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return *request;
    }
};

TEST_F(HttpTest, PostsAnEncodedFormWhileFramesGoOn) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system choose a free one; getsockname reads it back for
    // the address to post to.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(server, 1);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);

    const auto request = Http::PostForm(fmt::format("http://127.0.0.1:{}/log", ntohs(address.sin_port)),
                                        {{"log", "a&b\n"}, {"filename", "End"}}, {{"Authorization", "Basic abc"}});
    // This and the reads below block the thread that steps the frames, so the whole request has to
    // go out without a Step.
    const int client = accept(server, nullptr, nullptr);
    std::string received;
    // Stops at the form's last value. The client keeps the connection open for its answer, so
    // waiting for the end of the stream would hang.
    for (char byte; !received.ends_with("=End") && read(client, &byte, 1) == 1;) received += byte;
    Step(3);
    EXPECT_FALSE(request->isDone);

    const std::string_view response = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n";
    EXPECT_GT(write(client, response.data(), response.size()), 0);
    EXPECT_EQ(Await(request).responseCode, 403);
    // A 403 is an answer from the server, so it sets the response code and is no network error.
    EXPECT_EQ(request->networkError, "");
    EXPECT_THAT(received, AllOf(HasSubstr("POST /log"), HasSubstr("Authorization: Basic abc"),
                                HasSubstr("\r\n\r\nlog=a%26b%0A&filename=End"), Not(HasSubstr("chunked"))));
    close(client);
    close(server);
}

TEST_F(HttpTest, RefusesPlainTextToOthersFilesAndSplitHeaders) {
    EXPECT_THAT(Await(Http::PostForm("http://logs.example/", {})).networkError, HasSubstr("protocol"));
    EXPECT_THAT(Await(Http::PostForm("file:///etc/hostname", {})).networkError, HasSubstr("protocol"));
    // Sent as it stands, this value would end its line and begin a second header, "C: d".
    EXPECT_THAT(Await(Http::PostForm("https://logs.example/", {}, {{"A", "b\r\nC: d"}})).networkError,
                HasSubstr("line break"));
}

TEST(Base64Test, PadsToWholeGroups) {
    // Four bytes are a group of three and one over, which gives two signs and two pads. Two bytes
    // give three signs and one pad, and three need none.
    EXPECT_EQ(Http::Base64("ab:c"), "YWI6Yw==");
    EXPECT_EQ(Http::Base64("\xff\xfe"), "//4=");
    EXPECT_EQ(Http::Base64("abc"), "YWJj");
}

}  // namespace
}  // namespace engine
