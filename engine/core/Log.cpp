/*
 * Formats printf-style lines and hands them to one replaceable sink. format() and log() share
 * formatList(), and log() checks for a sink first, so that no text is built when nobody listens.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct LogState {
    LogSink sink;
};

std::string formatList(const char* pattern, va_list arguments) {
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // second pass.
    va_list counted;
    va_copy(counted, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, counted);
    va_end(counted);
    // A formatting error gives a negative length, which becomes an empty string.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    if (!isLogging()) return;
    va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);
    immortal<LogState>().sink(line);
}

void setLogSink(LogSink sink) {
    immortal<LogState>().sink = std::move(sink);
}

bool isLogging() {
    return static_cast<bool>(immortal<LogState>().sink);
}

void logToStandardError(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
