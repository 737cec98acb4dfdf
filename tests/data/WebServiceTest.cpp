/*
 * Runs the game's web requests against a small HTTP server and checks what reaches the callbacks,
 * the screen and the stored settings. A test sets the reply, asks through DBManager and waits for
 * the work to settle before it looks at the result. The paths the server saw show whether a
 * request was sent at all.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "data/RecordingPresenter.h"
#include "engine/render/Texture.h"
#include "support/GameData.h"

namespace zeko {
namespace {

/// A real server on loopback that gives one reply to whatever it is asked.
class WebServiceTest : public testing::Test {
protected:
    WebServiceTest() {
        // Runs on the server's threads, so reply, status and path list are touched only under the
        // mutex.
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            paths_.push_back(request.path);
            response.status = status_;
            response.set_content(body_, "text/plain");
        });
        // Binding comes before the thread starts, because the address needs the port that was
        // picked. listen_after_bind blocks, hence the thread, and no request may go out until the
        // server is running.
        url_ = fmt::format("http://127.0.0.1:{}/game", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
        manager_.setWebServiceUrl(url_);
    }
    // The thread has to be joined before the members go, since its handler uses them and
    // destroying a joinable thread ends the program.
    ~WebServiceTest() override { stopServer(); }

    void stopServer() {
        server_.stop();
        // A test may already have stopped the server, so the destructor's second call must find
        // nothing left to join.
        if (thread_.joinable()) thread_.join();
    }

    void reply(std::string body, int status = 200) {
        const std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }

    std::string askForDay() {
        manager_.queryHttpDayData([this](int day) { screen_.note(std::to_string(day)); }, "wait");
        GameData::settle();
        return screen_.take();
    }

    /// What the server was asked for so far. Its threads write the list, so it is read under their lock.
    std::vector<std::string> paths() {
        const std::lock_guard lock(mutex_);
        return paths_;
    }

    bool askForCommunity() {
        manager_.checkIsOpenKTPlay();
        GameData::settle();
        return UserDefault::getInstance()->getBool(keys::kIsOpenKTPlay);
    }

    GameData data_{GameData::Installed};
    DBManager& manager_ = *DBManager::getInstance();
    RecordingPresenter& screen_ = RecordingPresenter::install();
    std::string url_;

private:
    std::vector<std::string> paths_;
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::string body_;
    int status_ = 200;
};

TEST_F(WebServiceTest, OnlyAPlainNumberUpTo31IsADay) {
    // Spaces around the number are accepted, and 0 counts as a valid day.
    for (const auto& [body, day] : {std::pair{"7", "7"}, {"  31 ", "31"}, {"0", "0"}}) {
        reply(body);
        EXPECT_EQ(askForDay(), std::string("bar wait, no bar, ") + day);
    }
    EXPECT_EQ(paths().back(), "/game/getWebDateTime.php");

    const std::string failure = "bar wait, no bar, toast 网络异常，无法领取奖励，请检测网络状态或稍候重试！, -1";
    // A leading zero, a sign, a line break or a number above 31 makes the reply invalid. The bar
    // is gone before the message appears, and the callback still runs, with -1.
    for (const char* body : {"07", "32", "-1", "+7", "", " ", "7\n", "<html>", "99999999999999999999"}) {
        reply(body);
        EXPECT_EQ(askForDay(), failure) << body;
    }
    reply("7", 500);
    EXPECT_EQ(askForDay(), failure);
    stopServer();
    EXPECT_EQ(askForDay(), failure);
}

TEST_F(WebServiceTest, TheCommunityOpensOnOkAndStaysOpen) {
    // Only capitals count, with spaces around them allowed, and only with status 200.
    reply("Ok");
    EXPECT_FALSE(askForCommunity());
    reply("ok", 404);
    EXPECT_FALSE(askForCommunity());
    reply(" OK ");
    EXPECT_TRUE(askForCommunity());
    reply("off");
    EXPECT_TRUE(askForCommunity());
    // Three requests for four questions: once open, the setting answers without asking the server
    // again.
    EXPECT_EQ(paths(), std::vector<std::string>(3, "/game/zekoKTPlay.php"));
    EXPECT_EQ(screen_.take(), "");
}

TEST_F(WebServiceTest, APictureIsDownloadedOnceAndAFailureNeverCallsBack) {
    ErrorRecorder undecodable;
    std::vector<Texture*> received;
    const auto fetch = [&] {
        manager_.getImgByHttpRequest(url_ + "/head.png", [&](Texture* texture) { received.push_back(texture); });
    };
    // One reply fails by its status and the other by its content. Neither is remembered, so the
    // later request goes out again.
    for (const int status : {404, 200}) {
        reply("no picture", status);
        fetch();
        GameData::settle();
    }
    EXPECT_TRUE(received.empty());

    ASSERT_TRUE(Image(3, 2).savePng(data_.path("head.png")));
    reply(Files::read(data_.path("head.png")).value());
    fetch();
    GameData::settle();
    // Releases what only the pool was holding. The picture must survive this to be served again.
    Ref::drainAutoreleasePool();
    // Nothing is awaited after this call, so the kept picture has to arrive at once.
    fetch();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1], received[0]);
    EXPECT_EQ(received[1]->getPixelSize().width, 3);
    EXPECT_EQ(paths().size(), 3u);
}

TEST_F(WebServiceTest, APictureAskedForTwiceInFlightArrivesTwiceAndTheFirstIsServedAfter) {
    ASSERT_TRUE(Image(3, 2).savePng(data_.path("head.png")));
    reply(Files::read(data_.path("head.png")).value());
    // Holds a reference to each picture, so that none is freed and its address used again before
    // the comparison.
    std::vector<RefPtr<Texture>> received;
    const auto fetch = [&] {
        manager_.getImgByHttpRequest(url_ + "/head.png", [&](Texture* texture) { received.emplace_back(texture); });
    };
    fetch();
    // The first download has not finished, so this sends a request of its own and yields a second
    // texture. The one kept for later calls is the first.
    fetch();
    GameData::settle();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[0], received[1]);
    EXPECT_EQ(paths().size(), 2u);

    fetch();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[2], received[0]);
}

}  // namespace
}  // namespace zeko
