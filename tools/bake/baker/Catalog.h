#pragma once

#include "baker/Layer.h"

namespace bake {

// One statement of a manifest: a named stack of layers, and where the result goes.
struct Picture {
    std::string name;
    std::string origin;
    fs::path manifest;
    Words sheets;         // that hold it as a frame
    bool isFile = false;  // also, or only, a file of its own
    Size size;
    std::vector<Layer> layers;  // bottom first
};

// An atlas of equal cells, numbered from 1 in reading order, each showing a picture.
struct Grid {
    std::string name;
    std::string origin;
    int columns = 0;
    Size cellSize;
    std::map<int, size_t> cells;  // to an index of the catalog's pictures
};

// Everything that the picture manifests describe, with derived pictures worked out.
struct Catalog {
    std::vector<Picture> pictures;
    std::vector<Grid> grids;
};

// Reads every *.art file in the folder and below it. Faulty lines are reported and left out.
Catalog readCatalog(const fs::path& folder, Problems& problems);

}  // namespace bake
