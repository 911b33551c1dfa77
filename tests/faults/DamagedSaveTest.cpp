// The game is played on from saves that are damaged, or cannot be written.

#include <climits>
#include <random>
#include <set>
#include <sstream>

#include "Messages.h"
#include "Monkey.h"
#include "Probe.h"
#include "Saves.h"
#include "Seeds.h"
#include "bot/Bot.h"
#include "combat/CGameBagLayer.h"
#include "engine/storage/Store.h"
#include "state/ContentTables.h"
#include "support/FullDisk.h"
#include "support/ScreenTest.h"

namespace {

namespace fs = std::filesystem;
using engine::savefile::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The name under which the damaged file is set aside beside the save; the message to the player
// has to contain it.
constexpr const char* kKeptName = "save.db.damaged-1";

// Launches the game on a save whose file may first be tampered with, and plays on past the title.
struct Launch {
    // The file exists once this returns. A test that tampers with its bytes must do so before
    // playOn, which takes its copy for comparison first.
    explicit Launch(const Save& save) { writeSave(save, folder.path()); }

    fs::path file() const { return folder.path() / "save.db"; }

    // Proves the game alive before and after 150 random acts, then launches it a second time on
    // whatever those acts saved. A lock-up is caught and reported with the screen's tree, so that
    // the second launch is still tried.
    void playOn(unsigned seed) {
        bytesBefore = bytesOf(file());
        Driver game({.save = folder.path(), .seed = seed});
        try {
            proveGameIsAlive(game);
            Monkey(game, seed).act(150);
            proveGameIsAlive(game);
        } catch (const DriveError& lock) {
            ADD_FAILURE() << lock.what() << '\n' << game.tree();
        }
        // What was saved meanwhile must not bring the message again.
        game.relaunch();
        // The result is not needed; the call makes sure that the configuration is in use before
        // the problems are looked at.
        config();
        EXPECT_THAT(Driver::problems(), IsEmpty());
    }

    void expectToldAndKept() const {
        EXPECT_THAT(messages.told, ElementsAre(HasSubstr(kKeptName)));
        // Compared inside EXPECT_TRUE, so a mismatch prints the sentence and not two binary files.
        EXPECT_TRUE(bytesOf(folder.path() / kKeptName) == bytesBefore) << "the damaged file is not kept";
    }

    TemporaryFolder folder;
    Messages messages;
    std::string bytesBefore;
};

TEST(DamagedSave, ValuesThatMakeNoSenseAreToldOfAndTheFileIsKept) {
    const Save sound = saveOnFloor(5);
    const std::string hero = std::get<std::string>(sound.at("GameRoleStruct"));
    const Save damages[] = {
        {{"GameRoleStruct", hero.substr(0, 40)}},
        {{"GameRoleStruct", 7}},
        {{"GameMapStruct005", "FL005 5 FL005.tmx FL004 1 3 x 4 4 "}},
        {{"GameTaskPrincess", "0 1"}},
        {{"MapNumber", "five"}},
        {{"MapNumber", 4000}},
        {{"GameATTUP", 1e300}},
        {{"isRound2", "perhaps"}},
        {{"GameBeginPic", ""}},
    };
    for (const Save& damage : damages) {
        SCOPED_TRACE(testing::PrintToString(damage));
        Save damaged = damage;
        // insert leaves keys alone that are already there. The damaged value therefore stays, and
        // the sound save only fills in the rest: with MapNumber at 4000, the sound MapNumber is
        // ignored.
        damaged.insert(sound.begin(), sound.end());
        Launch launch(damaged);
        launch.playOn(1);
        launch.expectToldAndKept();
    }
}

// What play itself leaves in a save must never be taken for damage.
TEST(DamagedSave, NoSaveOfAJourneyThroughBothRoundsIsTakenForDamaged) {
    const std::vector<Save> saves = savesOfAJourney(2);
    const TemporaryFolder folder;
    const Messages messages;
    Driver game({.save = folder.path()});
    // The message list is shared by all launches and must stay empty, so the loop stops at the
    // first save that is complained about and names its index.
    for (std::size_t i = 1; i < saves.size(); ++i) {
        engine::store().close();
        writeSave(saves[i], folder.path());
        game.relaunch();
        config();
        ASSERT_THAT(messages.told, IsEmpty()) << "save " << i << " of " << saves.size();
    }
    EXPECT_FALSE(fs::exists(folder.path() / kKeptName));
}

TEST(DamagedSave, ARecordThatLacksOnlyItsLastSpaceIsReadWholeAndSilently) {
    const std::set<std::string> records{
        "GameRoleStruct",       "GameRoleJianUp",   "GameRoleDunUp", "GameShopPrincess",
        "GameShopPrincessTime", "GameTaskPrincess", "bGameTaskOver", "HomeGID"};
    const auto isRecord = [&](const std::string& key) {
        return records.contains(key) || key.starts_with("GameMapStruct");
    };
    Save sound = saveOnFloor(5);
    // Two known numbers, so that losing the last one with its space would show: "2 4" must still
    // give 2 and 4.
    sound["HomeGID"] = "2 4 ";
    Save cut = sound;
    for (auto& [key, value] : cut) {
        // Each record has to be a text that is not empty: std::get throws on a number, and
        // pop_back needs a character to take.
        if (isRecord(key)) std::get<std::string>(value).pop_back();
    }

    Launch launch(cut);
    {
        Driver game({.save = launch.folder.path()});
        proveGameIsAlive(game);
        EXPECT_THAT(config().homeGids, ElementsAre(2, 4));
        // Writes the records anew. The block then ends the game before the file is read, and each
        // record must have its last space back.
        config().SaveConfig();
    }
    EXPECT_THAT(launch.messages.told, IsEmpty());
    EXPECT_FALSE(fs::exists(launch.folder.path() / kKeptName));
    const Save saved = readSave(launch.folder.path());
    for (const auto& [key, value] : sound) {
        if (isRecord(key)) {
            EXPECT_EQ(saved.at(key), value) << key;
        }
    }
}

TEST(DamagedSave, AFileCutShortOrWithBytesFlippedIsPlayedOn) {
    const Save sound = saveOnFloor(25);
    forEachSeed(24, [&](unsigned seed) {
        std::mt19937 random(seed);
        Launch launch(sound);
        std::string bytes = bytesOf(launch.file());
        // One seed in four cuts the file, to between 1 byte and one less than all. The others flip
        // seed % 24 bits, seed 5 for instance five. As 24 is a multiple of 4, that is never zero
        // for them, so each file is tampered with.
        const bool cut = seed % 4 == 0;
        if (cut) bytes.resize(1 + random() % (bytes.size() - 1));
        for (unsigned flips = cut ? 0 : seed % 24; flips > 0; --flips)
            bytes[random() % bytes.size()] ^= 1 << random() % 8;
        // Overwrites the sound file that Launch wrote, before playOn notes its bytes.
        launch.folder.write("save.db", bytes);
        launch.playOn(seed);
        // A flip may fall on unused space, or turn one plausible value into another.
        if (cut || !launch.messages.told.empty()) launch.expectToldAndKept();
    });
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream input(text);
    return {std::istream_iterator<std::string>(input), {}};
}

// Puts a space after each word, the last one too, which is how the game's own records end.
// Splitting a record and joining it again thus gives the same text.
std::string textOf(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& each : words) text += each + ' ';
    return text;
}

std::string withWordReplaced(const std::string& text, std::mt19937& random, const std::string& word) {
    std::vector<std::string> words = wordsOf(text);
    // An empty text has no word to choose, and the modulus would be zero.
    if (!words.empty()) words[random() % words.size()] = word;
    return textOf(words);
}

// A bag entry of an item that the game never gives would leave the bag asking for a picture it lacks.
TEST(DamagedSave, ABagEntryOfAnItemThatIsNeverGivenIsDroppedAndTheRestIsKept) {
    // The hero's own values, then his sword's and his shield's; the bag's pairs follow.
    constexpr std::size_t kValuesBeforeTheBag = 42 + 4 + 4;
    constexpr std::size_t kLevel = 2;
    constexpr std::size_t kGold = 20;
    constexpr Gid kUnknown = 999;
    const Save sound = saveOnFloor(5);
    std::vector<std::string> values = wordsOf(std::get<std::string>(sound.at("GameRoleStruct")));
    // The conversions and the resize below rely on at least this many values.
    ASSERT_GE(values.size(), kValuesBeforeTheBag);
    std::vector<SItems> bag;
    // The bag is read as pairs of item and count; a single value left over at the end is ignored.
    for (std::size_t i = kValuesBeforeTheBag; i + 1 < values.size(); i += 2) {
        const SItems entry{std::stoi(values[i]), std::stoi(values[i + 1])};
        // The hero's own potions are left out and one entry of 3 is added, so that the label
        // looked for in the bag is known beforehand.
        if (entry.gid != gid::SmallPotion) bag.push_back(entry);
    }
    bag.push_back({gid::SmallPotion, 3});
    values.resize(kValuesBeforeTheBag);
    for (const SItems& entry : bag)
        values.insert(values.end(), {std::to_string(entry.gid), std::to_string(entry.count)});
    const std::string kept = textOf(values);
    Save damaged = sound;
    // The unknown pair goes last, behind the text that has to survive unchanged.
    damaged["GameRoleStruct"] = kept + std::to_string(kUnknown) + " 1 ";
    // The table does name a picture for this item, so a missing name cannot be the reason why the
    // entry is dropped.
    ASSERT_NE(smallPicture(kUnknown), kNoPicture) << "the picture table names nothing for " << kUnknown;

    Launch launch(damaged);
    // playOn is not used here, so the bytes for the later comparison are taken by hand.
    launch.bytesBefore = bytesOf(launch.file());
    {
        Driver game({.save = launch.folder.path()});
        ASSERT_TRUE(returnToMap(game));
        EXPECT_EQ(heroRecord().level, std::stoi(values[kLevel]));
        EXPECT_EQ(heroRecord().gold, std::stoi(values[kGold]));
        // Compares the order as well: dropping the unknown entry must not move the others.
        EXPECT_EQ(heroRecord().items, bag);

        game.press("btn_main_pack1.png");
        ASSERT_NE(game.find<CGameBagLayer>(), nullptr);
        for (const SItems& entry : bag) EXPECT_TRUE(game.shows(smallPicture(entry.gid))) << entry.gid;
        const MenuItem* potion = game.find<MenuItem>(smallPicture(gid::SmallPotion));
        ASSERT_NE(potion, nullptr);
        const auto& labels = potion->children();
        EXPECT_TRUE(std::ranges::any_of(labels, [](const auto& label) { return label->content() == "3"; }))
            << game.tree();
        EXPECT_THAT(Driver::problems(), IsEmpty());
    }
    launch.expectToldAndKept();
    // Entering the floor saved the game.
    EXPECT_EQ(readSave(launch.folder.path()).at("GameRoleStruct"), Value(kept));
}

// Many of these pass every check on loading, and it is the screens that have to bear them.
TEST(DamagedSave, AbsurdValuesCrashAndLockNothing) {
    // The 1 stands twice and so comes up in 2 of 13 draws. The two limits of int are there for
    // sums that might overflow.
    constexpr std::array kNumbers{0, 1, 1, 2, -1, 99, 101, 150, 177, 186, 9'999'999, INT_MAX, INT_MIN};
    const std::vector<Save> saves = savesOfAJourney(1);
    forEachSeed(60, [&](unsigned seed) {
        std::mt19937 random(seed);
        const auto absurd = [&] { return kNumbers[random() % kNumbers.size()]; };
        Save save = saves[1 + random() % (saves.size() - 1)];
        for (auto& [key, value] : save) {
            auto* text = std::get_if<std::string>(&value);
            // A number is replaced one time in eight. Texts are only changed word by word, and
            // only those that end in a space and are no floor maps.
            if (text == nullptr && random() % 8 == 0) value = absurd();
            const bool isTable = text != nullptr && !key.starts_with("GameMapStruct") && text->ends_with(' ');
            // Up to five replacements, which may hit the same word more than once.
            for (unsigned words = isTable ? random() % 6 : 0; words > 0; --words) {
                *text = withWordReplaced(*text, random, std::to_string(absurd()));
            }
        }
        Launch launch(save);
        launch.playOn(seed);
        // Play may push a value that was just within its bounds over them, which is told of anew.
        if (launch.messages.told.size() > 1) launch.messages.told.resize(1);
        launch.expectToldAndKept();
    });
}

TEST(DamagedSave, OnAFullDiskItIsNotWrittenOverUntilItCanBeKept) {
    Save save = saveOnFloor(2);
    save["MapNumber"] = -7;
    Launch launch(save);
    launch.bytesBefore = bytesOf(launch.file());
    Driver game({.save = launch.folder.path()});
    {
        // The room given is one byte less than the damaged file, so no whole copy of it can be
        // made.
        const FullDisk full(launch.bytesBefore.size() - 1);
        proveGameIsAlive(game);
    }
    // Takes the message out of the list, because expectToldAndKept wants the one about the kept
    // file to stand there alone.
    EXPECT_THAT(std::exchange(launch.messages.told, {}), ElementsAre(HasSubstr("cannot be written")));
    proveGameIsAlive(game);
    // The copy has to equal the bytes from before the launch, so nothing may have been written
    // over the save while the disk was full.
    launch.expectToldAndKept();
}

// The save must stay as it was on floor 3 while the hero climbs to 100, with one message for all
// the failed attempts. Once there is room, play alone has to bring the file up to date, without a
// restart in between.
TEST(FullDisk, TheGameGoesOnAndSavesEverythingOnceThereIsRoom) {
    const TemporaryFolder folder;
    const Messages messages;
    Driver game({.save = folder.path()});
    bot::Bot player(game);
    player.climbTo(3);
    const Save before = readSave(folder.path());
    {
        const FullDisk full(0);
        player.climbTo(100);
        EXPECT_EQ(readSave(folder.path()), before);
    }
    EXPECT_THAT(messages.told, ElementsAre(HasSubstr("cannot be written")));

    proveGameIsAlive(game);
    // Noted before the relaunch, after which the record comes from the file.
    const int level = heroRecord().level;
    game.relaunch();
    EXPECT_EQ(config().getMapNumber(), 100);
    EXPECT_EQ(heroRecord().level, level);
    player.finishRound();
    // Still the one message from the full disk: the relaunch and the rest of the round must add
    // none.
    EXPECT_EQ(messages.told.size(), 1U);
}

}  // namespace
