#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Listens for a named notification for as long as it lives.
class Observer {
public:
    Observer() = default;
    Observer(std::string name, std::function<void()> callback);

    // Calls every observer of that name, oldest first; they may come and go meanwhile.
    friend void postNotification(std::string_view name);

private:
    struct Entry;
    struct Registry;
    std::shared_ptr<Entry> entry_;
};

void postNotification(std::string_view name);

}  // namespace engine
