// What the bot does in each popup.

#include <algorithm>

#include "bot/Bot.h"
#include "bot/Wishes.h"
#include "combat/CGameBagJianLayer.h"
#include "combat/CGameBagLayer.h"
#include "combat/CGameBattleLayer.h"
#include "combat/CGameKuangLayer.h"
#include "combat/CGameUpgradeEquipmentYinDaoLayer.h"
#include "combat/TimingBar.h"
#include "hub/CGameTransferLayer.h"
#include "hub/DialogueLayer.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/NoticePanel.h"
#include "shops/CGameShopLayer.h"
#include "state/CGameConfig.h"
#include "state/Hero.h"

namespace bot {
namespace {

// Must lie on no button of any screen that is tapped this way, or the tap would choose something.
constexpr Vec2 kBesideButtons{20, 600};
constexpr double kDailyBuffSeconds = 1800;

template <class T>
bool is(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

// The floor and the cell together tell one meeting from another, so the same foe elsewhere is not
// a repeat.
Place placeMet() {
    return {config().getMapNumber(), asCell(config().getGameBattelMonsterPos())};
}

// Far cheaper than a search of the scene, which matters in the many frames of a battle.
const TimingBar* timingBarOf(const Node& battle) {
    for (const auto& child : battle.children()) {
        if (const auto* bar = dynamic_cast<const TimingBar*>(child.get())) return bar;
    }
    return nullptr;
}

}  // namespace

void Bot::answerPopup(Node& popup) {
    // Popups with a handler of their own come first. The loop at the end would otherwise press the
    // first yes, OK or close button it found in them.
    if (const auto* battle = dynamic_cast<CGameBattleLayer*>(&popup)) return inBattle(*battle);
    if (const auto* screen = dynamic_cast<EquipmentLayer*>(&popup)) return inEquipment(*screen);
    if (is<DialogueLayer>(popup)) return inDialogue();
    if (is<CGameKuangLayer>(popup)) return inEncounter();
    if (is<CGameBagLayer>(popup)) return inBag();
    if (is<CGameUpgradeEquipmentYinDaoLayer>(popup)) return inTutorial();
    if (is<CGameShopLayer>(popup)) return atPrincess();
    if (popup.tag() == CGamePlayLayer::TagBuffOffer) return chooseDailyBuff();
    if (is<CGameTransferLayer>(popup)) {
        // The buttons stand for zones, not floors, so a floor is turned into its zone's number:
        // any floor of zone 3 presses `storey_3_0.png`.
        const int zone = zoneOfFloor(flyingTo_).number;
        return game_.press(flyingTo_ == kHubFloor ? "storey_0_1.png"
                                                  : engine::format("storey_%d_0.png", zone));
    }
    // Questions get a yes, and whatever else is open is closed.
    for (const ButtonLook& button : {kYesButton, kOkButton, kCloseButton}) {
        if (pressIfShown(button.normal)) return;
    }
    tapBesideButtons();
}

void Bot::inDialogue() {
    // Foes are left out here, because endFight notes them once they are beaten. Noting them now
    // would make the first fight look like a repeat.
    if (const Gid speaker = config().getGameMonsterGID(); !isFoe(speaker))
        planner_.noteMet(placeMet(), speaker);
    if (!pressIfShown("btn_talk_accept1.png") && !pressIfShown(kOkButton.normal)) tapBesideButtons();
}

void Bot::inEncounter() {
    if (pressIfShown("btn_use1.png")) return;  // a door or a barrier

    const Gid foe = config().getGameMonsterGID();
    // The number of these pictures on show is the index: with three of them, ratingsSeen[3] goes
    // up by one.
    ++journal_.ratingsSeen[std::ranges::count(game_.visibleNodes(), "vs_Monster_level.png", &Node::content)];
    if (style_.drinksPotions && potionBefore(foe)) {
        // Starts a chain over several screens: this popup is closed, onFloor sees the foe and
        // opens the bag, and inBag drinks until no potion is wanted and clears the field.
        drinkingFor_ = foe;
        return game_.press(kCloseButton.normal);
    }

    const MenuItem& instantWin = *game_.find<MenuItem>("nygj_btn_1.png");
    // The entry has to exist before the attack is chosen, since the strikes and the result are
    // written into the last one. Whether it is a repeat is asked now, because a win marks the
    // place as met.
    journal_.fights.push_back({.floor = config().getMapNumber(),
                               .foe = foe,
                               .instantWin = instantWin.isEnabled(),
                               .isRepeat = planner_.hasMet(placeMet(), foe)});
    // The figures that endFight subtracts from, taken before the fight can change them.
    hpBeforeFight_ = heroRecord().hp;
    goldBeforeFight_ = heroRecord().gold;
    // An instant win is taken whenever it is offered, whatever the style of attack.
    if (instantWin.isEnabled()) return game_.press(instantWin);
    game_.press(style_.attack == Style::Attack::AlwaysCritical ? "kbgj_btn_1.png" : "ptgj_btn_1.png");
}

void Bot::inBattle(const CGameBattleLayer& battle) {
    if (battle.awaitsTap()) {
        // Waits frame by frame until the bar would give the wanted strike. A style that is always
        // critical taps without looking at the bar.
        const Strike wanted = style_.attack == Style::Attack::TimedCriticals ? Strike::Critical : Strike::Hit;
        if (style_.attack != Style::Attack::AlwaysCritical && timingBarOf(battle)->aim() != wanted) {
            return game_.step();
        }
        // The list can be empty here when the bot was started in the middle of a battle.
        if (!journal_.fights.empty()) ++journal_.fights.back().strikes;
        return tapBesideButtons();
    }
    // The reward is paid a second before the popup, and a level-up heals.
    if (heroRecord().gold > goldBeforeFight_) endFight(Fight::End::Won);
    const bool showsPopup = battle.children().size() == 1;
    if (!showsPopup) return game_.step();

    if (game_.shows("lose_title_1.png")) {
        endFight(Fight::End::Lost);
        return game_.press(bagHas(gid::Cross) ? "btn_use1.png" : "btn_back_s1.png");
    }
    endFight(Fight::End::Won);
    game_.press(kOkButton.normal);
}

void Bot::endFight(Fight::End end) {
    // BrokenOff marks a fight without a result so far. This check keeps the gold and the health
    // from being counted twice.
    if (journal_.fights.empty() || journal_.fights.back().end != Fight::End::BrokenOff) return;
    Fight& fight = journal_.fights.back();
    const SGameRole& hero = heroRecord();
    const bool won = end == Fight::End::Won;
    fight.end = end;
    // A loss costs all the health he came with. With 300 of 400 before the fight, a win that
    // leaves 180 gives 120 / 400 = 0.3, and a loss gives 0.75. The cast comes before the division,
    // which would otherwise drop the fraction.
    fight.hpShareLost = static_cast<double>(hpBeforeFight_ - (won ? hero.hp : 0)) / hero.hpMax;
    journal_.goldEarned += hero.gold - goldBeforeFight_;
    if (won) planner_.noteMet(placeMet(), fight.foe);
}

void Bot::inBag() {
    // Drinking goes before flying: the feather is wanted only while no foe is waiting for him to
    // drink.
    const std::optional<Gid> wanted = drinkingFor_ ? potionBefore(*drinkingFor_) : gid::Feather;
    if (!wanted) {
        drinkingFor_.reset();
        return game_.press(kCloseButton.normal);
    }
    // Takes two frames: the first selects the thing, the next uses it. A second potion of the same
    // kind is still selected and is used at once, while another kind is selected first.
    if (std::exchange(chosenInBag_, *wanted) != *wanted) return game_.press(smallPicture(*wanted));
    if (gid::isPotion(*wanted)) ++journal_.potionsDrunk;
    game_.press("btn_packuse1.png");
}

void Bot::inEquipment(const EquipmentLayer& screen) {
    const Gear shown = is<CGameBagJianLayer>(screen) ? Gear::Sword : Gear::Shield;
    // Goes on as long as this gear is the one to strengthen. When it is the other's turn the
    // screen is closed, and onFloor opens the right one.
    if (style_.strengthens && gearToStrengthen() == shown) return game_.press(screen.strengthenButton());
    game_.press(kCloseButton.normal);
}

// In its last step the tour takes the tap for itself, and ends.
void Bot::inTutorial() {
    if (!pressIfShown("btn_upgrade1.png")) game_.press("btn_main_at1.png");
}

void Bot::atPrincess() {
    const std::optional<Gear> gear = gearToUpgrade();
    if (gear && pressIfShown("btn_talk_upgrade1.png")) return;
    if (gear) {
        // The sword's button comes first.
        std::vector<Node*> buttons = game_.visibleNodes();
        // Both upgrade buttons have the same picture, so only their order tells them apart: 0 is
        // the sword's and 1 the shield's. With none on show, the code goes on to close or chat.
        std::erase_if(buttons, [](Node* node) {
            return !is<MenuItem>(*node) || node->content() != "btn_upgrade_1.png";
        });
        if (!buttons.empty())
            return game_.press(*static_cast<MenuItem*>(buttons.at(*gear == Gear::Sword ? 0 : 1)));
    }
    if (!pressIfShown(kCloseButton.normal) && !pressIfShown("btn_talk_chat1.png")) tapBesideButtons();
}

void Bot::chooseDailyBuff() {
    game_.press("jibi_btn_1.png");
    // The buff has to be taken first, and then 1800 seconds, half an hour, are skipped so that it
    // is over before he plays on.
    if (!style_.usesDailyBuff) game_.skipTime(kDailyBuffSeconds);
}

// Tells whether it has pressed, so callers can try one button after another and still make a
// single touch.
bool Bot::pressIfShown(std::string_view picture) {
    const auto* button = game_.find<MenuItem>(picture);
    if (button != nullptr) game_.press(*button);
    return button != nullptr;
}

void Bot::tapBesideButtons() {
    game_.tap(kBesideButtons);
}

}  // namespace bot
