/*
 * Runs a script against a Driver, one line at a time. The first word of a line picks the command,
 * and the words after it are taken from the same stream in order, each converted and checked as it
 * is read. Whatever is wrong with a line surfaces as a DriveError, which the loop rethrows with
 * the line's number and text, so the first failure ends the script.
 */
#include "harness/Script.h"

#include <sstream>

#include "harness/Driver.h"

namespace {

template <class T>
T argument(std::istream& words) {
    T value{};
    if (!(words >> value)) throw DriveError("an argument is missing or malformed");
    return value;
}

double duration(std::istream& words) {
    constexpr double kLongest = 24 * 60 * 60;
    const auto seconds = argument<double>(words);
    if (seconds < 0 || seconds > kLongest) throw DriveError("a wait lasts from 0 seconds to a day");
    return seconds;
}

engine::Key keyNamed(const std::string& name) {
    if (name != "back" && name != "menu") throw DriveError("the keys are back and menu");
    return name == "back" ? engine::Key::Back : engine::Key::Menu;
}

void runLine(Driver& driver, const std::string& line, std::ostream& output) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command.starts_with('#')) return;

    if (command == "wait") {
        driver.wait(duration(words));
    } else if (command == "tap") {
        driver.tap({argument<float>(words), argument<float>(words)});
    } else if (command == "cell") {
        // The column is read in a statement of its own because the evaluation order of function
        // arguments is unspecified; the braces in tap do fix it, left to right.
        const int column = argument<int>(words);
        driver.tapCell(column, argument<int>(words));
    } else if (command == "press") {
        driver.press(argument<std::string>(words));
    } else if (command == "key") {
        driver.key(keyNamed(argument<std::string>(words)));
    } else if (command == "shot") {
        driver.shot(argument<std::string>(words));
    } else if (command == "tree") {
        // Flushed so that a reader at the other end of a pipe gets the list before the next
        // command runs.
        output << driver.tree() << std::flush;
    } else {
        throw DriveError("unknown command");
    }
    // A trailing remark may follow the arguments: "cell 3 0 # door" passes, "cell 3 0 1" throws,
    // after the touch has been made.
    if (std::string extra; words >> extra && !extra.starts_with('#')) throw DriveError("too many arguments");
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and remarks count too, so the number matches a text editor's.
        ++number;
        try {
            runLine(driver, line, output);
        } catch (const DriveError& error) {
            throw DriveError(engine::format("line %d (%s): %s", number, line.c_str(), error.what()));
        }
    }
}
