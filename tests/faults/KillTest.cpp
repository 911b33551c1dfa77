// The real program, on a real save, is killed while it saves.

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <random>
#include <sstream>

#include "Saves.h"
#include "bot/Bot.h"
#include "harness/Script.h"
#include "hub/CGameHomeLayer.h"
#include "support/ScreenTest.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr int kPurchases = 100;  // a gem's price goes on rising for that long

// `drive`, running on a save. A save takes some microseconds, which a signal sent by the clock hardly ever
// hits, so the program can be held, and then moved on by single system calls.
class GameProcess {
public:
    explicit GameProcess(const fs::path& save) {
        std::array<int, 2> input{};
        EXPECT_EQ(pipe2(input.data(), O_CLOEXEC), 0);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(input[0], STDIN_FILENO);
            execl(DRIVE_PROGRAM, "drive", "--save", save.c_str(), nullptr);
            _exit(1);
        }
        close(input[0]);
        input_ = input[1];
    }
    ~GameProcess() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        close(input_);
    }

    void play(const std::string& line) const {
        EXPECT_EQ(write(input_, line.data(), line.size()), std::ssize(line));
    }
    // Each is false if the program has ended.
    bool runAWhile() const { return usleep(1000) == 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
    bool hold() const { return ptrace(PTRACE_ATTACH, pid_, nullptr, nullptr) == 0 && hasStopped(); }
    bool advance() const { return ptrace(PTRACE_SYSCALL, pid_, nullptr, nullptr) == 0 && hasStopped(); }

private:
    bool hasStopped() const {
        int status = 0;
        return waitpid(pid_, &status, 0) == pid_ && WIFSTOPPED(status);
    }

    int input_;
    pid_t pid_;
};

std::uintmax_t logSize(const fs::path& save) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(save / "save.db-wal", missing);
    return missing ? 0 : size;
}

// A save with a full purse, in the hub.
Save shoppersSave() {
    const TemporaryFolder folder;
    writeSave(saveOnFloor(12), folder.path());
    const Driver game({.save = folder.path()});
    config().setMapNumber(kHubFloor);
    heroRecord().gold = kMaxGold;
    config().SaveConfig();
    return readSave(folder.path());
}

// An undisturbed visit to the shop. Every purchase saves the hero and a price, which are two keys.
struct Visit {
    explicit Visit(const Save& start) : saves{start} {
        const TemporaryFolder folder;
        writeSave(start, folder.path());
        Driver game({.save = folder.path()});
        const auto play = [&](const std::string& line) {
            script.push_back(line);
            std::istringstream input(line);
            runScript(game, input, std::cout);
            saves.push_back(readSave(folder.path()));
            logSizes.push_back(logSize(folder.path()));
        };
        const auto tapOn = [&](const Node& node) {
            const Vec2 at = node.boundsInWorld().centre();
            play(engine::format("tap %.0f %.0f\n", at.x, at.y));
        };
        play("wait 6\n");
        play("press btn_index_continue1.png\n");
        play("wait 2.5\n");
        tapOn(*game.find<CGameHomeLayer>()->figureOf(gid::DoorKeeper));
        play("wait 0.5\n");  // for the shop's buttons to take taps
        std::vector<Node*> goods = game.visibleNodes();
        std::erase_if(goods, [](Node* node) {
            return dynamic_cast<MenuItem*>(node) == nullptr || node->content() != "btn_buya1.png";
        });
        for (int i = 0; i < kPurchases; ++i) tapOn(*goods.at(2 + i % 2));
    }

    std::vector<std::string> script;
    std::vector<Save> saves;                  // before the first line and after each
    std::vector<std::uintmax_t> logSizes{0};  // likewise
};

// Kills the game as it saves the purchase in that line, so many steps after its first write.
void killWhileSaving(const fs::path& save, const Visit& visit, std::size_t line, unsigned steps) {
    const GameProcess game(save);
    for (std::size_t i = 0; i < line; ++i) game.play(visit.script[i]);
    while (logSize(save) < visit.logSizes[line]) ASSERT_TRUE(game.runAWhile());
    ASSERT_TRUE(game.hold());
    game.play(visit.script[line]);
    while (logSize(save) == visit.logSizes[line]) ASSERT_TRUE(game.advance());
    while (steps-- > 0) ASSERT_TRUE(game.advance());
}

TEST(Kill, WhileTheGameSavesLeavesAWholeSave) {
    const Visit visit(shoppersSave());
    const std::size_t firstPurchase = visit.script.size() - kPurchases;
    ASSERT_EQ(std::adjacent_find(visit.saves.end() - kPurchases - 1, visit.saves.end()), visit.saves.end())
        << "a purchase saves nothing";

    std::mt19937 random(1);
    int halfWritten = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const TemporaryFolder folder;
        writeSave(visit.saves.front(), folder.path());
        const std::size_t line = firstPurchase + random() % kPurchases;
        ASSERT_NO_FATAL_FAILURE(killWhileSaving(folder.path(), visit, line, kill % 3));

        const bool isWritten = logSize(folder.path()) == visit.logSizes[line + 1];
        ASSERT_EQ(readSave(folder.path()), visit.saves[isWritten ? line + 1 : line]);
        if (!isWritten) ++halfWritten;
    }
    EXPECT_GT(halfWritten, kKills / 2) << "the kills miss the saves";
    RecordProperty("half_written", halfWritten);
}

}  // namespace
