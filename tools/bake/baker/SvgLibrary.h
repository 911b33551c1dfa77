#pragma once

#include <memory>
#include <mutex>
#include <set>

#include "baker/Layer.h"

namespace bake {

// An element of an SVG file or, when it has no tag, a run of text.
struct SvgNode {
    std::string tag;
    std::string text;
    TextMap attributes;
    std::vector<SvgNode> children;

    // Empty when the attribute is absent.
    const std::string& attribute(const std::string& name) const;
};

// A parsed SVG file, with what a layer needs to find in it.
struct SvgFile {
    fs::path path;
    SvgNode root;
    std::string styles;  // of all its <style> elements
    std::map<std::string, const SvgNode*> byId;
    std::set<std::string> names;  // every id and class
    std::set<fs::path> includes;
};

// Parses each SVG file once and lends it to any thread.
class SvgLibrary {
public:
    // The file, then all that it includes, directly or not.
    std::vector<const SvgFile*> withIncludes(const fs::path& path);

private:
    const SvgFile& load(const fs::path& path);

    std::mutex mutex_;
    std::map<fs::path, std::unique_ptr<SvgFile>> files_;
};

}  // namespace bake
