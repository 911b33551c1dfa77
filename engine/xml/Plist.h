#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One entry of an XML property list: a dictionary of further entries, or a single value as text.
struct Plist {
    std::string key;
    std::string text;
    std::vector<Plist> entries;

    // A missing or malformed asset is reported.
    static std::optional<Plist> load(std::string_view name);

    // An absent key gives an empty entry.
    const Plist& operator[](std::string_view name) const;
    float number(float absent = 0) const;
    bool isTrue() const { return text == "true"; }
};

}  // namespace engine
