/*
 * Checks the store against a real SQLite file: what a flush keeps, how types convert, and what
 * happens after a kill, with a damaged file, on a full or read-only disk and beside a second
 * process. Values reach the file on flush(), and reopen() reads the file anew, so a test sees what
 * was really written. Messages for the player collect in told, where their number matters as much
 * as their text. ReadOnlyDisk and FullDisk sit in inner blocks, so that the trouble ends while the
 * test goes on.
 */
#include "engine/storage/Store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "engine/core/Problems.h"
#include "harness/TemporaryFolder.h"
#include "support/FullDisk.h"

namespace {

namespace fs = std::filesystem;
using engine::Store;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string bytesOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Another process, which runs `work` and then lingers until it is killed without warning.
class OtherProcess {
public:
    using Signal = std::function<void(int)>;

    // The child makes its own Store after the fork and never returns from here, so the test's code
    // does not go on in two processes. Its store stays open until the kill.
    explicit OtherProcess(const std::function<void(Store&, const Signal&)>& work) {
        EXPECT_EQ(pipe(pipe_), 0);
        pid_ = fork();
        if (pid_ == 0) {
            Store store;
            work(store, [this](int value) { std::ignore = write(pipe_[1], &value, sizeof value); });
            // Closing this end is what tells next() that the work is over.
            close(pipe_[1]);
            for (;;) pause();
        }
        // The parent has to give up its copy of the writing end, or next() would wait forever once
        // the child has closed its own.
        close(pipe_[1]);
    }
    ~OtherProcess() {
        kill();
        close(pipe_[0]);
    }

    // The next value that it signals; nothing once its work is over.
    std::optional<int> next() const {
        // Waits until a value arrives or the writing end is closed. Values that the child wrote
        // before a kill can still be read after it.
        int value = 0;
        return read(pipe_[0], &value, sizeof value) == sizeof value ? std::optional(value) : std::nullopt;
    }
    void kill() {
        // A second call does nothing. The check also keeps a failed fork's -1 away from kill(),
        // which would take it to mean every process within reach.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        // Waiting makes sure that the child and its hold on the file are gone before the test goes
        // on.
        waitpid(std::exchange(pid_, 0), nullptr, 0);
    }

private:
    int pipe_[2]{};
    pid_t pid_;
};

// While it lives, nothing in the folder can be changed. Permissions do not bind root, so root
// becomes somebody else meanwhile.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : folder_(std::move(folder)) {
        // The permissions change first, while the process still has the right to change them.
        permit(fs::perms(0555));
        if (getuid() == 0) std::ignore = seteuid(kNobody);
    }
    ~ReadOnlyDisk() {
        // Only the effective user was switched, so getuid() still names the real one. Switching
        // back has to come before the permissions are restored, as the other user may not do that.
        std::ignore = seteuid(getuid());
        permit(fs::perms(0755));
    }

private:
    static constexpr uid_t kNobody = 65534;

    void permit(fs::perms permissions) const {
        for (const auto& entry : fs::directory_iterator(folder_)) fs::permissions(entry, permissions);
        fs::permissions(folder_, permissions);
    }

    fs::path folder_;
};

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        // ReadOnlyDisk's other user has to get through.
        fs::permissions(scratch.path(), fs::perms::others_exec | fs::perms::group_exec,
                        fs::perm_options::add);
        engine::problems::setMessenger([this](const std::string& message) { told.push_back(message); });
    }
    ~StoreTest() override {
        // The messenger points at this fixture, so it has to go before the members do.
        engine::problems::setMessenger({});
        store.close();
    }

    // Opening again without closing drops whatever was not flushed.
    void reopen() { ASSERT_EQ(store.open(folder), Store::Opened::Yes); }

    void saveGold(int gold) {
        store.setInt("gold", gold);
        store.flush();
    }

    // Runs SQL on the file as another program would, and answers the last value that it selects.
    std::string sql(const char* statements) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        std::string answer;
        // Takes the first column and turns NULL into an empty text. Returning 0 lets the remaining
        // rows follow.
        const auto keep = [](void* kept, int, char** values, char**) {
            *static_cast<std::string*>(kept) = values[0] ? values[0] : "";
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, statements, keep, &answer, nullptr), SQLITE_OK) << statements;
        sqlite3_close(database);
        return answer;
    }

    // Declared first because folder and file are built from it, and so that it is destroyed last,
    // after the store.
    const TemporaryFolder scratch;
    // The name has characters that mean something in a URI.
    const fs::path folder = scratch.path() / "存档 #?%20 ";
    const fs::path file = folder / "save.db";
    Store store;
    std::vector<std::string> told;
};

TEST_F(StoreTest, KeepsWhatWasFlushedAndNothingElse) {
    // Serves as key and value alike, so quotes and SQL have to pass through as plain data on both
    // sides.
    const std::string awkward("星阶'); DROP TABLE store;\0\xff", 28);
    reopen();
    store.setBool("yes", true);
    store.setBool("no", false);
    store.setInt("int", INT_MIN);
    store.setFloat("float", 0.1F);
    store.setString("digits", "007");
    store.setString("empty", "");
    store.setString(awkward, awkward);
    store.flush();
    // Neither of these is flushed, so the next open has to bring back INT_MIN and no late.
    store.setInt("int", 1);
    store.setInt("late", 1);

    reopen();
    EXPECT_TRUE(store.getBool("yes"));
    EXPECT_FALSE(store.getBool("no", true));
    EXPECT_EQ(store.getInt("int"), INT_MIN);
    EXPECT_EQ(store.getFloat("float"), 0.1F);
    EXPECT_EQ(store.getString("digits"), "007");
    EXPECT_EQ(store.getString("empty", "absent"), "");
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_FALSE(store.contains("late"));
    EXPECT_EQ(store.getInt("late", 7), 7);
    EXPECT_EQ(sql("PRAGMA journal_mode"), "wal");
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(StoreTest, AValueOfTheWrongTypeConvertsOrReadsAsAbsent) {
    reopen();
    // A number has to fit and a text has to be a number as a whole, or the default -7 comes back.
    // 4294967297 is the telling case: cut to 32 bits it would read as 1. The row without a key
    // must not disturb the others.
    sql("INSERT INTO store VALUES ('real', 1.5), ('spelt', '12'), ('word', '12 cats'), ('nan', 'nan'),"
        "('wide', 4294967297), ('vast', 1e300), ('null', NULL), (NULL, 1)");
    // The store has to read the file again to see rows that were added behind its back.
    reopen();
    const std::map<std::string, int> expected{{"real", 1},  {"spelt", 12}, {"word", -7}, {"nan", -7},
                                              {"wide", -7}, {"vast", -7},  {"null", -7}};
    for (const auto& [key, value] : expected) EXPECT_EQ(store.getInt(key, -7), value) << key;
    EXPECT_EQ(store.getFloat("vast", -7), -7);
    EXPECT_EQ(store.getString("real"), "1.5");
}

TEST_F(StoreTest, AFlushWritesEachChangedKeyOnceAndNoOther) {
    reopen();
    store.setString("name", "阿星");
    store.setFloat("rate", 1.5);
    saveGold(1);
    // The trigger is made after the first flush, so it records only later writes. Name and rate
    // are set to what they were, gold changes twice before one flush, and the last flush has
    // nothing new: one write in all.
    sql("CREATE TABLE written(key);"
        "CREATE TRIGGER watch BEFORE INSERT ON store BEGIN INSERT INTO written VALUES (new.key); END");

    store.setString("name", "阿星");
    store.setFloat("rate", 1.5);
    store.setInt("gold", 2);
    saveGold(3);
    saveGold(3);
    EXPECT_EQ(sql("SELECT group_concat(key) FROM written"), "gold");
}

TEST_F(StoreTest, AKillAtAnyInstantLeavesTheLastFlushWhole) {
    constexpr int kKeys = 30;
    // The text differs from round to round, so keys left over from another round would stand out.
    const auto textOf = [](int round) { return std::string(500, 'a' + round % 26) + std::to_string(round); };
    for (int attempt = 0; attempt < 40; ++attempt) {
        store.close();
        // The first attempts start from nothing and are killed early, while the file is being made.
        const bool early = attempt < 20;
        if (early) fs::remove_all(folder);
        OtherProcess game([&](Store& saving, const auto& signal) {
            // Signals before opening, so that an early kill can strike while the file is being
            // made.
            signal(0);
            saving.open(folder);
            for (int round = saving.getInt("round") + 1;; ++round) {
                for (int key = 0; key < kKeys; ++key) saving.setString(std::to_string(key), textOf(round));
                saving.setInt("round", round);
                saving.flush();
                signal(round);
            }
        });
        game.next();
        // The later attempts wait for one finished flush. The early ones count on none.
        int flushed = early ? 0 : game.next().value();
        // The wait grows with the square of the attempt, from 0 to about 38 milliseconds, so the
        // kills lie close together at first and spread out later.
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * attempt * 25));
        game.kill();
        while (const auto round = game.next()) flushed = *round;

        reopen();
        const int round = store.getInt("round");
        // A kill can fall between a finished flush and its signal, so one round more than was
        // signalled is right as well.
        ASSERT_THAT(round, testing::AnyOf(flushed, flushed + 1));
        for (int key = 0; key < kKeys; ++key) {
            ASSERT_EQ(store.getString(std::to_string(key)), round > 0 ? textOf(round) : "");
        }
        ASSERT_THAT(told, IsEmpty());
    }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideUntouchedAndThePlayerIsTold) {
    reopen();
    for (int key = 0; key < 100; ++key) store.setString(std::to_string(key), std::string(300, 'x'));
    saveGold(5);
    store.close();
    const std::string sound = bytesOf(file);
    // The good bytes are read before this, so the last damage is a sound database that merely
    // lacks the expected table.
    sql("ALTER TABLE store RENAME TO other");
    const std::vector<std::string> damages{"this is no database", "S", sound.substr(0, sound.size() / 2),
                                           std::string(sound).replace(8192, 4096, 4096, '\x55'),
                                           bytesOf(file)};
    const auto asideOf = [&](std::size_t i) { return file.string() + ".damaged-" + std::to_string(i + 1); };

    for (std::size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        store.close();
        told.clear();
        overwrite(file, damages[i]);
        reopen();
        EXPECT_FALSE(store.contains("gold"));
        saveGold(6);
        reopen();
        EXPECT_EQ(store.getInt("gold"), 6);
        // Two opens and a flush lie behind this, yet there is one message: the file made in place
        // of the damaged one raises no further complaint.
        EXPECT_THAT(told, ElementsAre(HasSubstr(asideOf(i))));
    }
    // Compared only at the end, which shows that no later damaged file took the place of an
    // earlier one.
    for (std::size_t i = 0; i < damages.size(); ++i) EXPECT_TRUE(bytesOf(asideOf(i)) == damages[i]) << i;
}

TEST_F(StoreTest, ADamagedFileThatCannotBeMovedYetIsNotWrittenOver) {
    fs::create_directories(folder);
    overwrite(file, "this is no database");
    {
        const ReadOnlyDisk readOnly(folder);
        // The open succeeds although the damaged file cannot be moved; the new values wait in
        // memory.
        reopen();
        saveGold(1);
    }
    EXPECT_THAT(told, ElementsAre(HasSubstr("damaged")));
    // The folder can be changed again, so this flush first sets the damaged file aside and then
    // writes the gold.
    store.flush();
    EXPECT_EQ(bytesOf(folder / "save.db.damaged-1"), "this is no database");
    reopen();
    EXPECT_EQ(store.getInt("gold"), 1);
}

TEST_F(StoreTest, AFullDiskIsToldOnceAndTheNextFlushThatWorksCatchesUp) {
    reopen();
    saveGold(1);
    {
        const FullDisk full(40'000);
        // Far larger than the space that is left, so the flushes below cannot succeed.
        store.setString("map", std::string(100'000, 'x'));
        saveGold(2);
        saveGold(3);
    }
    EXPECT_THAT(told, ElementsAre(HasSubstr("cannot be written")));
    EXPECT_EQ(store.getInt("gold"), 3);
    // The file still has the state of the last good flush, with no part of the failed ones.
    EXPECT_EQ(sql("SELECT group_concat(key || value) FROM store"), "gold1");

    store.flush();
    reopen();
    EXPECT_EQ(store.getInt("gold"), 3);
    EXPECT_EQ(store.getString("map").size(), 100'000U);
    EXPECT_EQ(told.size(), 1U);
}

TEST_F(StoreTest, ASaveOnAReadOnlyDiskLoadsAndIsWrittenOnceItCanBe) {
    // A clean close folds SQLite's write-ahead log into the file. A killed run can leave that log
    // beside it, and the gold must be found even then, in a folder where nothing can be written.
    for (const bool lastRunWasKilled : {false, true}) {
        SCOPED_TRACE(lastRunWasKilled);
        store.close();
        told.clear();
        // The object lasts until the end of this statement. Nothing is signalled, so next()
        // returns once the work is over, and the destructor then kills the process.
        OtherProcess([&](Store& saving, const auto&) {
            saving.open(folder);
            saving.setInt("gold", 1);
            saving.flush();
            if (!lastRunWasKilled) saving.close();
        }).next();
        {
            const ReadOnlyDisk readOnly(folder);
            reopen();
            EXPECT_EQ(store.getInt("gold"), 1);
            saveGold(2);
            saveGold(3);
        }
        // Both failed flushes are made up for here, and the message has come only once.
        store.flush();
        reopen();
        EXPECT_EQ(store.getInt("gold"), 3);
        EXPECT_THAT(told, ElementsAre(HasSubstr("cannot be written")));
    }
}

TEST_F(StoreTest, AFolderThatCannotBeMadeYetIsMadeByALaterFlush) {
    // With a file in its place the folder cannot be made, yet the open succeeds and the gold waits
    // in memory for a flush that works.
    overwrite(folder, "a file in the folder's place");
    reopen();
    saveGold(1);
    fs::remove(folder);
    store.flush();
    reopen();
    EXPECT_EQ(store.getInt("gold"), 1);
    EXPECT_THAT(told, ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(StoreTest, ASecondCopyIsTurnedAwayUntilTheFirstIsGone) {
    OtherProcess first([&](Store& saving, const auto&) {
        saving.open(folder);
        saving.setInt("gold", 1);
        saving.flush();
    });
    // Returns when the first copy has flushed; that copy then lingers with the store still open.
    first.next();
    EXPECT_EQ(store.open(folder), Store::Opened::InUseElsewhere);
    // Being turned away, this copy must not write: the gold read at the end is still the first
    // one's.
    saveGold(2);

    first.kill();
    reopen();
    EXPECT_EQ(store.getInt("gold"), 1);
}

}  // namespace
