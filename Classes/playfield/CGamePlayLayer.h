#pragma once

#include <string>
#include <vector>

#include "playfield/MapLayer.h"

class CGameBattleLayer;
class CGameGoodEndLayer;
class CGameHideEndLayer;
class CGameKuangLayer;
class CGameNineteenTalkLayer;
class CGameTaskLayer;
class CGameUpgradeEquipmentYinDaoLayer;

// One visit to one of the floors 1 to 100, built from its map and its record of cleared cells. What the
// hero meets opens a screen; the floor polls the game state for the outcome, changes itself and saves.
class CGamePlayLayer : public MapLayer {
public:
    enum Tag : int {
        TagFloorLayer = 1,  // in its scene
        TagLevelUp = 557,   // on the hero
        TagLoot = 701,
        TagPanel = 909,
        TagBuffOffer = 1986,
    };

    static std::unique_ptr<Scene> scene();
    CGamePlayLayer();

    void init() override;
    void onEnter() override;
    void update(float elapsed) override;
    void ccTouchEnded(const Touch& touch) override;
    void MenuJian() override;

    int floor() const { return floorNumber; }
    // The sprite that clearing the cell would remove; null if there is none.
    Sprite* objectAt(Cell cell) const;

    OPENED_SCREEN(GameBattleLayer, CGameBattleLayer);
    OPENED_SCREEN(GameKuangLayer, CGameKuangLayer);
    OPENED_SCREEN(GameTaskLayer, CGameTaskLayer);
    OPENED_SCREEN(GameNineteenTalkLayer, CGameNineteenTalkLayer);
    OPENED_SCREEN(GameGoodEndLayer, CGameGoodEndLayer);
    OPENED_SCREEN(GameHideEndLayer, CGameHideEndLayer);
    OPENED_SCREEN(GameUpgradeEquipmentYinDaoLayer, CGameUpgradeEquipmentYinDaoLayer);

private:
    // Building and leaving: CGamePlayLayer.cpp
    void addMapHolder();
    void addGround();
    void addObjects();
    void FloorSprite(Cell cell, Gid ground, Node& batch);
    void DeleteTiledMapPos(Cell cell);
    void greetPlayer();
    void offerDailyBuff();
    void onBuff(int kind);
    void MapturnUp();
    void MapturnDown();
    static void ClearMemory();
    void leaveFor(int floor);
    void GameOverPrincess();
    void GameOverPrince();

    // The cells and their sprites: CGamePlayLayerCells.cpp
    void MonsterSprite(Cell cell, int z);
    void showFigures(Gid id);
    void setGid(Cell cell, Gid id) { logicLayer->setGid(cell.x, cell.y, id); }
    void recordCell(Cell cell) const;
    void takeTile(Cell cell);
    void DeleteSprite();
    void DeleteSpriteEx(Cell cell);
    void DeletePrincessSprite(Cell cell) const;
    void clearCell(Cell cell);
    void changeCell(Cell cell, Gid into, int z);
    void sendHome(Cell cell);
    void DoorAction(Gid type);
    void pressSwitch(Cell cell);
    void releaseSwitch();
    void pushStones(Gid stone, Gid target);

    // Walking and arriving: CGamePlayLayerWalk.cpp
    walk_code::Code AStarLineArray(Cell cell) const;
    void AStarLineUpdate() const;
    void AStarLine(Cell target);
    bool takeNextStep();
    bool MapMonsterType(Cell cell);
    void refuse(Gid obstacle);
    void SpecialGird();
    void pickUpLoot(Cell cell, Gid item);
    void pickUpItem(Cell cell, Gid item);
    void openChest(Cell cell, Gid chest);
    std::string XMLItemShiTouMessage(Gid chest);
    void takeStairs(Gid stairs);

    // Every frame: CGamePlayLayerOutcomes.cpp
    void refreshTopBar();
    void dropDismissedBubble();
    void runStoryFlags();
    void afterTalk(Gid met, Cell cell);
    void giveFirstSword(Cell cell);
    void giveFirstShield(Cell cell);
    void Taskupdate();
    void afterQuest(Gid giver, Cell cell);
    void Battleupdate();
    void afterEncounter(Gid met, Cell cell);
    void afterWin(Gid beaten, Cell cell);
    void afterRivalBeaten(Gid rival, Cell cell);
    void afterResultPopup(Gid beaten);

    // Screens and notices: CGamePlayLayerScreens.cpp
    void GameBattleCallBack();
    void GameKuangCallBack();
    void GameTalkCallBack();
    void GameTaskCallBack();
    void GameUpgradeEquipmentYinDao();
    void beginRivalsStory();
    void PlayMessage(Gid item, const std::string& text);
    void DeleteLabel(Node& notice);
    void ShowDisappearLabel(const std::string& text, Gid item);
    void DeleteDisappearLabel();
    void RoleLevelUpAction();
    void RoleLevelUpActionCallBack() { hero->removeChildByTag(TagLevelUp); }
    Sprite& addBattleNotice(std::string_view frame, int z);
    void showDuelNotice();
    void showRivalNotice(Gid rival);
    void showGamblerSpeech();
    void showEndingText();
    void closeBattleNotice();
    void menuCloseOtherCallBack();

    int floorNumber = 0;
    std::string helpWords;
    std::vector<Sprite*> objectSprites;  // in the order they were built; `background` owns them
    unsigned spriteSeedCounter = 0;
    Gid taskAward = gid::None;      // what the last chest held
    bool tutorialPending = false;   // it opens when the first sword's notice closes
    bool doorFlag = false;          // the gate switch is down
    bool battleNoticeOpen = false;  // any tap closes it
    bool npc17Pending = false;      // the duel is won, and she leaves when its result is closed
    bool ending = false;            // the final fight is won
};
