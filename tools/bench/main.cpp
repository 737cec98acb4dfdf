/*
 * Runs the chosen scenarios, or all of them by default, and exits with 1 if one has failed. With
 * several names each scenario gets a forked child that hands back its result as an exit code,
 * while a single name runs in this process. Either way run() gives the session a fresh temporary
 * folder for its saves and removes it afterwards.
 */
#include <cstring>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Scenarios.h"

namespace {

using namespace zeko;
using bench::Scenario;
namespace fs = std::filesystem;

bool run(const Scenario& scenario) {
    std::string folder = fs::temp_directory_path() / "zeko2-bench-XXXXXX";
    if (!mkdtemp(folder.data())) {
        std::perror("cannot make a save folder");
        return false;
    }
    bool done = true;
    try {
        playtest::Session session({.userDir = folder, .drawEvery = scenario.drawEvery, .quiet = true});
        scenario.run(session);
    } catch (const playtest::Failure& failure) {
        fmt::print(stderr, "FAILED {}: {}\n", scenario.name, failure.what());
        done = false;
    }
    fs::remove_all(folder);
    return done;
}

/// The game runs once in a process, and each scenario is to have a peak of memory of its own.
bool runApart(const Scenario& scenario) {
    const pid_t child = fork();
    if (child == 0) std::exit(run(scenario) ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return false;
    if (WIFSIGNALED(status)) fmt::print(stderr, "FAILED {}: {}\n", scenario.name, strsignal(WTERMSIG(status)));
    // Zero stands for a normal exit with code 0, so a thrown failure and a death by signal both
    // count as not done.
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    for (const Scenario& scenario : bench::scenarios()) names.emplace_back(scenario.name);
    std::vector<std::string> chosen = names;
    CLI::App app("Measures the game's speed and memory. Run it from the project's root.", "zeko2-bench");
    app.add_option("SCENARIO", chosen, "What to run (default: all). A lone one is not forked, which suits a profiler")
        ->check(CLI::IsMember(names));
    CLI11_PARSE(app, argc, argv);
    // Even into a pipe each finished line goes out at once, so a child killed by a signal keeps
    // the figures it had printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    bool done = true;
    for (const std::string& name : chosen) {
        const Scenario& scenario = *std::ranges::find(bench::scenarios(), name, &Scenario::name);
        // This does not short-circuit: the scenarios after a failed one still run.
        done &= chosen.size() == 1 ? run(scenario) : runApart(scenario);
    }
    return done ? 0 : 1;
}
