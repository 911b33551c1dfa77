/*
 * Turns a box code into the texts and the panel kind that the prompt box shows. promptFor() tries
 * three sources in turn: the shop goods, the codes that are GIDs with a record in the monster
 * document, and the event document, where special cases precede the table of runs. The first
 * source that knows the code wins. Nothing is kept here between calls but the constant tables, so
 * texts are looked up anew each time.
 */
#include "shell/Prompts.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "state/CGameConfig.h"
#include "widgets/BoxCodes.h"

namespace {

using namespace box_code;

constexpr const char* kClearAccountWarning = "点击确定后将解除并注销游戏内容，游戏记录清除，请谨慎点击";

// Consecutive codes whose messages are these children of the event document's root.
struct Run {
    // The run covers firstCode up to firstCode + elements.size() - 1, so adding an element also
    // claims the next code.
    int firstCode;
    BoxKind kind;
    std::vector<const char*> elements;
    // The element of the second text, the same for the whole run; null leaves that text empty.
    const char* second = nullptr;
};

const std::vector<Run>& runs() {
    using enum BoxKind;
    // The position in a list is the offset from the run's first code: gid::StoneSword + 2 picks
    // FIRESOUL. An element named twice lets two neighbouring codes share a message. Runs are
    // searched from the top, so if two overlapped, the earlier would win.
    static const std::vector<Run> table{
        {gid::StoneSword, Notice, {"EARTHSOUL", "ICESOUL", "FIRESOUL", "SKYSOUL", "HOLYSOUL"}},
        {gid::FirstShield, Notice, {"EARTHRUNE", "ICERUNE", "FIRERUNE", "SKYRUNE", "HOLYRUNE"}},
        {UseSmallPotion, Question, {"USESMALLHP", "USEBIGHP"}},
        {SaveTraining, Question, {"TRAINMESSAGE"}},
        {ExpBuffRunning, Notice, {"DOUBLEEXPBUFFTIMENOTOVER"}},
        {GoldBuffRunning, Notice, {"DOUBLEGOLDBUFFTIMENOTOVER"}},
        {NoCross, Notice, {"CROSSNOTENOUGH"}},
        {GoHome, Question, {"USEGOHOME"}},
        {NotEnoughGold, Question, {"GOLDNOTENOUGH"}},
        {NotEnoughCoins, Notice, {"ZIMCOINNOTENOUGH"}},
        {NotEnoughExp, Notice, {"EXPNOTENOUGH"}},
        {LevelAtMost, Notice, {"LEVELMAX"}},
        {NotEnoughExp2, Notice, {"EXPNOTENOUGH", "EXPNOTENOUGH"}},
        {StillWaiting, Notice, {"WHETHERSPEEDUP", "WHETHERSPEEDUP"}},
        {NoSword, Notice, {"NOJIAN"}},
        {NoShield, Notice, {"NODUN"}},
        {MinutesLeft, Notice, {"LEFTTIMESMIN"}},
        {SpeedUp, Question, {"WHETHERSPEEDUP"}},
        {NoSwordToUpgrade, Notice, {"NOJIAN"}},
        {StrengthenSword, Strengthening, {"ENHANCECOST"}, "JIANASK"},
        {FirstSwordTier, Notice, {"JIANSHI", "JIANTU", "JIANHUO", "JIANBING", "JIANTIAN", "JIANSHENG"}},
        {FirstSwordAtMost,
         Notice,
         {"JIANSHIMAX", "JIANTUMAX", "JIANBINGMAX", "JIANHUOMAX", "JIANTIANMAX", "JIANSHENGMAX"}},
        {NoShieldToUpgrade, Notice, {"NODUN"}},
        {StrengthenShield, Strengthening, {"ENHANCECOST"}, "DUNASK"},
        {FirstShieldTier, Notice, {"DUNSHI", "DUNTU", "DUNHUO", "DUNBING", "DUNTIAN", "DUNSHENG"}},
        {FirstShieldAtMost,
         Notice,
         {"DUNSHIMAX", "DUNTUMAX", "DUNBINGMAX", "DUNHUOMAX", "DUNTIANMAX", "DUNSHENGMAX"}},
        {FirstSkillAtMost, Notice, {"SKILLUPMAX", "SKILLUPMAX", "SKILLUPMAX"}},
        {SkillNoGold, Notice, {"SKILLLEVELUPNOGOLD"}},
        {SkillNoExp, Notice, {"SKILLLEVELUPNOEXP"}},
        {box_code::Teleport, BoxKind::Teleport, {"TRANSFERLOUCENG"}, "TRANSFERLOUCENGOTHER"},
        {Restart, Question, {"RESTART"}},
        {FirstSwordNotAtMost,
         Notice,
         {"JIANSHINOTMAX", "JIANTUNOTMAX", "JIANHUONOTMAX", "JIANBINGNOTMAX", "JIANTIANNOTMAX"}},
        {FirstShieldNotAtMost,
         Notice,
         {"DUNSHINOTMAX", "DUNTUNOTMAX", "DUNHUONOTMAX", "DUNBINGNOTMAX", "DUNTIANNOTMAX"}},
    };
    return table;
}

// In the order of their codes.
constexpr std::array kGoods{
    PromptGood{"SMALLHP", gid::SmallPotion, "Blood.png", 1.5F,
               [] { return config().getGameShopBuySmallBlood(); }},
    PromptGood{"BIGHP", gid::BigPotion, "energy.png", 1.5F, [] { return config().getGameShopBuyBigBlood(); }},
    PromptGood{"REDGEM", gid::RedGem, "redgem.png", 1.5F, [] { return config().getGameShopBuyRedGem(); }},
    PromptGood{"BLUEGEM", gid::BlueGem, "bluegem.png", 1.5F, [] { return config().getGameShopBuyBlueGem(); }},
    PromptGood{"CROSS", gid::Cross, "spawn.png", 1.25F, [] { return config().getGameShopBuyFuHuo(); }},
};

// Leaves the kind at None, since the record supplies just a message and a name.
Prompt FindXMLGID(Gid id) {
    const Record item = monsterRecord(id);
    return {.message = item.text("MESSAGE"), .name = item.text("NAME")};
}

// A stone mechanism puts a question to the player, so it takes ASKMESSAGE; doors and the two sorts
// of barrier answer with a notice.
Prompt FindXMLJIGUANGID(Gid id) {
    const Record mechanism = monsterRecord(id);
    if (gid::isStoneMechanism(id)) {
        return {.kind = BoxKind::Question, .message = mechanism.text("ASKMESSAGE")};
    }
    return {.kind = BoxKind::Notice, .message = mechanism.text("ANSWERMESSAGE")};
}

// The codes that are GIDs with a record in the monster document.
std::optional<Prompt> FindMonsterXMLConcent(int code) {
    // The cross has its texts in the event document; the bomb has its item record.
    if (gid::isBagItem(code) && code != gid::Cross) return FindXMLGID(code);
    if (gid::isDoor(code) || gid::isBombBarrier(code) || gid::isSwordBarrier(code) ||
        gid::isStoneMechanism(code)) {
        return FindXMLJIGUANGID(code);
    }
    // Having no value, unlike an empty Prompt, tells promptFor() to go on to the event document.
    return std::nullopt;
}

Prompt FindEventXMLConcent(int code) {
    constexpr Gid kWaitingPrincess = 14;
    const Record events = eventXml();
    switch (code) {
        case gid::BombIcon: return {.message = events.text("BOMB"), .name = events.text("BOMBNAME")};
        case gid::Cross: return {.message = events.text("CROSS"), .name = events.text("CROSSNAME")};
        case Blank: return {.kind = BoxKind::Notice};
        case ClearAccount: return {.kind = BoxKind::Question, .message = kClearAccountWarning};
        // This text lies under npc 14 of the hub floor and not directly under the root, so the
        // table of runs cannot reach it.
        case ServiceNotReady:
            return {.kind = BoxKind::Notice,
                    .message = events.floor(kHubFloor).npc(kWaitingPrincess).text("NOTREADYSHOPTALK")};
        default: break;
    }
    for (const Run& run : runs()) {
        // The upper bound is exclusive: FirstSwordTier has six elements, so offsets 0 to 5 match
        // and 6 does not. std::ssize keeps the comparison signed.
        if (code < run.firstCode || code >= run.firstCode + std::ssize(run.elements)) continue;
        return {.kind = run.kind,
                .message = events.text(run.elements[code - run.firstCode]),
                .second = run.second != nullptr ? events.text(run.second) : ""};
    }
    return {};
}

// The cross takes its name from the event document, as it does in FindEventXMLConcent(); the other
// goods are named by their item records.
Prompt FineXMLSHOPBUY(const PromptGood& good) {
    return {.kind = BoxKind::ShopGood,
            .message = eventXml().text(good.text),
            .name = good.item == gid::Cross ? eventXml().text("CROSSNAME")
                                            : monsterRecord(good.item).text("NAME")};
}

// The element that introduces the hub or a zone. The lower-case "l" is the document's own spelling.
Record FindXMLFloorName(int floor) {
    // Floor numbers are padded to two digits, so floor 5 asks for FlOOR05PERFACE.
    return eventXml().child(engine::format("FlOOR%02dPERFACE", floor).c_str());
}

}  // namespace

const PromptGood* goodFor(int code) {
    // The range check guards the index, which is the code's distance from GoodSmallPotion. The
    // table therefore has to keep one entry per code, in code order.
    return code >= GoodSmallPotion && code <= GoodCross ? &kGoods[code - GoodSmallPotion] : nullptr;
}

Prompt promptFor(int code) {
    if (const PromptGood* good = goodFor(code)) return FineXMLSHOPBUY(*good);
    if (const auto prompt = FindMonsterXMLConcent(code)) return *prompt;
    return FindEventXMLConcent(code);
}

std::string FloorName(int floor) {
    // The hub's name is its element's own text, while a zone's lies under NAME. The top floor gets
    // an empty name even if it counts as the first of a zone.
    if (floor == kHubFloor) return FindXMLFloorName(floor).text();
    return isFirstFloorOfZone(floor) && floor < kTopFloor ? FindXMLFloorName(floor).text("NAME") : "";
}
