#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/Image.h"

namespace zeko::desktop {

struct Options {
    std::string userDir;
    engine::PixelSize size{1280, 720};
    bool fullscreen = false;
    std::string webService;  ///< Empty for the one that the desktop host serves itself.
};

/// The program is to end with this status: help, the version or a complaint has been printed.
struct ExitStatus {
    int code;
};

std::variant<Options, ExitStatus> parseOptions(int argc, const char* const* argv);

/// Reads "1280x720"; nothing when it is malformed or no size that a window could have.
std::optional<engine::PixelSize> parseSize(std::string_view text);

/// The game's folder in the XDG data home; empty when the environment names no home at all.
std::string defaultUserDir();

}  // namespace zeko::desktop
