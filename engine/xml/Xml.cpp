/*
 * Fills a TinyXML tree from an asset and reads it through helpers that turn nulls into empty
 * results; what the helpers return points into the tree, so it lasts only while the document is
 * unchanged.
 */
#include "engine/xml/Xml.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"

namespace engine {

bool loadXml(std::string_view name, TiXmlDocument& document) {
    document.Clear();
    auto bytes = files::read(name);
    if (!bytes) return false;

    // The parser steps over whole UTF-8 sequences, so a file cut short inside one needs room behind it.
    bytes->append(4, '\0');
    // True when the last character other than blanks and zeros is a '>', so a file cut off within
    // text is refused. A blank file gives npos on both sides and passes here, but then has no root
    // element.
    const bool closed = bytes->find_last_not_of(std::string_view(" \t\r\n\0", 5)) == bytes->rfind('>');
    document.Parse(bytes->c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (closed && !document.Error() && document.RootElement() != nullptr) return true;

    const std::string reason =
        document.Error() ? format("line %d: %s", document.ErrorRow(), document.ErrorDesc()) : "incomplete";
    problems::report("malformed document", std::string(name) + " (" + reason + ")");
    // A failed parse can leave part of a tree behind.
    document.Clear();
    return false;
}

std::vector<const TiXmlElement*> childElements(const TiXmlElement* parent, const char* name) {
    std::vector<const TiXmlElement*> children;
    if (parent == nullptr) return children;
    for (auto* child = parent->FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

std::string_view attributeOf(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value != nullptr ? value : "";
}

std::string_view textOf(const TiXmlElement& element) {
    const char* text = element.GetText();
    return text != nullptr ? text : "";
}

}  // namespace engine
