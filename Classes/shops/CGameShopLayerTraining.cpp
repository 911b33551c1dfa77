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

struct TrainedStat {
    int SGameRole::*bonus;
    int SGameRole::*capBase;
    // Elements of the event document.
    const char* capPerLevel;
    const char* gain;
    const char* loss;

    float bonusY;
    int bonusTag;
    float changeY;
    int changeTag;

    int cap() const {
        return heroRecord().*capBase + eventXml().child("TRAIN").number(capPerLevel) * heroRecord().level;
    }
    std::string bonusText() const { return engine::format("%d/%d", heroRecord().*bonus, cap()); }
};

using R = SGameRole;
constexpr std::array kStats{
    TrainedStat{&R::hpBonus, &R::hpTrainBase, "HPLIMIT", "HPMAX", "HPMIN", 362, 415, 344, 1003},
    TrainedStat{&R::attBonus, &R::attTrainBase, "ATTLIMIT", "ATTMAX", "ATTMIN", 308, 416, 289, 1005},
    TrainedStat{&R::defBonus, &R::defTrainBase, "DEFLIMIT", "DEFMAX", "DEFMIN", 255, 417, 236, 1009},
};

constexpr TextLook kBonusLook{.color = kWhite, .align = Align::Centre, .anchor = kCentreAnchor};
constexpr TextLook kChangeLook{24, kWhite, {168, 32}, Align::Right, VAlign::Centre};

std::string changeText(int change) {
    return (change > 0 ? "+" : "") + std::to_string(change);
}

void addHeroCard(Node& panel) {
    Sprite& card = addPicture(panel, "monster_xinxi.png", {panel.width() / 2, 354});
    addPicture(card, "Bag_level.png", {329, 214});
    addDigits(card, std::to_string(heroRecord().level), digit_font::BagLevel, {403, 196}, 0, kLevelTag);
    Sprite& ground = addPicture(card, "menu_background_6.png", {122, 138}, -1);
    addPicture(ground, heroPicture(), ground.size().centre());
}

}  // namespace

void CGameShopLayer::menuTrainrCallback() {
    engine::random::seedFromClock();
    Sprite& panel = replacePanel(kServicePanel, "train_TOP.png", TagServicePanel);
    addHeroCard(panel);
    addTrainingButtons(panel);
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        const TrainedStat& stat = kStats[i];
        training_.bonusLabels[i] =
            &addLabel(panel, stat.bonusText(), kBonusLook, {460, stat.bonusY}, stat.bonusTag, stat.bonusTag);
        training_.changeLabels[i] =
            &addLabel(panel, changeText(0), kChangeLook, {418, stat.changeY}, 0, stat.changeTag);
    }
}

void CGameShopLayer::addTrainingButtons(Node& panel) {
    MenuItem& train =
        addButton(panel, kPriceButton, {panel.width() / 2, 158}, [this] { menuGoldDevelopCallback(); });
    addCoin(train);
    addLabel(train, eventXml().text("ZIMGOLDTRAINBUTTON"),
             {40, kWhite, {216, 96}, Align::Left, VAlign::Centre}, {train.width() / 2, 0}, 0, TagText);

    MenuItem& save =
        addButton(panel, kYesButton, {panel.width() / 3, 158}, [this] { menuSaveDevelopCallback(); });
    addPicture(save, "button_Save.png", save.size().centre());
    MenuItem& cancel =
        addButton(panel, kYesButton, {panel.width() * 2 / 3, 158}, [this] { offerTrainingResult(false); });
    addPicture(cancel, "button_cancel.png", cancel.size().centre());
    addBackButton(panel, [this] { closeScreen(); });

    training_ = {.train = &train, .save = &save, .cancel = &cancel};
    offerTrainingResult(false);
}

void CGameShopLayer::offerTrainingResult(bool offered) {
    training_.train->setVisible(!offered);
    training_.save->setVisible(offered);
    training_.cancel->setVisible(offered);
}

void CGameShopLayer::menuGoldDevelopCallback() {
    const Record terms = eventXml().child("TRAINZIMCOIN");
    const int cost = terms.number("COSTZIMCOIN");
    if (heroRecord().gold < cost) return TurnPromptDialogBox(box_code::NotEnoughGold);

    heroRecord().gold -= cost;
    offerTrainingResult(true);
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        training_.changes[i] = trainingChange(engine::random::next(), terms.number(kStats[i].gain),
                                              terms.number(kStats[i].loss));
        training_.changeLabels[i]->setText(changeText(training_.changes[i]));
    }
}

void CGameShopLayer::menuSaveDevelopCallback() {
    offerTrainingResult(false);
    for (std::size_t i = 0; i < kStats.size(); ++i) {
        const TrainedStat& stat = kStats[i];
        int& bonus = heroRecord().*stat.bonus;
        bonus = trainedBonus(bonus, training_.changes[i], stat.cap());
        training_.bonusLabels[i]->setText(stat.bonusText());
        training_.bonusLabels[i]->setPosition({480, stat.bonusY});
    }
}
