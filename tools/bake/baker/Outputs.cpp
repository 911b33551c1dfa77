/*
 * Keeps a folder in step with a set of named recipes, baking only what has changed. add() collects
 * the recipes, and update() compares their keys with a ledger kept in the folder. All recipes must
 * be added before update(), which deletes ledger files that no recipe names.
 */
#include "baker/Outputs.h"

#include <sstream>

namespace bake {
namespace {

constexpr auto kLedgerName = ".baked";

using Ledger = std::map<std::string, std::string>;  // file name to recipe key

// Names read from the ledger are checked too, since they may be deleted later. Barring slashes
// keeps them inside the folder, and barring a leading dot protects the ledger itself.
bool isPlainName(const std::string& name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/{}") == name.npos;
}

Ledger readLedger(const fs::path& folder) {
    Ledger ledger;
    if (!fs::exists(folder / kLedgerName)) return ledger;
    std::istringstream lines(readFile(folder / kLedgerName));
    // The key ends at the first blank and the name is the rest of the line, so names may contain
    // blanks.
    for (std::string key, name; lines >> key >> std::ws && std::getline(lines, name);) {
        if (isPlainName(name)) ledger[name] = key;
    }
    return ledger;
}

void writeLedger(const fs::path& folder, const Ledger& ledger) {
    std::string lines;
    for (const auto& [name, key] : ledger) lines += key + " " + name + "\n";
    writeFile(folder / kLedgerName, lines);
}

}  // namespace

// The first recipe to claim a name keeps it.
void Outputs::add(const std::string& name, const RecipePtr& recipe) {
    if (!isPlainName(name)) {
        problems_.add(recipe->origin, "'" + name + "' is not a plain file name");
    } else if (const auto [earlier, isNew] = recipes_.try_emplace(name, recipe); isNew) {
        order_.push_back(name);
    } else {
        problems_.add(recipe->origin, name + " is made already, by " + earlier->second->origin);
    }
}

Summary Outputs::update(const fs::path& folder, Oven& oven) {
    Ledger ledger = readLedger(folder);
    Summary summary;
    // A file may only seem unwanted because its source is broken.
    if (problems_.all().empty()) {
        summary.removed = int(std::erase_if(ledger, [&](const auto& entry) {
            if (recipes_.contains(entry.first)) return false;
            fs::remove(folder / entry.first);
            return true;
        }));
    }

    Words outdated;
    Recipes recipes;
    for (const auto& name : order_) {
        // A new name gets an empty ledger entry here. A file missing from the folder is made again
        // even if its key matches.
        if (ledger[name] == recipes_[name]->key && fs::exists(folder / name)) continue;
        outdated.push_back(name);
        recipes.push_back(recipes_[name]);
        ledger[name] = "outdated";
    }
    // A removal alone still has to reach the ledger.
    if (outdated.empty() && summary.removed == 0) return summary;

    // Written before and after, so that a bake that is interrupted leaves no file under a wrong key.
    writeLedger(folder, ledger);
    oven.bake(recipes);
    for (size_t i = 0; i < outdated.size(); ++i) {
        // A recipe without a result keeps its "outdated" mark, so the next update tries it again;
        // an earlier file stays in place.
        if (!oven.has(*recipes[i])) continue;
        writeFile(folder / outdated[i], oven.take(*recipes[i]));
        ledger[outdated[i]] = recipes[i]->key;
        ++summary.written;
    }
    writeLedger(folder, ledger);
    return summary;
}

}  // namespace bake
