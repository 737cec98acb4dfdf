/*
 * Runs the desktop game from command line to exit status. Options are parsed first, then play()
 * finds the assets, claims the save folder, installs the databases and opens the window and audio,
 * giving up at the first checked step that fails. The claim, the web service and the window are
 * its locals, so they last until the run is over.
 */
#include <cstdlib>

#include "app/GameApplication.h"
#include "app/HostBridge.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/SdlView.h"
#include "engine/scene/Director.h"
#include "host/desktop/DatabaseInstaller.h"
#include "host/desktop/DayService.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Options.h"
#include "host/desktop/SaveFolder.h"

namespace zeko::desktop {
namespace {

using namespace engine;

bool runGame(View& view) {
    Director* director = Director::getInstance();
    HostBridge::setHost(std::make_unique<DesktopHost>());
    GameApplication application;
    // The host is in place before launch, so launching code can already reach it. shutdown()
    // follows even a failed launch, while `application` and the view still exist.
    const bool launched = director->launch(view, application);
    if (launched) director->run();
    director->shutdown();
    return launched;
}

bool play(const Options& options) {
    const std::optional<std::string> resources = Files::findResourceFolder();
    if (!resources) {
        logError("Cannot find the game's assets: build them with scripts/content");
        return false;
    }
    // A second copy of the game stops here, before installDatabases() runs on a folder in use.
    const auto saveFolder = SaveFolder::claim(options.userDir);
    if (!saveFolder) return false;
    Files::setResourceFolder(*resources);
    Files::setWritablePath(options.userDir);
    if (!installDatabases()) return false;
    const auto localService = connectWebService(options.webService);

    const auto view = SdlView::open({.title = "ZEKO2", .size = options.size, .fullscreen = options.fullscreen});
    if (!view) return false;
    Audio::install(openMixerAudio());
    const bool played = runGame(*view);
    Audio::install(nullptr);
    return played;
}

}  // namespace
}  // namespace zeko::desktop

int main(int argc, char** argv) {
    using namespace zeko::desktop;
    const auto parsed = parseOptions(argc, argv);
    if (const auto* status = std::get_if<ExitStatus>(&parsed)) return status->code;
    return play(std::get<Options>(parsed)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
