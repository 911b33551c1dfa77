/*
 * Moves the game state between its fields and the key-value store. Templated walk functions list
 * the saved keys once, and a visitor passed to them decides whether a key is loaded, written or
 * compared. Loading runs in a fixed order: read the keys, repair the values, then compare them
 * with the store, so that a damaged file can be kept before anything is written over it. Endings
 * and bubbles form a group of their own, which SaveConfig does not write.
 */
#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>

#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "state/CGameConfig.h"
#include "state/SaveText.h"
#include "state/StoreKeys.h"

using engine::store;

namespace {

// Reads keys into fields. A missing key leaves its field as it was, except that a flag reads false.
class KeyLoader {
public:
    void value(std::string_view key, bool& field) { field = store().getBool(key, false); }
    void value(std::string_view key, int& field) { field = store().getInt(key, field); }
    void value(std::string_view key, float& field) { field = store().getFloat(key, field); }
    void value(std::string_view key, std::string& field) { field = store().getString(key, field); }

    // The field is a float but its key holds an int, so a fraction does not survive a save: 2.5 is
    // written as 2 and comes back as 2.0.
    void wholeNumber(std::string_view key, float& field) {
        field = static_cast<float>(store().getInt(key, static_cast<int>(field)));
    }

    // The same walk functions take a Reader here and a Writer in the saver, so a record's layout
    // is defined in one place for both directions.
    void record(std::string_view key, auto& field) {
        const std::string text = store().getString(key, "");
        save_text::Reader reader(text);
        walk(reader, field);
    }

    void trace(const char* line) { engine::log("%s", line); }
};

// Writes fields under their keys.
class KeySaver {
public:
    void value(std::string_view key, bool field) { store().setBool(key, field); }
    void value(std::string_view key, int field) { store().setInt(key, field); }
    void value(std::string_view key, float field) { store().setFloat(key, field); }
    void value(std::string_view key, const std::string& field) { store().setString(key, field); }

    void wholeNumber(std::string_view key, float field) { value(key, static_cast<int>(field)); }

    void record(std::string_view key, const auto& field) {
        // The writer is shared by all records, so without this the text of the previous record
        // would be stored in front of this one.
        writer_.clear();
        walk(writer_, field);
        store().setString(key, writer_.text());
    }

    void trace(const char* /*line*/) {}

private:
    save_text::Writer writer_;
};

// Compares the fields with their stored keys. They differ where a value was not taken as it stood: it had
// the wrong type, its text was cut short, or it had to be repaired.
class KeyChecker {
public:
    // Flags arrive here too, because a bool promotes to int; they are compared as 0 or 1. The
    // number is turned into text so that whatever is stored must match digit for digit.
    void value(std::string_view key, int field) { value(key, std::to_string(field)); }
    void value(std::string_view key, float field) {
        // A missing key counts as taken, since the field kept its value. NAN is the fallback
        // because it equals nothing, so a key that exists but yields no float is reported as a
        // difference.
        allTaken_ &= !store().contains(key) || store().getFloat(key, NAN) == field;
    }
    void value(std::string_view key, const std::string& field) {
        // The field itself is the fallback, so a missing key compares equal.
        allTaken_ &= store().getString(key, field) == field;
    }

    void wholeNumber(std::string_view key, float field) { value(key, static_cast<int>(field)); }

    // A text whose last value lacks its space was read whole all the same.
    void record(std::string_view key, const auto& field) {
        save_text::Writer writer;
        walk(writer, field);
        const std::string& text = writer.text();
        const std::string stored = store().getString(key, text);
        // If the writer gives "1 2 ", a stored "1 2" passes as well, but a stored "1" does not.
        allTaken_ &= stored == text || stored + ' ' == text;
    }

    void trace(const char* /*line*/) {}

    bool allTaken() const { return allTaken_; }

private:
    // Once false it stays false, so a single difference anywhere in the walks decides the result.
    bool allTaken_ = true;
};

constexpr const char* kHeroKey = "GameRoleStruct";

// The keys are built once, on the first call, and live until the program ends, so the returned
// reference stays valid. The floor is not checked and must lie between kHubFloor and kTopFloor.
const std::string& floorKey(int floor) {
    static const auto keys = [] {
        std::array<std::string, kTopFloor + 1> all;
        for (int i = kHubFloor; i <= kTopFloor; ++i) all[i] = "GameMapStruct" + floorDigits(i);
        return all;
    }();
    return keys[floor];
}

void writeText(const auto& record, std::ostream& out) {
    save_text::Writer writer;
    walk(writer, record);
    out << writer.text();
}

void readText(auto& record, std::istream& in) {
    // Takes everything left in the stream, spaces included, which >> into a string would not do.
    const std::string text(std::istreambuf_iterator<char>(in), {});
    save_text::Reader reader(text);
    walk(reader, record);
}

}  // namespace

// A field is saved under its stem, and a button under "b" and its stem.
#define SAVED(Stem) keys.value(#Stem, Stem##_)
// The stem is part of the save format: SAVED(MapNumber) becomes keys.value("MapNumber",
// MapNumber_). Renaming a field therefore changes its key, and the value in existing saves is no
// longer found.
#define SAVED_BUTTON(Stem) keys.record("b" #Stem, Stem##_)

// Runs with the loader, the saver and the checker, so a key added here is loaded, written and
// compared without further code. If its value can serve as an index, a factor or part of a sum, it
// also needs a check in repairProgress.
template <class Keys>
void CGameConfig::walkProgress(Keys& keys) {
    // Fields without a trailing underscore cannot go through SAVED, which would look for buffTS_.
    keys.value("buffTS", buffTS);
    keys.value("buff", buff);
    keys.trace("load config0");
    SAVED(MapNumber);
    SAVED(csDoorvalue);
    SAVED(csDoorvaluekey);
    // This value doubles as the mark of an existing save: LoadConfig takes an empty GameBeginPic
    // to mean that there is none.
    SAVED(GameBeginPic);
    SAVED(GameNewPlayerGuidePaopao);
    keys.trace("load config2");
    SAVED(GameNewPlayerShopPaopao);
    SAVED(GameBeginMusicOpen);
    SAVED(GameBeginDiPic);
    SAVED(GameBattlePic);
    SAVED(GameBagPic);
    SAVED(GameFirstPlay);
    SAVED(GameReStart);
    SAVED(GameStonesword);
    // A one-shot flag that is saved: if it is raised but not yet handled when the game is saved,
    // it is still raised after loading.
    SAVED(GameTaskComplete);
    SAVED(GameTaskGift);
    SAVED(GameTransferClose);
    SAVED(GameAcceptTaskNumber);
    SAVED(GameNowTaskNumber);
    SAVED(GameJianElementNumber);
    SAVED(GameDunElementNumber);
    SAVED(GameBattleOverTalk);
    SAVED(GameBattleOverMonsterName);
    SAVED(GameBattleOverBlack);
    SAVED(GameShopPlayDayNumber);
    SAVED(GameHomePrincess6);
    SAVED(GameHomePrincess9);
    SAVED(GameHomePrincess21);
    SAVED(GameMonsterDUBO);
    SAVED(GameBagYinDao);
    SAVED(GameBattleYinDao);
    SAVED(GameUpgradeEquipmentYinDao);
    SAVED(GameUpgradeEquipmentYinDaoLayer);
    SAVED(GameBagEmpty);
    SAVED(Game90CengJuQing);
    SAVED(Game0CengDoor);
    SAVED(Game90CengDoor);
    SAVED(Game90CengBoss);
    SAVED(GamePauseMusicSound);
    // The two factors are kept as whole numbers. The four fractions below need float keys, as a
    // cast to int would turn 0.1 into 0.
    keys.wholeNumber("GameEXP", GameEXP_);
    keys.wholeNumber("GameGOLD", GameGOLD_);
    SAVED(GameDEFUP);
    SAVED(GameATTUP);
    SAVED(GameCRITUP);
    SAVED(GameMISSUP);
    SAVED(GameShopBuySmallBlood);
    SAVED(GameShopBuyBigBlood);
    SAVED(GameShopBuyRedGem);
    SAVED(GameShopBuyBlueGem);
    SAVED(GameShopBuyFuHuo);
    SAVED(GameShiTouJiGuan_ShaMo);
    SAVED(GameShiTouJiGuan_BingXue);
    keys.value("npc23Changed", npc23Changed);
    keys.value("npc24Changed", npc24Changed);
}

// Only the loader and the saver walk these. isLoadedAsStored leaves them out, so a difference in a
// resource name does not count as damage.
template <class Keys>
void CGameConfig::walkResourceNames(Keys& keys) {
    SAVED(GameLoadingPic);
    SAVED(GameBeginNewPic);
    SAVED(GameBeginGoOnPic);
    SAVED(GameBeginSetUpPic);
    SAVED(GameBeginLightPic);
    SAVED(GameBeginDao1Pic);
    SAVED(GameBeginDaoLight1Pic);
    SAVED(GameBeginDao2Pic);
    SAVED(GameBeginDaoLight2Pic);
    SAVED(GameBeginDao3Pic);
    SAVED(GameBeginDaoLight3Pic);
    SAVED(GameBackGroundPic);
    SAVED(GameBackGroundDingPic);
    SAVED(GameBackGroundKuangPic);
    SAVED(GameBackGroundTalkKuangPic);
    SAVED(GameBackGroundOrganKuangPic);
    SAVED(GameBagStrengthenBackGroundPic);
    SAVED(GameHomePic);
    SAVED(GameShopKuangPic);
    SAVED(GameTaskBlackPic);
    SAVED(GameShopBuyPic);
    SAVED(GameShopPlayFirst);
    SAVED(GameShopPlaySecond);
    SAVED(GameShopPlayPointer);
    SAVED(GameBackPic);
    SAVED(GameBagStrengthenPic);
    SAVED(GameBagGoldPic);
    SAVED(GameFastOverPic);
    SAVED(GameUsePic);
    SAVED(GameCancelPic);
    SAVED(GameBattleMenuPic);
    SAVED(GamePropBuyPic);
    SAVED(GameTransferPic);
    SAVED(GameTransferTopPic);
    SAVED(GameShopUpgradeEquipmentPic);
    SAVED(GameShopTrainPic);
    SAVED(GamePromptDialogBoxOnePic);
    SAVED(GamePromptDialogBoxTwoPic);
    SAVED(GamePromptDialogBoxBagPic);
    SAVED(GameSurePic);
    SAVED(GameNoPic);
    SAVED(GameShopExchangePic);
    SAVED(GameEmptyPic);
    SAVED(GameShopTimePic);
    SAVED(GameShopTimeSpeedUpPic);
    SAVED(GameSetUpPic);
    SAVED(GameSetUpContactUsPic);
    SAVED(GameSetUpProductionPersonnel);
    SAVED(GameSetUpProductionPersonnelPic);
    SAVED(GameBuyZimGoldPic);
    SAVED(GameZimGoldFreePic);
    SAVED(GameBuyVipPic);
    SAVED(GameBuyRecharge);
    SAVED(GameBuyZimGoldPicOne);
    SAVED(GameBuyZimGoldPicTwo);
    SAVED(GameBuyZimGoldPicThree);
    SAVED(GameBuyZimGoldPicFour);
    SAVED(GameBuyZimGoldPicFive);
    SAVED(GameShanBiPic);
    SAVED(GameBaoJiPicOne);
    SAVED(GameBaoJiPicTwo);
    SAVED(GameLianJiPicOne);
    SAVED(GameLianJiPicTwo);
    SAVED(GameFanTanPicOne);
    SAVED(GameFanTanPicTwo);
    SAVED(GameXiXuePicOne);
    SAVED(GameXiXuePicTwo);
    SAVED(GameTalkBiao1);
    SAVED(GameTalkBiao2);
    SAVED(GameBattleWinPic);
    SAVED(GameBattleLosePic);
    SAVED(GameWunPinBackGround);
    SAVED(GameBatchNode);
    SAVED(GameBatchNode2);
    SAVED(GameBatchNodeFM);
    SAVED(GameFrameCache);
    SAVED(GameFrameCache2);
    SAVED(GameFrameCacheFM);
    SAVED(GameBatchNodeTiledMapOne);
    SAVED(GameBatchNodeTiledMapTwo);
    SAVED(GameFrameCacheTiledMapOne);
    SAVED(GameFrameCacheTiledMapTwo);
    SAVED(GameMusicBegin);
    SAVED(GameMusicMain);
    SAVED(GameMusicSound);
    SAVED(GameMusicBattle);
    SAVED(GameMusicPlay);
    keys.trace("load config2");
    // Buttons are stored as records, not single values; this one goes under "bGameBagJianMenu".
    SAVED_BUTTON(GameBagJianMenu);
    SAVED_BUTTON(GameBagDunMenu);
    SAVED_BUTTON(GameBagGoldMenu);
    SAVED_BUTTON(GameBagZimGoldMenu);
    SAVED_BUTTON(GameBuyPropMenu);
    SAVED_BUTTON(GameTalkButton);
    SAVED_BUTTON(GameTransferMenu);
    SAVED_BUTTON(GameTrainMenu);
    SAVED_BUTTON(GameBuyZimGoldMenu);
}

#undef SAVED
#undef SAVED_BUTTON

template <class Keys>
void CGameConfig::walkRecords(Keys& keys) {
    // Each floor has a key of its own, while the arrays below go whole under one key each.
    for (int floor = kHubFloor; floor <= kTopFloor; ++floor) keys.record(floorKey(floor), floors_[floor]);
    keys.record(kHeroKey, roles_);
    keys.record("GameRoleJianUp", swordLines_);
    keys.record("GameRoleDunUp", shieldLines_);
    keys.record("GameShopPrincess", shopPrincesses_);
    keys.record("GameShopPrincessTime", timers_);
    keys.record("GameTaskPrincess", quests_);
    keys.record("bGameTaskOver", questsOver_);
    // Loading adds to the list instead of replacing it, so a second load into the same state would
    // list the princesses twice.
    keys.record("HomeGID", homeGids);
}

// These are stored at the moment they change, not by SaveConfig.
template <class Keys>
void CGameConfig::walkEndingsAndBubbles(Keys& keys) {
    keys.value(store_key::GoodEnding, isEndGameGood);
    keys.value(store_key::HiddenEnding, isEndGameHide);
    keys.value(store_key::Round2, isRound2);
    for (std::size_t i = 0; i < kBubbleCarriers.size(); ++i) {
        // The key is made from the figure's id, not its index: index 2 holds figure 4. The two
        // arrays must stay in step.
        keys.value(store_key::bubble(kBubbleCarriers[i]), princepaopao[i]);
    }
}

// Has to run after repairSave, because a repaired value is recognised by its difference from the
// stored one.
bool CGameConfig::isLoadedAsStored() {
    KeyChecker keys;
    walkEndingsAndBubbles(keys);
    walkProgress(keys);
    walkRecords(keys);
    return keys.allTaken();
}

// The fields are overwritten key by key, and a missing key keeps what the field held. The result
// tells the caller whether there was a save; when it is false, no repair has been made.
bool CGameConfig::LoadConfig() {
    KeyLoader keys;
    keys.trace("load config");
    walkEndingsAndBubbles(keys);
    keys.value(store_key::OldVersion, saveVersion);

    // The loader keeps a field whose key is missing, so a save without these two keys must start
    // from no buff.
    buffTS = buff = 0;
    walkProgress(keys);
    walkResourceNames(keys);
    walkRecords(keys);

    const bool saveExists = !GameBeginPic_.empty();
    if (saveExists) repairSave();
    // Saving writes over what was lost, or over a whole game that has only lost its mark.
    if (saveExists ? !isLoadedAsStored() : store().contains(kHeroKey)) {
        // Comes before the saver touches a key. Without the mark, a stored hero record alone is
        // enough to show that there was a game worth keeping.
        store().keepDamagedFile();
        KeySaver saver;
        // SaveConfig does not write this group, so a flag that did not read back as stored would
        // otherwise count as damage again at the next load.
        walkEndingsAndBubbles(saver);
    }
    keys.trace("load config over");
    return saveExists;
}

// Level 0 can stand for a state never set up because repairHero holds a loaded level to at least
// 1. The endings and bubbles are not walked here, since they are stored when they change.
void CGameConfig::SaveConfig() {
    // A state that was never set up must not overwrite a real save.
    if (hero().level == 0) LoadConfig();

    KeySaver keys;
    walkProgress(keys);
    walkResourceNames(keys);
    walkRecords(keys);
    // One flush after all three groups; it also writes out endings that were stored earlier
    // without a flush.
    store().flush();
}

// Gives the same text that SaveConfig stores under the hero's key.
void SGameRoles::SerialToString(const SGameRoles& roles, std::ostream& out) {
    writeText(roles, out);
}

void SGameRoles::StringToSerial(SGameRoles& roles, std::istream& in) {
    readText(roles, in);
}

void CGameConfig::HomeGIDSerialToString(std::ostream& out) const {
    writeText(homeGids, out);
}

// Reads the way LoadConfig does, so the entries are added to those already in homeGids. Nothing is
// checked here; repairSave drops invalid ids only while loading.
void CGameConfig::HomeGIDStringToSerial(std::istream& in) {
    readText(homeGids, in);
}
