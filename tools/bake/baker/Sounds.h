#pragma once

#include "baker/Outputs.h"

namespace bake {

// Adds every sound that the *.snd manifests in the folder describe.
void planSounds(const fs::path& folder, Outputs& outputs, Problems& problems);

}  // namespace bake
