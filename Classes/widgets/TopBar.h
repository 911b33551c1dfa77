#pragma once

#include <array>

#include "engine/scene/ProgressBar.h"
#include "widgets/Builders.h"

// value × 100 / most in whole numbers; 0 when `most` is 0.
int percentOf(int value, int most);
// "35/120", standing on `at` and centred on it.
DigitLabel& ShowHPNumber(Node& parent, int hp, int hpMax, Vec2 at, int tag);

// The bar across the top of the hub, the floors and the battle: HP, EXP, level, ATT, DEF and the floor.
// On a map it also has buttons, key counts and buff icons, and follows the game state.
class TopBar : public Sprite {
public:
    enum Tag : int {
        TagTopBar = 503,
        TagPanelItem = 800,  // the bag and status buttons
        TagSwordMenu = 1986,
        TagSwordItem = 26,
        TagFloor = 1000,
        TagLevel = 1012,
        TagKeyIcon = 712,
        TagRedKeys = 713,
        TagBlueKeys = 714,
        TagYellowKeys = 715,
        TagLowHp = 7758521,  // children of the HP bar
        TagLowHpInBattle = 7758522,
    };
    struct Buttons {
        MenuItem::Callback bag, status, sword, shield, questLog, pause;
    };
    struct Changes {
        bool any = false;  // the state is worth saving
        bool level = false;
    };

    // Shows the hero as the state has him now. Follow it with one of the next two.
    static TopBar& addTo(Node& layer, int floor, int z, int tag = TagTopBar);
    void addControls(const Buttons& buttons);
    void addButtonPictures();

    // Every frame of a map: redraws what has changed, and holds the hero's gold to its cap.
    Changes refresh();
    // For a battle, which keeps its own value. Tells whether it is a new one.
    bool showHp(int hp);
    // Makes the HP bar blink if the HP shown is below 30 %, and ends the blinking if it is not.
    void warnOfLowHp(int tag = TagLowHp);

    // Null without controls.
    MenuItem* swordButton() const;
    // The quest log and the pause button, which a scene may shut out for a while.
    void setLogAndPauseEnabled(bool enabled);

private:
    static constexpr int kNothingShown = -1;
    struct NumberTags {
        int hp, att, def;
    };
    static constexpr NumberTags kFloorTags{1003, 1005, 1009};
    static constexpr NumberTags kHubTags{710, 709, 708};

    engine::ProgressBar& addBar(std::string_view frame, float y);
    bool showAtt(int att);
    bool showDef(int def);
    bool showLevel(int level);
    void showExp();
    bool showKeys();
    void showBuffIcons();
    bool watchGold();

    NumberTags numberTags = kFloorTags;
    engine::ProgressBar* hpBar = nullptr;
    engine::ProgressBar* expBar = nullptr;
    Node* keyIcon = nullptr;
    std::array<MenuItem*, 2> logAndPause{};
    int shownHP = kNothingShown;
    int shownHPMax = kNothingShown;
    int shownATT = kNothingShown;
    int shownDEF = kNothingShown;
    int shownLevel = kNothingShown;
    int shownGold = 0;
    std::array<int, 3> shownKeys{kNothingShown, kNothingShown, kNothingShown};
    int buffIconCount = 0;  // never lowered: the icons that stay do not move
};
