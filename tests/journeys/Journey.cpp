/*
 * Lets a bot play the whole game and audits the result against the game's own records. The setup
 * starts the game on a temporary save, hands it to the bot and notes the hero's stats; a round is
 * then played frame by frame while the visible texts are measured. The closing checks recompute
 * keys, bombs, stones and stats from the cleared cells and levels, and compare them with what the
 * hero holds. They count from the noted stats, so these must be taken anew whenever a round
 * begins.
 */
#include "Journey.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "hub/Quests.h"
#include "playfield/CellRules.h"
#include "shops/TierUpgrade.h"
#include "state/Hero.h"
#include "widgets/DialogueBoxes.h"

namespace {

// How many cells of each kind the floors' records list as cleared.
std::map<Gid, int> clearedCells(const bot::Tower& tower) {
    std::map<Gid, int> counts;
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        for (const Vec2 cell : config().getGameMapStructs(floor)->removed) {
            // The record holds positions alone, so the drawn floor tells what stood there. Two
            // removed cells drawn as yellow doors give that door a count of 2.
            ++counts[tower.drawn(floor).at(asCell(cell))];
        }
    }
    return counts;
}

// Looks at both sets of upgrade lines, so the highest possible result is 2 * kUpgradeLineCount *
// gid::StonesPerLine, the figure that expectEverythingDone asks for.
int stonesObtained() {
    int count = 0;
    for (int i = 0; i < kUpgradeLineCount; ++i) {
        for (const UpgradeLine* line : {config().getGameRoleJianUps(i), config().getGameRoleDunUps(i)}) {
            count += static_cast<int>(std::ranges::count(line->stones, true, &UpgradeStone::obtained));
        }
    }
    return count;
}

// Recounts from the quest records what the game keeps as a running number, so that
// expectBooksBalance can compare the two. A quest counts from its acceptance until its chain is
// over.
int questsRunning() {
    int count = 0;
    for (int number = quest::FirstOfPrincesses; number <= quest::LastOfPrincesses; ++number) {
        count += questRecord(number).accepted && !isQuestChainOver(number) ? 1 : 0;
    }
    return count;
}

}  // namespace

// GoogleTest calls this even when the test body stopped early, so problems and overlong texts are
// reported in that case too.
void Journey::TearDown() {
    EXPECT_THAT(Driver::problems(), testing::IsEmpty());
    EXPECT_THAT(overlongTexts_, testing::IsEmpty());
}

// The order matters: the bot is built on the running game, and the stats can be read once that
// game has loaded its save.
void Journey::setOut(const bot::Style& style, Size window) {
    game_.emplace(DriveOptions{.frame = window, .save = save_.path()});
    player_.emplace(game(), style);
    noteStartingStats();
}

void Journey::noteStartingStats() {
    startingStats_ = {heroRecord().hpMax, heroRecord().att, heroRecord().def};
}

void Journey::playRound() {
    const Node* last = nullptr;
    while (!hasReachedEnding()) {
        player().act();
        // A battle and a walk take most of the frames, and bring no new text while they last.
        const Node* screen = bot::frontScreen();
        // Remembers this frame's screen and compares it with the one before, so a screen that
        // stays up counts as new in its first frame only.
        const bool isNew = std::exchange(last, screen) != screen;
        // Apart from new screens, dialogue panels are measured in each frame because their text
        // changes while the screen stays the same, and so is a screen at rest. Without a front
        // screen there is nothing to measure.
        if (screen != nullptr &&
            (isNew || screen->childByTag(dialogue_tag::Panel) != nullptr || bot::isAtRest())) {
            expectTextsFit(*screen);
        }
    }
    player().finishRound();
}

// Walks the whole tree below the node. The set keeps a text once however many frames show it, and
// TearDown reports them all together.
void Journey::expectTextsFit(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label != nullptr && !label->fits()) overlongTexts_.insert(label->text());
    for (const auto& child : node.children()) expectTextsFit(*child);
}

// The hero brings his strength along into the second round, so the books need a new starting point
// there.
void Journey::beginSecondRound() {
    player().playUntil([] { return config().isRound2; });
    noteStartingStats();
}

void Journey::report(const std::string& title) {
    using End = bot::Fight::End;
    std::cout << engine::format("\n%s: %.0f minutes, %zu fights, %d won, %d lost\n", title.c_str(),
                                journal().seconds / 60, journal().fights.size(), journal().count(End::Won),
                                journal().count(End::Lost))
              << journal().table() << std::endl;
}

void Journey::expectBooksBalance() {
    const SGameRole& hero = heroRecord();
    // Not const, because looking up a kind that was never cleared adds it with a count of 0, which
    // is the number wanted.
    std::map<Gid, int> cleared = clearedCells(player().tower());

    for (const Gid door : {gid::YellowDoor, gid::BlueDoor, gid::RedDoor}) {
        const Gid key = gid::keyForDoor(door);
        // A cleared key was picked up and a cleared door has used one: 12 keys and 9 doors must
        // leave 3. The bag and the hero's own count have to agree on it.
        EXPECT_EQ(keysHeld(key), cleared[key] - cleared[door]) << "key " << key;
        EXPECT_EQ(bagCount(key), keysHeld(key)) << "key " << key;
    }
    // Each opened bomb door and each blasted rock has cost one bomb.
    EXPECT_EQ(hero.bombCount, cleared[gid::Bomb] - cleared[gid::BombDoor] - cleared[gid::BombRock]);
    EXPECT_EQ(bagCount(gid::Bomb), hero.bombCount);
    EXPECT_EQ(stonesObtained(), cleared[gid::Chest1] + cleared[gid::Chest2]);
    // Just an upper bound, since potions that were drunk have left the bag.
    for (const Gid potion : {gid::SmallPotion, gid::BigPotion}) EXPECT_LE(bagCount(potion), cleared[potion]);

    Fighter earned = startingStats_;
    // Level 1 brings no gain, so a hero of level 3 has earned the gains of levels 2 and 3 on top
    // of his starting stats.
    for (int level = 2; level <= hero.level; ++level) {
        const LevelStats gain = levelStats(level).value();
        earned = {earned.hp + gain.hp, earned.att + gain.att, earned.def + gain.def};
    }
    EXPECT_EQ(hero.hpMax, earned.hp);
    // Gems add to attack and defence but not to HP. With 100 from start and levels, four red gems
    // worth 5 each must make 120.
    EXPECT_EQ(hero.att, earned.att + cleared[gid::RedGem] * XMLItemNumber(gid::RedGem));
    EXPECT_EQ(hero.def, earned.def + cleared[gid::BlueGem] * XMLItemNumber(gid::BlueGem));
    EXPECT_TRUE(0 <= hero.gold && hero.gold <= kMaxGold) << hero.gold;
    EXPECT_TRUE(0 < hero.hp && hero.hp <= hero.hpMax) << hero.hp;
    EXPECT_EQ(config().getGameNowTaskNumber(), questsRunning());
}

void Journey::expectEverythingDone() {
    // The door keeper has always been at home, and either twin takes the place of the sixth.
    EXPECT_THAT(config().homeGids, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14,
                                                                 15, 16, 17, 18, 19, 20));
    EXPECT_EQ(config().getGameNowTaskNumber(), 0);
    EXPECT_EQ(stonesObtained(), 2 * kUpgradeLineCount * gid::StonesPerLine);
    EXPECT_EQ(equipped(Gear::Sword), gid::HolySword);
    EXPECT_EQ(equipped(Gear::Shield), gid::LastShield);
    // Supplies may be left over at the end. Anything else still in the bag should have been handed
    // in on the way.
    for (const SItems& entry : heroRecord().items) {
        const bool isSupply = gid::isPotion(entry.gid) || gid::isKey(entry.gid) || entry.gid == gid::Bomb ||
                              entry.gid == gid::Cross;
        EXPECT_TRUE(isSupply) << "item " << entry.gid << " was never handed in, or was given twice";
    }
    expectBooksBalance();
}
