#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace engine::http {

struct Request {
    std::string url;  ///< http or https only, also after a redirect.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    size_t maxBytes = 4 << 20;
};

struct Response {
    std::string body;
    std::string error;  ///< Empty when the whole body arrived with a 2xx status.

    bool succeeded() const { return error.empty(); }
};

/// Blocks, so call it on a worker thread. Logs nothing: whether a failure matters is the caller's business.
Response get(const Request& request);
/// Fetches on a worker thread of its own; `done` runs exactly once on the engine thread.
void getAsync(Request request, std::function<void(const Response&)> done);

}  // namespace engine::http
