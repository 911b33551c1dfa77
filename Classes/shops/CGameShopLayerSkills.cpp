// Lessons in the skills that the hub's princesses teach.
#include "shell/NoticePanel.h"
#include "shops/CGameShopLayer.h"
#include "shops/ShopPanels.h"
#include "widgets/BoxCodes.h"

namespace {

constexpr int kTopSkillLevel = 10;
constexpr int kFirstNumberTag = 1029;

// The place in kSkills is the skill's type, which also picks the box shown at the top level. The
// member pointers let one loop teach every skill.
struct Skill {
    bool (CGameConfig::*teacherAtHome)() const;
    int SGameRole::*level;
    const char* prices;
    const char* picture;

    bool isTaught() const { return (config().*teacherAtHome)(); }
};

// Indexed by the skill type.
constexpr std::array kSkills{
    Skill{&CGameConfig::getGameHomePrincess6, &SGameRole::suckLevel, "SUCKSKILL", "skill_3.png"},
    Skill{&CGameConfig::getGameHomePrincess9, &SGameRole::doubleHitLevel, "DOUBLEHITSKILL", "skill_1.png"},
    Skill{&CGameConfig::getGameHomePrincess21, &SGameRole::reflectLevel, "REFLECTSKILL", "skill_2.png"},
};
// Must stay the index of the DOUBLEHITSKILL entry above.
constexpr int kDoubleHit = 1;

Vec2 SkillXinxiPos(int row) {
    return {440, 330 - 54 * row};
}

// The last one that has a teacher at home, or else the first.
int picturedSkill() {
    // Walks down from the last entry. With only the second teacher at home, it goes from 2 to 1
    // and stops; with none it ends at 0, which is not tested.
    int type = kSkills.size() - 1;
    while (type > 0 && !kSkills[type].isTaught()) --type;
    return type;
}

}  // namespace

void CGameShopLayer::menuSkillCallback() {
    // Chosen before FindXMLSkillMessage, which looks up the level and the prices by this type.
    skillType_ = princess_ == gid::DoorKeeper ? kDoubleHit : picturedSkill();
    FindXMLSkillMessage();

    Sprite& panel = replacePanel(TagSkillPanel);
    addTitle(panel, "title_jn_TOP.png", TagCaption);
    addPicture(panel, "label_lessons.png", {panel.width() / 2, 448});
    addPicture(panel, kSkills[picturedSkill()].picture, {166, 306});
    constexpr std::array<float, 3> kNumberY{314, 258, 204};
    // The zeros are placeholders: showSkillTerms fills them in, and it needs all three labels to
    // exist.
    for (int row = 0; row < std::ssize(kNumberY); ++row) {
        addPicture(panel, "jineng_xinxi.png", SkillXinxiPos(row));
        skillLabels_[row] = &ShowNumber(0, {288, kNumberY[row]}, {300, 32}, 26, panel, kFirstNumberTag + row);
    }
    showSkillTerms();

    MenuItem& learn =
        addButton(panel, kYesButton, {panel.width() / 2, 152}, [this] { menuSkillLevelUpCallBack(); });
    addPicture(learn, "button_levelup.png", learn.size().centre());
    addBackButton(panel, [this] { menuCloseCallback(); });
}

// A level that the price list lacks, the top one say, keeps the prices as they were.
void CGameShopLayer::FindXMLSkillMessage() {
    const Skill& skill = kSkills[skillType_];
    // The level is refreshed even where the price list has no entry for it.
    skill_.level = heroRecord().*skill.level;
    if (const Record prices = eventXml().child(skill.prices).level(skill_.level)) {
        skill_.gold = prices.number("GOLD");
        skill_.exp = prices.number("EXP");
    }
}

// The order of the numbers must match the rows: level, gold, experience.
void CGameShopLayer::showSkillTerms() {
    const std::array numbers{skill_.level, skill_.gold, skill_.exp};
    for (std::size_t row = 0; row < numbers.size(); ++row) showValue(*skillLabels_[row], numbers[row]);
}

// Every teacher at home gives a lesson, each at the price that the panel then shows.
void CGameShopLayer::menuSkillLevelUpCallBack() {
    SGameRole& hero = heroRecord();
    for (int type = 0; type < std::ssize(kSkills); ++type) {
        if (!kSkills[type].isTaught()) continue;
        int& level = hero.*kSkills[type].level;
        // Checked anew for each teacher, and lessons already paid for stand. With 150 gold, a
        // price that stays at 100 and two teachers at home, the first lesson leaves 50 and the
        // second is refused.
        if (hero.gold < skill_.gold) return TurnPromptDialogBox(box_code::SkillNoGold);
        if (hero.exp < skill_.exp) return TurnPromptDialogBox(box_code::SkillNoExp);
        // 9 may still rise to 10, and 10 is refused. The box follows the type, so type 2 gives
        // FirstSkillAtMost + 2.
        if (level >= kTopSkillLevel) return TurnPromptDialogBox(box_code::FirstSkillAtMost + type);
        ++level;
        hero.gold -= skill_.gold;
        hero.exp -= skill_.exp;
        // The lesson may have raised the level on show, so its terms are read again before the
        // next teacher is paid.
        FindXMLSkillMessage();
        showSkillTerms();
    }
}
