#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace engine::savefile {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogSuffix = "-wal";
// The file itself comes last: were it to go first, a kill would leave its log to the next save.
constexpr std::array kPartSuffixes{"-shm", "-journal", kLogSuffix, ""};

fs::path withSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

bool hasBytes(const fs::path& file) {
    std::error_code ignored;
    return isThere(file) && fs::file_size(file, ignored) != 0;
}

fs::path freeNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = withSuffix(file, ".damaged-" + std::to_string(number));
        const auto isTaken = [&](const char* suffix) { return isThere(withSuffix(name, suffix)); };
        if (std::ranges::none_of(kPartSuffixes, isTaken)) return name;
    }
}

void expect(int result, int wanted = SQLITE_OK) {
    if (result == wanted) return;
    throw Error(sqlite3_errstr(result), result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

Database connect(const std::string& name, int flags, const char* fileSystem = nullptr) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, fileSystem);
    Database database(handle);
    expect(result);
    return database;
}

void execute(const Database& database, const char* sql) {
    expect(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

Statement prepare(const Database& database, const char* sql) {
    sqlite3_stmt* handle = nullptr;
    expect(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
    return Statement(handle);
}

bool nextRow(const Statement& query) {
    const int result = sqlite3_step(query.get());
    if (result == SQLITE_ROW) return true;
    expect(result, SQLITE_DONE);
    return false;
}

void run(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    expect(result, SQLITE_DONE);
}

std::string textAt(const Statement& query, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(query.get(), column)) : std::string();
}

Value valueAt(const Statement& query, int column) {
    switch (sqlite3_column_type(query.get(), column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(query.get(), column)};
        case SQLITE_FLOAT: return sqlite3_column_double(query.get(), column);
        default: return textAt(query, column);
    }
}

std::string answerTo(const Database& database, const char* sql) {
    const Statement query = prepare(database, sql);
    return nextRow(query) ? textAt(query, 0) : std::string();
}

// Binds to one parameter of a statement; a text must outlive the statement's run.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const {
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

std::string uriOf(const fs::path& file) {
    std::string uri = "file://";
    for (const char c : fs::absolute(file).string()) {
        switch (c) {
            case '%': uri += "%25"; break;
            case '?': uri += "%3F"; break;
            case '#': uri += "%23"; break;
            default: uri += c;
        }
    }
    return uri;
}

// An ordinary reader of a WAL database creates a log and an index beside it. Without a log the
// file is read as immutable; with one, exclusive mode keeps the index in memory. SQLite's own
// locks are not needed, as the caller holds the folder.
Database connectWithoutWriting(const fs::path& file) {
    const bool hasLog = hasBytes(withSuffix(file, kLogSuffix));
    Database database = connect(uriOf(file) + (hasLog ? "" : "?immutable=1"),
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "unix-none");
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    execute(database, "PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

}  // namespace

void Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::vector<Row> read(const fs::path& file) {
    // SQLite takes a file of a single byte for an empty one, and would write over it.
    std::error_code ignored;
    const bool stump = fs::file_size(file, ignored) == 1;
    const bool logAlone = !hasBytes(file) && isThere(file) && hasBytes(withSuffix(file, kLogSuffix));
    if (stump || logAlone) throw Error("the file is cut short", true);
    if (!hasBytes(file)) return {};

    const Database database = connectWithoutWriting(file);
    if (answerTo(database, "PRAGMA integrity_check(1)") != "ok") expect(SQLITE_CORRUPT);
    // What a kill leaves between the making of the file and the making of its table.
    if (answerTo(database, "SELECT count(*) FROM sqlite_schema") == "0") return {};

    std::vector<Row> rows;
    const Statement query = prepare(database, "SELECT key, value FROM store WHERE value IS NOT NULL");
    while (nextRow(query)) rows.emplace_back(textAt(query, 0), valueAt(query, 1));
    return rows;
}

fs::path setAside(const fs::path& file) {
    fs::path aside = freeNameBeside(file);
    for (const char* suffix : kPartSuffixes) {
        if (!isThere(withSuffix(file, suffix))) continue;
        std::error_code failure;
        fs::rename(withSuffix(file, suffix), withSuffix(aside, suffix), failure);
        if (failure) throw Error(failure.message(), false);
    }
    return aside;
}

fs::path copyAside(const fs::path& file) {
    fs::path aside = freeNameBeside(file);
    for (const char* suffix : {kLogSuffix, ""}) {
        if (!hasBytes(withSuffix(file, suffix))) continue;
        std::error_code failure;
        if (fs::copy_file(withSuffix(file, suffix), withSuffix(aside, suffix), failure)) continue;
        std::error_code ignored;
        for (const char* part : kPartSuffixes) fs::remove(withSuffix(aside, part), ignored);
        throw Error(failure.message(), false);
    }
    return aside;
}

Writer::Writer(const fs::path& file)
    : database_(connect(uriOf(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI)) {
    // With a log, NORMAL waits for the disk only at checkpoints: a kill loses nothing, and a power
    // cut at worst the last few flushes, each of them whole.
    execute(database_,
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)");
    begin_ = prepare(database_, "BEGIN IMMEDIATE");
    put_ = prepare(database_, "INSERT INTO store VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2");
    commit_ = prepare(database_, "COMMIT");
}

void Writer::write(std::span<const Row* const> rows) {
    run(begin_);
    for (const Row* row : rows) {
        expect(Binder{put_.get(), 1}(row->first));
        expect(std::visit(Binder{put_.get(), 2}, row->second));
        run(put_);
    }
    run(commit_);
}

// The folder is locked rather than a file in it: that needs no write, and outlasts setAside().
FolderLock::FolderLock(const fs::path& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      heldByAnother_(descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 &&
                     errno == EWOULDBLOCK) {}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine::savefile
