#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// One line of diagnostics. Costs next to nothing while nobody listens.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

// The log is silent until it is given a sink; an empty sink silences it again.
using LogSink = std::function<void(std::string_view line)>;
void setLogSink(LogSink sink);
bool isLogging();
void logToStandardError(std::string_view line);

}  // namespace engine
