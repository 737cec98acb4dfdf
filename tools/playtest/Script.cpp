/*
 * Turns a script's text into a flat list of commands, each carrying its place, its raw remainder
 * and that remainder split into words. parseInto reads line by line and drops lines without a
 * command; at an `include` it hands over to include, which calls it again on the file found. Each
 * level appends to the same vector, so included commands stand exactly where the `include` stood.
 */
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "playtest/Commands.h"
#include "playtest/Session.h"

namespace zeko::playtest {
namespace {

namespace fs = std::filesystem;

/// A comment starts at a "#" that begins a word outside quotes.
std::string withoutComment(const std::string& text) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        quoted ^= text[i] == '"';
        if (text[i] == '#' && !quoted && (i == 0 || text[i - 1] == ' ')) return text.substr(0, i);
    }
    return text;
}

Line parseLine(const std::string& text, std::string place) {
    Line line{std::move(place)};
    std::istringstream stream(withoutComment(text));
    stream >> line.command >> std::ws;
    std::getline(stream, line.rest);
    // When `rest` is empty, find_last_not_of gives npos, and adding 1 wraps it to 0, which is
    // still a valid position to erase from.
    line.rest.erase(line.rest.find_last_not_of(" \t\r") + 1);
    std::istringstream rest(line.rest);
    // A quoted part stays one word: `"New game" 2` gives `New game` and `2`.
    for (std::string word; rest >> std::quoted(word);) line.words.push_back(word);
    return line;
}

void parseInto(std::istream& script, const std::string& fileName, int depth, std::vector<Line>& lines);

/// Looks beside the including script, then in the working folder, then among the playthroughs.
void include(const Line& line, const fs::path& includer, int depth, std::vector<Line>& lines) {
    constexpr int kMaxDepth = 16;
    // The first script has depth 0, so an include is refused from depth 17 on, which stops a file
    // that includes itself.
    if (depth > kMaxDepth) throw Failure("{}: scripts include each other", line.place);
    for (const fs::path& folder : {includer.parent_path(), fs::path(), fs::path("tests/playthroughs")}) {
        const fs::path path = folder / line.rest;
        std::ifstream file(path);
        if (fs::is_regular_file(path) && file) return parseInto(file, path, depth + 1, lines);
    }
    throw Failure("{}: cannot read {}", line.place, line.rest);
}

void parseInto(std::istream& script, const std::string& fileName, int depth, std::vector<Line>& lines) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        Line line = parseLine(text, fmt::format("{}:{}", fileName, ++number));
        if (line.command == "include") {
            include(line, fileName, depth, lines);
        } else if (!line.command.empty()) {
            lines.push_back(std::move(line));
        }
    }
}

}  // namespace

std::vector<Line> parseScript(const std::string& text, const std::string& fileName) {
    std::istringstream script(text);
    std::vector<Line> lines;
    parseInto(script, fileName, 0, lines);
    return lines;
}

}  // namespace zeko::playtest
