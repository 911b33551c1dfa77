/*
 * Holds keyed values in memory and saves them to an SQLite file in a locked folder. Getters read
 * the map alone and convert what they find; setters change the map and queue the rows that differ,
 * and flush() writes the queue in one transaction. open() starts from a fresh State, takes the
 * lock, loads the file and makes a first write. When a write fails, the values stay in memory and
 * the writer is closed, so the next attempt prepares the file anew.
 */
#include "engine/storage/Store.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/StringMap.h"
#include "engine/storage/SaveFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using savefile::Row;
using savefile::Value;

// The file can be edited from outside, so any value may have any type. A text that spells a number
// reads as that number; otherwise a value that `Number` cannot hold reads as absent.
template <class Number>
Number numberOr(const Value* value, Number absent) {
    if (!value) return absent;
    double number = 0;
    if (const auto* text = std::get_if<std::string>(value)) {
        const char* end = text->data() + text->size();
        const auto [stop, error] = std::from_chars(text->data(), end, number);
        // The whole text must be a number: "12" reads as 12, while "12px" and "true" read as
        // absent.
        if (error != std::errc() || stop != end) return absent;
    } else if (const auto* whole = std::get_if<std::int64_t>(value)) {
        number = static_cast<double>(*whole);
    } else {
        number = std::get<double>(*value);
    }
    using Limits = std::numeric_limits<Number>;
    // The range is checked before the cast, which is undefined for a value that does not fit: as
    // an int, 2.7 reads as 2 but 3000000000 as absent. NaN fails both comparisons and is absent
    // too.
    return number >= Limits::lowest() && number <= Limits::max() ? static_cast<Number>(number) : absent;
}

}  // namespace

struct Store::State {
    StringMap<Value> values;
    std::vector<const Row*> changed;  // rows of `values`, which never move; may hold one twice
    bool hasFile = false;
    fs::path folder;
    std::optional<savefile::FolderLock> lock;
    // Declared after the lock and so destroyed before it: the database is closed while the folder
    // is still held.
    std::optional<savefile::Writer> writer;
    bool damaged = false;  // the file must be set aside before anything is written
    bool copyDue = false;  // the file must be copied before anything is written
    bool failing = false;  // the last write failed, and the player knows

    fs::path file() const { return folder / "save.db"; }

    const Value* find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    template <class Stored, class Given>
    void set(std::string_view key, Given value) {
        auto row = values.find(key);
        if (row == values.end()) {
            row = values.emplace(key, Stored(value)).first;
        } else {
            // A value of another type counts as a change even if the number is equal: a stored
            // integer 1 set as a float is rewritten as a real.
            const auto* old = std::get_if<Stored>(&row->second);
            if (old && *old == value) return;
            row->second = Stored(value);
        }
        // Before open() there is no file, so values live in memory only and flush() finds nothing
        // to do.
        if (hasFile) changed.push_back(&*row);
    }

    void lockFolder() {
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        lock.emplace(folder);
    }

    void load() {
        try {
            // read() answers every row or throws, so a failed load leaves the map empty rather
            // than half filled.
            for (Row& row : savefile::read(file())) values.insert(std::move(row));
        } catch (const savefile::Error& error) {
            // Whatever the cause, a save that was not read must not be written over.
            log("cannot read %s: %s", file().c_str(), error.what());
            damaged = true;
        }
    }

    void prepareToWrite() {
        // An open writer means that all the steps below are done. Whoever needs them again must
        // reset it first, as write() and keepDamagedFile() do.
        if (writer) return;
        if (!lock->isHeld()) lockFolder();
        if (!lock->isHeld()) throw savefile::Error("the folder cannot be used", false);
        if (damaged) {
            const std::string aside = savefile::setAside(file()).string();
            // Cleared only once the move has succeeded: a failed move is tried again at the next
            // write, and a later failure here does not move the file a second time.
            damaged = false;
            problems::tellPlayer(
                "存档已损坏，无法读取。游戏改用新的存档，原文件保留在：\n" + aside +
                "\nThe save is damaged. It is kept under that name, and a new one is begun.");
        }
        if (copyDue) {
            const std::string copy = savefile::copyAside(file()).string();
            copyDue = false;
            problems::tellPlayer(
                "存档中有损坏的数据，已恢复为初始值。原文件保留在：\n" + copy +
                "\nPart of the save is damaged and is reset. A copy is kept under that name.");
        }
        writer.emplace(file());
    }

    // After a failure the file may have been replaced, so the next write carries every key.
    void write() {
        if (failing) {
            changed.clear();
            for (const Row& row : values) changed.push_back(&row);
        }
        // A row set twice since the last write is queued twice. Sorting the pointers brings the
        // copies together, so each row is written once, with its latest value.
        std::ranges::sort(changed);
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        try {
            prepareToWrite();
            if (!changed.empty()) writer->write(changed);
            changed.clear();
            failing = false;
        } catch (const savefile::Error& error) {
            // Rolls back the unfinished transaction and makes the next write go through
            // prepareToWrite() again. `changed` is kept, so the next flush() retries.
            writer.reset();
            damaged = damaged || error.damaged;
            // The player is told at the first of a run of failures; a successful write rearms the
            // message.
            if (!std::exchange(failing, true)) tellOfFailure(error);
        }
    }

    void tellOfFailure(const savefile::Error& error) const {
        problems::tellPlayer(
            format("%s游戏可以继续，进度会在能够写入时保存。\n%s\nThe save %s (%s). The game goes on, and "
                   "saves as soon as it can.",
                   damaged ? "存档已损坏，暂时无法写入。" : "存档无法写入：磁盘已满或只读。", file().c_str(),
                   damaged ? "is damaged and cannot be written" : "cannot be written", error.what()));
    }
};

Store::Store() : state_(std::make_unique<State>()) {}

Store::~Store() = default;

fs::path Store::defaultFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "starstair"), &SDL_free);
    return path ? fs::path(path.get()) : fs::path();
}

Store::Opened Store::open(const fs::path& folder) {
    // The old lock must go first: a second descriptor on the same folder would be refused even
    // within this process.
    close();
    state_->folder = folder;
    state_->lockFolder();
    if (state_->lock->isHeldByAnother()) {
        close();
        return Opened::InUseElsewhere;
    }
    state_->hasFile = true;
    if (state_->lock->isHeld()) state_->load();
    // With nothing to write yet, this opens the file: trouble with it shows at the start.
    state_->write();
    return Opened::Yes;
}

void Store::close() {
    // Unflushed changes are dropped with the old state, so call flush() first to keep them.
    state_ = std::make_unique<State>();
}

void Store::flush() {
    if (state_->changed.empty()) return;
    state_->write();
    // Called whether or not the write succeeded, as write() handles its own errors.
    if (flushListener_) flushListener_();
}

void Store::keepDamagedFile() {
    if (!state_->hasFile) return;
    // With the writer still open, prepareToWrite() would return before it looks at copyDue.
    state_->writer.reset();
    state_->copyDue = true;
    state_->write();
}

bool Store::contains(std::string_view key) const {
    return state_->find(key) != nullptr;
}

bool Store::getBool(std::string_view key, bool absent) const {
    return numberOr<double>(state_->find(key), absent) != 0;
}

int Store::getInt(std::string_view key, int absent) const {
    return numberOr(state_->find(key), absent);
}

float Store::getFloat(std::string_view key, float absent) const {
    return numberOr(state_->find(key), absent);
}

std::string Store::getString(std::string_view key, std::string_view absent) const {
    const Value* value = state_->find(key);
    if (!value) return std::string(absent);
    if (const auto* whole = std::get_if<std::int64_t>(value)) return std::to_string(*whole);
    // Nine significant digits are enough to tell any two floats apart: 0.1F gives "0.100000001".
    if (const auto* real = std::get_if<double>(value)) return format("%.9g", *real);
    return std::get<std::string>(*value);
}

void Store::setBool(std::string_view key, bool value) {
    setInt(key, value ? 1 : 0);
}

void Store::setInt(std::string_view key, int value) {
    state_->set<std::int64_t>(key, value);
}

void Store::setFloat(std::string_view key, float value) {
    state_->set<double>(key, value);
}

void Store::setString(std::string_view key, std::string_view value) {
    state_->set<std::string>(key, value);
}

Store& store() {
    return immortal<Store>();
}

}  // namespace engine
