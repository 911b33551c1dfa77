/*
 * Checks the game state as a whole: what a first start, a second round and a new game set or keep,
 * how an old save is migrated, and how timers, bubbles and screen flags change. The tests reach
 * the state through config(), and restart() destroys the instance so that the next one is built
 * from the store. leaveTraces() and expectNoTraces() are a pair: the first dirties the state, the
 * second checks that a reset has undone it. Tests about what lasts beyond a closed store open it
 * on a folder first, since it otherwise lives in memory.
 */
#include "StateTest.h"
#include "engine/app/Director.h"
#include "state/Hero.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GameState = StateTest;

// Tells the rounds apart: the tests expect 30 in the first round and 300 in the second.
int slimeHp() {
    return monsterRecord(227).number("HP");
}

// What a play-through leaves behind, of which neither a new game nor the second round keeps anything.
void leaveTraces(CGameConfig& state) {
    state.setMapNumber(101);
    state.setGame90CengBoss(gid::SunKing);
    state.setGameShopBuyRedGem(999);
    state.npc23Changed = state.npc24Changed = true;
    state.homeGids = {1};
    state.getGameMapStructs(37)->removed = {{1, 1}};
    state.getGameMapStructs(37)->visited = true;
    state.getGameTaskPrincesss(8)->done = true;
    state.hero().level = 50;
    state.hero().swords[0].gid = gid::HolySword;
    state.reachGoodEnding();
    state.dismissBubble(8);
    for (Gid key : {gid::YellowKey, gid::BlueKey, gid::RedKey}) gainKey(key);
    gainPassage(gid::Wings);
    obtainStone(39);
}

// Each check answers a line of leaveTraces(), so a trace added there needs its check here. The
// start values are not all zero: the boss goes back to NightQueen, the price to 30 and the level
// to 1.
void expectNoTraces(CGameConfig& state) {
    EXPECT_EQ(state.getMapNumber(), 0);
    EXPECT_EQ(state.getGame90CengBoss(), gid::NightQueen);
    EXPECT_EQ(state.getGameShopBuyRedGem(), 30);
    EXPECT_FALSE(state.npc23Changed || state.npc24Changed);
    EXPECT_THAT(state.homeGids, IsEmpty());
    EXPECT_THAT(state.getGameMapStructs(37)->removed, IsEmpty());
    EXPECT_FALSE(state.getGameMapStructs(37)->visited);
    EXPECT_FALSE(state.getGameTaskPrincesss(8)->done);
    EXPECT_EQ(state.hero().level, 1);
    EXPECT_EQ(state.hero().swords[0].gid, gid::None);
    EXPECT_FALSE(state.isEndGameGood);
    EXPECT_TRUE(state.showsBubble(8));
    // A key is counted in three places, and a reset has to clear them together.
    for (Gid key : {gid::YellowKey, gid::BlueKey, gid::RedKey}) {
        EXPECT_EQ(keysHeld(key) + keysShown(key) + bagCount(key), 0);
    }
    EXPECT_FALSE(canCross(gid::Sky));
    EXPECT_FALSE(state.getGameRoleJianUps(0)->stones[0].obtained);
}

TEST_F(GameState, FirstStartBeginsANewGameWithoutSavingIt) {
    store.open(saveFolder.path());
    const CGameConfig& state = config();
    EXPECT_TRUE(state.getGameReStart() && state.getGameFirstPlay() && state.getGameBeginMusicOpen());
    EXPECT_FALSE(state.getGamePauseMusicSound());
    EXPECT_EQ(state.getGameGOLD(), 1);
    EXPECT_EQ(state.getGameOverTalk(), "终");
    EXPECT_THAT(state.basePrices, ElementsAre(10, 20, 30, 40, 50));
    EXPECT_EQ(state.getGameShopBuyBlueGem(), 40);
    EXPECT_EQ(state.getGameShopBuyBigBloodaddGold(), 21);
    EXPECT_EQ(state.getGameShopBuyFuHuoaddGoldMAX(), 52);
    EXPECT_THAT(engine::problems::all(), IsEmpty());

    // Closing and opening again leaves only what reached the folder. The version and the bubble
    // flags are there, but GameBeginPic, without which a save does not count, is not.
    store.close();
    store.open(saveFolder.path());
    EXPECT_EQ(store.getInt("versionGamer"), 2);
    EXPECT_TRUE(store.getBool("cantalk_y") && store.getBool("princepaopao_22"));
    EXPECT_FALSE(store.contains("GameBeginPic"));
}

TEST_F(GameState, SecondRoundKeepsOnlyStrengthAndGold) {
    leaveTraces(config());
    heroRecord().att = 5000;
    heroRecord().hpBonus = 40;
    heroRecord().miss = 0.3F;
    heroRecord().gold = 1200;
    config().setGameEXP(2);
    config().startRound2();

    // The first pass checks the live state, the second the same state after saving and loading, so
    // the save must also record which round it is.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        expectNoTraces(config());
        EXPECT_EQ(heroRecord().att, 5000);
        EXPECT_EQ(heroRecord().hpBonus, 40);
        EXPECT_EQ(heroRecord().miss, 0.3F);
        EXPECT_EQ(heroRecord().gold, 1200);
        // The cap grows with the round: a new hero's record has 9999 here.
        EXPECT_EQ(heroRecord().defMax, 65535);
        EXPECT_EQ(config().getGameEXP(), 2);
        EXPECT_EQ(slimeHp(), 300);
        config().SaveConfig();
        restart();
    }
}

TEST_F(GameState, NewGameAfterTheSecondRoundIsAFirstRound) {
    // The second round comes first so that NewGame() has its caps, its stronger monsters and its
    // flag to undo as well as the traces.
    config().startRound2();
    leaveTraces(config());
    heroRecord().gold = 1200;
    config().setGameDEFUP(0.5F);
    config().setGamePauseMusicSound(true);
    config().getGameMapStructs(0)->visited = true;
    config().NewGame();

    expectNoTraces(config());
    EXPECT_EQ(slimeHp(), 30);
    EXPECT_EQ(heroRecord().gold, 0);
    EXPECT_EQ(heroRecord().attMax, 9999);
    EXPECT_EQ(config().getGameDEFUP(), 0);
    EXPECT_FALSE(store.getBool("isRound2"));
    // The music setting and the visited mark of floor 0 outlive a new game, whereas floor 37,
    // marked in leaveTraces(), is forgotten.
    EXPECT_TRUE(config().getGamePauseMusicSound());
    EXPECT_TRUE(config().getGameMapStructs(0)->visited);
}

TEST_F(GameState, AnOldSaveIsMigratedOnce) {
    heroRecord().gold = 9;
    config().SaveConfig();
    // These version numbers make the save look old. Loading it then drops the hidden ending and
    // the bubble of 24, but leaves the gold alone.
    store.setInt("versionGame", 1);
    store.setInt("versionGamer", 0);
    store.setBool("isEndGameHide", true);

    EXPECT_FALSE(restart().isEndGameHide);
    EXPECT_FALSE(config().showsBubble(24));
    EXPECT_EQ(heroRecord().gold, 9);

    // The ending is now earned after the migration. If that ran at every start, the second restart
    // would drop it again.
    config().reachHiddenEnding();
    EXPECT_TRUE(restart().isEndGameHide);
}

TEST_F(GameState, ADismissedBubbleStaysAwayWithoutASave) {
    store.open(saveFolder.path());
    // The save comes before the dismissal, so the dismissal has to reach the folder by itself.
    config().SaveConfig();
    config().dismissBubble(23);
    store.close();
    store.open(saveFolder.path());
    restart();
    for (Gid npc = 0; npc <= 25; ++npc) {
        // Only 23 was dismissed here. The other five show no bubble in a new game either.
        const bool without = npc == 0 || npc == 3 || npc == 7 || npc == 22 || npc == 23 || npc == 25;
        EXPECT_EQ(config().showsBubble(npc), !without) << npc;
    }
}

TEST_F(GameState, EachTimerEndsItsOwnBuffOnTheSecond) {
    constexpr int kStart = 1'800'000'000;
    CGameConfig& state = config();
    // Timer i ends its buff in second i and is ready one second later. In second 2, timer 1 is
    // ready, timer 2 has ended but is not yet ready, and timer 3 still runs.
    for (int i = 0; i < CGameConfig::kTimerCount; ++i) {
        *state.getGameShopPrincessTimes(i) = {
            .buffActive = true, .readyAt = kStart + i + 1, .buffEndsAt = kStart + i};
    }
    for (auto set : {&CGameConfig::setGameDEFUP, &CGameConfig::setGameATTUP, &CGameConfig::setGameCRITUP,
                     &CGameConfig::setGameMISSUP, &CGameConfig::setGameEXP, &CGameConfig::setGameGOLD}) {
        (state.*set)(2);
    }

    for (int second = 0; second < CGameConfig::kTimerCount; ++second) {
        SCOPED_TRACE(second);
        engine::clock::set(kStart + second);
        state.TimeUpdate();
        for (int i = 0; i < CGameConfig::kTimerCount; ++i) {
            EXPECT_EQ(state.getGameShopPrincessTimes(i)->ready, i < second);
            EXPECT_EQ(state.getGameShopPrincessTimes(i)->buffActive, i > second);
        }
        // Timers 2, 7, 10 and 11 each take one bonus back to zero when they end, and it stays
        // there in the seconds after.
        EXPECT_EQ(state.getGameDEFUP() == 0, second >= 2);
        EXPECT_EQ(state.getGameATTUP() == 0, second >= 7);
        EXPECT_EQ(state.getGameCRITUP() == 0, second >= 10);
        EXPECT_EQ(state.getGameMISSUP() == 0, second >= 11);
    }
    // No timer resets these two, so both still hold their 2.
    EXPECT_EQ(state.getGameEXP() + state.getGameGOLD(), 4);

    // A clock that is set back must not take away a readiness already reached.
    engine::clock::set(0);
    state.TimeUpdate();
    EXPECT_TRUE(state.getGameShopPrincessTimes(0)->ready);
}

TEST_F(GameState, ScreenFlagsAreNeverCleared) {
    for (int height : {1136, 480, 960}) {
        engine::director().setDesignSize({640, height});
        config().detectDevice();
    }
    // The check follows all three heights on one instance, so it sees what has built up and not
    // the result of the last height alone.
    EXPECT_THAT(config().screenFlags, ElementsAre(false, true, false));
}

}  // namespace
