#pragma once

#include "baker/Catalog.h"
#include "baker/Outputs.h"

namespace bake {

// For each picture, the recipe of its PNG; null where its sources are broken.
Recipes pictureRecipes(const std::vector<Picture>& pictures, Problems& problems);

// Adds every file, sheet and grid that the manifests in the folder describe. Returns warnings.
Words planPictures(const fs::path& folder, Outputs& outputs, Problems& problems);

}  // namespace bake
