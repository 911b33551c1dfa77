/*
 * These tests open the prompt box by its code and check its buttons, its text, its place and what
 * its answers do. Everything passes through the shared configuration: the code and any numbers are
 * set before the box opens, and the answer comes back as a raised flag. A guard is raised before
 * each opening and must be down again once the box is answered or closes itself. Expected texts
 * are read from the game's own records instead of being repeated here.
 */
#include "ShellTest.h"
#include "combat/CGameBagLayer.h"
#include "shell/CGamePromptDialogBoxLayer.h"

using testing::ElementsAre;

namespace {

// Both ends of each range count.
std::vector<int> codes(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> all;
    for (const auto& [first, last] : ranges) {
        for (int code = first; code <= last; ++code) all.push_back(code);
    }
    return all;
}

class PromptBox : public ShellTest {
protected:
    // As a step on a floor opens it: with the guard raised.
    CGamePromptDialogBoxLayer& open(int code) {
        // The box learns its code from the configuration, so this has to be set before the layer
        // is opened.
        config().setGameBoxType(code);
        config().setGameCntNotTwoTimes(1);
        config().backKeyOwner = KeyOwner::Map;
        // Forgets earlier effects, so that the next heard() holds just those made since the box
        // was opened.
        heard();
        return game().open<CGamePromptDialogBoxLayer>();
    }
    bool isUp() { return isOpen<CGamePromptDialogBoxLayer>(); }
};

TEST_F(PromptBox, EveryCodeHasItsButtonsAndATextThatFits) {
    const auto notices = codes({{176, 180},
                                {182, 186},
                                {351, 359},
                                {403, 404},
                                {410, 415},
                                {9006, 9007},
                                {9014, 9014},
                                {9019, 9029},
                                {9031, 9031},
                                {9033, 9045},
                                {9047, 9063},
                                {9066, 9066},
                                {9068, 9072},
                                {9074, 9078}});
    const auto questions = codes({{803, 804},
                                  {821, 821},
                                  {1001, 1001},
                                  {9001, 9001},
                                  {9016, 9017},
                                  {9030, 9030},
                                  {9032, 9032},
                                  {9046, 9046},
                                  {9064, 9064},
                                  {9067, 9067},
                                  {9081, 9081}});
    const auto goods = codes({{435, 439}});
    // Each code must show exactly the buttons of its group. A code in none of the three lists must
    // show none of them, so a new code has to be added to a list here as well.
    const auto check = [&](int code) {
        SCOPED_TRACE(code);
        const bool notice = std::ranges::count(notices, code) > 0;
        const bool question = std::ranges::count(questions, code) > 0;
        const bool good = std::ranges::count(goods, code) > 0;
        auto& box = open(code);
        EXPECT_EQ(game().shows(kOk), notice);
        EXPECT_EQ(game().shows(kNo), question);
        EXPECT_EQ(game().shows("button_buy.png"), good);
        if (notice || question || good) {
            // Among the listed codes, the blank one alone may have an empty text.
            EXPECT_EQ(game().find<Label>()->text().empty(), code == box_code::Blank);
            look("prompt" + std::to_string(code));
        }
        // Takes the box away before the next code, so that find() and shows() cannot answer from
        // an old one.
        box.removeFromParent();
    };
    for (const Size window : {kShortWindow, kTallWindow}) {
        start(window);
        // The ranges also run through the unlisted numbers, 1021 + 101 = 1122 codes for each
        // window, to show that those bring up no buttons.
        std::ranges::for_each(codes({{0, 1020}, {9000, 9100}}), check);
    }
}

TEST_F(PromptBox, TakesEachTextFromItsOwnElement) {
    // The pairs cover a selection of codes. Many names differ by a few letters only, so a swapped
    // element would still give a plausible text, which is why each is compared with its own.
    const std::map<int, const char*> elements{
        {176, "EARTHSOUL"},      {180, "HOLYSOUL"},      {183, "ICERUNE"},  {804, "USEBIGHP"},
        {9024, "EXPNOTENOUGH"},  {9031, "NOJIAN"},       {9035, "JIANHUO"}, {9041, "JIANBINGMAX"},
        {9042, "JIANHUOMAX"},    {9045, "NODUN"},        {9049, "DUNHUO"},  {9055, "DUNBINGMAX"},
        {9070, "JIANHUONOTMAX"}, {9077, "DUNBINGNOTMAX"}};
    for (const auto& [code, element] : elements) {
        EXPECT_EQ(promptFor(code).message, eventXml().text(element)) << code;
    }
    // These codes are also the numbers of monster records: a notice takes the answer text, a
    // question the asking text.
    EXPECT_EQ(promptFor(354).message, monsterRecord(354).text("ANSWERMESSAGE"));
    EXPECT_EQ(promptFor(821).message, monsterRecord(821).text("ASKMESSAGE"));
    EXPECT_EQ(promptFor(360).name, monsterRecord(360).text("NAME"));
    // A good need not use its own code as a record number: 436 is named by record 152, and 439 by
    // an element of the event texts.
    EXPECT_EQ(promptFor(436).name, monsterRecord(152).text("NAME"));
    EXPECT_EQ(promptFor(439).name, eventXml().text("CROSSNAME"));
}

TEST_F(PromptBox, PutsNumbersAndFloorNamesIntoItsQuestions) {
    const Record events = eventXml();
    config().setGameStrengthenZimGold(120);
    config().setGameStrengthenAddATTorDEF(5);
    open(box_code::StrengthenShield);
    // The cost and the gain are joined to the texts without spaces: the first text, "120,", the
    // second text and then "5".
    EXPECT_TRUE(game().shows(events.text("ENHANCECOST") + "120," + events.text("DUNASK") + "5"));

    // Floor 0 has its name directly in its element, while floors 1 and 91 keep it in a NAME below
    // theirs. Floors 15 and 101 have no name, and the question then joins its two halves with
    // nothing between.
    const std::map<int, std::string> names{{0, events.text("FlOOR00PERFACE")},
                                           {1, events.child("FlOOR01PERFACE").text("NAME")},
                                           {91, events.child("FlOOR91PERFACE").text("NAME")},
                                           {15, ""},
                                           {101, ""}};
    for (const auto& [floor, name] : names) {
        // Must be set before the box opens, since the question is made from this number.
        config().setGameShopTransferNumber(floor);
        open(box_code::Teleport);
        EXPECT_EQ(game().find<Label>()->text(),
                  events.text("TRANSFERLOUCENG") + name + events.text("TRANSFERLOUCENGOTHER"));
    }
}

TEST_F(PromptBox, YesRaisesTheFlagOfItsCodeAndNoDoesNot) {
    struct Case {
        int code;
        // A pointer to the getter lets a single loop read a different flag for each code.
        bool (CGameConfig::*flag)() const;
        // The effects expected after Yes, in order. A case that leaves this out expects Yes to be
        // silent.
        std::vector<std::string> sounds;
        // True where the box remains open after Yes, as for the two potions.
        bool stays = false;
    };
    const std::vector<Case> cases{
        {803, &CGameConfig::getGameBloodSmall, {"blood.mp3"}, true},
        {804, &CGameConfig::getGameBloodBig, {"blood.mp3"}, true},
        {821, &CGameConfig::getGameShiTouJiGuan_ShaMo, {"push.wav"}},
        {1001, &CGameConfig::getGameShiTouJiGuan_BingXue, {"push.wav"}},
        {9001, &CGameConfig::getGameShopTrainSave, {kClick}},
        {9016, &CGameConfig::getGameBagFuhuoUse, {kClick}},
        {9017, &CGameConfig::getGameAddBuyZimGold},
        {9030, &CGameConfig::getGameShopSpeedUpUse, {kClick}},
        {9032, &CGameConfig::getGameStrengthenJianorDun},
        {9046, &CGameConfig::getGameStrengthenJianorDun},
        {9064, &CGameConfig::getGameShopTransferSure, {kClick}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.code);
        // Codes 9032 and 9046 raise the same flag, and the potion boxes stay open after Yes.
        // Without a fresh launch, one case would spoil the check after No in the next.
        game().relaunch();
        open(each.code);
        EXPECT_EQ(config().backKeyOwner, KeyOwner::Modal);
        // No must close the box, lower the guard, hand the back key back to the map and click
        // once, all without raising the flag.
        game().press(kNo);
        EXPECT_FALSE((config().*each.flag)());
        EXPECT_FALSE(isUp());
        EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);
        EXPECT_EQ(config().backKeyOwner, KeyOwner::Map);
        EXPECT_THAT(heard(), ElementsAre(kClick));

        open(each.code);
        game().press(kYes);
        EXPECT_TRUE((config().*each.flag)());
        EXPECT_EQ(isUp(), each.stays);
        // The guard comes down on Yes even where the box stays open, so it does not tell whether a
        // box is up.
        EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);
        EXPECT_EQ(heard(), each.sounds);
    }
}

TEST_F(PromptBox, AStackEmptiedEarlierDoesNotCloseIt) {
    heroRecord().hp = 10;
    // With a single potion, using it empties the stack and raises the flag that is asserted below.
    heroRecord().items = {{gid::SmallPotion, 1}};
    game().open<CGameBagLayer>();
    game().press(smallPicture(gid::SmallPotion));
    game().press("btn_packuse1.png");
    game().press(kClose);
    ASSERT_TRUE(config().getGameBloodEmpty());
    // This box has nothing to do with potions, so the flag left over from the bag must not close
    // it, even after half a second of frames.
    open(gid::YellowDoor);
    game().wait(0.5);
    ASSERT_TRUE(isUp());
    game().press(kOk);
    EXPECT_FALSE(isUp());
    EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);
}

TEST_F(PromptBox, ClosesItselfAndLowersTheGuardWhenTheStackRunsOut) {
    open(box_code::UseSmallPotion);
    // The same flag does close a potion box, on the next frame. The box then lowers both the flag
    // and the guard, so that neither carries over to a later box.
    config().setGameBloodEmpty(true);
    game().step();
    EXPECT_FALSE(isUp());
    EXPECT_FALSE(config().getGameBloodEmpty());
    EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);
}

TEST_F(PromptBox, AGoodFollowsItsPriceAndIsNotSoldHere) {
    start(kTallWindow);
    open(box_code::GoodRedGem);
    // The price changes after the box has opened and must show one frame later, so the label
    // cannot be filled just once at opening.
    config().setGameShopBuyRedGem(4321);
    game().step();
    EXPECT_TRUE(game().shows("4321"));
    look("good");
    // Buying leaves the box open here, and only the cancel button closes it.
    game().tap(game().find("button_buy.png")->boundsInWorld().centre());
    EXPECT_TRUE(isUp());
    game().tap(game().find("button_cancel.png")->boundsInWorld().centre());
    EXPECT_FALSE(isUp());
}

TEST_F(PromptBox, ANoticeIsCentredAndAQuestionHangsFromTheCentre) {
    start(kTallWindow);
    open(box_code::NoSword);
    // The tall window is 1136 units high, so its centre is at 568. A notice has its middle there,
    // a question its upper edge.
    EXPECT_EQ(game().find("img_popbg_notice.png")->boundsInWorld().centre().y, 568);
    look("notice");
    open(box_code::Teleport);
    EXPECT_EQ(game().find("img_popbg_notice.png")->boundsInWorld().top(), 568);
}

}  // namespace
