/*
 * Answers two web paths, one with the day of the month and one with a fixed "off", from a server
 * inside the process that is started when no web address is given.
 */
#include "host/desktop/DayService.h"

#include <httplib.h>

#include "data/DBManager.h"
#include "engine/core/Clock.h"

namespace zeko::desktop {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

}  // namespace

DayService::DayService() : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(1); };
    server_->Get(std::string("/") + DBManager::kDayPath, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::to_string(Clock::localTime().tm_mday), "text/plain");
    });
    server_->Get(
        std::string("/") + DBManager::kCommunityPath,
        [](const httplib::Request&, httplib::Response& response) { response.set_content("off", "text/plain"); });

    // Binding comes before the thread starts, so that the port the system chose can go into url_.
    // If it fails, url_ stays empty and no thread is made.
    const int port = server_->bind_to_any_port(kLoopback);
    if (port < 0) {
        logError("The day service cannot listen on {}", kLoopback);
        return;
    }
    url_ = fmt::format("http://{}:{}/", kLoopback, port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not begun to run does nothing, and the destructor would then wait for ever.
    while (!server_->is_running()) std::this_thread::yield();
}

DayService::~DayService() {
    server_->stop();
    // After a failed bind there is no thread to join.
    if (thread_.joinable()) thread_.join();
}

std::unique_ptr<DayService> connectWebService(const std::string& url) {
    // The caller has to keep the result, since destroying it stops the server. With an address
    // given, the result is null.
    auto local = url.empty() ? std::make_unique<DayService>() : nullptr;
    DBManager::getInstance()->setWebServiceUrl(local ? local->url() : url);
    return local;
}

}  // namespace zeko::desktop
