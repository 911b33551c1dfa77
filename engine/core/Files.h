#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Access to the assets by name. A name is a path relative to an asset folder and cannot leave it.
namespace engine::files {

// The folders are searched in order, so a test can put its own files ahead of the game's.
void setAssetFolders(std::vector<std::filesystem::path> folders);
// The folder "assets" beside the folder of the running program.
std::filesystem::path assetsBesideProgram();

// The asset's file, or nothing if there is none; reports no problem.
std::optional<std::filesystem::path> find(std::string_view name);
// The asset's bytes; a missing or unreadable file is reported.
std::optional<std::string> read(std::string_view name);
// The name of an asset that `owner` refers to: sibling("data/walk.xml", "a.plist") is "data/a.plist".
std::string sibling(std::string_view owner, std::string_view name);

}  // namespace engine::files
