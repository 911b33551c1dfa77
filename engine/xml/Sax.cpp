/*
 * Loads a whole XML document and then replays it to the handler as SAX events, depth first and in
 * document order.
 */
#include "engine/xml/Sax.h"

#include "engine/xml/Xml.h"

namespace engine {
namespace {

void send(const TiXmlElement& element, SaxHandler& handler) {
    SaxHandler::Attributes attributes;
    for (auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        attributes.emplace(attribute->Name(), attribute->Value());
    }
    handler.startElement(element.Value(), attributes);
    for (auto* child = element.FirstChild(); child; child = child->NextSibling()) {
        // Elements and text are passed on; nodes of other kinds, such as comments, send nothing.
        if (const auto* inner = child->ToElement()) send(*inner, handler);
        if (const auto* text = child->ToText()) handler.textHandler(text->Value());
    }
    handler.endElement(element.Value());
}

}  // namespace

bool parseSax(std::string_view name, SaxHandler& handler) {
    TiXmlDocument document;
    // The handler hears nothing of a document that fails to load.
    if (!loadXml(name, document)) return false;
    send(*document.RootElement(), handler);
    return true;
}

}  // namespace engine
