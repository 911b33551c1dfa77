#include "combat/CGameKuangLayer.h"

#include <algorithm>
#include <array>

#include "combat/FightRules.h"
#include "combat/HeroFighter.h"
#include "combat/Panels.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shell/NoticePanel.h"
#include "widgets/CGameAudio.h"
#include "widgets/DigitFonts.h"
#include "widgets/FileButton.h"
#include "widgets/SharedSheets.h"

namespace {

enum Tag : int { TagName = 702, TagMessage = 704, TagPanel = 909 };
constexpr int kPanelZ = 100;

constexpr Color kInk{64, 64, 64};
constexpr Color kGreyedOut{166, 166, 166};
constexpr ButtonLook kUseButton{"btn_use1.png", "btn_use2.png"};

// Figures that stand higher in the portrait; most are floating, over a picture of their own.
struct Pose {
    Gid gid;
    float y;
    std::string_view behind;
    Vec2 behindOffset;
};
constexpr Pose kStanding{gid::None, 72};
constexpr std::array kPoses{
    Pose{gid::HiddenEndBoss, 82},         Pose{126, 102, "MB_00.png", {0, -4}},
    Pose{128, 122, "MB_02.png", {0, -4}}, Pose{129, 122, "MB_03.png", {0, -4}},
    Pose{131, 122, "MB_05.png", {0, -4}}, Pose{132, 122, "MB_06.png", {0, -4}},
    Pose{248, 122, "M_22.png", {0, 0}},   Pose{310, 122, "M_84.png", {-2, 0}},
};

const Pose& poseOf(Gid id) {
    const auto* found = std::ranges::find(kPoses, id, &Pose::gid);
    return found != kPoses.end() ? *found : kStanding;
}

// The picture of what opens a door or a barrier; None for what has to be fought.
Gid openerOf(Gid met) {
    if (gid::isDoor(met)) return gid::keyForDoor(met);
    if (gid::isBombBarrier(met)) return gid::BombIcon;
    return gid::isSwordBarrier(met) ? gid::swordForBarrier(met) : gid::None;
}

Vec2 PingJiaPic(int icon) {
    return {32 * icon + 20, 20};
}

}  // namespace

void CGameKuangLayer::init() {
    addSharedSheets();
    met_ = config().getGameMonsterGID();
    if (openerOf(met_) != gid::None) {
        KuangOrganPrompt();
    } else {
        KuangBattlePrompt();
    }
}

void CGameKuangLayer::KuangOrganPrompt() {
    Sprite& panel = addPanel(kNoticePanel, kPanelZ, TagPanel);
    Sprite& plate = addPicture(panel, "img_talkgetbg.png", {104, 192}, 0, TagPanel);
    const Gid opener = openerOf(met_);
    addPicture(plate, smallPicture(opener), plate.size().centre() - Vec2{0, gid::isSword(opener) ? 0 : 10});
    addLabel(panel, monsterRecord(met_).text(gid::isDoor(met_) ? "MESSAGE" : "ASKMESSAGE"),
             {.size = 23, .color = kInk, .box = {272, 104}, .vAlign = VAlign::Centre}, {164, 140}, 0,
             TagMessage);
    addButton(panel, kUseButton, {336, 76}, [this] { useItem(); });
    addButton(panel, kNoButton, {124, 76}, [this] { menuCloseCallback(); });
}

void CGameKuangLayer::KuangBattlePrompt() {
    const Monster monster = readMonster(met_);
    const Fighter stats = statsInEncounter(monster, bareHero());

    Sprite& panel = addPictureFile(*this, "img_popbg_fight.png", winCentre(), kPanelZ, TagPanel);
    addPortrait(panel, fightRating(armedHero(), bareHero(), stats));
    addLabel(panel, monster.name, {.size = 32, .color = kWhite, .box = {202, 40}, .vAlign = VAlign::Centre},
             {84, 492}, 0, TagName);
    addLabel(panel, monster.message, {.size = 23, .color = kInk, .box = {384, 64}, .vAlign = VAlign::Centre},
             {102, 164}, 0, TagMessage);
    for (const auto& [value, y] : {std::pair{stats.hp, 408}, {stats.att, 344}, {stats.def, 280}}) {
        addDigitsRight(panel, std::to_string(value), digit_font::StatBig, {496, y}, 0, TagMessage);
    }
    addAttackButtons(panel, allowsInstantWin(effectiveAtt(), stats));
    addButton(panel, kCloseButton, {508, 516}, [this] { menuCloseCallback(); });
}

void CGameKuangLayer::addPortrait(Node& panel, int rating) {
    const int zone = zoneOfFloor(config().getMapNumber()).number;
    Sprite& backdrop = addPicture(panel, engine::format("img_scenebattle%d.png", zone), {176, 360});
    for (int i = 0; i < rating; ++i) addPicture(backdrop, "vs_Monster_level.png", PingJiaPic(i), 10);

    const Pose& pose = poseOf(met_);
    Sprite& figure = addPicture(backdrop, smallPicture(lookOf(met_)), {96, pose.y});
    if (pose.behind.empty()) return;
    Sprite& behind = addPicture(figure, pose.behind, {}, -1);
    behind.setPosition(Vec2{figure.width() / 2, behind.height() / 2} + pose.behindOffset);
}

void CGameKuangLayer::addAttackButtons(Node& panel, bool instantWin) {
    const auto add = [&](BattleMode mode, std::string_view normal, std::string_view pressed, float x) {
        return &addButton(panel, fileButton(normal, pressed), {x, 87}, [this, mode] { attack(mode); });
    };
    add(BattleMode::Normal, "ptgj_btn_1.png", "ptgj_btn_2.png", 161);
    add(BattleMode::AllCritical, "kbgj_btn_1.png", "kbgj_btn_2.png", panel.width() / 2);
    MenuItem* instant = add(BattleMode::InstantWin, "nygj_btn_1.png", "nygj_btn_2.png", 431);
    instant->setEnabled(instantWin);
    if (!instantWin) instant->setColor(kGreyedOut);
}

void CGameKuangLayer::useItem() {
    if (spendOpener()) return proceed();
    config().setGameCntNotTwoTimes(0);
    config().setGameBattleBegin(false);
    playSound(SoundJiGuan);
    openPromptBox(*this, met_);
}

// False if the hero lacks it. A sword is not used up.
bool CGameKuangLayer::spendOpener() {
    SGameRole& hero = heroRecord();
    const Gid opener = openerOf(met_);
    if (gid::isBombBarrier(met_)) {
        if (hero.bombCount <= 0) return false;
        if (met_ == gid::BombDoor) playSound(SoundBombOpenDoor);
        --hero.bombCount;
        takeFromBag(gid::Bomb);
        return true;
    }
    if (gid::isKey(opener) ? keysHeld(opener) <= 0 : hero.swords[0].gid != opener) return false;
    playSound(SoundOpenDoor);
    if (gid::isKey(opener)) spendKey(opener);
    return true;
}

void CGameKuangLayer::attack(BattleMode mode) {
    playSound(SoundClick);
    config().battleMode = mode;
    proceed();
}

// The floor opens the way, or the battle, in the next frame.
void CGameKuangLayer::proceed() {
    config().setGameCntNotTwoTimes(0);
    config().setGameBattleBegin(true);
    close();
}

void CGameKuangLayer::menuCloseCallback() {
    config().setGameCntNotTwoTimes(0);
    config().setGameCloseTalk(true);
    config().setGameCloseTalkOther(true);
    close();
}
