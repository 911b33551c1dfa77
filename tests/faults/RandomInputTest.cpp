// Random input from saves all over both rounds. Each run of 1000 inputs follows from its seed alone.
//
//     STARSTAIR_RUNS=1000 ./check --sanitize -R RandomInput.Never     a million inputs
//     STARSTAIR_SEED=731 STARSTAIR_RUNS=1 ./check -R RandomInput.Never    that one run again

#include <algorithm>

#include "Messages.h"
#include "Monkey.h"
#include "Probe.h"
#include "Saves.h"
#include "Seeds.h"
#include "bot/Bot.h"
#include "engine/host/HostMethods.h"
#include "support/ScreenTest.h"

namespace {

using testing::IsEmpty;

constexpr int kRunsByDefault = 30;
constexpr int kBurstsPerRun = 10;
constexpr int kInputsPerBurst = 100;

// While it lives, the host offers everything: videos, free coins, the daily poster, the holiday gift.
struct EagerHost {
    EagerHost() {
        engine::HostMethods::install([](const engine::HostMethodName& name) -> engine::HostMethod {
            if (name.signature != "()Z") return {};
            return [](const auto&) { return engine::HostValue{true}; };
        });
    }
    ~EagerHost() { engine::HostMethods::install({}); }
};

// The bot takes the monkey to places that he would rarely reach, and drops him there in mid-step,
// mid-talk or mid-fight. It may be at a loss after him, which is no fault of the game's.
void leadOn(Driver& game, bot::Bot& guide, int frames) {
    try {
        while (frames-- > 0) guide.act();
    } catch (const DriveError&) {
        game.step();
    }
}

void expectSoundState() {
    const SGameRole& hero = heroRecord();
    EXPECT_GT(hero.hp, 0);
    EXPECT_GE(std::min({hero.gold, hero.exp, hero.yellowKeyCount, hero.blueKeyCount, hero.redKeyCount,
                        hero.bombCount, config().getGameNowTaskNumber()}),
              0);
    std::vector<Gid> atHome = config().homeGids;
    std::ranges::sort(atHome);
    EXPECT_EQ(std::ranges::adjacent_find(atHome), atHome.end()) << "a princess has come home twice";
}

void run(unsigned seed, const std::vector<Save>& saves) {
    std::mt19937 random(seed);
    const TemporaryFolder folder;
    writeSave(saves[seed == 1 ? 0 : random() % saves.size()], folder.path());
    std::optional<EagerHost> host;
    if (random() % 4 == 0) host.emplace();

    const Messages messages;
    Driver game({.frame = seed % 2 == 0 ? kShortWindow : kTallWindow, .save = folder.path(), .seed = seed});
    Monkey monkey(game, seed);
    bot::Bot guide(game, {.rival = random() % 2 == 0 ? gid::NightQueen : gid::SunKing});
    try {
        for (int burst = 0; burst < kBurstsPerRun; ++burst) {
            leadOn(game, guide, monkey.below(1200));
            monkey.act(kInputsPerBurst);
            proveGameIsAlive(game);
            expectSoundState();
        }
        engine::director().draw(game.renderer());
    } catch (const DriveError& lock) {
        ADD_FAILURE() << lock.what() << " on map " << config().getMapNumber() << ", after:\n"
                      << monkey.trail() << game.tree();
    }
    // Whatever he has done, the save that he leaves must load as undamaged.
    game.relaunch();
    config();
    EXPECT_THAT(Driver::problems(), IsEmpty());
    EXPECT_THAT(messages.told, IsEmpty());
}

TEST(RandomInput, NeverCrashesOrLocksTheGame) {
    const std::vector<Save> saves = savesOfAJourney(2);
    forEachSeed(kRunsByDefault, [&](unsigned seed) { run(seed, saves); });
}

// No key, quest or story step may be lost on the way, however the bot's play is disturbed.
TEST(RandomInput, LeavesAGameThatCanBeFinished) {
    forEachSeed(1, [](unsigned seed) {
        const TemporaryFolder folder;
        Driver game({.save = folder.path()});
        Monkey monkey(game, seed);
        monkey.restarts = false;
        bot::Bot player(game, {.rival = seed % 2 == 0 ? gid::NightQueen : gid::SunKing});
        const auto hasEnded = [] {
            return config().isEndGameGood || config().isEndGameHide || config().isRound2;
        };
        try {
            while (!hasEnded()) {
                for (int frames = monkey.below(2000); frames > 0 && !hasEnded(); --frames) player.act();
                monkey.act(1 + monkey.below(30));
                returnToMap(game);
            }
        } catch (const DriveError& stuck) {
            ADD_FAILURE() << stuck.what() << ", after:\n" << monkey.trail() << game.tree();
        }
        EXPECT_THAT(Driver::problems(), IsEmpty());
    });
}

}  // namespace
