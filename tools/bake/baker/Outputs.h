#pragma once

#include "baker/Oven.h"

namespace bake {

// What a bake did to the output folder.
struct Summary {
    int written = 0;
    int removed = 0;
    Words warnings;
};

// The files that the output folder should hold. A ledger in the folder tells which recipe
// each file there came from, and so which are out of date or no longer wanted.
class Outputs {
public:
    explicit Outputs(Problems& problems) : problems_(problems) {}

    // Reports a name that is taken already, or is not a plain file name.
    void add(const std::string& name, const RecipePtr& recipe);
    Summary update(const fs::path& folder, Oven& oven);

private:
    Problems& problems_;
    std::map<std::string, RecipePtr> recipes_;
    Words order_;
};

}  // namespace bake
