#pragma once

#include <map>
#include <mutex>

#include "baker/Text.h"

namespace bake {

// Collects the faults of a bake from any thread, so that one run reports every broken source
// and still bakes the others.
class Problems {
public:
    void add(const std::string& origin, const std::string& reason) {
        const std::scoped_lock lock(mutex_);
        // One broken drawing may spoil a hundred pictures; the first of them tells the story.
        const auto [known, isNew] = originOfReason_.try_emplace(reason, origin);
        if (!isNew && origin < known->second) known->second = origin;
    }

    // Runs the work and blames `origin` for whatever it throws. True if it went well.
    template <typename Work>
    bool attempt(const std::string& origin, Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            add(origin, error.what());
            return false;
        }
    }

    Words all() const {
        const std::scoped_lock lock(mutex_);
        Words lines;
        for (const auto& [reason, origin] : originOfReason_) lines.push_back(origin + ": " + reason);
        return lines;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> originOfReason_;
};

}  // namespace bake
