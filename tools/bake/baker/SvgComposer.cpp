/*
 * Turns one layer into a self-contained SVG fragment. The chosen element is written first, inside
 * its ancestors, with variables, colours, animations and visibility already worked into its
 * attributes. Each url(#...) or href met on the way is queued, and the definitions are written
 * last by working through that queue, which grows as definitions refer to others. The tree itself
 * comes from the library and is only read, so one parsed file can serve many variants.
 */
#include "baker/SvgComposer.h"

#include <algorithm>

#include "baker/SvgAnimation.h"

namespace bake {
namespace {

// Expects `start` just after the opening bracket, hence the depth of 1. Counting nested pairs lets
// a default hold brackets of its own, as in var(a, rgb(1,2,3)).
size_t closingBracket(const std::string& text, size_t start) {
    for (int depth = 1; start < text.size(); ++start) {
        depth += (text[start] == '(') - (text[start] == ')');
        if (depth == 0) return start;
    }
    throw Error("a var( is not closed");
}

// A variable with neither value nor default is a fault if `required`, and otherwise left as it is.
std::string withVariables(std::string text, const TextMap& variables, bool required) {
    constexpr std::string_view kOpening = "var(";
    for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
        const size_t start = at + kOpening.size();
        const size_t end = closingBracket(text, start);
        // A comma beyond the closing bracket belongs to the text that follows, so it counts as
        // none.
        const size_t comma = std::min(text.find(',', start), end);
        const std::string name = trim(text.substr(start, comma - start));
        if (const auto given = variables.find(name); given != variables.end()) {
            text.replace(at, end + 1 - at, given->second);
            // Steps over the inserted value, so a value that itself contains var( is not expanded
            // and cannot loop. A default is scanned again instead: var(a, var(b, red)) becomes
            // var(b, red) and then red.
            at += given->second.size();
        } else if (comma < end) {
            text.replace(at, end + 1 - at, trim(text.substr(comma + 1, end - comma - 1)));
        } else if (required) {
            throw Error(name + " has no value and no default");
        } else {
            at = end;
        }
    }
    return text;
}

// The id or colour that starts with the '#' at `hash`, that sign included.
std::string hashWord(const std::string& text, size_t hash) {
    // If no delimiter follows, the count is huge and substr stops at the end of the text.
    return text.substr(hash, text.find_first_of(" \t\r\n;,)}{'\"", hash) - hash);
}

std::string withColours(std::string text, const TextMap& colours) {
    if (colours.empty()) return text;
    // The search resumes after the '#' of a replacement, so two colours can be swapped without the
    // first change being undone.
    for (size_t at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
        const std::string word = hashWord(text, at);
        if (const auto change = colours.find(normalColour(word)); change != colours.end()) {
            text.replace(at, word.size(), change->second);
        }
    }
    return text;
}

// What the map holds for the node's id or one of its classes.
template <typename Value>
const Value* lookUp(const std::map<std::string, Value>& map, const SvgNode& node) {
    if (map.empty()) return nullptr;
    // The id is tried before the classes, and the first hit wins. The result points into the map.
    for (const auto& name : split(node.attribute("id") + " " + node.attribute("class"), kBlanks)) {
        if (const auto found = map.find(name); found != map.end()) return &found->second;
    }
    return nullptr;
}

// Fills `path` with the nodes from `target` up to `node`.
bool findPath(const SvgNode& node, const SvgNode* target, std::vector<const SvgNode*>& path) {
    const auto leadsThere = [&](const SvgNode& child) { return findPath(child, target, path); };
    if (&node != target && !std::ranges::any_of(node.children, leadsThere)) return false;
    path.push_back(&node);
    return true;
}

// Writes one layer's document, noting the ids that it mentions so as to append their definitions.
class Composer {
public:
    // Keeps a reference to the layer's variant, so the layer must outlive the composer. The output
    // only accumulates, so compose() is meant for a single call.
    Composer(const Layer& layer, std::vector<const SvgFile*> files)
        : variant_(layer.variant), files_(std::move(files)), element_(layer.element) {}

    Drawing compose() {
        const auto path = pathToElement();
        const Box view = variant_.view ? *variant_.view : viewOf(path);
        // The element is drawn in place: inside its ancestors, but without its siblings.
        for (size_t i = path.size() - 1; i > 0; --i) open("g", selectedAttributes(*path[i]));
        writeElement(*path[0], isViewport(*path[0]) ? "g" : path[0]->tag, selectedAttributes(*path[0]));
        for (size_t i = 1; i < path.size(); ++i) svg_ += "</g>";
        writeDefinitions();
        return {svg_, view, variant_.view.has_value()};
    }

private:
    static bool isViewport(const SvgNode& node) { return node.tag == "svg" || node.tag == "symbol"; }

    // The layer's element, then its ancestors up to the root.
    std::vector<const SvgNode*> pathToElement() const {
        if (element_.empty()) return {&files_[0]->root};
        std::vector<const SvgNode*> path;
        for (const auto* file : files_) {
            const auto found = file->byId.find(element_);
            if (found == file->byId.end() || !findPath(file->root, found->second, path)) continue;
            // Groups around a nested viewport only lay it out on the page.
            const auto viewport = std::ranges::find_if(path, [](auto* node) { return isViewport(*node); });
            // The path [shape, g, symbol, g, svg] becomes [shape, g, symbol, svg]. The search
            // always finds a viewport, because the parser accepts only files whose root is <svg>.
            if (*viewport != path.back()) path.erase(viewport + 1, path.end() - 1);
            return path;
        }
        throw Error("there is no element #" + element_);
    }

    // The viewBox nearest to the element wins, and the root's size serves only when no viewport on
    // the path has one.
    Box viewOf(const std::vector<const SvgNode*>& path) const {
        for (const auto* node : path) {
            if (!isViewport(*node)) continue;
            if (const auto& box = node->attribute("viewBox"); !box.empty()) return toBox(resolve(box));
        }
        const auto& root = *path.back();
        if (root.attribute("width").empty()) throw Error("there is no viewBox");
        return toBox("0 0 " + root.attribute("width") + " " + root.attribute("height"));
    }

    std::string resolve(const std::string& value, bool required = true) const {
        // Variables go first, so that a colour which a variable brings in is recoloured too.
        return withColours(withVariables(value, variant_.variables, required), variant_.colours);
    }

    TextMap resolve(TextMap attributes) const {
        for (auto& [name, value] : attributes) value = resolve(value);
        return attributes;
    }

    TextMap posedAttributes(const SvgNode& node) const {
        // Variables must be filled in before posing, since blending needs actual numbers. The
        // visibility option comes after it, so an animation of 'display' cannot override the
        // option.
        TextMap attributes = resolve(node.attributes);
        for (const auto& child : node.children) {
            if (isAnimation(child)) {
                pose(attributes, {child.tag, {}, resolve(child.attributes)}, variant_.time);
            }
        }
        if (const bool* shown = lookUp(variant_.shown, node)) {
            attributes["display"] = *shown ? "inline" : "none";
            // Outweighs a style sheet or style attribute that says otherwise.
            auto& style = attributes["style"];
            style += (style.empty() ? "display:" : ";display:") + attributes["display"];
        }
        return attributes;
    }

    // For the layer's element and its ancestors, which show even if the file hides them.
    TextMap selectedAttributes(const SvgNode& node) const {
        TextMap attributes = posedAttributes(node);
        attributes.erase("display");
        if (isViewport(node)) {
            for (const char* name : {"x", "y", "width", "height", "viewBox", "xmlns"}) attributes.erase(name);
        }
        return attributes;
    }

    void noteReferences(const std::string& text) {
        for (size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
            if (const size_t hash = text.find('#', at); hash != text.npos) {
                // Searching for the '#' rather than expecting it right after the bracket also
                // accepts url("#a"); the closing quote ends the word.
                wanted_.push_back(hashWord(text, hash).substr(1));
            }
        }
    }

    void open(const std::string& tag, const TextMap& attributes) {
        svg_ += "<" + tag;
        for (const auto& [name, value] : attributes) {
            // What a drawing program notes in its own namespace is of no use here.
            if (name.find(':') != name.npos && !name.starts_with("xml:")) continue;
            svg_.append(" ").append(name).append("=\"").append(escapeXml(value)).append("\"");
            // Recorded before the children are written, so a definition that refers to itself is
            // not written again.
            if (name == "id") written_.insert(value);
            if (name == "href" && value.starts_with('#')) wanted_.push_back(value.substr(1));
            noteReferences(value);
        }
        svg_ += ">";
    }

    // The tag is passed apart from the node because compose() writes a viewport as a group. A
    // replacement text takes the place of all children, nested <tspan> elements included.
    void writeElement(const SvgNode& node, const std::string& tag, const TextMap& attributes) {
        open(tag, attributes);
        const bool holdsText = tag == "text" || tag == "tspan" || tag == "textPath";
        if (const auto* text = holdsText ? lookUp(variant_.texts, node) : nullptr) {
            svg_ += escapeXml(*text);
        } else {
            for (const auto& child : node.children) writeChild(child);
        }
        svg_ += "</" + tag + ">";
    }

    void writeChild(const SvgNode& node) {
        // Styles and definitions are left out here because writeDefinitions() adds them, the
        // latter only if something refers to them. Animations are dropped as their effect is
        // already in the parent's attributes.
        static const std::set<std::string> kNotDrawn{"defs", "symbol", "style", "title", "desc", "metadata"};
        if (node.tag.empty()) {
            svg_ += escapeXml(withVariables(node.text, variant_.variables, true));
        } else if (!kNotDrawn.contains(node.tag) && !isAnimation(node) &&
                   node.tag.find(':') == node.tag.npos) {
            writeElement(node, node.tag, posedAttributes(node));
        }
    }

    const SvgNode* find(const std::string& id) const {
        for (const auto* file : files_) {
            if (const auto found = file->byId.find(id); found != file->byId.end()) return found->second;
        }
        return nullptr;
    }

    void writeDefinitions() {
        std::string styles;
        // The including file comes last, so that its rules win.
        for (const auto* file : files_) styles.insert(0, resolve(file->styles, false));
        const size_t wantedByShapes = wanted_.size();
        noteReferences(styles);
        const size_t wantedByStyles = wanted_.size();
        svg_ += "<defs><style>" + escapeXml(styles) + "</style>";
        // Writing a definition may append to the queue, so the loop goes by index and copies the
        // id: a reference could dangle when the vector grows.
        for (size_t i = 0; i < wanted_.size(); ++i) {
            const std::string id = wanted_[i];
            if (id.empty() || id == "none" || written_.contains(id)) continue;
            if (const auto* node = find(id)) {
                // Ids from the style sheets may be undefined, since their rules can concern
                // elements that are not drawn. With 2 ids from shapes and 1 from styles, index 2
                // may be missing, but 0, 1 and those from 3 on, which definitions asked for, may
                // not.
                writeElement(*node, node->tag, posedAttributes(*node));
            } else if (i < wantedByShapes || i >= wantedByStyles) {
                throw Error("#" + id + " is used but not defined");
            }
        }
        svg_ += "</defs>";
    }

    const Variant& variant_;
    std::vector<const SvgFile*> files_;
    std::string element_;
    std::string svg_;
    Words wanted_;
    std::set<std::string> written_;
};

}  // namespace

Drawing compose(const Layer& layer, SvgLibrary& library) {
    // Stays outside the try, as the parser already puts the path in its messages.
    Composer composer(layer, library.withIncludes(layer.file));
    try {
        return composer.compose();
    } catch (const Error& error) {
        throw Error(layer.file.string() + ": " + error.what());
    }
}

// Names are pooled over all layers, so one that a single layer's files contain is accepted for
// every layer. The error reports the alphabetically first of those left; a name can only be left
// if there is a layer, so back() is valid.
void checkNames(const std::vector<Layer>& layers, SvgLibrary& library) {
    std::set<std::string> missing;
    for (const auto& layer : layers) {
        for (const auto& [name, shown] : layer.variant.shown) missing.insert(name);
        for (const auto& [name, text] : layer.variant.texts) missing.insert(name);
    }
    for (const auto& layer : layers) {
        for (const auto* file : library.withIncludes(layer.file)) {
            std::erase_if(missing, [&](const auto& name) { return file->names.contains(name); });
        }
    }
    if (!missing.empty()) {
        throw Error("nothing in " + layers.back().file.string() + " has the id or class '" +
                    *missing.begin() + "'");
    }
}

}  // namespace bake
