#pragma once

#include <string>
#include <vector>

namespace zeko::playtest {

class Session;

/// One command of a script.
struct Line {
    std::string place;  ///< "file:line"
    std::string command;
    std::string rest;                ///< All that follows the command, as written.
    std::vector<std::string> words;  ///< The same split at spaces; double quotes keep words together.
};

/// Drops comments and blank lines, and replaces each `include` by that file's lines.
std::vector<Line> parseScript(const std::string& text, const std::string& fileName);
/// Throws a `Failure` that names the line.
void runLine(Session& session, const Line& line);
/// One line for each command.
std::string describeCommands();

}  // namespace zeko::playtest
