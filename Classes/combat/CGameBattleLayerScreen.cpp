// The battle's screen and its tutorial.
#include "combat/CGameBattleLayer.h"

#include "combat/BattleStage.h"
#include "combat/Guide.h"
#include "combat/TimingBar.h"
#include "engine/graphics/Caches.h"
#include "widgets/TopBar.h"

namespace {

// TagMonsterHp and TagTutorialHand are looked up again later to remove their nodes, so no other
// child of the same parent may carry the same number.
enum Tag : int {
    TagMonster = 904,
    TagTopBar = 1001,
    TagTimingBar = 1006,
    TagEnemyPanel = 1016,
    TagBackground = 1017,
    TagMonsterName = 1018,
    TagMonsterHp = 1019,
    TagTutorialHand = 775852111,
};
constexpr int kScreenZ = 1;
constexpr int kStageZ = 9;
constexpr float kTimingBarY = 108;

// The picture goes by zone, so every floor of a zone shares one: a floor in zone 2 gives
// "battle_2.png".
std::string BattlePicType(int floor) {
    return engine::format("battle_%d.png", zoneOfFloor(floor).number);
}

std::string battlePicture(Gid monster) {
    return monster == gid::DuelPrincess ? "nvwushen_y.png" : largePicture(lookOf(monster));
}

// A note that stands on the left end of `owner`.
Sprite& addNote(Node& owner, const char* element) {
    // The note is added without a position because its own size is needed to place it. Half its
    // width as x puts its left edge on the owner's, and its bottom edge rests on the owner's top.
    Sprite& note = addPictureFile(owner, "k3.png", {});
    note.setPosition({note.width() / 2, owner.height() + note.height() / 2});
    addLabel(note, eventXml().text(element),
             {.size = 27, .box = {170, 96}, .align = Align::Centre, .vAlign = VAlign::Centre}, {20, 54}, 0,
             guide::TagText);
    return note;
}

}  // namespace

void CGameBattleLayer::buildScreen() {
    const int floor = config().getMapNumber();
    const Gid monster = config().getGameMonsterGID();
    // The flag is true once the tutorial has been dismissed, so an unset flag is what asks for it.
    const bool tutorial = !config().getGameBattleYinDao();

    topBar_ = &TopBar::addTo(*this, floor, kScreenZ, TagTopBar);
    topBar_->addButtonPictures();
    UpdateHPLabel(Side::Hero);

    timingBar_ = &addChild(make<TimingBar>(monster_, tutorial), kScreenZ, TagTimingBar);
    timingBar_->setPosition({winCentre().x, kTimingBarY});

    Sprite& background = addPictureFile(*this, BattlePicType(floor), {}, 0, TagBackground);
    // The background's top edge ends 88 above the lower edge of the top bar, so the bar must exist
    // first. With a window 960 high, a bar of 200 and a background of 500, the centre lies at 598
    // and the top edge at 848, against 760 for the bar's lower edge.
    background.setPosition(
        {winCentre().x, winSize().height - topBar_->height() - background.height() / 2 + 88});

    addEnemyPanel();
    Sprite& figure =
        addPictureFile(*this, battlePicture(monster), {winCentre().x, 628}, kScreenZ, TagMonster);
    stage_ = &addChild(make<BattleStage>(monster, figure, [this] { ActionCallBack(); }), kStageZ);
    if (tutorial) addTutorial();
}

// The panel and the HP bar must both be set before the closing UpdateHPLabel, which draws into
// them.
void CGameBattleLayer::addEnemyPanel() {
    enemyPanel_ = &addPicture(*this, "battle_enemyhpbg.png", {winCentre().x, 202}, kScreenZ, TagEnemyPanel);
    monsterHpBar =
        &enemyPanel_->addChild(make<engine::ProgressBar>(engine::frameCache().frame("battle_enemyhp.png")));
    monsterHpBar->setPosition(enemyPanel_->size().centre() + Vec2{0, 4});

    Sprite& plate = addPicture(*enemyPanel_, "battle_enemynamebg.png", {});
    plate.setPosition(Vec2{0, enemyPanel_->height()} + plate.size().centre());
    addLabel(plate, monster_.name,
             {.size = 27, .box = {120, 34}, .align = Align::Centre, .vAlign = VAlign::Centre}, {18, 0}, 0,
             TagMonsterName);
    UpdateHPLabel(Side::Monster);
}

// Each side needs its own widgets: the hero's call needs topBar_, the monster's enemyPanel_ and
// monsterHpBar. buildScreen therefore makes the hero's call right after creating the top bar.
void CGameBattleLayer::UpdateHPLabel(Side side) {
    if (side == Side::Hero) {
        topBar_->showHp(heroHp);
        topBar_->warnOfLowHp(TopBar::TagLowHpInBattle);
        return;
    }
    // The number is built anew on each call, so the old one has to go first or the two would
    // overlap.
    enemyPanel_->removeChildByTag(TagMonsterHp);
    ShowHPNumber(*enemyPanel_, monsterHp, monsterHpMax, {enemyPanel_->width() / 2, enemyPanel_->height() / 4},
                 TagMonsterHp);
    monsterHpBar->setPercent(static_cast<float>(percentOf(monsterHp, monsterHpMax)));
}

// The second frame and both notes hang below `hand`, so removing that one node on the first touch
// clears them all.
void CGameBattleLayer::addTutorial() {
    Sprite& bubble = guide::addBubble(*this);
    guide::placeBubble(bubble, 0.5F);
    guide::say(bubble, eventXml().text("GUIDEBATTLE00"), 27, VAlign::Centre);

    // A frame round the normal zone and, in it, one round the critical zone.
    Sprite& hand = addPictureFile(*this, "k2.png", {winCentre().x, kTimingBarY}, guide::kZ, TagTutorialHand);
    Sprite& pointer = addPictureFile(hand, "k1.png", {});
    // For a hand 300 wide and a pointer 40 wide the centre lies at 256. Half the pointer's height
    // as y lines up the two lower edges.
    pointer.setPosition({hand.width() - pointer.width() - 4, pointer.height() / 2});
    addNote(hand, "GUIDEBATTLE01");
    Sprite& note = addNote(pointer, "GUIDEBATTLE02");
    // Only x is replaced; the height that addNote worked out is kept.
    note.setPosition({pointer.width() / 2 + 10, note.position().y});
}

// An instant win shows no tutorial, so its taps leave it for the first real fight.
void CGameBattleLayer::ccTouchEnded(const Touch& /*touch*/) {
    // After the first dismissal the flag is set, so later touches end here and do not look for
    // nodes that are gone.
    if (config().getGameBattleYinDao() || config().battleMode == BattleMode::InstantWin) return;
    config().setGameBattleYinDao(true);
    removeChildByTag(guide::TagBackground);
    removeChildByTag(TagTutorialHand);
}
