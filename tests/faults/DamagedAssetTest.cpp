// One asset at a time is missing, cut short or scrambled, all over the game.

#include <random>

#include "Messages.h"
#include "Monkey.h"
#include "Saves.h"
#include "Seeds.h"
#include "bot/Bot.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/storage/Store.h"
#include "shell/CGameSceneMng.h"
#include "support/ScreenTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// PrintTo uses these values as indices into its names, so both must keep the same order.
enum class Harm { Missing, CutShort, Scrambled };

// The game's assets, of which those whose names begin with `stem` have come to harm.
class HarmedAssets : public TemporaryFolder {
public:
    // Unharmed files are links to the real assets, so they must only be read through this folder;
    // harmed ones are altered copies. For Missing no branch applies, and the file is simply not
    // there.
    HarmedAssets(std::string_view stem, Harm harm) {
        for (const fs::path& file : fs::directory_iterator(engine::files::assetsBesideProgram())) {
            const fs::path name = file.filename();
            if (!name.string().starts_with(stem)) {
                fs::create_symlink(file, path() / name);
            } else if (harm == Harm::CutShort) {
                write(name, bytesOf(file).substr(0, 30));
            } else if (harm == Harm::Scrambled) {
                write(name, scrambled(bytesOf(file)));
            }
        }
    }

private:
    // Only digits change, so a document still parses, and it is its numbers that are wrong.
    static std::string scrambled(std::string bytes) {
        // Seeded anew for each file, so the damage does not depend on the order in which the
        // folder is listed.
        std::mt19937 random(firstSeed());
        for (std::size_t i = 1; i < bytes.size(); ++i) {
            // Only the digit right after a letter is spared: in "FL005" the first 0 stays, but the
            // 0 and 5 behind it may change. The cast is needed because isalpha is undefined for
            // negative values.
            const bool inName = std::isalpha(static_cast<unsigned char>(bytes[i - 1])) != 0;
            // About one digit in twelve is replaced: by 0 half the time, by 1 or 9 a quarter each.
            if (bytes[i] >= '0' && bytes[i] <= '9' && !inName && random() % 12 == 0)
                bytes[i] = "0019"[random() % 4];
        }
        return bytes;
    }
};

struct Case {
    const char* stem;
    Harm harm;
};

void PrintTo(const Case& test, std::ostream* out) {
    constexpr std::array kNames{"missing", "cut-short", "scrambled"};
    *out << test.stem << '-' << kNames[static_cast<int>(test.harm)];
}

void expectToldOnce(const Messages& messages, const Case& test) {
    // Scrambled numbers may well go unnoticed.
    if (test.harm == Harm::Scrambled) return;
    // One message in all, even if the stem fits several files.
    EXPECT_THAT(messages.told, ElementsAre(HasSubstr(test.stem)));
}

// The game cannot be won without these. It must say so, and stay on its feet wherever it is continued.
TEST(DamagedAsset, ThatTheGameNeedsIsNamedAndCrashesNothing) {
    constexpr int kSavesPerCase = 5;
    const std::vector<Save> saves = savesOfAJourney(2);
    std::mt19937 random(firstSeed());
    for (const char* stem : {"Event.xml", "Monster.xml", "Monster2.xml", "Player.xml", "walk.xml", "FL",
                             "Home.p", "tongyongkuang", "RoleAction.p", "battle.plist", "empty"}) {
        for (const Harm harm : {Harm::Missing, Harm::CutShort, Harm::Scrambled}) {
            const Case test{stem, harm};
            SCOPED_TRACE(testing::PrintToString(test));
            // Declared before the game, so that the folders and the message list outlive it.
            const HarmedAssets assets(stem, harm);
            const TemporaryFolder folder;
            const Messages messages;
            Driver game({.save = folder.path(), .assets = assets.path()});
            for (std::size_t i = 0; i < kSavesPerCase; ++i) {
                // Round 0 is a new game; the other four each take a save from their own quarter of
                // the journey. With 40 saves the stretch is 10, and round 1 picks one of 1 to 9,
                // round 4 one of 31 to 39. Fewer than 8 saves would make the modulus below zero.
                const std::size_t stretch = saves.size() / (kSavesPerCase - 1);
                if (i > 0) {
                    // The store has to let go of the file before another is written in its place;
                    // the relaunch then reads the new one.
                    engine::store().close();
                    writeSave(saves[(i - 1) * stretch + 1 + random() % (stretch - 1)], folder.path());
                    game.relaunch();
                }
                // The title's buttons may be among the casualties.
                game.wait(6);
                i == 0 ? CGameSceneMng::MenuNewGameCallBack() : CGameSceneMng::MenuGoOnGameCallBack();
                game.waitForFade();
                if (i < 2) engine::director().draw(game.renderer());
                Monkey(game, random()).act(150);
            }
            // Checked after all five rounds, so the relaunches must not repeat the message either.
            expectToldOnce(messages, test);
        }
    }
}

void expectRoundIsFinished(Driver& game) {
    bot::Bot player(game);
    for (const int floor : {1, 55, 100}) {
        player.climbTo(floor);
        engine::director().draw(game.renderer());
    }
    player.finishRound();
}

class DispensableAsset : public testing::TestWithParam<Case> {};

TEST_P(DispensableAsset, IsNamedAndTheGameCanBeFinished) {
    // Has to be set before the device is opened. SDL's dummy driver needs no sound hardware, so
    // the music cases run on any machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const HarmedAssets assets(GetParam().stem, GetParam().harm);
    const Messages messages;
    Driver game({.assets = assets.path()});
    engine::audio().openDevice();
    expectRoundIsFinished(game);
    expectToldOnce(messages, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, DispensableAsset,
                         testing::Values(Case{"MonsterSix.plist", Harm::Missing},
                                         Case{"TiledMapOne.png", Harm::CutShort},
                                         Case{"FL1000.tmx", Harm::CutShort},
                                         Case{"battlemusic.mp3", Harm::CutShort},
                                         Case{"mudimusic.mp3", Harm::Missing}));

// In a process of its own, as a font that has been found once is kept.
TEST(DamagedAsset, WithoutAnyFontTheGameSaysSoAndCanBeFinished) {
    // The result is returned, not passed to exit in here, because std::exit does not destroy
    // locals: this way the game and its folder are gone first.
    const auto play = [] {
        const TemporaryFolder folder;
        // This configuration names no font folders, so fontconfig finds nothing.
        folder.write("fonts.conf", "<fontconfig/>");
        setenv("FONTCONFIG_FILE", (folder.path() / "fonts.conf").c_str(), 1);
        const Messages messages;
        Driver game;
        expectRoundIsFinished(game);
        return messages.told.size() == 1 ? 0 : 1;
    };
    // This style starts the test program afresh for the child instead of merely forking, so no
    // font found by an earlier test is carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(play()), testing::ExitedWithCode(0), "missing font");
}

}  // namespace
