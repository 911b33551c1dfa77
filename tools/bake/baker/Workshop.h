#pragma once

#include "baker/Files.h"
#include "baker/Text.h"

namespace bake {

// A temporary folder, removed with all it holds, and a way to run programs on its files.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::string file(const std::string& name) const { return folder_ / name; }
    // Runs the program without a shell and returns what it printed. Throws if it fails.
    std::string run(Words command) const;

private:
    fs::path folder_;
};

}  // namespace bake
