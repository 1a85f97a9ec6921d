/*
 * Posts forms with libcurl, each on a thread of its own, and encodes Base64. PostForm adds a
 * Transfer and returns its shared request, while the worker runs Perform, stores the result and
 * then raises a flag. Collect runs in the input phase, copies a finished result into the shared
 * request and drops the transfer. The worker never touches the shared request, so the atomic flag
 * is what orders the two threads.
 */
#include "engine/services/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <thread>

#include "engine/base/Startup.h"
#include "engine/scene/Frame.h"

namespace engine::Http {
namespace {

constexpr long kTimeoutSeconds = 30;

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

// Compares the whole parsed host, so a longer name that merely begins with localhost does not
// count. A URL that cannot be parsed counts as remote.
bool IsThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return false;
    const std::string name = host;
    curl_free(host);
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

// Claims every byte, because a smaller count makes curl end the transfer with a write error.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

// A nonzero return makes curl abort, so that shutdown need not wait out the timeout.
int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

HttpRequest Perform(const std::string& url, const Fields& form, const Fields& headers, std::stop_token stop) {
    std::string body;
    // The fields a = "1" and b = "x y" become "a=1&b=x%20y".
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);

    // An empty Expect keeps a long form from waiting for the server's leave.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> lines(curl_slist_append(nullptr, "Expect:"),
                                                                      curl_slist_free_all);
    for (const auto& [name, value] : headers) {
        const std::string line = name + ": " + value;
        // A line break would begin another header line, so the request ends here with nothing
        // sent.
        if (line.find_first_of("\r\n") != std::string::npos) return {true, "a header holds a line break"};
        curl_slist_append(lines.get(), line.c_str());
    }

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    const bool local = IsThisMachine(url);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
    // An empty proxy overrides one set in the environment, so local traffic goes straight to this
    // machine.
    if (local) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, lines.get());
    // curl keeps the pointer without copying, so the body must live until the transfer ends.
    // Setting it also makes the request a POST.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    // Progress is off by default, and the abort callback would then not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) return {true, curl_easy_strerror(result)};

    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    return {true, "", static_cast<int>(code)};
}

/// A request on its own thread. The game's copy is filled in on the main thread.
struct Transfer {
    std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();
    HttpRequest result;
    std::atomic<bool> finished = false;
    // Declared last and so destroyed first: it requests a stop and joins before the fields its
    // thread writes go away.
    std::jthread worker;
};

// A list, because each worker holds the address of its transfer while others come and go.
std::list<Transfer> transfers;

void Collect() {
    transfers.remove_if([](const Transfer& transfer) {
        if (transfer.finished) *transfer.request = transfer.result;
        return transfer.request->isDone;
    });
}

}  // namespace

ON_STARTUP {
    Frame::AddSystem(FramePhase::Input, Collect);
    Frame::AddShutdown([] { transfers.clear(); });
}

std::shared_ptr<const HttpRequest> PostForm(const std::string& url, const Fields& form, const Fields& headers) {
    [[maybe_unused]] static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    Transfer& transfer = transfers.emplace_back();
    transfer.worker = std::jthread([=, &transfer](std::stop_token stop) {
        transfer.result = Perform(url, form, headers, stop);
        // Raised last, since Collect reads the result as soon as it sees the flag.
        transfer.finished = true;
    });
    return transfer.request;
}

std::string Base64(std::string_view bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        uint32_t bits = 0;
        // A short last group is filled up with zero bits, and '=' replaces the digits that hold
        // none of its bytes. The single byte "M" gives 0x4D0000 and so "TQ==".
        for (size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
        for (size_t i = 0; i < 4; ++i) text += i <= group.size() ? kDigits[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

}  // namespace engine::Http
