/*
 * Reads SVG files into trees of plain nodes and keeps them for the library's lifetime. While a
 * tree is copied, its style text and the files it refers to are gathered; ids and classes are
 * indexed afterwards. Includes are only noted by the parser and are loaded by withIncludes(),
 * which follows them from file to file.
 */
#include "baker/SvgLibrary.h"

#include <tinyxml.h>

#include <algorithm>

namespace bake {
namespace {

void include(SvgFile& file, const std::string& relativePath) {
    // Normalising makes "icons/../a.svg" and "a.svg" one key, so the file is parsed once.
    file.includes.insert((file.path.parent_path() / relativePath).lexically_normal());
}

void copyAttributes(const TiXmlElement& element, SvgNode& node, SvgFile& file) {
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string name = attribute->NameTStr() == "xlink:href" ? "href" : attribute->NameTStr();
        std::string value = attribute->ValueStr();
        // "b.svg#x" becomes an include of b.svg and the local reference "#x", which is later
        // sought in all the files. A plain "#x" stays as it is.
        if (const size_t hash = value.find('#'); name == "href" && hash != value.npos && hash > 0) {
            include(file, value.substr(0, hash));
            value.erase(0, hash);
        }
        node.attributes[name] = value;
    }
}

void copyChildren(const TiXmlNode& parent, SvgNode& node, SvgFile& file) {
    for (const auto* child = parent.FirstChild(); child; child = child->NextSibling()) {
        if (const auto* element = child->ToElement()) {
            // The reference stays valid during the recursion, which adds only to the copy's own
            // children.
            auto& copy = node.children.emplace_back(SvgNode{.tag = element->ValueStr()});
            copyAttributes(*element, copy, file);
            copyChildren(*element, copy, file);
        } else if (child->ToText()) {
            (node.tag == "style" ? file.styles : node.children.emplace_back().text) += child->ValueStr();
        } else if (child->ToUnknown()) {
            // TinyXML hands over <?include "a.svg"?> as unknown markup, which splits into
            // "include" and "a.svg". A name with blanks gives more pieces and is ignored.
            const Words instruction = split(child->ValueStr(), "? \t\"");
            if (instruction.size() == 2 && instruction[0] == "include") include(file, instruction[1]);
        }
    }
}

void index(const SvgNode& node, SvgFile& file) {
    if (const auto& id = node.attribute("id"); !id.empty()) {
        // Of duplicate ids, emplace keeps the first in document order.
        file.byId.emplace(id, &node);
        file.names.insert(id);
    }
    for (const auto& name : split(node.attribute("class"), kBlanks)) file.names.insert(name);
    for (const auto& child : node.children) index(child, file);
}

std::unique_ptr<SvgFile> parse(const fs::path& path) {
    TiXmlBase::SetCondenseWhiteSpace(false);
    TiXmlDocument document;
    document.Parse(readFile(path).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        throw Error(path.string() + ":" + std::to_string(document.ErrorRow()) + ": " + document.ErrorDesc());
    }
    auto file = std::make_unique<SvgFile>();
    file->path = path;
    SvgNode top;
    copyChildren(document, top, *file);
    if (top.children.size() != 1 || top.children[0].tag != "svg") throw Error(path.string() + " is not SVG");
    file->root = std::move(top.children[0]);
    // Must follow the move, since the index holds pointers into the tree at its final place.
    index(file->root, *file);
    return file;
}

}  // namespace

const std::string& SvgNode::attribute(const std::string& name) const {
    static const std::string kAbsent;
    const auto found = attributes.find(name);
    return found == attributes.end() ? kAbsent : found->second;
}

std::vector<const SvgFile*> SvgLibrary::withIncludes(const fs::path& path) {
    const std::scoped_lock lock(mutex_);
    std::vector files{&load(path)};
    // The list grows during the loop, which thus reaches indirect includes; skipping known files
    // ends circular ones.
    for (size_t i = 0; i < files.size(); ++i) {
        for (const auto& included : files[i]->includes) {
            const SvgFile* file = &load(included);
            if (std::ranges::find(files, file) == files.end()) files.push_back(file);
        }
    }
    return files;
}

// The caller must hold the mutex. Entries are never removed and sit behind unique_ptr, so lent
// pointers stay valid. If parsing throws, the entry stays null and the next call tries again.
const SvgFile& SvgLibrary::load(const fs::path& path) {
    auto& file = files_[path];
    if (!file) file = parse(path);
    return *file;
}

}  // namespace bake
