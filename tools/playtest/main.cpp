/*
 * Reads a script from a file or standard input and plays it in a Session, with the command line
 * filling the session's options. The whole script is parsed before a game starts; then
 * playWithRestarts cuts it at each `restart` and runs the pieces in order on the same save folder,
 * the last one in this process and the earlier ones in forked children. A failed piece ends the
 * run with status 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "playtest/Commands.h"
#include "playtest/NodeSearch.h"
#include "playtest/Session.h"

namespace {

using namespace zeko::playtest;
namespace fs = std::filesystem;

std::string readScript(const std::string& path) {
    std::ifstream file(path);
    if (path != "-" && !file) throw Failure("cannot read {}", path);
    std::istream& input = path == "-" ? std::cin : file;
    return {std::istreambuf_iterator<char>(input), {}};
}

int play(const Session::Options& options, std::span<const Line> lines) {
    try {
        Session session(options);
        for (const Line& line : lines) runLine(session, line);
        return 0;
    } catch (const Failure& failure) {
        fmt::print(stderr, "FAILED {}\n", failure.what());
        return 1;
    }
}

/// Each stretch before a `restart` gets a process of its own, so that nothing but the save folder carries over.
int playWithRestarts(Session::Options options, std::span<const Line> lines) {
    constexpr std::time_t kSecondsBetweenRuns = 600;
    while (true) {
        const auto restart = std::ranges::find(lines, "restart", &Line::command);
        if (restart == lines.end()) return play(options, lines);
        const pid_t child = fork();
        // The child must exit here; returning would take it back into main, which removes a
        // temporary save folder that the parent still needs.
        if (child == 0) std::exit(play(options, {lines.begin(), restart}));
        int status = 0;
        // A child that returned 1 has printed its own failure, so a message is added only for one
        // killed by a signal.
        if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
            if (WIFSIGNALED(status))
                fmt::print(stderr, "FAILED before {}: {}\n", restart->place, strsignal(WTERMSIG(status)));
            return 1;
        }
        // The `restart` line itself is skipped. Each later piece starts 600 seconds on, so a
        // script with two restarts plays at the given clock, then 600 and 1200 seconds after it.
        lines = {restart + 1, lines.end()};
        options.clock += kSecondsBetweenRuns;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Session::Options options;
    std::string script;
    std::pair<int, int> size{options.size.width, options.size.height};
    CLI::App app("Plays the game offscreen from a script, one command a line.", "zeko2-playtest");
    app.footer("Commands:\n" + describeCommands());
    app.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    app.add_option("--user-dir", options.userDir, "The save folder (default: a fresh one, deleted afterwards)");
    app.add_option("--album", options.albumDir,
                   "A folder for a picture of every menu step of play-stages and play-rush");
    app.add_option("--seed", options.seed, "The random seed");
    app.add_option("--size", size, "The screen in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(64, 8192));
    app.add_option("--draw-every", options.drawEvery, "Draws one frame in so many")->capture_default_str();
    app.add_flag_callback(
        "--window", [&options] { options.inWindow = options.systemPointer = true; },
        "Plays in a real window on the display, touching with the system's pointer (needs xdotool)");
    app.add_flag_callback(
        "--no-draw", [&options] { options.drawEvery = 0; }, "Draws nothing and needs no GL");
    CLI11_PARSE(app, argc, argv);
    options.size = {size.first, size.second};
    // Line buffering shows output as it comes, and keeps finished lines from sitting in the buffer
    // when fork copies it, which would print them twice.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    std::vector<Line> lines;
    try {
        lines = parseScript(readScript(script), script);
    } catch (const Failure& failure) {
        fmt::print(stderr, "FAILED {}\n", failure.what());
        return 1;
    }

    if (!options.userDir.empty()) return playWithRestarts(options, lines);
    options.userDir = fs::temp_directory_path() / "zeko2-playtest-XXXXXX";
    // mkdtemp writes the folder's final name over the six X's in place.
    if (!mkdtemp(options.userDir.data())) {
        std::perror("cannot make a save folder");
        return 1;
    }
    const int status = playWithRestarts(options, lines);
    fs::remove_all(options.userDir);
    return status;
}
