#pragma once

#include <string>
#include <vector>

#include "engine/core/Problems.h"

// Collects what the player is told, for as long as it lives.
struct Messages {
    Messages() {
        engine::problems::setMessenger([this](const std::string& message) { told.push_back(message); });
    }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;
    ~Messages() { engine::problems::setMessenger({}); }

    std::vector<std::string> told;
};
