#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace zeko::desktop {

/// Stands in for the game's web service on a free loopback port for as long as it lives, so that the daily sign-in
/// works offline. It answers the local day of the month, and that the community is closed.
class DayService {
public:
    DayService();
    DayService(const DayService&) = delete;
    DayService& operator=(const DayService&) = delete;
    ~DayService();

    /// Empty, with an error logged, when no port could be had.
    const std::string& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string url_;
};

/// Points the game at the web service at `url`. With an empty one it starts a DayService instead and answers it, to be
/// kept for as long as the game runs.
[[nodiscard]] std::unique_ptr<DayService> connectWebService(const std::string& url = {});

}  // namespace zeko::desktop
