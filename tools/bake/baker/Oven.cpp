/*
 * Bakes recipes stage by stage, ingredients before what is made from them, and passes results on
 * through the cache folder. A key digests the description and the ingredients' keys, so a changed
 * source gives new keys to everything built on it.
 */
#include "baker/Oven.h"

#include <set>

#include "baker/Parallel.h"

namespace bake {
namespace {

// Raise this when a change to the baker changes what it makes of the same sources.
constexpr auto kBakerVersion = "1";

}  // namespace

RecipePtr Recipe::of(std::string origin, std::string description, Maker make, Recipes ingredients) {
    for (const auto& ingredient : ingredients) description += ingredient->key;
    description += kBakerVersion;
    return std::make_shared<const Recipe>(
        Recipe{std::move(origin), digest(description), std::move(make), std::move(ingredients)});
}

void Oven::bake(const Recipes& recipes) {
    Recipes first;
    Recipes afterwards;
    std::set<std::string> seen;
    for (const auto& recipe : recipes) {
        if (!seen.insert(recipe->key).second || has(*recipe)) continue;
        if (recipe->ingredients.empty()) {
            first.push_back(recipe);
        } else {
            first.insert(first.end(), recipe->ingredients.begin(), recipe->ingredients.end());
            afterwards.push_back(recipe);
        }
    }
    // This returns once its threads have joined, so by then each ingredient is in the cache or has
    // failed. The recursion ends at a list in which nothing has ingredients, and that list is made
    // below.
    if (!afterwards.empty()) bake(first);
    const Recipes& ready = afterwards.empty() ? first : afterwards;
    inParallel(ready.size(),
               [&](size_t i) { problems_.attempt(ready[i]->origin, [&] { make(*ready[i]); }); });
}

void Oven::make(const Recipe& recipe) {
    if (has(recipe)) return;  // another bake got there first
    Words ingredients;
    for (const auto& ingredient : recipe.ingredients) {
        if (!has(*ingredient)) return;  // its fault has been reported
        ingredients.push_back(take(*ingredient));
    }
    writeFile(placeOf(recipe), recipe.make(ingredients));
}

}  // namespace bake
