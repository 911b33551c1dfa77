#pragma once

#include <functional>

#include "widgets/ModalLayer.h"
#include "widgets/Sounds.h"
#include "widgets/TopBar.h"
#include "widgets/Walker.h"

class CGameBagDunLayer;
class CGameBagJianLayer;
class CGameBagLayer;
class CGamePromptDialogBoxLayer;
class CGameRoleLayer;
class CGameStopLayer;
class CGameTalkLayer;
class CGameTaskNotes;

// What the hub and a floor have in common: a map that the hero walks by taps, the top bar with its
// buttons, and the hardware keys.
class MapLayer : public Layer {
public:
    void onExit() override;
    bool ccTouchBegan(const Touch& /*touch*/) override { return true; }
    void keyMenuClicked() override;

    // The top bar's buttons. Each stops the walk.
    void menuBagCallback();
    void menuGameRoleCallBack();
    virtual void MenuJian();
    void MenuDun();
    void menuGameTaskCallBack();
    void menuStopCallBack();

    // To be scheduled: it keeps the princesses' timers running.
    static void TimeUpdate() { config().TimeUpdate(); }

    const Walker& walker() const { return *hero; }
    // What the logic layer holds now.
    Gid gidOf(Cell cell) const { return gidAt(*logicLayer, cell); }

    OPENED_SCREEN(GameBagLayer, CGameBagLayer);
    OPENED_SCREEN(GameBagJianLayer, CGameBagJianLayer);
    OPENED_SCREEN(GameBagDunLayer, CGameBagDunLayer);
    OPENED_SCREEN(GameRoleLayer, CGameRoleLayer);
    OPENED_SCREEN(GameTaskNotes, CGameTaskNotes);
    OPENED_SCREEN(GameStopLayer, CGameStopLayer);
    OPENED_SCREEN(GameTalkLayer, CGameTalkLayer);
    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

protected:
    static constexpr int kScreenZ = 100;

    struct Manner {
        int bagAndPauseZ = kScreenZ;
        Sound questLogSound = SoundOpenBag;
    };
    // Loads the shared sheets, takes touches and keys, and lowers the guard against a second screen.
    explicit MapLayer(const Manner& manner);

    void registerWithTouchDispatcher() override { swallowTouches(touch_priority::Scene); }

    // The building steps of `init`. All but the first three need `background`.
    void addBackdrop();
    void addTopBar(int floor, int z);
    void addBottomBar();
    // Sets `tiledMap` and `logicLayer`, and marks the floor as visited.
    void loadMap(int floor);
    void addTargetMarker(int z);

    // Where the touch lands on the map. It is read in the holder's own space, so a tap follows the map
    // wherever a floor or the hub draws it.
    Vec2 mapPositionOfTouch(const Touch& touch) const { return background->worldToLocal(touch.location); }
    // Plays the marker on a tapped cell; on a blocked one, with the sound of a refusal.
    void showTarget(Cell cell, bool blocked);
    void showPrompt(int boxCode, int z = kScreenZ);

    // Leaves the map by `leave` at once or, while a screen is open, on the first frame after it has closed:
    // a screen opened during the step onto the way out belongs to this map, and is used to its end there.
    // Nothing is left once another scene is on its way.
    void leaveWhenNoScreenIsOpen(std::function<void()> leave);
    // Every frame.
    void leaveIfDue();

    Sprite* background = nullptr;  // holds the map and all that stands on it
    TileMap* tiledMap = nullptr;
    TileLayer* logicLayer = nullptr;
    Walker* hero = nullptr;
    TopBar* topBar = nullptr;
    Sprite* targetMarker = nullptr;
    bool skipNextTouch = false;

private:
    void press(Sound sound);
    bool isScreenOpen() const;

    Manner manner;
    std::function<void()> awaitedLeave;
};
