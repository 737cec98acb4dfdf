/*
 * Runs the HTTP client against a real server on the loopback address, with the server on a thread
 * of its own. Requests are made on the test's thread, finish on workers, and reach their callbacks
 * when the test runs the posted tasks. The tests cover refused responses and the independence of
 * one request from another.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"
#include "engine/net/Http.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(HttpTest, FetchesOnlyBoundedSuccessesFromTheWeb) {
    const TempDir dir;
    // The file exists and can be read, so an empty body shows that the scheme was refused and not
    // that nothing was there.
    const std::string secretUrl = "file://" + dir.write("secret", "key");
    httplib::Server server;
    server.Get("/day", [](auto&, auto& reply) { reply.set_content("17", "text/plain"); });
    server.Get("/moved", [](auto&, auto& reply) { reply.set_redirect("/day"); });
    // One byte more than the 100 that the requests below allow.
    server.Get("/huge", [](auto&, auto& reply) { reply.set_content(std::string(101, 'x'), "text/plain"); });
    server.Get("/trick", [&](auto&, auto& reply) { reply.set_redirect(secretUrl); });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    for (const std::string& url : {base + "/absent", base + "/huge", base + "/trick", secretUrl}) {
        const http::Response response = http::get({.url = url, .maxBytes = 100});
        EXPECT_FALSE(response.succeeded()) << url;
        EXPECT_EQ(response.body, "") << url;
    }

    std::string body;
    http::getAsync({base + "/moved"}, [&](const http::Response& response) { body += response.body; });
    Worker::waitForAll();
    // The request is done by now, but its callback waits for runPosted, so it runs on this thread
    // and needs no lock.
    EXPECT_EQ(body, "");
    Scheduler::runPosted();
    EXPECT_EQ(body, "17");
    // listen_after_bind returns once the server is stopped. Without this the jthread's destructor
    // would wait for it forever.
    server.stop();
}

TEST(HttpTest, ARequestThatHangsHoldsUpNoOther) {
    httplib::Server server;
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    server.Get("/hang", [&](auto&, auto& reply) {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return open; });
        reply.set_content("late", "text/plain");
    });
    server.Get("/day", [](auto&, auto& reply) { reply.set_content("17", "text/plain"); });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    std::vector<std::string> bodies;
    const auto keep = [&](const http::Response& response) { bodies.push_back(response.body); };
    http::getAsync({base + "/hang"}, keep);
    http::getAsync({base + "/day"}, keep);
    // If the hanging request did block the other one, the loop would end after five seconds and
    // the comparison fail.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (bodies.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Scheduler::runPosted();
    }
    EXPECT_EQ(bodies, std::vector<std::string>{"17"});

    {
        // The flag changes under the handler's mutex, so the change cannot slip in between its
        // check and its wait and leave it asleep.
        const std::lock_guard lock(mutex);
        open = true;
    }
    released.notify_all();
    Worker::waitForAll();
    Scheduler::runPosted();
    EXPECT_EQ(bodies, (std::vector<std::string>{"17", "late"}));
    server.stop();
}

}  // namespace
}  // namespace engine
