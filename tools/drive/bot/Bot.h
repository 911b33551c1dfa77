#pragma once

#include <functional>

#include "bot/Journal.h"
#include "bot/Planner.h"
#include "harness/Driver.h"

class CGameBattleLayer;
class CGameHomeLayer;
class EquipmentLayer;

namespace bot {

// The kind of player.
struct Style {
    Gid rival = gid::NightQueen;  // whom he beats on floor 90; SunKing leads to the hidden ending
    enum class Attack { NormalHits, TimedCriticals, AlwaysCritical } attack = Attack::NormalHits;
    bool strengthens = true;
    bool drinksPotions = true;
    // Nobody can refuse the daily buff, but he can put the game down until it has run out.
    bool usesDailyBuff = true;
};

// The screen that would get a touch: the innermost popup, or the scene's layer. Null during a fade.
Node* frontScreen();
// The hero stands in the hub or on a floor, and nothing is open.
bool isAtRest();

// Plays the shipped game by touches alone, from whatever screen is showing. It reads the state and the
// maps but never writes them, and the game may be relaunched between any two frames.
//
//     Driver game({.save = folder});
//     bot::Bot player(game);
//     player.climbTo(42);  // `folder` now holds a save on floor 42
class Bot {
public:
    explicit Bot(Driver& game, Style style = {});

    // Runs one frame, with at most one touch. Throws DriveError if the game has stopped getting anywhere.
    void act();
    void playUntil(const std::function<bool()>& done);
    // Until he stands on that floor with nothing open.
    void climbTo(int floor);
    // Until an ending is showing. Played on, he goes through the title into the second round.
    void finishRound();

    // Of the running round.
    const Journal& journal() const { return journal_; }
    const Tower& tower() const { return planner_.tower(); }

private:
    // The scenes: Bot.cpp
    void startAfresh();
    void answer(Node& screen);
    void onTitle();
    void inHub(const CGameHomeLayer& hub);
    void onFloor(const CGamePlayLayer& floor);
    void walk(const CGamePlayLayer& floor, const std::vector<Cell>& way);
    void flyTo(int floor);
    void openBag();
    bool openEquipment();
    void keepJournal();
    void watchProgress();
    [[noreturn]] void giveUp(const std::string& why) const;

    // The popups: BotPopups.cpp
    void answerPopup(Node& popup);
    void inDialogue();
    void inEncounter();
    void inBattle(const CGameBattleLayer& battle);
    void endFight(Fight::End end);
    void inBag();
    void inEquipment(const EquipmentLayer& screen);
    void inTutorial();
    void atPrincess();
    void chooseDailyBuff();
    bool pressIfShown(std::string_view picture);
    void tapBesideButtons();

    Driver& game_;
    Style style_;
    Planner planner_;
    Journal journal_;
    bool inRound2_;

    // What he opens the bag for: to drink before meeting this foe again, or else to fly.
    std::optional<Gid> drinkingFor_;
    int flyingTo_ = kHubFloor;
    Gid chosenInBag_ = gid::None;

    // The fight that the journal has last.
    int hpBeforeFight_ = 0;
    int goldBeforeFight_ = 0;

    std::size_t progress_ = 0;
    int framesWithoutProgress_ = 0;
};

}  // namespace bot
