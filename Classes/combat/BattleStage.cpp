/*
 * Turns the outcome of a strike into actions on nodes that are nearly all made once, in the
 * constructor, and then shown and hidden. UpdateAction lets TeXiaoAction take a miss or the hero's
 * critical, and otherwise plays the ordinary strike of whichever side attacks. An ordinary strike
 * runs through timeStrike, which toggles the pictures on, toggles them off after a delay and then
 * calls landed_. A critical calls landed_ after its own animation, and a miss never calls it.
 * Since pictures are toggled and not set, each strike must find them hidden and at rest.
 */
#include "combat/BattleStage.h"

#include <algorithm>

#include "state/AnimatePacker.h"
#include "widgets/CGameAudio.h"
#include "widgets/DigitFonts.h"

using engine::ActionPtr;

namespace {

enum Tag : int {
    TagStrikeTimer = 907,
    TagCriticalWord = 911,
    TagCriticalBurst = 912,
    TagMissWord = 918,
    TagDamageTaken = 1004,
    TagHeroStrike = 1005,
    TagDamageDealt = 1020,
    TagMonsterStrike = 1021,
    TagLeftEdge = 1022,
    TagRightEdge = 1023,
    TagSlashA = 1024,
    TagSlashB = 1025,
};
constexpr int kEffectZ = 9;
// The red edges and the damage numbers use this layer, so they are drawn over the strike pictures.
constexpr int kFrontZ = 10;

constexpr float kBeat = 0.5F;  // the seconds that most effects last
constexpr float kSlashSeconds = 0.2F;
constexpr Vec2 kRise{0, 120};

// The monsters that strike with two slashes in place of the common picture.
constexpr std::array<Gid, 23> kSlashers{235, 236, 237, 238, 245, 254, 255, 259, 260, 267, 268, 272,
                                        273, 276, 277, 280, 281, 282, 311, 312, 313, 327, 328};

Vec2 impactPoint() {
    return winCentre() + Vec2{0, 40};
}

// The moves play one after another, so the whole takes secondsEach times the number of offsets.
// Offsets that add up to zero bring the node back, as every caller here arranges; otherwise it
// would creep away with each strike.
ActionPtr moves(float secondsEach, std::initializer_list<Vec2> offsets) {
    std::vector<ActionPtr> steps;
    for (const Vec2 offset : offsets) steps.push_back(act::moveBy(secondsEach, offset));
    return act::sequence(std::move(steps));
}

// Ends where it began.
ActionPtr tremble(float secondsEach) {
    constexpr Vec2 kRight{10, 0};
    constexpr Vec2 kUp{0, 10};
    return moves(secondsEach, {kRight, -kRight, kUp, -kUp, -kRight, kRight, -kUp, kUp});
}

// The node moves for half a second, fades for another half and then removes itself. Only nodes
// made for a single strike may be passed, never the shared ones.
void driftAway(Node& node, Vec2 by) {
    node.runAction(act::sequence(act::moveBy(kBeat, by), act::fadeOut(kBeat), act::removeSelf()));
}

// Shows a strike's picture, or hides it again.
void PuTongATTActionCallBack(Node& picture) {
    picture.setVisible(!picture.isVisible());
}

ActionPtr RedActionCallBack(Node& edge, bool visible) {
    return act::call([&edge, visible] { edge.setVisible(visible); });
}

}  // namespace

// The actions and callbacks here use monsterSprite by reference, so it has to outlive every strike
// that is still playing. The stage needs no parent yet: only shakeFloor looks for one.
BattleStage::BattleStage(Gid monster, Node& monsterSprite, std::function<void()> landed)
    : monster_(monster), monsterSprite(monsterSprite), landed_(std::move(landed)) {
    // Hidden is the state that the toggling starts from. A picture left visible here would vanish
    // when its strike begins and appear when it ends.
    const auto addHidden = [this](std::string_view frame, Vec2 at, int z, int tag) {
        Sprite& picture = addPicture(*this, frame, at, z, tag);
        picture.setVisible(false);
        return &picture;
    };
    heroStrike_ = addHidden("dj.png", impactPoint(), kEffectZ, TagHeroStrike);
    monsterStrike_ = addHidden("zh.png", impactPoint(), kEffectZ, TagMonsterStrike);
    slashes_ = {addHidden("y1.png", impactPoint() + Vec2{100, 100}, kEffectZ, TagSlashA),
                addHidden("y2.png", impactPoint() - Vec2{100, 100}, kEffectZ, TagSlashB)};
    for (Node* slash : slashes_) {
        slash->setScale(0.7F);
        slash->setRotation(45);
    }

    Sprite* left = addHidden("battle_role_red.png", {}, kFrontZ, TagLeftEdge);
    Sprite* right = addHidden("battle_role_red.png", {}, kFrontZ, TagRightEdge);
    // The sideways place depends on the width of the loaded picture, so the edges are made at the
    // origin and moved here.
    left->setPosition({left->width() / 2, winCentre().y});
    right->setPosition({winSize().width - right->width() / 2, winCentre().y});
    right->setMirrored(true);
    right->setOpacity(200);
    redEdges_ = {left, right};

    const std::string& blank = smallPicture(gid::EmptyIcon);
    // A blank picture that only carries the timing of ordinary strikes. Its action runs on even
    // while the visible nodes are hidden or busy with their own.
    strikeTimer_ = &addPicture(*this, blank, winCentre() - Vec2{0, 150}, kEffectZ, TagStrikeTimer);
    critical_ = &addPicture(*this, blank, winCentre() + Vec2{40, 30}, kEffectZ, TagCriticalBurst);
}

void BattleStage::UpdateAction(bool monsterStrikes, Strike strike) {
    if (TeXiaoAction(monsterStrikes, strike)) return;
    if (monsterStrikes) {
        playMonsterStrike();
    } else {
        playHeroStrike();
    }
}

// A miss is handled for both sides, a critical for the hero alone. A monster's critical falls
// through to false, and UpdateAction then plays the ordinary monster strike.
bool BattleStage::TeXiaoAction(bool monsterStrikes, Strike strike) {
    if (strike == Strike::Miss) {
        ShanBiAction(monsterStrikes);
        return true;
    }
    if (strike != Strike::Critical || monsterStrikes) return false;
    BaoJiAction();
    return true;
}

void BattleStage::playHeroStrike() {
    playSound(SoundRoleATT);
    engine::log("2222");
    timeStrike(kBeat, [this] { PuTongATTActionCallBack(*heroStrike_); });
    monsterSprite.runAction(moves(0.1F, {{-20, 0}, {20, 0}}));
    flashMonster();
}

void BattleStage::playMonsterStrike() {
    playSound(SoundMonsterATT);
    engine::log("11111");
    if (std::ranges::count(kSlashers, monster_) > 0) {
        // The slashes stay for a whole second, twice as long as the common picture. The edges wait
        // for the 0.2 seconds that the slashes need to close in, so the red flash comes as they
        // arrive.
        timeStrike(2 * kBeat, [this] { MonsterPuTongOtherATTActionCallBack(); });
        flashEdges(kSlashSeconds);
    } else {
        timeStrike(kBeat, [this] { PuTongATTActionCallBack(*monsterStrike_); });
        flashEdges(0);
    }
    shakeFloor();
}

void BattleStage::BaoJiAction() {
    playSound(SoundRoleBaoJi);
    Sprite& word = addPicture(*this, "Critical.png", {}, kEffectZ, TagCriticalWord);
    word.setPosition(impactPoint() - Vec2{0, word.height()});
    driftAway(word, kRise);
    // This strike bypasses timeStrike, so landed_ has to be called from here, after the animation.
    critical_->runAction(act::sequence(playOnce(anim::CriticalStrike), act::call(landed_)));
    // Left, right, right, left: the offsets cancel out after 0.12 seconds.
    monsterSprite.runAction(moves(0.03F, {{-20, 0}, {20, 0}, {20, 0}, {-20, 0}}));
    flashMonster();
}

void BattleStage::ShanBiAction(bool monsterStrikes) {
    playSound(SoundMiss);
    Sprite& word = addPicture(*this, "Miss.png", impactPoint(), kEffectZ, TagMissWord);
    driftAway(word, monsterStrikes ? -kRise : kRise);
    // When the monster misses, its sprite stays still and only the word sinks. When the hero
    // misses, the word rises and the monster dodges.
    if (monsterStrikes) return;
    constexpr float kDucked = 0.96F;
    // Scaling by 0.96 and then by 1 / 0.96 restores the size. The tremble runs alongside and is
    // over after 0.4 of the full second.
    monsterSprite.runAction(act::spawn(
        tremble(0.05F), act::sequence(act::scaleBy(kBeat, kDucked), act::scaleBy(kBeat, 1 / kDucked))));
}

void BattleStage::ShowBattleLabel(int damage, bool toMonster) {
    DigitLabel& number = addDigits(*this, ":" + std::to_string(damage),
                                   toMonster ? digit_font::DamageDealt : digit_font::DamageTaken,
                                   impactPoint(), kFrontZ, toMonster ? TagDamageDealt : TagDamageTaken);
    number.setAnchor(kFootAnchor);
    driftAway(number, toMonster ? kRise : -kRise);
}

// The same toggle runs twice, first at once and then after the delay, so it must undo itself.
// landed_ comes last, when the pictures are hidden again and the fight may clear the screen.
void BattleStage::timeStrike(float seconds, const std::function<void()>& toggle) {
    toggle();
    strikeTimer_->runAction(act::sequence(act::delay(seconds), act::call(toggle), act::call(landed_)));
}

// The slashes close in on the centre while they show, and go back unseen.
void BattleStage::MonsterPuTongOtherATTActionCallBack() {
    Vec2 inwards{-50, -50};
    for (Node* slash : slashes_) {
        slash->setVisible(!slash->isVisible());
        // Visibility has been flipped already, so a slash that now shows moves in and one now
        // hidden moves out. The first goes from +100 to +50 on both axes and later back to +100;
        // the sign change below makes the second mirror it.
        slash->runAction(act::moveBy(kSlashSeconds, slash->isVisible() ? inwards : -inwards));
        inwards = -inwards;
    }
}

// Only the left edge fades.
void BattleStage::flashEdges(float delay) {
    for (Node* edge : redEdges_) {
        ActionPtr showing = edge == redEdges_.front() ? act::fadeOut(kBeat) : act::delay(kBeat);
        edge->runAction(act::sequence(act::delay(delay), RedActionCallBack(*edge, true), std::move(showing),
                                      RedActionCallBack(*edge, false)));
    }
}

// Green and blue wrap round to nothing and climb back. They end one short, which would add up.
void BattleStage::flashMonster() {
    monsterSprite.runAction(act::sequence(act::tintBy(kBeat, 0, 255, 255),
                                          act::call([this] { monsterSprite.setColor(kWhite); })));
}

void BattleStage::shakeFloor() {
    // The shaken node is the parent of the stage's parent, so both must exist by the time a
    // monster strikes. Two trembles of 0.24 seconds leave it where it was.
    const Node* battle = parent();
    battle->parent()->runAction(act::repeat(tremble(0.03F), 2));
}
