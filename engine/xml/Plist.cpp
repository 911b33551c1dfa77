/*
 * Reads an XML property list into a tree of entries, pairing each `key` element with the element
 * that follows it. Nested dictionaries are read by recursion, and the root entry has an empty key.
 */
#include "engine/xml/Plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Problems.h"
#include "engine/xml/Xml.h"

namespace engine {
namespace {

Plist readEntry(std::string_view key, const TiXmlElement& value) {
    const std::string_view type = value.Value();
    // For a boolean the element's name is itself the value, so the name is stored as the text.
    Plist entry{std::string(key), std::string(type == "true" || type == "false" ? type : textOf(value))};
    for (const TiXmlElement* name : childElements(&value, "key")) {
        if (const auto* inner = name->NextSiblingElement()) {
            entry.entries.push_back(readEntry(textOf(*name), *inner));
        }
    }
    return entry;
}

}  // namespace

std::optional<Plist> Plist::load(std::string_view name) {
    TiXmlDocument document;
    if (!loadXml(name, document)) return std::nullopt;
    if (const auto* root = document.RootElement()->FirstChildElement("dict")) return readEntry("", *root);
    problems::report("malformed property list", name);
    return std::nullopt;
}

const Plist& Plist::operator[](std::string_view name) const {
    static const Plist kAbsent;
    // If a key occurs twice, the first entry is found.
    const auto found = std::ranges::find(entries, name, &Plist::key);
    return found != entries.end() ? *found : kAbsent;
}

float Plist::number(float absent) const {
    float value = absent;
    // A failed parse leaves `value` at `absent`. Parsing stops at the first character that does
    // not fit, so "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : absent;
}

}  // namespace engine
