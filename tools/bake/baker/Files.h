#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);
// Writes beside the file and renames, so that no reader ever sees half of it.
void writeFile(const fs::path& file, std::string_view bytes);
// The files with that extension in the folder and below it, sorted; none if there is no such folder.
std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension);

}  // namespace bake
