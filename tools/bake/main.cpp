/*
 * Turns the command line into one of two jobs: two folders alone bake what changed, and further
 * words ask for a contact sheet. Usage mistakes are thrown and end in main, which prints them and
 * returns failure. Problems met while baking are gathered instead and printed last, and a single
 * one is enough to make the exit code a failure.
 */
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>

#include "baker/Bake.h"

namespace {

constexpr auto kUsage =
    "usage: bake SOURCES OUTPUT                                       bake what changed\n"
    "       bake SOURCES OUTPUT --contact PNG [--scale N] GLOB...     write a contact sheet\n";

bake::fs::path cacheFolder() {
    const char* chosen = std::getenv("STARSTAIR_BAKE_CACHE");
    // A variable that is set but empty counts as unset.
    return chosen && *chosen ? chosen : DEFAULT_CACHE;
}

bake::ContactRequest parseContactRequest(const bake::Words& arguments) {
    bake::ContactRequest request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // An option in last place has no value and falls through to the globs. After a lone
        // `--contact` the file is therefore still empty, and the check below throws the usage.
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--contact" && hasValue) {
            request.file = arguments[++i];
        } else if (arguments[i] == "--scale" && hasValue) {
            request.scale = bake::toNumber(arguments[++i]);
        } else {
            request.globs.push_back(arguments[i]);
        }
    }
    if (request.file.empty() || request.scale <= 0) throw bake::Error(kUsage);
    return request;
}

int run(const bake::Words& arguments) {
    if (arguments.size() < 2) throw bake::Error(kUsage);
    const auto start = std::chrono::steady_clock::now();
    const bake::Folders folders{arguments[0], arguments[1], cacheFolder()};
    bake::Problems problems;
    if (arguments.size() > 2) {
        bakeContactSheet(folders, parseContactRequest({arguments.begin() + 2, arguments.end()}), problems);
    } else if (const auto summary = bakeAll(folders, problems); summary.written + summary.removed > 0) {
        // Reached only when something was written or removed, so a run with nothing to do prints
        // no summary.
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        for (const auto& warning : summary.warnings) std::cerr << "warning: " << warning << '\n';
        std::cout << "bake: " << summary.written << " files written, " << summary.removed << " removed in "
                  << std::fixed << std::setprecision(1) << time.count() << " s\n";
    }
    for (const auto& problem : problems.all()) std::cerr << "error: " << problem << '\n';
    return problems.all().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
