#pragma once

#include <functional>
#include <memory>

#include "baker/Files.h"
#include "baker/Problems.h"

namespace bake {

struct Recipe;
using RecipePtr = std::shared_ptr<const Recipe>;
using Recipes = std::vector<RecipePtr>;

// How to make the bytes of one file from the bytes of its ingredients.
struct Recipe {
    using Maker = std::function<std::string(const Words& ingredients)>;

    // `description` must hold everything but the ingredients that the result depends on.
    static RecipePtr of(std::string origin, std::string description, Maker make, Recipes ingredients = {});

    std::string origin;  // what to blame when it fails
    std::string key;     // equal keys make equal bytes
    Maker make;
    Recipes ingredients;
};

// Makes recipes in parallel and keeps every result in a cache folder under its key.
// Any number of bakes may share the folder at once.
class Oven {
public:
    Oven(fs::path cache, Problems& problems) : cache_(std::move(cache)), problems_(problems) {}

    // Starts the recipes in the order given, so the slow ones should come first.
    void bake(const Recipes& recipes);
    bool has(const Recipe& recipe) const { return fs::exists(placeOf(recipe)); }
    std::string take(const Recipe& recipe) const { return readFile(placeOf(recipe)); }

private:
    fs::path placeOf(const Recipe& recipe) const { return cache_ / recipe.key.substr(0, 2) / recipe.key; }
    void make(const Recipe& recipe);

    fs::path cache_;
    Problems& problems_;
};

}  // namespace bake
