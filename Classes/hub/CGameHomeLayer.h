#pragma once

#include "playfield/MapLayer.h"

class CGameShopBuyLayer;
class CGameShopLayer;

// The hub on floor 0. The hero walks among the princesses he has brought home, taps one for her
// services, and leaves by the gate once the door keeper has opened it. He wakes here after a lost fight.
class CGameHomeLayer : public MapLayer {
public:
    static std::unique_ptr<Scene> scene();

    CGameHomeLayer() : MapLayer({}) {}

    void init() override;
    void onEnter() override;
    void update(float elapsed) override;
    void ccTouchEnded(const Touch& touch) override;

    // Null while she is not at home.
    Node* figureOf(Gid princess) const { return background->childByTag(princess); }

    OPENED_SCREEN(GameShopLayer, CGameShopLayer);
    OPENED_SCREEN(GameShopBuyLayer, CGameShopBuyLayer);

private:
    // The scene and its loop: CGameHomeLayer.cpp.
    Node& addCourt();
    void addHero();
    void HomeFloor(Cell cell, Gid tile, Node& batch);
    void addGuideBubble();
    void beginRevive();
    void HomeReviveupdate();

    // Who is at home, and what a tap on her does: CGameHomeLayerPrincesses.cpp.
    void sendAwayAbsentPrincesses();
    void PrincessSprite(Cell cell, int z);
    void addPrincess(Gid princess, Cell cell, int z, int variant);
    void updateBubbles();
    void dropClaimedBubbles();
    void raiseReadyBubbles();
    void TurnShop(Gid id);
    void serve(Gid princess);
    void TurnShopCallBack();
    void meetDoorKeeper();

    // The walk and the exit: CGameHomeLayerWalk.cpp.
    void fillWalkGrid();
    void AStarLine(Cell target);
    void walkOn();
    void SpecialGird();
    void MapturnUp();

    int mapNumber = config().getMapNumber();
    Sprite* reviveOverlay = nullptr;
    int reviveCount = 0;
    // The door keeper's first talk leaves these for the next frame.
    bool doorKeeperBubblePending = false;
    bool guideBubblePending = false;
};
