/*
 * Holds the parts of DBManager that use the clock and the web. Each request is asynchronous: the
 * method returns at once, and the reply handler checks the text or picture before it acts on it. A
 * day is reported to the caller even after a failure, a community reply only sets a stored flag,
 * and a picture is kept in pictures_ for later calls.
 */
#include <algorithm>

#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/Flags.h"
#include "engine/core/Clock.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"

namespace zeko {
namespace {

constexpr std::chrono::seconds kTimeout(10);

constexpr int kNoDay = -1;
constexpr int kLastDay = 31;
constexpr const char* kNetworkErrorText = "网络异常，无法领取奖励，请检测网络状态或稍候重试！";
constexpr float kNetworkErrorSeconds = 1.25f;

/// The reply without the spaces around it; empty when the request failed.
std::string replyOf(const http::Response& response) {
    // Only the space character is trimmed. For "  ok " the first kept position is 2 and the last
    // 3, so 3 + 1 - 2 = 2 characters remain.
    const size_t first = response.body.find_first_not_of(' ');
    if (!response.succeeded() || first == std::string::npos) return {};
    return response.body.substr(first, response.body.find_last_not_of(' ') + 1 - first);
}

/// Strict, so that the page of a hotel's login portal cannot pass for a day.
int parseDay(const std::string& reply) {
    // Writing the number out again must give the same text, so "07" and "7 days" are refused, as
    // is "32" for its range. "0" passes.
    const int day = SqlValue(reply).asInt();
    return day >= 0 && day <= kLastDay && std::to_string(day) == reply ? day : kNoDay;
}

}  // namespace

int DBManager::getSystemDay() {
    return Clock::localTime().tm_wday;
}

void DBManager::setWebServiceUrl(std::string url) {
    // The paths are appended without a separator of their own, so the address has to end in a
    // slash.
    if (!url.ends_with('/')) url += '/';
    webServiceUrl_ = std::move(url);
}

void DBManager::queryHttpDayData(std::function<void(int day)> callback, const std::string& waitText) {
    showCurlLoadDialog(waitText);
    http::getAsync({webServiceUrl_ + kDayPath, kTimeout}, [this, callback = std::move(callback)](
                                                              const http::Response& response) {
        dismissCurlLoadDialog();
        const int day = parseDay(replyOf(response));
        if (day == kNoDay) {
            logWarning("The web service gave no day: {}", response.succeeded() ? "malformed reply" : response.error);
            presenter_->showToast(kNetworkErrorText, kNetworkErrorSeconds);
        }
        callback(day);
    });
}

void DBManager::checkIsOpenKTPlay() {
    // Only a yes is stored, so after any other reply the next call asks again.
    if (flags::isSet(keys::kIsOpenKTPlay)) return;
    http::getAsync({webServiceUrl_ + kCommunityPath, kTimeout}, [](const http::Response& response) {
        const std::string reply = replyOf(response);
        if (reply == "ok" || reply == "OK") flags::set(keys::kIsOpenKTPlay);
    });
}

void DBManager::getImgByHttpRequest(const std::string& url, std::function<void(Texture*)> callback) {
    const auto cached = std::ranges::find(pictures_, url, &UrlImageData::url);
    if (cached != pictures_.end()) {
        callback(cached->texture);
        return;
    }
    http::getAsync({url, kTimeout}, [this, url, callback = std::move(callback)](const http::Response& response) {
        if (!response.succeeded()) {
            logWarning("error buffer: {}", response.error);
            return;
        }
        Image image = Image::decode(response.body, url);
        if (image.isEmpty()) return;
        logDebug("Texture2D 初始化!");
        const RefPtr<Texture> texture = make<Texture>(std::move(image));
        // The callback runs before the picture is stored, so asking for the same address inside it
        // starts another download.
        callback(texture);
        pictures_.push_back({url, texture});
    });
}

}  // namespace zeko
