/*
 * Turns asset names into paths and bytes. read() relies on find(), which normalises the name,
 * refuses one that leads out of the asset folders, and tries the folders in their stored order.
 */
#include "engine/core/Files.h"

#include <fstream>
#include <sstream>

#include "engine/core/Immortal.h"
#include "engine/core/Problems.h"

namespace engine::files {
namespace fs = std::filesystem;
namespace {

struct SearchPath {
    std::vector<fs::path> folders;
};

// Needs a normalised path, where a ".." that cannot be resolved stands first: "a/../../b" becomes
// "../b" and is refused, while "a/../b" becomes "b" and passes.
bool staysInside(const fs::path& normalised) {
    return !normalised.empty() && normalised.is_relative() && *normalised.begin() != "..";
}

}  // namespace

void setAssetFolders(std::vector<fs::path> folders) {
    immortal<SearchPath>().folders = std::move(folders);
}

fs::path assetsBesideProgram() {
    std::error_code ignored;
    // The first parent drops the program's file name and the second its folder, so /game/bin/app
    // gives /game/assets. If the link cannot be read, the result is the relative path "assets".
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

std::optional<fs::path> find(std::string_view name) {
    const fs::path relative = fs::path(name).lexically_normal();
    if (!staysInside(relative) || name.find('\0') != std::string_view::npos) return std::nullopt;
    for (const fs::path& folder : immortal<SearchPath>().folders) {
        std::error_code ignored;
        if (fs::path path = folder / relative; fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> read(std::string_view name) {
    const auto path = find(name);
    std::ifstream file;
    if (path) file.open(*path, std::ios::binary);
    if (!file.is_open()) {
        problems::report(path ? "unreadable file" : "missing file", name);
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string sibling(std::string_view owner, std::string_view name) {
    return (fs::path(owner).parent_path() / name).string();
}

}  // namespace engine::files
