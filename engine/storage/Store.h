#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The saved key-value pairs. Reads and writes work on memory; `flush` writes the changed keys to
// save.db in one transaction. Until a folder is opened the store lives in memory alone.
class Store {
public:
    enum class Opened { Yes, InUseElsewhere };

    Store();
    ~Store();

    // The user's data folder.
    static std::filesystem::path defaultFolder();

    // Replaces the contents by those of the folder's save.db. A damaged file is set aside and the
    // player is told.
    Opened open(const std::filesystem::path& folder);
    // Forgets everything, unflushed changes too, as the end of the process would.
    void close();
    void flush();
    // Called after each flush that had something to write: a test of sudden ends may `close` the store there.
    void setFlushListener(std::function<void()> listener) { flushListener_ = std::move(listener); }
    // For a file that could be read, but holds values that make no sense to the game: it is copied
    // before anything is written over them, and the player is told.
    void keepDamagedFile();

    bool contains(std::string_view key) const;
    bool getBool(std::string_view key, bool absent = false) const;
    int getInt(std::string_view key, int absent = 0) const;
    float getFloat(std::string_view key, float absent = 0) const;
    std::string getString(std::string_view key, std::string_view absent = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

private:
    struct State;
    std::unique_ptr<State> state_;
    std::function<void()> flushListener_;
};

// The game's store.
Store& store();

}  // namespace engine
