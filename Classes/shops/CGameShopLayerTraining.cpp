// Training: gold buys a random change of the hero's bonuses, which he may keep or drop.
#include "engine/core/Random.h"
#include "shell/NoticePanel.h"
#include "shops/CGameShopLayer.h"
#include "shops/ShopPanels.h"
#include "shops/ShopRules.h"
#include "widgets/BoxCodes.h"
#include "widgets/DigitFonts.h"
#include "widgets/Figures.h"

namespace {

constexpr ButtonLook kPriceButton{"btn_price_s1.png", "btn_price_s2.png"};
constexpr int kLevelTag = 1012;

// What sets one trained stat apart from the others, so that the loops below can treat them alike.
struct TrainedStat {
    int SGameRole::*bonus;
    int SGameRole::*capBase;
    // Elements of the event document.
    const char* capPerLevel;
    const char* gain;
    const char* loss;

    // Where the stat's two labels stand on the panel, and the tags by which the old ones are found
    // when they are replaced.
    float bonusY;
    int bonusTag;
    float changeY;
    int changeTag;

    int cap() const {
        // The cap grows with the hero's level: a base of 100 and 20 per level give 200 at level 5.
        // It is worked out on each call, so a new level counts at once.
        return heroRecord().*capBase + eventXml().child("TRAIN").number(capPerLevel) * heroRecord().level;
    }
};

using R = SGameRole;
// The order must match Training::changes, which holds HP, ATT and DEF and is read with the same
// index.
constexpr std::array kStats{
    TrainedStat{&R::hpBonus, &R::hpTrainBase, "HPLIMIT", "HPMAX", "HPMIN", 362, 415, 344, 1003},
    TrainedStat{&R::attBonus, &R::attTrainBase, "ATTLIMIT", "ATTMAX", "ATTMIN", 308, 416, 289, 1005},
    TrainedStat{&R::defBonus, &R::defTrainBase, "DEFLIMIT", "DEFMAX", "DEFMIN", 255, 417, 236, 1009},
};

// The bonus and its cap, centred on `x`.
void ShowDevelopNumber(Node& panel, const TrainedStat& stat, float x) {
    constexpr TextLook kLook{.color = kWhite, .align = Align::Centre, .anchor = kCentreAnchor};
    const std::string text = engine::format("%d/%d", heroRecord().*stat.bonus, stat.cap());
    // The old label is taken off first, or the new text would be drawn over it. The tag serves as
    // the drawing order too.
    panel.removeChildByTag(stat.bonusTag);
    addLabel(panel, text, kLook, {x, stat.bonusY}, stat.bonusTag, stat.bonusTag);
}

void ShowDevelopUpNumber(Node& panel, const TrainedStat& stat, int change) {
    constexpr TextLook kLook{24, kWhite, {168, 32}, Align::Right, VAlign::Centre};
    // Only a gain needs its sign added: 5 becomes "+5", while -3 brings its own and 0 stays bare.
    const std::string text = (change > 0 ? "+" : "") + std::to_string(change);
    panel.removeChildByTag(stat.changeTag);
    addLabel(panel, text, kLook, {418, stat.changeY}, 0, stat.changeTag);
}

void ShowlevelNumber(Node& card) {
    addDigits(card, std::to_string(heroRecord().level), digit_font::BagLevel, {403, 196}, 0, kLevelTag);
}

// On the button's right half.
void ShowMenuLabel(std::string_view text, MenuItem& button) {
    addLabel(button, text, {40, kWhite, {216, 96}, Align::Left, VAlign::Centre}, {button.width() / 2, 0}, 0,
             CGameShopLayer::TagText);
}

void addHeroCard(Node& panel) {
    Sprite& card = addPicture(panel, "monster_xinxi.png", {panel.width() / 2, 354});
    addPicture(card, "Bag_level.png", {329, 214});
    ShowlevelNumber(card);
    Sprite& ground = addPicture(card, "menu_background_6.png", {122, 138}, -1);
    addPicture(ground, heroPicture(), ground.size().centre());
}

}  // namespace

void CGameShopLayer::menuTrainrCallback() {
    // Seeded when the panel opens, before any training draws from the generator.
    engine::random::seedFromClock();
    Sprite& panel = replacePanel(TagServicePanel);
    addTitle(panel, "train_TOP.png");
    addHeroCard(panel);
    addTrainingButtons(panel);
    for (const TrainedStat& stat : kStats) {
        // Shows each bonus with its cap, and no change yet.
        ShowDevelopNumber(panel, stat, 460);
        ShowDevelopUpNumber(panel, stat, 0);
    }
}

void CGameShopLayer::addTrainingButtons(Node& panel) {
    MenuItem& train =
        addButton(panel, kPriceButton, {panel.width() / 2, 158}, [this] { menuGoldDevelopCallback(); });
    addCoin(train);
    ShowMenuLabel(eventXml().text("ZIMGOLDTRAINBUTTON"), train);

    MenuItem& save =
        addButton(panel, kYesButton, {panel.width() / 3, 158}, [this] { menuSaveDevelopCallback(); });
    addPicture(save, "button_Save.png", save.size().centre());
    MenuItem& cancel =
        addButton(panel, kYesButton, {panel.width() * 2 / 3, 158}, [this] { menuCancelDevelopCallback(); });
    addPicture(cancel, "button_cancel.png", cancel.size().centre());
    addBackButton(panel, [this] { menuCloseDevelopCallback(); });

    // Assigning the whole struct also sets the changes back to zero. It must come before the next
    // call, which uses the three pointers.
    training_ = {.train = &train, .save = &save, .cancel = &cancel};
    offerTrainingResult(false);
}

// Either the training button shows, or save and cancel do. A result must therefore be kept or
// dropped before another can be bought.
void CGameShopLayer::offerTrainingResult(bool offered) {
    training_.train->setVisible(!offered);
    training_.save->setVisible(offered);
    training_.cancel->setVisible(offered);
}

void CGameShopLayer::menuGoldDevelopCallback() {
    const Record terms = eventXml().child("TRAINZIMCOIN");
    const int cost = terms.number("COSTZIMCOIN");
    if (heroRecord().gold < cost) return TurnPromptDialogBox(box_code::NotEnoughGold);

    // The gold goes when the result is drawn, so cancelling does not bring it back.
    heroRecord().gold -= cost;
    offerTrainingResult(true);
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        // Each stat gets its own draw between its own gain and loss figures. The result is only
        // stored here; the hero's bonus does not move until it is saved.
        training_.changes[i] = trainingChange(engine::random::next(), terms.number(kStats[i].gain),
                                              terms.number(kStats[i].loss));
        ShowDevelopUpNumber(*panel_, kStats[i], training_.changes[i]);
    }
}

void CGameShopLayer::menuSaveDevelopCallback() {
    // Hides the save button first, so that the same changes are not offered for a second saving.
    offerTrainingResult(false);
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        const TrainedStat& stat = kStats[i];
        int& bonus = heroRecord().*stat.bonus;
        // The cap is passed along with the change, as it stands at the moment of saving, and the
        // result replaces the old bonus.
        bonus = trainedBonus(bonus, training_.changes[i], stat.cap());
        ShowDevelopNumber(*panel_, stat, 480);
    }
}
