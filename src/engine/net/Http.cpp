#include "engine/net/Http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"

namespace engine::http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

struct Sink {
    std::string body;
    size_t maxBytes;
    bool overflowed = false;
};

size_t receive(char* bytes, size_t /*one*/, size_t count, void* user) {
    Sink& sink = *static_cast<Sink*>(user);
    sink.overflowed = sink.body.size() + count > sink.maxBytes;
    if (sink.overflowed) return 0;
    sink.body.append(bytes, count);
    return count;
}

Response failure(std::string error) {
    return {.error = std::move(error)};
}

}  // namespace

Response get(const Request& request) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (started != CURLE_OK || !handle) return failure("libcurl did not start");

    Sink sink{.maxBytes = request.maxBytes};
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The desktop host serves on loopback, which a proxy from the environment could not reach.
    if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    const CURLcode result = curl_easy_perform(curl);
    if (sink.overflowed) return failure(fmt::format("the answer is longer than {} bytes", request.maxBytes));
    if (result != CURLE_OK) return failure(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2) return failure(fmt::format("HTTP status {}", status));
    return {.body = std::move(sink.body)};
}

void getAsync(Request request, std::function<void(const Response&)> done) {
    // A thread of its own for each request, so that a slow picture or a server that never answers holds up no other
    // request. The task that hands the answer back owns the worker and lets it go on the engine thread.
    auto worker = std::make_shared<Worker>();
    Worker& thread = *worker;
    thread.run([worker = std::move(worker), request = std::move(request), done = std::move(done)]() mutable {
        Scheduler::post([worker = std::move(worker), response = get(request), done = std::move(done)]() mutable {
            worker.reset();
            done(response);
        });
    });
}

}  // namespace engine::http
