#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The SQLite file behind the store. Nothing outside this folder needs it.
namespace engine::savefile {

using Value = std::variant<std::int64_t, double, std::string>;
using Row = std::pair<const std::string, Value>;

// Why the file could not be read or written.
struct Error : std::runtime_error {
    Error(const std::string& reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}
    bool damaged;  // the fault is in the file's bytes, not in the disk under it
};

struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
};
using Database = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

// Every row of the file; none if there is no file yet. It writes nothing, so it works on a full or
// read-only disk and leaves a damaged file as it was. Throws Error.
std::vector<Row> read(const std::filesystem::path& file);

// Moves the file and its log to a name that is not taken, and answers that name. Throws Error.
std::filesystem::path setAside(const std::filesystem::path& file);
// The same, but the file also stays where it is.
std::filesystem::path copyAside(const std::filesystem::path& file);

// The file, open for writing and created if need be. Both operations throw Error; destroying the
// writer then undoes the unfinished transaction.
class Writer {
public:
    explicit Writer(const std::filesystem::path& file);

    // All of the rows or none.
    void write(std::span<const Row* const> rows);

private:
    Database database_;
    Statement begin_;
    Statement put_;
    Statement commit_;
};

// A claim on a save folder that no other process can hold at the same time. The system gives it
// up when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool isHeldByAnother() const { return heldByAnother_; }
    // Also true on a file system that knows no locks, where nothing better can be done.
    bool isHeld() const { return descriptor_ >= 0 && !heldByAnother_; }

private:
    int descriptor_;
    bool heldByAnother_;
};

}  // namespace engine::savefile
