#pragma once

#include "baker/Outputs.h"

namespace bake {

struct Folders {
    fs::path sources;
    fs::path output;
    fs::path cache;
};

struct ContactRequest {
    fs::path file;
    double scale = 1;
    Words globs;  // of picture names, sheet names or manifest paths; none means every picture
};

// Brings the output folder up to date with the sources.
Summary bakeAll(const Folders& folders, Problems& problems);

// Writes the matching pictures side by side, for review. The output folder is left alone.
void bakeContactSheet(const Folders& folders, const ContactRequest& request, Problems& problems);

}  // namespace bake
