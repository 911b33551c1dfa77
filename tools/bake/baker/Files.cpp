/*
 * Reads and writes whole files as bytes and lists files by extension. Failed reads and writes
 * throw an Error that names the file asked for, not the draft.
 */
#include "baker/Files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

#include "baker/Text.h"

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, hence the second test.
    if (!stream || !fs::is_regular_file(file)) throw Error("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw Error("cannot read " + file.string());
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    static std::atomic<int> serial;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The process id and the counter keep drafts apart when several processes or threads write the
    // same file.
    const fs::path draft =
        file.string() + ".part" + std::to_string(getpid()) + "-" + std::to_string(++serial);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    // Checked after closing, because buffered bytes may fail to reach the disk only then.
    if (!stream) {
        fs::remove(draft);
        throw Error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
