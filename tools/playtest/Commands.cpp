/*
 * Carries out single script lines. One table gives each command's name, the words it needs, its
 * help text and the function that runs it; `runLine` finds the entry, checks the number of words
 * and calls the function, while `describeCommands` prints the same table as help. The functions
 * get the session and the split line and report trouble by throwing a `Failure`, which `runLine`
 * throws again with the script's place in front. After a command has run, errors logged by then
 * fail the line too.
 */
#include "playtest/Commands.h"

#include <charconv>

#include "app/CommonUtil.h"
#include "engine/core/Clock.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "fight/FightScene.h"
#include "playtest/Brawl.h"
#include "playtest/Campaign.h"
#include "playtest/FightBot.h"
#include "playtest/Monkey.h"
#include "playtest/NodeSearch.h"
#include "playtest/Session.h"
#include "playtest/Talks.h"

namespace zeko::playtest {
namespace {

constexpr float kDefaultWaitSeconds = 30;
constexpr float kDefaultFightSeconds = 900;

// Reads one word as a number. A word that is not there gives `absent`, so optional arguments need
// no test in the callers; required ones rely on the word count that `runLine` has checked.
float number(const Line& line, size_t index, float absent = 0) {
    if (index >= line.words.size()) return absent;
    const std::string& word = line.words[index];
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up: `12s` stops at the `s` and fails instead of passing as 12.
    // A leading plus is refused as well.
    if (error != std::errc() || end != word.data() + word.size()) throw Failure("{} is not a number", word);
    return value;
}

// Takes the X at `index` and the Y after it, so a swipe reads its two ends at 0 and 2.
Vec2 point(const Line& line, size_t index) {
    return {number(line, index), number(line, index + 1)};
}

Key keyNamed(const std::string& name) {
    static const std::map<std::string, Key> kNamed{
        {"escape", Key::Back}, {"backspace", Key::Backspace}, {"space", Key::Space}, {"enter", Key::Enter},
        {"left", Key::Left},   {"right", Key::Right},         {"up", Key::Up},       {"down", Key::Down}};
    // Counts on from the first key of a row, so the letters and the digits must each be
    // consecutive in `Key`: `c` gives `Key::A` + 2.
    const auto after = [&name](Key first, char letter) { return Key(static_cast<int>(first) + name[0] - letter); };
    if (name.size() == 1 && std::islower(name[0])) return after(Key::A, 'a');
    if (name.size() == 1 && std::isdigit(name[0])) return after(Key::Digit0, '0');
    if (!kNamed.contains(name)) throw Failure("there is no key {}", name);
    return kNamed.at(name);
}

void sql(Session& session, const Line& line) {
    for (const std::string& row : session.sql(line.rest)) fmt::print("{}\n", row);
}

// Compares the first row alone, as text. The query is a single word thanks to its double quotes,
// and an empty result reads `no row`, so a script can also expect that nothing is found by giving
// "no row" in quotes.
void expect(Session& session, const Line& line) {
    const std::vector<std::string> rows = session.sql(line.words[0]);
    const std::string answer = rows.empty() ? "no row" : rows.front();
    if (answer != line.words[1]) throw Failure("the save answers {}", answer);
}

void expectDefault(Session&, const Line& line) {
    const std::string value = UserDefault::getInstance()->getString(line.words[0]);
    if (value != line.words[1]) throw Failure("it holds \"{}\"", value);
}

void until(Session& session, const Line& line) {
    // A node found in the middle of a scene change does not count, so the next line starts on a
    // scene that has settled.
    const auto shows = [&line] { return !Director::getInstance()->isChangingScene() && isShowing(line.words[0]); };
    if (!session.runUntil(shows, number(line, 1, kDefaultWaitSeconds))) {
        throw Failure("it did not show; the screen holds {}", describeLayers());
    }
}

void gone(Session& session, const Line& line) {
    const auto isGone = [&line] { return !isShowing(line.words[0]); };
    if (!session.runUntil(isGone, number(line, 1, kDefaultWaitSeconds))) throw Failure("it still shows");
}

void ended(Session& session, const Line&) {
    if (!session.runUntil([] { return Director::getInstance()->hasEnded(); }, 5)) throw Failure("the game goes on");
}

void tap(Session& session, const Line& line) {
    // Exactly two words are taken as coordinates, so a name with a space in it has to stand in
    // double quotes.
    line.words.size() == 2 ? session.tap(point(line, 0)) : session.tap(line.words[0]);
}

void setClock(Session&, const Line& line) {
    // `atof` reads past the plus sign itself: `+90` moves the clock on by 90 seconds.
    if (line.rest.starts_with('+')) return Clock::advance(std::atof(line.rest.c_str()));
    // Zeroed first because the format names no seconds, and `strptime` need not set what the
    // format leaves out.
    std::tm time{};
    if (!strptime(line.rest.c_str(), "%Y-%m-%d %H:%M", &time)) throw Failure("the time is not YYYY-MM-DD HH:MM");
    // The time is read as UTC, so a script means the same moment whatever the time zone of the
    // machine.
    Clock::inject(timegm(&time));
}

void enter(Session& session, const Line& line) {
    static const std::map<std::string, GameMode> kModes{
        {"tutorial", GameModeTeach},    {"stage", GameModeNormal},    {"tower", GameModeTask},
        {"vip-tower", GameModeVipTask}, {"endless", GameModeEndless}, {"vip-endless", GameModeVipEndless},
        {"rush", GameModeMoku}};
    if (!kModes.contains(line.words[0])) throw Failure("there is no mode {}", line.words[0]);
    enterFight(session, kModes.at(line.words[0]), static_cast<int>(number(line, 1)));
}

void won(Session&, const Line&) {
    // The cast gives null for any other scene, so this has to come before the script leaves the
    // fight.
    const auto* scene = dynamic_cast<FightScene*>(CommonUtil::getRunningScene());
    if (!scene) throw Failure("no fight is running; the screen holds {}", describeLayers());
    if (scene->getGameStatus() != GameStatusWin)
        throw Failure("the fight stands at status {}", static_cast<int>(scene->getGameStatus()));
}

void background(Session&, const Line&) {
    // No frame is run between the two calls, so no game time passes while the game is in the
    // background.
    Director::getInstance()->enterBackground();
    Director::getInstance()->enterForeground();
}

struct Command {
    std::string_view name;
    // A lower bound only: extra words are let through. It is what allows the functions to read
    // that many of `line.words` untested.
    size_t leastWords;
    std::string_view usage;
    std::string_view purpose;
    /// Null for the commands that are dealt with before a session sees them.
    void (*run)(Session&, const Line&);
};

// clang-format off
constexpr Command kCommands[] = {
    {"include", 1, "FILE", "runs another script", nullptr},
    {"sql", 1, "STATEMENT", "runs it on the save and prints any rows; before start it prepares the save", sql},
    {"set", 2, "KEY VALUE", "sets a user default",
     [](Session&, const Line& line) { UserDefault::getInstance()->setString(line.words[0], line.words[1]); }},
    {"clock", 1, "YYYY-MM-DD HH:MM | +SECONDS", "sets the clock or moves it on", setClock},
    {"web", 0, "[URL]", "uses another web service, or the driver's own again",
     [](Session& session, const Line& line) { session.setWebService(line.rest); }},
    {"start", 0, "", "launches the game", [](Session& session, const Line&) { session.start(); }},
    {"restart", 0, "", "ends the game; what follows runs in a new process, from its own start", nullptr},
    {"run", 1, "SECONDS", "advances game time", [](Session& session, const Line& line) { session.run(number(line, 0)); }},
    {"until", 1, "NAME [SECONDS]", "runs until such a node shows", until},
    {"gone", 1, "NAME [SECONDS]", "runs until no such node shows", gone},
    {"ended", 0, "", "runs until the game has quit", ended},
    {"tap", 1, "NAME | X Y", "taps; a covered or absent widget fails", tap},
    {"swipe", 4, "X1 Y1 X2 Y2", "drags a finger",
     [](Session& session, const Line& line) { session.swipe(point(line, 0), point(line, 2)); }},
    {"key", 1, "KEY", "presses and releases a key",
     [](Session& session, const Line& line) { session.hold(keyNamed(line.words[0]), 2 * Session::kFrameSeconds); }},
    {"hold", 2, "KEY SECONDS", "holds a key",
     [](Session& session, const Line& line) { session.hold(keyNamed(line.words[0]), number(line, 1)); }},
    {"background", 0, "", "minimises the game and brings it back", background},
    {"skip", 0, "", "taps through open talks", [](Session& session, const Line&) { skipTalks(session); }},
    {"enter", 2, "MODE NUMBER", "loads a fight without the menus: stage, [vip-]tower, [vip-]endless, rush, tutorial", enter},
    {"fight", 0, "[SECONDS]", "a bot plays the running fight, the tutorial included, to its end",
     [](Session& session, const Line& line) { playFight(session, number(line, 0, kDefaultFightSeconds)); }},
    {"won", 0, "", "fails unless the fight in front has been won", won},
    {"fight-map", 0, "[SECONDS]", "the same, but only until the next map or floor begins",
     [](Session& session, const Line& line) { playMap(session, number(line, 0, kDefaultFightSeconds)); }},
    {"fight-for", 1, "SECONDS", "lets the bot play the present map for a while",
     [](Session& session, const Line& line) { playFor(session, number(line, 0)); }},
    {"brawl", 2, "FOES SECONDS", "the same among so many enemies, who are replaced as they fall; hero and boss cannot",
     [](Session& session, const Line& line) { brawl(session, static_cast<int>(number(line, 0)), number(line, 1)); }},
    {"play-stages", 1, "LAST", "plays on through that stage: follows the guidance, claims, upgrades, fights and retries",
     [](Session& session, const Line& line) { playThroughStage(session, static_cast<int>(number(line, 0))); }},
    {"play-rush", 1, "NUMBER", "the same for a boss rush, training on the one before until its level is reached",
     [](Session& session, const Line& line) { playBossRush(session, static_cast<int>(number(line, 0))); }},
    {"monkey", 1, "STEPS", "random taps, swipes and keys",
     [](Session& session, const Line& line) { runMonkey(session, static_cast<int>(number(line, 0))); }},
    {"home", 0, "", "goes on to the world map as a player would, playing or giving up any fight",
     [](Session& session, const Line&) { returnHome(session); }},
    {"expect", 2, "\"QUERY\" VALUE", "fails unless the query on the save answers the value", expect},
    {"expect-default", 2, "KEY VALUE", "fails unless the user default holds the value", expectDefault},
    {"allow-error", 1, "TEXT", "from here on, logged errors with this text do not fail the script",
     [](Session& session, const Line& line) { session.allowErrors(line.rest); }},
    {"shot", 1, "FILE", "writes a PNG of the screen",
     [](Session& session, const Line& line) { session.screenshot(line.words[0]); }},
    {"tree", 0, "", "prints the visible nodes with names, texts and boxes",
     [](Session&, const Line&) { fmt::print("{}", describeTree()); }},
};
// clang-format on

}  // namespace

void runLine(Session& session, const Line& line) {
    try {
        const auto* command = std::ranges::find(kCommands, line.command, &Command::name);
        // `include` and `restart` have no function and are refused here like an unknown name.
        if (command == std::end(kCommands) || !command->run) throw Failure("there is no such command here");
        if (line.words.size() < command->leastWords) throw Failure("usage: {} {}", command->name, command->usage);
        command->run(session, line);
        // Asked after each command that succeeds, so that a logged error is blamed on the line
        // that brought it up.
        session.failOnLoggedErrors();
    } catch (const Failure& failure) {
        // Puts the place and the line in front, as in `a.txt:3: tap btBack: ...`. Only a `Failure`
        // gets this; other exceptions pass through unchanged.
        throw Failure("{}: {} {}: {}", line.place, line.command, line.rest, failure.what());
    }
}

std::string describeCommands() {
    std::string lines;
    for (const Command& command : kCommands) {
        // Pads name and usage to 36 characters to line up the purposes: the `clock` entry has 33
        // and gets three spaces. A longer one would not be cut but would push its purpose to the
        // right.
        lines += fmt::format("  {:36}{}\n", fmt::format("{} {}", command.name, command.usage), command.purpose);
    }
    return lines;
}

}  // namespace zeko::playtest
