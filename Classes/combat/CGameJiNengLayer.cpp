/*
 * Fills a modal panel with the captions and figures of a single skill. init draws the frame and
 * captions whatever the hero knows, then takes the first entry of kSkills with a level above none
 * and hands it to addSkill, which joins texts from the event XML with the level in the hero's
 * record. Captions and numbers meet only through their row index. The panel is filled once, so it
 * shows the values that held when it was opened.
 */
#include "combat/CGameJiNengLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "widgets/CGameAudio.h"
#include "widgets/GoldNumber.h"
#include "widgets/SharedSheets.h"

namespace {

constexpr int kTouchPriority = -131;

enum Tag : int { TagPanel = 810, TagLevel = 818, TagGoldCost = 819, TagExpCost = 821, TagGold = 823 };

// One entry ties a level field of the hero's record to its icon and XML keys. `level` is a pointer
// to member, so the same code reads whichever skill is chosen; `costs` names the XML element that
// holds the costs by level.
struct Skill {
    int SGameRole::*level;
    const char* icon;
    const char* name;
    const char* description;
    const char* costs;
};
// In the order in which they are preferred.
constexpr std::array kSkills{
    Skill{&SGameRole::doubleHitLevel, "skill_1.png", "DOUBLEHITSKILLNAME", "DOUBLEHITSKILLDESRIPTION",
          "DOUBLEHITSKILL"},
    Skill{&SGameRole::reflectLevel, "skill_2.png", "REFLECTSKILLNAME", "REFLECTSKILLDESRIPTION",
          "REFLECTSKILL"},
    Skill{&SGameRole::suckLevel, "skill_3.png", "SUCKSKILLNAME", "SUCKSKILLDESRIPTION", "SUCKSKILL"},
};

// The order is tied to the rows in addSkill: 0 is the level, 1 the gold, 2 the EXP. Moving a
// caption means moving its number too.
constexpr std::array kCaptions{"SKILLLEVEL", "SKILLLEVELUPGOLD", "SKILLLEVELUPEXP"};
constexpr int kRowPitch = 86;

// Rows run downwards: 0, 1 and 2 lie at 452, 366 and 280, and the text boxes of ShowLabel at 430,
// 344 and 258. Truncation keeps x whole for a panel of odd width.
Vec2 JiNengPos(const Node& panel, int row) {
    return {std::trunc(panel.width() / 2), 452 - kRowPitch * row};
}

// A row's caption and its number share one box, each at its own end.
void ShowLabel(Node& panel, int row, const std::string& text, Align align, int tag = kNoTag) {
    addLabel(panel, text,
             {.size = 35, .color = kWhite, .box = {440, 35}, .align = align, .vAlign = VAlign::Centre},
             {165, 430 - kRowPitch * row}, 0, tag);
}

void ShowNumber(Node& panel, int row, int value, int tag) {
    ShowLabel(panel, row, std::to_string(value), Align::Right, tag);
}

// What the skill's next level costs.
Record FindXML(const Skill& skill) {
    return eventXml().child(skill.costs).level(heroRecord().*skill.level);
}

// A level that the table lacks has no costs to show.
void addSkill(Node& panel, const Skill& skill) {
    addPicture(panel, skill.icon, {236, 628});
    addLabel(panel, eventXml().text(skill.name), {40, kWhite, {320, 44}, Align::Centre, VAlign::Centre},
             {220, 755});
    addLabel(panel, eventXml().text(skill.description), {.size = 30, .color = kWhite, .box = {270, 192}},
             {346, 516});

    ShowNumber(panel, 0, heroRecord().*skill.level, TagLevel);
    if (const Record costs = FindXML(skill)) {
        ShowNumber(panel, 1, costs.number("GOLD"), TagGoldCost);
        ShowNumber(panel, 2, costs.number("EXP"), TagExpCost);
    }
}

}  // namespace

CGameJiNengLayer::CGameJiNengLayer()
    : ModalLayer(leavingKeysAlone({.priority = kTouchPriority, .buttonLead = 2})) {}

void CGameJiNengLayer::init() {
    addPanelSheets();
    Sprite& panel = addPanel("TONGYONGKUANG_CHANG.png", 0, TagPanel);
    const float middle = std::trunc(panel.width() / 2);
    addPicture(panel, "label_name.png", {middle, 782});
    for (int row = 0; row < std::ssize(kCaptions); ++row) {
        addPicture(panel, "label_Strengthen.png", JiNengPos(panel, row));
        ShowLabel(panel, row, eventXml().text(kCaptions[row]), Align::Left);
    }
    addGoldLabel(panel).setTag(TagGold);
    addButton(panel, {"button_back_1.png", "button_back_1.png"}, {middle, 21}, [this] {
        playSound(SoundCloseBag);
        close();
    });

    // Level 0 stands for a skill not yet learned.
    const auto learned = [](const Skill& skill) { return heroRecord().*skill.level != 0; };
    // With levels 0, 2 and 5 the second skill is shown and the third ignored. If all are 0 the
    // search gives end(), which must not be dereferenced.
    if (const auto* skill = std::ranges::find_if(kSkills, learned); skill != kSkills.end()) {
        addSkill(panel, *skill);
    }
}
