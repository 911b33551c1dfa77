/*
 * Delivers notifications through one shared list that refers to observers weakly, so that
 * destroying an observer is enough to silence it.
 */
#include "engine/core/Notifications.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace engine {

struct Observer::Entry {
    std::string name;
    std::function<void()> callback;
};

struct Observer::Registry {
    std::vector<std::weak_ptr<Entry>> entries;
};

Observer::Observer(std::string name, std::function<void()> callback)
    : entry_(std::make_shared<Entry>(Entry{std::move(name), std::move(callback)})) {
    auto& entries = immortal<Registry>().entries;
    std::erase_if(entries, [](const auto& entry) { return entry.expired(); });
    entries.push_back(entry_);
}

void postNotification(std::string_view name) {
    // A callback may create observers and so change the list; the loop runs over a copy.
    const auto snapshot = immortal<Observer::Registry>().entries;
    for (const auto& weak : snapshot) {
        // The lock keeps the entry alive until its callback returns.
        if (const auto entry = weak.lock(); entry && entry->name == name) entry->callback();
    }
}

}  // namespace engine
