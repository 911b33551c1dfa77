/*
 * Checks how the state is written to the store and read back: the exact texts, the conversion of
 * single values and the repair of damaged ones. savedKeys() lists the keys with their kinds,
 * snapshot() reads them into a map, and changes() compares two such maps, so a round trip passes
 * when the difference is empty. loadAndSave() is that round trip. playFarIntoTheGame() first fills
 * the state with values unlike those of a new game, so that a field that is lost shows up.
 */
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "StateTest.h"
#include "state/Hero.h"
#include "state/SaveText.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

using Snapshot = std::map<std::string, std::string>;

// Tokens that each end in a space, in the order that HeroValuesKeepTheirPlaces spells out. The bag
// comes last, and an empty one adds no tokens.
const std::string kNewHero =
    "旅人 zs_1.png 1 99 0 999999 10 100 100 0 100 12 9999 0 100 8 9999 0 100 0 0 0.05 0.02 "
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";

// Every key that a save holds, with its kind.
std::map<std::string, std::string> savedKeys() {
    std::map<std::string, std::string> kinds;
    std::ifstream file(TEST_DIR "/data/saved_keys.txt");
    // A line gives a kind first and then the keys of that kind.
    for (std::string line, kind; std::getline(file, line);) {
        std::istringstream words(line);
        words >> kind;
        for (std::string key; words >> key;) kinds[key] = kind;
    }
    for (int floor = 0; floor <= 100; ++floor) kinds[engine::format("GameMapStruct%03d", floor)] = "record";
    return kinds;
}

// Reads each key with the getter of its kind and turns the value into text, so that all kinds fit
// into one map. A key that the store lacks is left out, which lets changes() tell it from an empty
// value. Floats get six decimals here, so a smaller difference goes unseen.
Snapshot snapshot() {
    const engine::Store& store = engine::store();
    Snapshot values;
    for (const auto& [key, kind] : savedKeys()) {
        if (!store.contains(key)) continue;
        if (kind == "bool") {
            values[key] = store.getBool(key) ? "true" : "false";
        } else if (kind == "int") {
            values[key] = std::to_string(store.getInt(key));
        } else {
            values[key] = kind == "float" ? std::to_string(store.getFloat(key)) : store.getString(key);
        }
    }
    return values;
}

// The keys whose values differ, with what they hold afterwards.
Snapshot changes(const Snapshot& before, Snapshot after) {
    for (const auto& [key, value] : before) {
        // try_emplace leaves a key alone that is present and enters the placeholder for one that
        // is gone. Equal values are then erased: {a: 1, b: 2} against {a: 1} leaves {b:
        // (missing)}. A key that only the later snapshot has stays in the result too.
        if (after.try_emplace(key, "(missing)").first->second == value) after.erase(key);
    }
    return after;
}

// Makes something of every record, with values that play can reach.
void playFarIntoTheGame() {
    CGameConfig& state = config();
    state.setMapNumber(87);
    state.setcsDoorvaluekey("FL086");
    state.setGame90CengBoss(gid::SunKing);
    state.setGameBattleOverTalk("两个 词");
    state.setGameEXP(2);
    state.setGameATTUP(0.15F);
    state.npc24Changed = true;
    state.homeGids = {1, 13, 6};
    state.hero().level = 61;
    state.hero().swords[0] = {110, gid::SkySword, 900, 120};
    state.hero().shields[0] = {150, gid::LastShield, 700, 80};
    // The doubled YellowKey and the Cross with a count of zero are deliberate: a load must keep
    // both as they are.
    state.hero().items = {{gid::YellowKey, 3}, {gid::Cross, 0}, {gid::Bomb, 2}, {gid::YellowKey, 1}};
    obtainStone(66);
    for (int floor = 0; floor <= 100; ++floor) {
        state.getGameMapStructs(floor)->visited = true;
        // These are the far and the near corner of a floor; floor 0 reaches to 11 instead of 9.
        // The damage cases go one step further, with 8 0, 0 10 and on floor 0 with 0 12, and those
        // cells are dropped.
        state.getGameMapStructs(floor)->removed = {{7, floor == 0 ? 11 : 9}, {0, 0}};
    }
    *state.getGameShopPrincessTimes(7) = {gid::AttBuffIcon, true, 1800000000, 1700000000, false, true};
    *state.getGameTaskPrincesss(99) = {2, true, false};
    state.getGameShopPrincesss(21)->talkLine = 3;
    state.getGameTaskOver(8)->value = true;
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

// Replaces the token at the index, counted from 0, and ends each token with one space. An empty
// replacement removes a token and "0 0" adds one, so both shift all that follow. An index past the
// end changes nothing.
std::string withToken(const std::string& text, int index, const std::string& replacement) {
    std::istringstream in(text);
    std::string result;
    for (std::string token; in >> token;) result += (index-- == 0 ? replacement : token) + " ";
    return result;
}

class Save : public StateTest {
protected:
    // Loads what the store holds and writes it into an empty one.
    Snapshot loadAndSave() {
        // The order matters. restart() loads while the store still holds the save, and closing
        // then empties the store, so the snapshot contains only what SaveConfig() wrote. A key
        // that it forgets comes out as missing.
        restart();
        store.close();
        config().SaveConfig();
        return snapshot();
    }

    // restart() clears the log, so this counts the repairs since the latest load.
    auto repairs() const {
        return std::ranges::count_if(log, [](const auto& line) { return line.starts_with("damaged save"); });
    }
};

TEST_F(Save, NewGameIsWrittenInTheAgreedTexts) {
    config().SaveConfig();
    const Snapshot saved = snapshot();

    EXPECT_EQ(saved.size(), savedKeys().size());
    EXPECT_EQ(saved.at("GameRoleStruct"), kNewHero);
    // The fourth token names the floor below. Floor 0 has none and names itself.
    EXPECT_EQ(saved.at("GameMapStruct000"), "FL000 0 FL000.tmx FL000 0 ");
    EXPECT_EQ(saved.at("GameMapStruct100"), "FL100 100 FL100.tmx FL099 0 ");
    EXPECT_THAT(saved.at("GameRoleJianUp"), StartsWith("176 39 0 40 0 41 0 42 0 43 0 44 0 177 64 0 "));
    EXPECT_THAT(saved.at("GameRoleDunUp"), EndsWith(" 186 145 0 146 0 147 0 148 0 149 0 150 0 "));
    std::string timers;
    // The place in this list is the index of the timer: 27, the icon of the attack buff, is at
    // place 7, and timer 7 is the one that ends that buff.
    for (int icon : {0, 29, 26, 0, 0, 0, 0, 27, 0, 28, 25, 30, 0, 0}) {
        timers += std::to_string(icon) + " 0 0 0 1 0 ";
    }
    EXPECT_EQ(saved.at("GameShopPrincessTime"), timers);
    EXPECT_EQ(saved.at("GameShopPrincess"), repeated("0 1 0 ", 22));
    EXPECT_EQ(saved.at("GameTaskPrincess"), repeated("0 0 0 ", 100));
    EXPECT_EQ(saved.at("bGameTaskOver"), repeated("0 ", 9));
    EXPECT_EQ(saved.at("HomeGID"), "");
    EXPECT_EQ(saved.at("bGameBagJianMenu"), "wuqi_1.png wuqi_2.png ");
    EXPECT_EQ(saved.at("GameBeginPic"), "GameBeginPic.png");
}

TEST_F(Save, HeroValuesKeepTheirPlaces) {
    std::string text = "name pic ";
    // Each token is its own place in the text, counted from 1, so a field that reads the wrong
    // token shows which one it took. Places 51 and 52 form one bag entry. The numbers make no
    // sensible hero, which does not matter because nothing is repaired at this level.
    for (int place = 3; place <= 52; ++place) text += std::to_string(place) + " ";
    std::istringstream in(text);
    SGameRoles roles{};
    SGameRoles::StringToSerial(roles, in);

    const SGameRole& h = roles[0];
    const std::vector<double> inSavedOrder =
        [](auto... fields) {
            return std::vector{static_cast<double>(fields)...};
        }(h.level, h.maxLevel, h.exp, h.expMax, h.needExp, h.hp, h.hpMax, h.hpBonus, h.hpTrainBase, h.att,
          h.attMax, h.attBonus, h.attTrainBase, h.def, h.defMax, h.defBonus, h.defTrainBase, h.spare1, h.gold,
          h.crit, h.miss, h.blueKeyCount, h.redKeyCount, h.yellowKeyCount, h.bombCount, h.crossCount,
          h.spare2, h.goHomeCount, h.spare3, h.flyCount, h.shoes[0], h.shoes[1], h.shoes[2], h.spareF[0],
          h.spareF[1], h.spareF[2], h.doubleHitLevel, h.suckLevel, h.reflectLevel, h.battlesWon,
          h.swords[0].level, h.swords[0].gid, h.swords[0].att, h.swords[0].attAdd, h.shields[0].level,
          h.shields[0].gid, h.shields[0].def, h.shields[0].defAdd, h.items.at(0).gid, h.items.at(0).count);
    // The first number in the list, the level, has place 3, after the name and the picture.
    for (int i = 0; i < std::ssize(inSavedOrder); ++i) EXPECT_EQ(inSavedOrder[i], i + 3);

    std::ostringstream out;
    SGameRoles::SerialToString(roles, out);
    EXPECT_EQ(out.str(), text);
}

TEST_F(Save, FloatsAreWrittenAsAStreamWritesThem) {
    // The values sit where the stream's six digits matter: 999999 is written in full, 1e6 becomes
    // 1e+06 and 1234567 becomes 1.23457e+06. Negative zero keeps its sign.
    for (const float value :
         {0.F, -0.F, 12.F, -3.F, 0.05F, 1e-7F, 999999.F, 1e6F, 1234567.F, 0.1234567F, 3e38F}) {
        save_text::Writer writer;
        writer.value(value);
        EXPECT_EQ(writer.text(), (std::ostringstream() << value << ' ').str());
    }
}

TEST_F(Save, ReadingStopsAtTheFirstValueThatDoesNotConvert) {
    // The second token is missing or is no bool, be it a word, a 2, a 1 with a letter behind it or
    // a number too large. Where a good 1 follows, it must not be read either, or it could land in
    // the wrong field.
    for (const char* text : {"5", "5 x 1", "5 2 1", "5 1x 1", "5 99999999999 1"}) {
        SGameHomePrincess quest{.line = 1, .accepted = false, .done = false};
        save_text::Reader reader(text);
        walk(reader, quest);
        EXPECT_EQ(quest.line, 5) << text;
        EXPECT_FALSE(quest.accepted || quest.done) << text;
    }
    // Cells are read in pairs. A lone 5 is dropped, and nan ends the reading even though the whole
    // pair 2 2 comes after it. Tabs and line breaks separate like spaces.
    for (const char* cells : {"3 4", "3\t4\n5", "3 4 nan 1 2 2"}) {
        SGameMapName floor;
        const std::string text = std::string("FL001 1 FL001.tmx FL000 1 ") + cells;
        save_text::Reader reader(text);
        walk(reader, floor);
        EXPECT_THAT(floor.removed, ElementsAre(engine::Vec2{3, 4})) << cells;
    }
}

TEST_F(Save, ANameWithWhiteSpaceDoesNotShiftTheHeroRecord) {
    // The name is the first token of the record. A space in it would push all later values one
    // place on, and an empty name would pull them one place back; gold would then read as
    // something else.
    for (const char* name : {"two words", ""}) {
        heroRecord().name = name;
        heroRecord().gold = 77;
        config().SaveConfig();
        EXPECT_EQ(restart().hero().gold, 77);
    }
}

TEST_F(Save, SurvivesIntoANewProcessKeyForKey) {
    const auto playAndDie = [this] {
        store.open(saveFolder.path());
        playFarIntoTheGame();
        config().SaveConfig();
        // Leaving this way runs no destructors and no exit handlers, so the file has only what
        // SaveConfig() itself brought there.
        _exit(0);
    };
    ASSERT_EXIT(playAndDie(), testing::ExitedWithCode(0), "");
    // The play above happened in a child process and left this one untouched. It is repeated here,
    // with the store still in memory, to learn what the child's file should contain.
    playFarIntoTheGame();
    config().SaveConfig();
    const Snapshot expected = snapshot();
    EXPECT_THAT(expected.at("GameShopPrincessTime"), testing::HasSubstr(" 27 1 1800000000 1700000000 0 1 "));
    EXPECT_THAT(expected.at("GameTaskPrincess"), EndsWith(" 2 1 0 "));
    EXPECT_EQ(expected.at("GameMapStruct005"), "FL005 5 FL005.tmx FL004 1 7 9 0 0 ");
    EXPECT_EQ(expected.at("HomeGID"), "1 13 6 ");

    store.open(saveFolder.path());
    EXPECT_EQ(changes(expected, loadAndSave()), Snapshot{});
    EXPECT_EQ(config().getMapNumber(), 87);
    EXPECT_TRUE(config().npc24Changed);
    EXPECT_FALSE(config().npc23Changed);
    // The exact list also shows that no repair was logged.
    EXPECT_THAT(
        log, ElementsAre("load config", "load config0", "load config2", "load config2", "load config over"));
}

TEST_F(Save, EveryPlainKeyIsKeptApartFromTheOthers) {
    config().SaveConfig();
    for (const auto& [key, kind] : savedKeys()) {
        if (kind == "record" || kind == "name") continue;
        // The changes add up from key to key, and each has to come back without disturbing the
        // others. Two keys that shared a field, or one that was never read, would show as a
        // difference. Game90CengBoss holds a gid, so it gets a boss and not 2.
        if (kind == "bool") store.setBool(key, !store.getBool(key));
        if (kind == "int") store.setInt(key, key == "Game90CengBoss" ? gid::SunKing : 2);
        if (kind == "float") store.setFloat(key, 0.5F);
        if (kind == "text") store.setString(key, "a " + key);
        const Snapshot expected = snapshot();
        EXPECT_EQ(changes(expected, loadAndSave()), Snapshot{}) << key;
    }
}

TEST_F(Save, StoredResourceNamesNeverTakeEffect) {
    config().SaveConfig();
    // Taken before the names are spoiled: saving has to put the proper names back, whatever was
    // loaded.
    const Snapshot expected = snapshot();
    for (const auto& [key, kind] : savedKeys()) {
        if (kind == "name") store.setString(key, "../other.png other.png ");
    }
    EXPECT_EQ(changes(expected, loadAndSave()), Snapshot{});
}

TEST_F(Save, MultipliersAreSavedAsWholeNumbers) {
    config().setGameEXP(1.5F);
    config().setGameGOLD(3);
    config().SaveConfig();
    // The fraction is cut off, so 1.5 comes back as 1.
    EXPECT_EQ(restart().getGameEXP(), 1);
    EXPECT_EQ(config().getGameGOLD(), 3);
}

TEST_F(Save, AStateThatWasNeverSetUpDoesNotOverwriteTheSave) {
    heroRecord().gold = 500;
    config().SaveConfig();
    // This hero has lost even his start values. SaveConfig() must notice that and leave the store
    // as it is, or the gold would come back as 0.
    heroRecord() = {};
    config().SaveConfig();
    EXPECT_EQ(restart().hero().gold, 500);
}

TEST_F(Save, WithoutItsMarkASaveIsNoSave) {
    playFarIntoTheGame();
    config().SaveConfig();
    // All other keys are still in place, yet without this one the load starts a new game.
    store.setString("GameBeginPic", "");
    EXPECT_EQ(restart().getMapNumber(), 0);
    EXPECT_THAT(heroRecord().items, testing::IsEmpty());
}

TEST_F(Save, OnlyTheDamagedValueGivesWay) {
    playFarIntoTheGame();
    config().SaveConfig();
    const Snapshot good = snapshot();
    const std::string hero = good.at("GameRoleStruct");
    const auto changed = [&](const char* key, int token, const char* value) {
        return withToken(good.at(key), token, value);
    };

    struct Case {
        const char* key;
        // The type held here picks the setter that writes the damage into the store.
        std::variant<int, float, std::string> damaged;
        std::string repaired;  // empty: as it was before the damage
    };
    // Tokens count from 0. Where no repaired text is given, the good value has to come back:
    // HomeGID loses its 0 and 5000, and floor 5 its five impossible cells. A hero of level 0 gets
    // level 1. A sword whose gid 180 turns into 182 is emptied in all four values, while the
    // shield behind it stays.
    const Case cases[] = {
        {"MapNumber", 102, "0"},
        {"MapNumber", -1, "0"},
        {"Game90CengBoss", 110, "109"},
        {"buff", 3},
        {"GameNowTaskNumber", -4},
        {"GameEXP", std::numeric_limits<int>::max(), "1"},
        {"GameDEFUP", 1e30F},
        {"GameShopBuyFuHuo", -5},
        {"HomeGID", "1 0 13 5000 6 "},
        {"GameMapStruct005", changed("GameMapStruct005", 2, "../../etc/passwd")},
        {"GameMapStruct005", changed("GameMapStruct005", 1, "6")},
        {"GameMapStruct005", good.at("GameMapStruct005") + "8 0 0 10 -1 2 1.5 2 1e30 1 "},
        {"GameMapStruct000", good.at("GameMapStruct000") + "0 12 "},
        {"GameMapStruct009", "", "FL009 9 FL009.tmx FL008 0 "},
        {"GameRoleStruct", hero + "1021 1 -3 1 31 1 999 1 177 1 151 -2 "},
        {"GameRoleStruct", withToken(hero, 1, "other.png")},
        {"GameRoleStruct", withToken(hero, 8, "0")},
        {"GameRoleStruct", withToken(hero, 2, "0"), withToken(hero, 2, "1")},
        {"GameRoleStruct", withToken(hero, 43, "182"),
         hero.substr(0, hero.find("110 180")) + "0 0 0 0 " + hero.substr(hero.find("150 187"))},
        {"GameRoleStruct", "", kNewHero},
        {"GameRoleJianUp", changed("GameRoleJianUp", 18, "9999")},
        {"GameRoleDunUp", changed("GameRoleDunUp", 0, "-1")},
        {"GameShopPrincessTime", changed("GameShopPrincessTime", 42, "4000")},
    };
    for (const Case& test : cases) {
        // Closing empties the store and restart() then finds nothing to load, so no case inherits
        // the damage of the one before. Playing and saving again gives the values in good.
        store.close();
        restart();
        playFarIntoTheGame();
        config().SaveConfig();
        if (const auto* number = std::get_if<int>(&test.damaged)) store.setInt(test.key, *number);
        if (const auto* number = std::get_if<float>(&test.damaged)) store.setFloat(test.key, *number);
        if (const auto* text = std::get_if<std::string>(&test.damaged)) store.setString(test.key, *text);
        SCOPED_TRACE(test.key + (" = " + snapshot().at(test.key)));

        Snapshot expected = good;
        if (!test.repaired.empty()) expected[test.key] = test.repaired;
        EXPECT_EQ(changes(expected, loadAndSave()), Snapshot{});
        // A repair must also be logged, not just made.
        EXPECT_GT(repairs(), 0);
    }
}

TEST_F(Save, RandomDamageLeavesAStateThatNeedsNoFurtherRepair) {
    const std::array<const char*, 8> junk{"-2147483648", "2147483647", "nan", "1e38", "", "x", "0 0", "-1"};
    // A fixed seed makes every run draw the same damage.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        store.close();
        restart();
        playFarIntoTheGame();
        config().SaveConfig();
        for (const auto& [key, kind] : savedKeys()) {
            if (kind == "int") store.setInt(key, static_cast<int>(random()));
            if (kind == "float") {
                // Any 32 bits may come up, so infinities and nan are among these floats.
                store.setFloat(key, std::bit_cast<float>(static_cast<std::uint32_t>(random())));
            }
            if (kind != "record") continue;
            const std::string text = store.getString(key);
            // Each token ends in a space, so the spaces count the tokens.
            const auto token = static_cast<int>(random() % std::ranges::count(text, ' '));
            store.setString(key, withToken(text, token, junk[random() % junk.size()]));
        }

        // The first round trip may repair as much as it likes. The second loads what the first
        // wrote and must neither change nor log anything, which shows that repaired values are
        // themselves valid.
        const Snapshot repaired = loadAndSave();
        EXPECT_GE(std::min(effectiveAtt(), effectiveDef()), 0);
        EXPECT_LE(effectiveHp(), heroRecord().hpMax);
        EXPECT_EQ(changes(repaired, loadAndSave()), Snapshot{});
        EXPECT_EQ(repairs(), 0) << "round " << round;
    }
}

}  // namespace
