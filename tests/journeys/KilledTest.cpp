// The game is killed again and again, between two frames and between two saves of one frame.

#include <algorithm>
#include <random>
#include <sstream>

#include "Journey.h"
#include "engine/storage/Store.h"
#include "hub/Quests.h"
#include "state/Hero.h"

namespace {

using Numbers = std::vector<int>;

// Changes with every step of the story: a quest, a gift, a piece of equipment, a level, a zone, an ending.
Numbers storySoFar() {
    CGameConfig& state = config();
    const SGameRole& hero = state.hero();
    Numbers story{state.isRound2,
                  state.isEndGameGood,
                  state.isEndGameHide,
                  state.getGameReStart(),
                  state.getGame0CengDoor(),
                  state.getGameTaskComplete(),
                  state.getGameTaskGift(),
                  state.npc23Changed,
                  state.npc24Changed,
                  state.getGameMonsterDUBO(),
                  state.getGameShiTouJiGuan_ShaMo(),
                  state.getGameShiTouJiGuan_BingXue(),
                  state.getGame90CengJuQing(),
                  state.getGame90CengDoor(),
                  state.getGameUpgradeEquipmentYinDao(),
                  state.getGameNowTaskNumber(),
                  static_cast<int>(state.homeGids.size()),
                  zoneOfFloor(state.getMapNumber()).number,
                  hero.level,
                  hero.swords[0].gid,
                  hero.shields[0].gid,
                  hero.shoes[0],
                  hero.shoes[1],
                  hero.shoes[2]};
    for (int i = 0; i < CGameConfig::kQuestOverCount; ++i) story.push_back(state.getGameTaskOver(i)->value);
    for (int i = 0; i < CGameConfig::kQuestCount; ++i) {
        const SGameHomePrincess& record = *state.getGameTaskPrincesss(i);
        if (record.accepted) story.push_back(record.done ? -i : i);
    }
    for (const SItems& entry : hero.items) {
        if (gid::between(entry.gid, gid::FirstQuestItem, gid::LastItem))
            story.insert(story.end(), {entry.gid, entry.count});
    }
    return story;
}

// Within a round, none of these ever falls.
Numbers achievements() {
    CGameConfig& state = config();
    const SGameRole& hero = state.hero();
    Numbers counts{hero.level,
                   hero.hpMax,
                   hero.att,
                   hero.def,
                   hero.swords[0].gid,
                   hero.swords[0].level,
                   hero.shields[0].gid,
                   hero.shields[0].level,
                   static_cast<int>(state.homeGids.size())};
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        const SGameMapName& record = *state.getGameMapStructs(floor);
        counts.push_back(static_cast<int>(record.removed.size()) + (record.visited ? 1 : 0));
    }
    return counts;
}

std::string heroAsText() {
    std::ostringstream text;
    SGameRoles::SerialToString({{heroRecord()}}, text);
    return text.str();
}

// Kills the game in the frame of every story step, again straight after the save that holds it, and at
// random soon after other saves. After each kill it checks what the new process has loaded.
class Killed : public Journey {
protected:
    void TearDown() override {
        engine::store().setFlushListener({});
        Journey::TearDown();
    }

    // Stops at the first thing that a kill has broken.
    void playWithKillsUntil(const std::function<bool()>& done) {
        listen();
        while (!done() && !HasFailure()) frame();
    }

    void playRoundWithKills(const std::string& title) {
        kills_ = killsAtSaves_ = 0;
        playWithKillsUntil(hasReachedEnding);
        if (HasFailure()) return;
        report(
            engine::format("%s, %d kills (%d straight after a save)", title.c_str(), kills_, killsAtSaves_));
        EXPECT_GE(kills_, 300);
        expectEverythingDone();
    }

private:
    static constexpr unsigned kSavesPerRandomKill = 25;
    static constexpr unsigned kMostFramesToLive = 120;

    void listen() {
        engine::store().setFlushListener([this] { afterSave(); });
    }

    void frame() {
        const bool wasRound2 = config().isRound2;
        player().act();
        const bool allIsSaved = bot::isAtRest() && !dead_;
        const bool isNewRound = config().isRound2 != wasRound2;
        if (isNewRound) noteStartingStats();
        if (allIsSaved || isNewRound || kept_.empty()) kept_ = achievements();
        const bool isNewStep = stepsMade_.insert(storySoFar()).second;
        if (dead_ || isNewStep || (framesToLive_ && --*framesToLive_ <= 0)) kill(allIsSaved);
    }

    // With the store closed, the rest of this frame reaches the disk no more than a dead process's would.
    void afterSave() {
        const bool isRandomKill = !framesToLive_ && chance_() % kSavesPerRandomKill == 0;
        const bool atOnce = isRandomKill && chance_() % 2 == 0;
        if (stepsSaved_.insert(storySoFar()).second || atOnce) {
            engine::store().close();
            dead_ = true;
            ++killsAtSaves_;
        } else if (isRandomKill) {
            framesToLive_ = static_cast<int>(chance_() % kMostFramesToLive);
        }
    }

    // While the hero stands on a map with nothing open, all that he has must be in the save.
    void kill(bool allIsSaved) {
        SCOPED_TRACE(engine::format("kill %d, on floor %d", ++kills_, config().getMapNumber()));
        const bool round2 = config().isRound2;
        const std::string hero = heroAsText();
        const Numbers story = storySoFar();

        engine::store().setFlushListener({});
        game().relaunch();
        listen();
        dead_ = false;
        framesToLive_.reset();

        if (allIsSaved) {
            EXPECT_EQ(heroAsText(), hero);
            EXPECT_EQ(storySoFar(), story);
        }
        EXPECT_EQ(config().isRound2, round2);
        EXPECT_THAT(achievements(), testing::Pointwise(testing::Ge(), kept_));
        expectBooksBalance();
    }

    std::mt19937 chance_{1};
    std::set<Numbers> stepsMade_;
    std::set<Numbers> stepsSaved_;
    Numbers kept_;  // the achievements when the hero was last at rest
    int kills_ = 0;
    int killsAtSaves_ = 0;
    bool dead_ = false;
    std::optional<int> framesToLive_;
};

// The save alone carries the game: whoever takes it over remembers nothing of the way so far.
TEST_F(Journey, AStrangerCanTakeOverOnEveryFloor) {
    const bot::Style style{.attack = bot::Style::Attack::AlwaysCritical};
    setOut(style);
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        bot::Bot(game(), style).climbTo(floor);
        game().relaunch();
    }
    bot::Bot(game(), style).finishRound();
    expectEverythingDone();
}

TEST_F(Killed, OnTheWayToTheGoodEndingAndIntoTheSecondRound) {
    setOut({.attack = bot::Style::Attack::AlwaysCritical});
    playRoundWithKills("Good ending");
    EXPECT_TRUE(config().isEndGameGood);

    const Fighter veteran{heroRecord().hpMax, heroRecord().att, heroRecord().def};
    playWithKillsUntil([] { return config().isRound2; });
    EXPECT_EQ((Fighter{heroRecord().hpMax, heroRecord().att, heroRecord().def}), veteran);
    playWithKillsUntil([] { return config().getMapNumber() > kFloorsPerZone; });
}

TEST_F(Killed, OnTheWayToTheHiddenEndingWithDefeats) {
    setOut({.rival = gid::SunKing, .drinksPotions = false}, kTallWindow);
    playRoundWithKills("Hidden ending");
    EXPECT_TRUE(config().isEndGameHide);
    EXPECT_GT(journal().count(bot::Fight::End::Lost), 0);
}

}  // namespace
