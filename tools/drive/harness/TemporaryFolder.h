/*
 * Gives its user a scratch folder tied to an object's lifetime: the constructor makes it on disk,
 * write fills it, and the destructor deletes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

// A new, empty folder, which is removed again with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, and name then
        // holds the real path.
        std::string name = std::filesystem::temp_directory_path() / "starstair-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    // A copy would remove the same folder a second time, while the other still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code is used because an exception must not leave a
        // destructor.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    void write(const std::filesystem::path& name, std::string_view bytes) const {
        // An output stream does not create folders, so for "a/b.txt" the folder a is made first.
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};
