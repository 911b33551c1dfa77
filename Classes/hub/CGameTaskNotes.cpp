/*
 * Lists the running quests in a panel built from stacked strips. FindXMLTaskContent gathers name
 * and message for each described quest that is accepted and not over, and init trims the rows and
 * hangs them below the first. Opening the list also changes state: a goal found met is written to
 * the quest record as done.
 */
#include "hub/CGameTaskNotes.h"

#include <algorithm>
#include <array>

#include "hub/Quests.h"
#include "widgets/CGameAudio.h"
#include "widgets/DialogueBoxes.h"

namespace {

constexpr int kMostRows = 4;
constexpr const char* kRowPicture = "img_bg_missonm.png";

constexpr Size kLineBox{512, 56};
constexpr TextLook kNameLook{30, kSpeakerBlue, kLineBox, Align::Left, VAlign::Centre};
constexpr TextLook kMessageLook{26, kBlack, kLineBox, Align::Left, VAlign::Centre};
constexpr TextLook kNoQuestLook{30, kBlack, kLineBox, Align::Centre, VAlign::Centre};

// The record of the rival who lost out stays accepted for good.
bool isRunningQuest(int number) {
    return quest::isOfPrincess(number) && questRecord(number).accepted && !isQuestChainOver(number);
}

// The giver's record, which names the needed item.
Record FindXMLTaskNeeded(int number, int floor) {
    return eventXml().floor(floor).npc(number == quest::Statue ? gid::EnchantedPrincess7 : number);
}

bool isGoalMet(int number) {
    if (number == quest::Jokes) return true;
    if (number == quest::Rival9) return false;
    return holdsNeededItem(number, FindXMLTaskNeeded(number, CGameTaskNotes::TaskLouCeng(number)));
}

Sprite& addAbove(Node& piece, std::string_view frame) {
    auto& added = addPicture(piece, frame, {});
    added.setPosition({piece.width() / 2, piece.height() + added.height() / 2});
    return added;
}

// `skipped` pieces of its own height lie between the two.
Sprite& addBelow(Node& piece, std::string_view frame, int skipped = 0, int tag = kNoTag) {
    auto& added = addPicture(piece, frame, {}, 0, tag);
    // For a piece 80 high, no skipped piece gives -40 and one gives -120, so the pieces meet
    // without a gap.
    added.setPosition({piece.width() / 2, -added.height() * (static_cast<float>(skipped) + 0.5F)});
    return added;
}

}  // namespace

int CGameTaskNotes::TaskLouCeng(int number) {
    // Indexed by distance from FirstOfPrincesses: the first is on floor 1, the second on 72. at()
    // throws beyond the 21 entries, so a longer range of princesses needs a longer table.
    static constexpr std::array kFloors{1,  72, 56, 42, 82, 21, 11, 47, 0,  16, 62,
                                        67, 7,  14, 32, 4,  28, 36, 51, 86, 23};
    return quest::isOfPrincess(number) ? kFloors.at(number - quest::FirstOfPrincesses) : kHubFloor;
}

void CGameTaskNotes::init() {
    if (wieldsHolySword()) questRecord(quest::HolySword).done = true;
    std::vector<Row> rows = FindXMLTaskContent();
    // A count of 6 is cut to 4; if the count exceeds the quests found, resize adds blank rows.
    rows.resize(std::clamp(config().getGameNowTaskNumber(), 0, kMostRows));

    auto& first = addPanel(kRowPicture, 0, 0);
    // Half the height of the extra rows centres the stack: three rows of 100 give 110. The cast
    // comes before the subtraction, since an unsigned size of 0 minus 1 would wrap around.
    const float rise = 10 + (static_cast<float>(rows.size()) - 1) * first.height() / 2;
    first.setPosition(winCentre() + Vec2{0, rise});
    addCloseButton(
        addAbove(first, "img_bg_missont.png"), [this] { MenuCloseCallBack(); }, kCloseButtonRise);

    Node* piece = &first;
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (row > 0) piece = &addBelow(first, kRowPicture, row - 1, row - 1);
        addLabel(*piece, rows[row].name, kNameLook, {58, 52});
        addLabel(*piece, rows[row].message, kMessageLook, {58, 4});
    }
    if (rows.empty()) addLabel(first, eventXml().text("NOMISSION"), kNoQuestLook, {58, 8});
    addBelow(*piece, "img_bg_missonb.png");
}

std::vector<CGameTaskNotes::Row> CGameTaskNotes::FindXMLTaskContent() {
    std::vector<Row> rows;
    for (const Record& description : eventXml().child("MISSIONDESCRIPTION").all("GID")) {
        const int number = description.id();
        if (!isRunningQuest(number)) continue;
        bool& done = questRecord(number).done;
        // Once done, the goal is not checked again; the reference stores the result in the quest
        // record.
        done = done || isGoalMet(number);
        rows.push_back(
            {description.text("MISSIONNAME"), description.text(done ? "FINISHMESSAGE" : "RUNNINGMESSAGE")});
    }
    return rows;
}

void CGameTaskNotes::MenuCloseCallBack() {
    playSound(SoundClick);
    close();
}
