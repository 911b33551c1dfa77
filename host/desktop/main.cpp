/*
 * Reads the arguments, then sets up the game's services in order, runs the main loop and closes
 * them again. The window comes early because problems, the privacy statement and a save in use are
 * all shown through it. Exceptions from any step end in main, which prints them and turns them
 * into an exit code.
 */
#include <iostream>

#include "DesktopMethods.h"
#include "MainLoop.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/storage/Store.h"
#include "shell/AppDelegate.h"

namespace {

constexpr const char* kUsage = R"(Usage: starstair [--size WxH] [--save DIR] [--verbose] [--help] [--version]

  --size WxH   the window's size, such as 640x960 or 640x1136 (default: what fits the screen)
  --save DIR   keep save.db in DIR (default: your data folder)
  --verbose    write the game's log to standard error

Click or touch to play. Esc is the back key; F1 or the Menu key pauses.
)";

constexpr const char* kMessageTitle = "星阶 Starstair";

struct Options {
    std::optional<engine::Size> size;
    std::filesystem::path save;
};

// Nothing if the arguments asked only for something to be printed.
std::optional<Options> readOptions(engine::CommandLine arguments) {
    Options options;
    // Arguments take effect from left to right. --help and --version stop the reading at once, so
    // nothing after them is checked, while a mistake before them is still an error.
    while (arguments.hasMore()) {
        const std::string word = arguments.word();
        if (word == "--help" || word == "--version") {
            // The version is joined to its neighbours as a literal, so the macro must be a quoted
            // string.
            std::cout << (word == "--help" ? kUsage : "starstair " STARSTAIR_VERSION "\n");
            return std::nullopt;
        }
        if (word == "--size") {
            options.size = arguments.size();
        } else if (word == "--save") {
            options.save = arguments.word();
        } else if (word == "--verbose") {
            engine::setLogSink(engine::logToStandardError);
        } else {
            throw engine::UsageError("unexpected argument " + word);
        }
    }
    return options;
}

void findAssets() {
    const std::filesystem::path folder = engine::files::assetsBesideProgram();
    engine::files::setAssetFolders({folder});
    // One known file stands for the whole set, so a wrong folder fails here, before a window
    // opens.
    if (!engine::files::find("Event.xml")) {
        throw std::runtime_error("the game's assets are not in " + folder.string() + "; ./play builds them");
    }
}

int play(const Options& options) {
    findAssets();
    Window window(options.size);
    // The callbacks hold the window by reference, so they may be called only while it exists. They
    // are set before the store opens and the game starts.
    engine::problems::setMessenger([&](const std::string& text) { window.showMessage(kMessageTitle, text); });
    installDesktopMethods([&](const auto& title, const auto& text) { window.showMessage(title, text); });

    const auto folder = options.save.empty() ? engine::Store::defaultFolder() : options.save;
    // Only a save held by another running game stops this one; other results let play go on.
    if (engine::store().open(folder) == engine::Store::Opened::InUseElsewhere) {
        const std::string text =
            "游戏已经在运行。\nStarstair is already running with the save in " + folder.string();
        // Logged as well, because the box may fail to appear, and showMessageBox does not fall
        // back to a page in the window.
        engine::logToStandardError(text);
        window.showMessageBox(kMessageTitle, text);
        return 1;
    }
    engine::audio().openDevice();
    engine::random::seed(engine::random::entropy());
    // The frame keeps the size the window was opened with. Later resizing only changes the scale
    // at which the window draws.
    engine::director().setFrameSize(window.shape());

    AppDelegate application;
    if (!application.applicationStarted()) return 1;
    MainLoop(window, application).run();
    // The director is shut down while the store is still open and the application and window still
    // exist.
    engine::director().shutDown();
    engine::store().close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = readOptions({argc, argv});
        // The exit code is 0 after printing help or the version, 2 for wrong arguments and 1 for
        // other failures.
        return options ? play(*options) : 0;
    } catch (const engine::UsageError& error) {
        std::cerr << "starstair: " << error.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "starstair: " << error.what() << '\n';
        return 1;
    }
}
