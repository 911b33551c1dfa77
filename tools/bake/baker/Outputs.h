#pragma once

#include "baker/Oven.h"

namespace bake {

struct Summary {
    int written = 0;
    int removed = 0;
    Words warnings;
};

// The files that the output folder should hold. A ledger in the folder tells which recipe
// each file there came from, and so which are out of date or no longer wanted.
class Outputs {
public:
    explicit Outputs(Problems& problems) : m_problems(problems) {}

    // Reports a name that is taken already, or is not a plain file name.
    void add(const std::string& name, const RecipePtr& recipe);
    Summary update(const fs::path& folder, Oven& oven);

private:
    Problems& m_problems;
    std::map<std::string, RecipePtr> m_recipes;
    Words m_order;
};

}  // namespace bake
