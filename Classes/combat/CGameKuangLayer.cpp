/*
 * Asks the player how to deal with what stands in the way and turns the answer into flags of the
 * shared game state. init reads the gid once, MonsterKuang loads the texts and any fighter's
 * stats, and KuangType then builds either the item prompt or the battle prompt. Both decide by
 * openerOf, so what was loaded fits what is drawn. Acceptance ends in menuTureCallback and
 * cancelling in menuCloseCallback, and both lower the guard and close the popup.
 */
#include "combat/CGameKuangLayer.h"

#include <algorithm>
#include <array>

#include "combat/FightRules.h"
#include "combat/HeroFighter.h"
#include "combat/Panels.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shell/NoticePanel.h"
#include "widgets/CGameAudio.h"
#include "widgets/DialogueBoxes.h"
#include "widgets/DigitFonts.h"
#include "widgets/Figures.h"
#include "widgets/FileButton.h"
#include "widgets/Guard.h"
#include "widgets/SharedSheets.h"

namespace {

enum Tag : int { TagName = 702, TagMessage = 704, TagPanel = 909 };
constexpr int kPanelZ = 100;
constexpr int kButtonZ = 1;
constexpr int kRatingZ = 10;

constexpr Color kGreyedOut{166, 166, 166};
constexpr ButtonLook kUseButton{"btn_use1.png", "btn_use2.png"};

// The figures that stand higher in the portrait, and where the backing of one that floats is moved to.
struct Pose {
    Gid gid;
    float y;
    Vec2 backingOffset;
};
constexpr Pose kStanding{gid::None, 72};
constexpr std::array kPoses{
    Pose{gid::HiddenEndBoss, 82}, Pose{126, 102, {0, -4}}, Pose{128, 122, {0, -4}}, Pose{129, 122, {0, -4}},
    Pose{131, 122, {0, -4}},      Pose{132, 122, {0, -4}}, Pose{248, 122},          Pose{310, 122, {-2, 0}},
};

// A gid without an entry gets kStanding. The reference stays valid because both the table and the
// fallback are constants of the file.
const Pose& poseOf(Gid id) {
    const auto* found = std::ranges::find(kPoses, id, &Pose::gid);
    return found != kPoses.end() ? *found : kStanding;
}

struct Attack {
    BattleMode mode;
    ButtonLook look;
};
// The mode of each attack also becomes the tag of its button.
constexpr Attack kNormal{BattleMode::Normal, fileButton("ptgj_btn_1.png", "ptgj_btn_2.png")};
constexpr Attack kAllCritical{BattleMode::AllCritical, fileButton("kbgj_btn_1.png", "kbgj_btn_2.png")};
constexpr Attack kInstantWin{BattleMode::InstantWin, fileButton("nygj_btn_1.png", "nygj_btn_2.png")};

// The picture of what opens a door or a barrier; None for what has to be fought.
Gid openerOf(Gid met) {
    if (gid::isDoor(met)) return gid::keyForDoor(met);
    // This gid serves for the picture and for telling that an item is needed. What spendOpener
    // takes from the bag is gid::Bomb.
    if (gid::isBombBarrier(met)) return gid::BombIcon;
    return gid::isSwordBarrier(met) ? gid::swordForBarrier(met) : gid::None;
}

// Icons stand 32 apart from x 20 on: the first three at 20, 52 and 84.
Vec2 PingJiaPic(int icon) {
    return {32 * icon + 20, 20};
}

}  // namespace

// MonsterKuang has to come before KuangType, which uses the message and the stats that it loads.
void CGameKuangLayer::init() {
    addSharedSheets();
    met_ = config().getGameMonsterGID();
    MonsterKuang();
    KuangType();
}

void CGameKuangLayer::MonsterKuang() {
    // Doors and barriers keep their question under different keys. The early return leaves
    // nameText and monster_ at their defaults, which the item prompt does not use.
    if (openerOf(met_) != gid::None) {
        messageText = monsterRecord(met_).text(gid::isDoor(met_) ? "MESSAGE" : "ASKMESSAGE");
        return;
    }
    const Monster record = readMonster(met_);
    nameText = record.name;
    messageText = record.message;
    monster_ = statsInEncounter(record, bareHero());
}

// BattleSimulate runs before the prompt is built, since addPortrait draws one icon for each point
// of the rating.
void CGameKuangLayer::KuangType() {
    if (const Gid opener = openerOf(met_); opener != gid::None) return KuangOrganPrompt(opener);
    BattleSimulate();
    KuangBattlePrompt();
}

void CGameKuangLayer::KuangOrganPrompt(Gid pictureGid) {
    panel = &addPanel(kNoticePanel, kPanelZ, TagPanel);
    Sprite& plate = addItemPlate(*panel, TagPanel);
    // A sword's picture sits in the centre of the plate; a key's or a bomb's is set 10 lower.
    const Vec2 lowered{0, gid::isSword(pictureGid) ? 0 : 10};
    addPicture(plate, smallPicture(pictureGid), plate.size().centre() - lowered);
    addLabel(*panel, messageText,
             {.size = 23, .color = kDarkGrey, .box = {272, 104}, .vAlign = VAlign::Centre}, {164, 140}, 0,
             TagMessage);
    const auto use = [this] { useItem(); };
    const auto cancel = [this] { menuCloseCallback(); };
    addButton(*panel, kUseButton, {336, 76}, use, kButtonZ);
    addButton(*panel, kNoButton, {124, 76}, cancel, kButtonZ);
}

void CGameKuangLayer::BattleSimulate() {
    rating = fightRating(armedHero(), bareHero(), monster_);
}

void CGameKuangLayer::KuangBattlePrompt() {
    panel = &addPictureFile(*this, "img_popbg_fight.png", winCentre(), kPanelZ, TagPanel);
    addPortrait();
    addLabel(*panel, nameText, {.size = 32, .color = kWhite, .box = {202, 40}, .vAlign = VAlign::Centre},
             {84, 492}, 0, TagName);
    addLabel(*panel, messageText,
             {.size = 23, .color = kDarkGrey, .box = {384, 64}, .vAlign = VAlign::Centre}, {102, 164}, 0,
             TagMessage);
    ShowLabelNumber(monster_.hp, 408);
    ShowLabelNumber(monster_.att, 344);
    ShowLabelNumber(monster_.def, 280);
    addAttackButtons();
    const auto cancel = [this] { menuCloseCallback(); };
    addButton(*panel, kCloseButton, {508, 516}, cancel, kButtonZ);
}

void CGameKuangLayer::ShowLabelNumber(int value, float y) {
    addDigitsRight(*panel, std::to_string(value), digit_font::StatBig, {496, y}, 0, TagMessage);
}

void CGameKuangLayer::addPortrait() {
    const int zone = zoneOfFloor(config().getMapNumber()).number;
    Sprite& backdrop = addPicture(*panel, engine::format("img_scenebattle%d.png", zone), {176, 360});
    // A rating of 0 draws no icon. kRatingZ keeps the icons above the figure, which is added to
    // the same backdrop afterwards.
    for (int i = 0; i < rating; ++i) addPicture(backdrop, "vs_Monster_level.png", PingJiaPic(i), kRatingZ);

    const Pose& pose = poseOf(met_);
    Sprite& figure = addPicture(backdrop, smallPicture(lookOf(met_)), {96, pose.y});
    if (backingPicture(met_).empty()) return;
    // The backing is a child of the figure, so it moves with it, and z -1 draws it behind.
    Sprite& backing = addPicture(figure, backingPicture(met_), {}, -1);
    // Half the backing's height as y rests its lower edge on the figure's, before the pose's
    // offset: {0, -4} puts it 4 lower.
    backing.setPosition(Vec2{figure.width() / 2, backing.height() / 2} + pose.backingOffset);
}

void CGameKuangLayer::addAttackButtons() {
    const auto add = [this](const Attack& kind, float x) -> MenuItem& {
        // The mode is copied into the closure, so the button needs nothing of `kind` once add has
        // returned.
        const auto choose = [this, mode = kind.mode] { attack(mode); };
        MenuItem& button = addButton(*panel, kind.look, {x, 87}, choose, kButtonZ);
        button.setTag(static_cast<int>(kind.mode));
        return button;
    };
    add(kNormal, 161);
    add(kAllCritical, panel->width() / 2);
    MenuItem& instantWin = add(kInstantWin, 431);
    // Instant win depends on the hero's effective attack against the scaled monster. When it is
    // refused the button stays in place, greyed and disabled, so the row looks the same.
    if (allowsInstantWin(effectiveAtt(), monster_)) return;
    instantWin.setEnabled(false);
    instantWin.setColor(kGreyedOut);
}

// spendOpener both tests and pays, so it must be called just once per tap. On failure the guard is
// lowered here and the begin flag cleared; on success menuTureCallback lowers the guard itself.
void CGameKuangLayer::useItem() {
    if (spendOpener()) return menuTureCallback();
    lowerGuard();
    config().setGameBattleBegin(false);
    playSound(SoundJiGuan);
    TurnPromptDialogBox();
}

// The popup stays open beneath the refusal.
void CGameKuangLayer::TurnPromptDialogBox() {
    // The gid of the obstacle doubles as the code that selects the box.
    setGamePromptDialogBoxLayer(&openPromptBox(*this, met_));
}

// False if the hero lacks it. A sword is not used up.
bool CGameKuangLayer::spendOpener() {
    SGameRole& hero = heroRecord();
    const Gid opener = openerOf(met_);
    // Each test comes before any change, so a refusal leaves the counts as they were.
    if (gid::isBombBarrier(met_)) {
        if (hero.bombCount <= 0) return false;
        if (met_ == gid::BombDoor) playSound(SoundBombOpenDoor);
        // The count and the bag's entry are separate records of the same bombs and have to go down
        // together.
        --hero.bombCount;
        takeFromBag(gid::Bomb);
        return true;
    }
    // A key needs at least one in hand. A sword barrier looks only at slot 0, so a fitting sword
    // in another slot does not open it.
    if (gid::isKey(opener) ? keysHeld(opener) <= 0 : hero.swords[0].gid != opener) return false;
    playSound(SoundOpenDoor);
    if (gid::isKey(opener)) spendKey(opener);
    return true;
}

void CGameKuangLayer::attack(BattleMode mode) {
    playSound(SoundClick);
    // The mode is stored before menuTureCallback raises the begin flag, so it is already there
    // when the flag is seen.
    config().battleMode = mode;
    menuTureCallback();
}

// The floor opens the way, or the battle, in the next frame.
void CGameKuangLayer::menuTureCallback() {
    lowerGuard();
    config().setGameBattleBegin(true);
    close();
}

// Cancelling leaves GameBattleBegin as it is and reports through the two close-talk flags.
void CGameKuangLayer::menuCloseCallback() {
    lowerGuard();
    config().setGameCloseTalk(true);
    config().setGameCloseTalkOther(true);
    close();
}
