/*
 * Turns the command line into Options, or into the status to exit with. Defaults go in before the
 * parse, so an absent option leaves them standing. The size takes a detour through a string, which
 * is checked during the parse and converted after it; both steps use parseSize, so they cannot
 * disagree.
 */
#include "host/desktop/Options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>

namespace zeko::desktop {
namespace {

constexpr int kShortestSide = 180;

// The whole text must be a number: from_chars stops at the first character it cannot use, so
// "720p" leaves its pointer short of the end. Empty or overflowing text leaves `side` at 0, which
// the lower bound then rejects.
std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side >= kShortestSide && side <= engine::Image::kMaxSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<engine::PixelSize> parseSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const std::optional<int> width = parseSide(text.substr(0, cross));
    // Splitting at the first cross leaves "720x2" as the height of "1280x720x2", which parseSide
    // refuses.
    const std::optional<int> height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::PixelSize{*width, *height};
}

std::string defaultUserDir() {
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/zeko2";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zeko2";
    return {};
}

std::variant<Options, ExitStatus> parseOptions(int argc, const char* const* argv) {
    Options options{.userDir = defaultUserDir()};
    std::string size;
    const auto checkSize = [](const std::string& text) -> std::string {
        return parseSize(text) ? "" : "expected a size such as 1280x720, not " + text;
    };
    const auto checkUrl = [](const std::string& text) -> std::string {
        return text.starts_with("http://") || text.starts_with("https://") ? "" : "expected an http or https address";
    };

    CLI::App app("A side-scrolling action role-playing game.", "zeko2");
    app.set_version_flag("--version", "zeko2 " ZEKO_VERSION);
    app.add_option("--user-dir", options.userDir, "Where saves are kept (default: " + options.userDir + ")")
        ->type_name("DIR");
    app.add_option("--size", size, "The window's size (default: 1280x720)")->type_name("WxH")->check(checkSize);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--web-service", options.webService, "The game's web service (default: a local stand-in)")
        ->type_name("URL")
        ->check(checkUrl);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit() prints the help, version or complaint and gives the matching code, 0 for the
        // first two.
        return ExitStatus{app.exit(error)};
    }
    // Without --size the string is empty and has no cross, so the default size stays.
    options.size = parseSize(size).value_or(options.size);
    return options;
}

}  // namespace zeko::desktop
