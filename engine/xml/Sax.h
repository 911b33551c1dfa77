#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Receives a document as a stream of events, in document order.
class SaxHandler {
public:
    using Attributes = std::map<std::string, std::string>;

    virtual ~SaxHandler() = default;
    virtual void startElement(std::string_view name, const Attributes& attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void textHandler(std::string_view text) = 0;
};

// A missing or malformed asset is reported and sends no event.
bool parseSax(std::string_view name, SaxHandler& handler);

}  // namespace engine
