#pragma once

#include <string>

#include "Prelude.h"
#include "engine/scene/Application.h"

namespace zeko {

/// The game as the engine drives it: start-up, the background and the end.
class GameApplication : public Application {
public:
    /// Whether the installed game data is older than this program, so that the host should replace it before launch.
    static bool isCoverBaseDBData();

    /// Sends an analytics event to the host, unless the label or the value is empty.
    static void onTCEvent(const std::string& event, const std::string& label);
    static void onTCEvent(const std::string& event, const std::string& label, const std::string& value);

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onShutdown() override;
};

}  // namespace zeko
