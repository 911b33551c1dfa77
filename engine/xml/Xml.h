#pragma once

#include <tinyxml.h>

#include <string_view>
#include <vector>

namespace engine {

// Parses the asset as UTF-8 into `document`, replacing what it held. A missing or malformed file is
// reported and leaves the document empty.
bool loadXml(std::string_view name, TiXmlDocument& document);

// The child elements of that name, in document order; none for a null parent.
std::vector<const TiXmlElement*> childElements(const TiXmlElement* parent, const char* name);
// Both are empty where there is nothing.
std::string_view attributeOf(const TiXmlElement& element, const char* name);
std::string_view textOf(const TiXmlElement& element);

}  // namespace engine
