#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "state/ContentTables.h"
#include "state/Documents.h"
#include "state/Gid.h"
#include "state/Records.h"
#include "state/ResourceNames.h"
#include "state/StateField.h"
#include "state/Zones.h"

// The screen that the back and menu keys belong to.
enum class KeyOwner {
    Title = 1,
    Map = 2,    // the hub or a floor
    Alert = 3,  // an alert or the pause screen
    Modal = 5,
    Holiday = 30,
    HolidayPrize = 31,
};

// The attack chosen in the encounter popup.
enum class BattleMode { Normal = 1, AllCritical = 2, InstantWin = 3 };

// The kinds of the daily reward buff.
namespace daily_buff {
enum Kind : int { None = 0, Gold = 1, Exp = 2 };
}

// The whole state of the game and its one save slot. Screens never call each other back: an opener
// writes a screen's inputs here, and the screen leaves its results here as flags that the opener polls.
class CGameConfig : public ResourceNames {
public:
    static constexpr int kQuestCount = 100;
    static constexpr int kQuestOverCount = 9;
    static constexpr int kShopPrincessCount = 22;
    static constexpr int kTimerCount = 14;
    static constexpr int kShopGoodCount = 5;
    // The quest givers who can carry a bubble, in the order of princepaopao.
    static constexpr std::array<Gid, 21> kBubbleCarriers{1,  2,  4,  5,  6,  8,  9,  10, 11, 12, 13,
                                                         14, 15, 16, 17, 18, 19, 20, 21, 23, 24};

    // Loads the data documents and the save, or starts a new game when there is no save.
    CGameConfig();
    CGameConfig(const CGameConfig&) = delete;
    CGameConfig& operator=(const CGameConfig&) = delete;

    static CGameConfig* GetInstance();
    // The next GetInstance builds the state from the store again, as a new process would.
    static void DestroyInstance();

    void LoadXML();
    // True when a save exists. Appends to the bag and the other open lists, so it is for a fresh state.
    bool LoadConfig();
    void SaveConfig();
    // These three neither save nor flush.
    void NewGame();
    void startRound2();
    void Gamesetup();

    // Marks rewards ready and ends buffs by the wall clock; screens call it every frame.
    void TimeUpdate(float dt = 0);
    void ClearMemory();
    void detectDevice();
    void update(float /*dt*/) {}

    void HomeGIDSerialToString(std::ostream& out) const;
    void HomeGIDStringToSerial(std::istream& in);

    // False for a figure that never carries a bubble.
    bool showsBubble(Gid npc) const;
    // Stored and flushed at once.
    void dismissBubble(Gid npc);
    // Stored at once; the next save flushes them.
    void reachGoodEnding();
    void reachHiddenEnding();
    // Whether the player may still be asked to rate the game.
    static bool mayAskForRating();

    // The record tables. Indexes are not checked.
    SGameRole& hero() { return roles_[0]; }
    SGameRole* getGameRoleStructs(int i) { return &roles_[i]; }
    SGameMapName* getGameMapStructs(int floor) { return &floors_[floor]; }
    SGameRoleJianUp* getGameRoleJianUps(int line) { return &swordLines_[line]; }
    SGameRoleDunUp* getGameRoleDunUps(int line) { return &shieldLines_[line]; }
    SGameBool* getGameTaskOver(int i) { return &questsOver_[i]; }
    SGameHomePrincess* getGameTaskPrincesss(int quest) { return &quests_[quest]; }
    SGameShopPrincess* getGameShopPrincesss(int i) { return &shopPrincesses_[i]; }
    SGameTime* getGameShopPrincessTimes(int i) { return &timers_[i]; }

    static const std::string& getTiledMaps(Gid id) { return smallPicture(id); }
    static const std::string& getTiledMapBigs(Gid id) { return largePicture(id); }
    static const std::vector<std::string>& getGameAction() { return animationNames(); }
    const std::string& getPrincessPaopaos(int i) const { return PrincessPaopao_[i]; }

    // Layout numbers are design units already, so these only make the value or cut it to a whole number.
    static constexpr engine::Vec2 cepoint(float x, float y) { return {x, y}; }
    static constexpr engine::Vec2 cxpoint(float x, float y) { return {x, y}; }
    static constexpr engine::Size ccsizes(float width, float height) { return {width, height}; }
    static constexpr float cedes() { return 1; }
    static constexpr int ccint(float v) { return static_cast<int>(v); }
    static constexpr int ccint_y(float v) { return ccint(v); }
    static constexpr int ccint_yMonster(float v) { return ccint(v + 88); }

    // What a new game starts from, read from the data documents.
    struct BaseStats {
        int hp = 0;
        int hpMax = 0;
        int needExp = 0;
        int att = 0;
        int def = 0;
        float crit = 0;
        float miss = 0;
    };
    std::string heroName;
    BaseStats baseStats;
    std::array<int, kShopGoodCount> basePrices{};

    // Walk codes by row and column.
    int playWalkGrid[kFloorRows][kMapColumns]{};
    int homeWalkGrid[kHubRows][kMapColumns]{};

    KeyOwner backKeyOwner = KeyOwner::Title;
    BattleMode battleMode = BattleMode::Normal;
    std::vector<Gid> homeGids;          // the princesses at the hub, in the order they came
    std::array<bool, 3> screenFlags{};  // the window is 1024, 480 or 568 high
    bool npc23Changed = false;          // figure 23 has turned into 3, who has not left yet
    bool npc24Changed = false;          // likewise 24 and 7
    int saveVersion = 1;
    int buffTS = 0;  // the wall-clock second at which the daily buff was chosen
    int buff = daily_buff::None;
    bool isEndGameGood = false;
    bool isEndGameHide = false;
    bool isRound2 = false;
    std::array<bool, kBubbleCarriers.size()> princepaopao{};

    // Where the hero is and where he comes from.
    STATE_FIELD(int, MapNumber);
    STATE_FIELD(int, Mapcnt);                  // the zone whose sheets are loaded; 0 for none
    STATE_FIELD(std::string, csDoorvaluekey);  // the name of the floor left
    STATE_FIELD(std::string, csDoorvalue);     // the letter of the staircase taken

    // Inputs that an opener writes for the screen it opens.
    STATE_FIELD(int, PrincessNumber);
    STATE_FIELD(Gid, GameMonsterGID);
    STATE_FIELD(Gid, GameShopGID);
    STATE_FIELD(Gid, GameBuyPropGID);
    STATE_FIELD(engine::Vec2, GameBattelMonsterPos);  // the cell of whatever was met
    STATE_FIELD(engine::Vec2, GameTouchPoint);
    STATE_FIELD(engine::Vec2, GameSpecialGird);  // the cell being entered
    STATE_FIELD(int, GameBoxType);
    STATE_FIELD(Gid, GameBagItemNumber);  // the item to take out of the bag
    STATE_FIELD(Gid, GameBattleAward);
    STATE_FIELD(std::string, GameMessageContent);
    STATE_FIELD(int, GameShopTransferNumber);  // the floor to teleport to
    STATE_FIELD(int, GameShopTimeTypeNumber);  // the timer to speed up
    STATE_FIELD(int, GameStrengthenZimGold);
    STATE_FIELD(int, GameStrengthenAddATTorDEF);
    STATE_FIELD(bool, GameStrengthenJianorDun);

    // One-shot flags: one screen raises them, another acts and clears them.
    STATE_FIELD(bool, GameRoleLevelUp);
    STATE_FIELD(bool, GameBattleBegin);
    STATE_FIELD(bool, GameBattleWinLose);
    STATE_FIELD(bool, GameBattleOverTalkBool);
    STATE_FIELD(bool, GameCloseTalk);
    STATE_FIELD(bool, GameCloseTalkOther);
    STATE_FIELD(bool, GameTaskComplete);
    STATE_FIELD(bool, GameBloodSmall);
    STATE_FIELD(bool, GameBloodBig);
    STATE_FIELD(bool, GameBloodEmpty);
    STATE_FIELD(bool, GameShopTransfer);
    STATE_FIELD(bool, GameShopTransferSure);
    STATE_FIELD(bool, GameShopTrainSave);
    STATE_FIELD(bool, GameBagFuhuoUse);
    STATE_FIELD(bool, GameShopSpeedUpUse);
    STATE_FIELD(bool, GameAddBuyZimGold);
    STATE_FIELD(bool, GameTransferClose);
    STATE_FIELD(bool, GameHomeRevive);

    // Guards and switches.
    STATE_FIELD(int, GameCntNotTwoTimes);         // a step opens a screen only while this is 0
    STATE_FIELD(bool, BattleFirst, true);         // false: the hero strikes next
    STATE_FIELD(bool, GameMusicSoundType, true);  // the next floor starts its zone's music
    STATE_FIELD(bool, GamePauseMusicSound);       // sound is off
    STATE_FIELD(bool, GameBeginMusicOpen);

    // The story and the world.
    STATE_FIELD(bool, GameReStart);    // no game has been begun
    STATE_FIELD(bool, GameFirstPlay);  // the hub has not been built yet
    STATE_FIELD(bool, GameStonesword);
    STATE_FIELD(bool, GameTaskGift);
    STATE_FIELD(bool, GameMonsterDUBO);           // the gambler is beaten
    STATE_FIELD(bool, GameShiTouJiGuan_ShaMo);    // the desert mechanism
    STATE_FIELD(bool, GameShiTouJiGuan_BingXue);  // the ice mechanism
    STATE_FIELD(bool, Game90CengJuQing);          // the story of floor 90 is under way
    STATE_FIELD(bool, Game90CengJuQingHeiYe);     // the night queen is to appear
    STATE_FIELD(bool, Game90CengDoor);
    STATE_FIELD(Gid, Game90CengBoss);  // the rival who was beaten
    STATE_FIELD(bool, Game0CengDoor);
    STATE_FIELD(bool, GameHomePrincess6);
    STATE_FIELD(bool, GameHomePrincess9);
    STATE_FIELD(bool, GameHomePrincess21);
    STATE_FIELD(std::string, GameBattleOverTalk);
    STATE_FIELD(std::string, GameBattleOverMonsterName);
    STATE_FIELD(std::string, GameBattleOverBlack);
    STATE_FIELD(std::string, GameOverTalk);
    STATE_FIELD(int, GameNowTaskNumber);  // quests running
    STATE_FIELD(int, GameAcceptTaskNumber);

    // Tutorials (YinDao) and bubbles (paopao).
    STATE_FIELD(bool, GameNewPlayerGuidePaopao);
    STATE_FIELD(bool, GameNewPlayerShopPaopao);
    STATE_FIELD(bool, GameBattleYinDao);
    STATE_FIELD(bool, GameBagYinDao);
    STATE_FIELD(bool, GameUpgradeEquipmentYinDao);
    STATE_FIELD(bool, GameUpgradeEquipmentYinDaoLayer);
    STATE_FIELD(bool, GameBagEmpty);
    STATE_FIELD(std::vector<std::string>, PrincessPaopao, bubblePictures());

    // Factors on a battle's rewards, and the fractions that the princesses' buffs add.
    STATE_FIELD(float, GameEXP);
    STATE_FIELD(float, GameGOLD);
    STATE_FIELD(float, GameDEFUP);
    STATE_FIELD(float, GameATTUP);
    STATE_FIELD(float, GameCRITUP);
    STATE_FIELD(float, GameMISSUP);

    // The item shop: each good's price, its rise per purchase, and its cap.
    STATE_FIELD(int, GameShopBuySmallBlood);
    STATE_FIELD(int, GameShopBuySmallBloodaddGold);
    STATE_FIELD(int, GameShopBuySmallBloodaddGoldMAX);
    STATE_FIELD(int, GameShopBuyBigBlood);
    STATE_FIELD(int, GameShopBuyBigBloodaddGold);
    STATE_FIELD(int, GameShopBuyBigBloodaddGoldMAX);
    STATE_FIELD(int, GameShopBuyRedGem);
    STATE_FIELD(int, GameShopBuyRedGemaddGold);
    STATE_FIELD(int, GameShopBuyRedGemaddGoldMAX);
    STATE_FIELD(int, GameShopBuyBlueGem);
    STATE_FIELD(int, GameShopBuyBlueGemaddGold);
    STATE_FIELD(int, GameShopBuyBlueGemaddGoldMAX);
    STATE_FIELD(int, GameShopBuyFuHuo);
    STATE_FIELD(int, GameShopBuyFuHuoaddGold);
    STATE_FIELD(int, GameShopBuyFuHuoaddGoldMAX);

    // Lengths in seconds, and the lucky wheel.
    STATE_FIELD(int, GameShopReceiveRewardsHourTimes, 3600);
    STATE_FIELD(int, GameShopReceiveRewards24Times, 86400);
    STATE_FIELD(int, GameShopReceiveRewards72Times, 259200);
    STATE_FIELD(int, GameShopReceiveRewards5MinTimes, 60);
    STATE_FIELD(int, GameShopReceiveRewardsMinTimes, 60);
    STATE_FIELD(int, GameReviveNumber, 3);
    STATE_FIELD(int, GameShopPlayDayNumber);
    STATE_FIELD(int, GameShopPlayNumber);

    // The keys that the top bar shows.
    STATE_FIELD(int, GameYellowKeyNumber);
    STATE_FIELD(int, GameBlueKeyNumber);
    STATE_FIELD(int, GameRedKeyNumber);

    // Nothing reads these.
    STATE_FIELD(int, Numbercnt);
    STATE_FIELD(int, GameBattleBeginRoleHP);
    STATE_FIELD(bool, GameBattleDeathFuHuo);
    STATE_FIELD(bool, GameJiGuanJian, true);
    STATE_FIELD(int, GameJianElementNumber);
    STATE_FIELD(int, GameDunElementNumber);

    // Screens read the documents through eventXml() and its siblings.
    STATE_FIELD(DataDocument*, GameMonsterXML);
    STATE_FIELD(DataDocument*, GameEventXML);
    STATE_FIELD(DataDocument*, GamePlayerXML);

private:
    struct ShopGood {
        const char* element;
        int CGameConfig::*price;
        int CGameConfig::*rise;
        int CGameConfig::*cap;
    };
    static const std::array<ShopGood, kShopGoodCount> kShopGoods;

    void loadMonsters();
    void migrateOldSave();

    void resetPlayThrough(bool secondRound);
    void resetStory();
    void resetRecords();
    void storeEndingsAndBubbles(bool bubblesShown);

    // Each walks a group of saved keys, for loading and for saving alike.
    template <class Keys>
    void walkProgress(Keys& keys);
    template <class Keys>
    void walkResourceNames(Keys& keys);
    template <class Keys>
    void walkRecords(Keys& keys);
    template <class Keys>
    void walkEndingsAndBubbles(Keys& keys);

    bool isLoadedAsStored();
    void repairSave();
    void repairProgress();

    static std::unique_ptr<CGameConfig> m_pInstance;

    DataDocument monsterDocument_;
    DataDocument eventDocument_;
    DataDocument playerDocument_;

    SGameRoles roles_{};
    std::array<SGameMapName, kTopFloor + 1> floors_{};
    std::array<SGameRoleJianUp, kUpgradeLineCount> swordLines_{};
    std::array<SGameRoleDunUp, kUpgradeLineCount> shieldLines_{};
    std::array<SGameBool, kQuestOverCount> questsOver_{};
    std::array<SGameHomePrincess, kQuestCount> quests_{};
    std::array<SGameShopPrincess, kShopPrincessCount> shopPrincesses_{};
    std::array<SGameTime, kTimerCount> timers_{};
};

inline CGameConfig& config() {
    return *CGameConfig::GetInstance();
}
inline SGameRole& heroRecord() {
    return config().hero();
}
