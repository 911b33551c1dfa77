/*
 * Turns the command line into DriveOptions and a script source, builds one Driver from them and
 * runs the script on it. Problems are looked at after the last command, and every failure travels
 * as an exception to main, which turns it into a message and an exit status.
 */
#include <fstream>
#include <iostream>

#include "engine/app/CommandLine.h"
#include "harness/Driver.h"
#include "harness/Script.h"

namespace {

constexpr const char* kUsage =
    R"(Usage: drive [--size WxH] [--save DIR] [--seed N] [--clock EPOCH_SECONDS] [SCRIPT]

Plays the game without a display, on a virtual clock, from SCRIPT or standard input:
  wait SECONDS      let time pass
  tap X Y           touch a point (design units, origin bottom left)
  cell COLUMN ROW   touch a cell of the map (row 0 is the top one)
  press PICTURE     touch the topmost button with that normal picture, once it takes taps
  key back|menu     press a hardware key
  shot FILE.png     write a screenshot
  tree              list the visible nodes
Without --save the game starts afresh and nothing is kept.
Fails if the game asks for an asset or a data element that is missing.
)";

// Takes words from the front of arguments until none are left; an option takes its value from
// there too, so the next turn of the loop starts after it. Returns 0 or throws.
int run(engine::CommandLine arguments) {
    DriveOptions options;
    std::ifstream file;
    while (arguments.hasMore()) {
        const std::string word = arguments.word();
        // Returns before a Driver exists, so nothing is played even if other options came first.
        if (word == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (word == "--size") {
            options.frame = arguments.size();
        } else if (word == "--save") {
            options.save = arguments.word();
        } else if (word == "--seed") {
            options.seed = arguments.number<unsigned>();
        } else if (word == "--clock") {
            options.clock = arguments.number<std::uint32_t>();
        } else if (word.starts_with("--") || file.is_open()) {
            throw engine::UsageError("unexpected argument " + word);
        } else if (file.open(word); !file) {
            throw DriveError("cannot read " + word);
        }
    }

    Driver driver(options);
    runScript(driver, file.is_open() ? file : std::cin, std::cout);
    // A script whose commands all succeeded still fails here if problems were recorded; the
    // message gives their number and the first one.
    const auto& problems = Driver::problems();
    if (!problems.empty()) {
        throw DriveError(
            engine::format("%zu problem(s), the first being %s", problems.size(), problems.front().c_str()));
    }
    return 0;
}

}  // namespace

// The exit status is 0 for success, 2 for a wrong command line, which also prints the usage, and 1
// for other standard exceptions, such as an unreadable script.
int main(int argc, char** argv) {
    try {
        return run({argc, argv});
    } catch (const engine::UsageError& error) {
        std::cerr << "drive: " << error.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return 1;
    }
}
