#pragma once

#include "baker/Files.h"
#include "baker/Problems.h"

namespace bake {

// One statement of a picture or sound manifest.
struct Statement {
    fs::path file;
    std::string origin;  // "file:line"
    Words words;         // never empty
};

// Drops comments, joins continued lines, unrolls `for` lines and splits each line into words.
std::vector<Statement> readManifest(const fs::path& file, Problems& problems);

// The runs of words, from index `first` on, between the words "+".
std::vector<Words> splitLayers(const Words& words, size_t first);

// A word of the form "name=value", or a bare "name".
struct Option {
    explicit Option(const std::string& word);
    std::string name;
    std::string value;
};

}  // namespace bake
