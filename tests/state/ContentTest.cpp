/*
 * Checks how the game reads its content: records from the XML documents, pictures and animations
 * by id, zones by floor and animation packs. Optional lookups stay quiet, while reading something
 * absent gives an empty value and adds its path to the list of problems. Several tests compare
 * that list as a whole, so a single extra report makes them fail. Others hold the numbering of
 * pictures and animations together, since different parts of the game use the same ids.
 */
#include "StateTest.h"
#include "engine/graphics/Caches.h"
#include "state/AnimatePacker.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Content = StateTest;

TEST_F(Content, RecordsAreFoundByNameAndId) {
    const Record merchant = eventXml().floor(15).npc(101);
    EXPECT_EQ(merchant.text("NAME"), "商人");
    EXPECT_EQ(merchant.number("TASKNEEDED"), 158);
    // The element exists but is empty, so its own empty text is returned. The fallback is only for
    // an element that is absent.
    EXPECT_EQ(merchant.textOr("TASKBLACK", "absent"), "");
    EXPECT_EQ(merchant.record("TALK", 0).attribute("NAME"), "甲");
    EXPECT_FALSE(merchant.record("TALK", 0).isLast());
    EXPECT_TRUE(merchant.record("TALK", 1).isLast());
    EXPECT_EQ(merchant.all("TALK").back().id(), 1);
    EXPECT_EQ(levelStats(2)->needExp, 25);

    // Asking is quiet.
    EXPECT_FALSE(eventXml().floor(0).npc(101).has("NAME"));
    EXPECT_EQ(merchant.numberOr("TASKGIFT", -1), -1);
    // There is no third level here, and the empty result is how a caller learns that the hero
    // cannot rise further.
    EXPECT_FALSE(levelStats(3));
    EXPECT_THAT(engine::problems::all(), IsEmpty());
}

// A failed read gives "" or 0 and the game goes on. The report holds the whole path with the ids
// asked for, even when a step far above the last, such as floor 16, is what is absent. Attributes
// are marked with @.
TEST_F(Content, ReadingWhatIsMissingReportsItsPath) {
    EXPECT_EQ(eventXml().floor(16).npc(101).text("NAME"), "");
    EXPECT_EQ(monsterRecord(227).number("ATT"), 0);
    EXPECT_EQ(eventXml().child("ENDING").id(), 0);
    EXPECT_THAT(engine::problems::all(), ElementsAre("missing element: Event.xml/FLOOR[16]/GID[101]/NAME",
                                                     "missing element: Monster.xml/Monster/GID[227]/ATT",
                                                     "missing attribute: Event.xml/ENDING@ID"));
}

// Without any files the hero must still be built, at level 1, and the absent numbers are reported.
TEST_F(Content, TheStateIsBuiltEvenWithoutDocuments) {
    engine::files::setAssetFolders({});
    EXPECT_EQ(heroRecord().level, 1);
    EXPECT_THAT(engine::problems::all(), testing::Contains("missing element: Player.xml/PLAYER/LEVEL[1]/HP"));
}

TEST_F(Content, PictureRunsCountFromTheirFirstNumber) {
    // Pairs at the edges of the numbered runs. Ids outside them give "0" here, while the large
    // pictures below answer with either "0" or an empty text. The two tables differ: 293 is
    // M_66_02 when small but M_67_b when large.
    const std::pair<Gid, const char*> small[] = {{-1, "0"},
                                                 {9, "P_09_1.png"},
                                                 {31, "0"},
                                                 {150, "shield4_6.png"},
                                                 {292, "M_66_00.png"},
                                                 {293, "M_66_02.png"},
                                                 {294, "M_68_00.png"},
                                                 {426, "426.png"},
                                                 {1020, "1020.png"},
                                                 {1021, "0"}};
    for (const auto& [id, name] : small) EXPECT_EQ(CGameConfig::getTiledMaps(id), name);
    const std::pair<Gid, const char*> large[] = {
        {0, ""}, {293, "M_67_b.png"}, {314, "0"}, {321, "M_104_b.png"}, {400, ""}};
    for (const auto& [id, name] : large) EXPECT_EQ(CGameConfig::getTiledMapBigs(id), name);

    // Ties two sources together for every id: the rule that says what a stone is and the names of
    // the pictures. shield4_6.png, the picture of 150, has the form that counts as a stone.
    for (Gid id = 0; id < gid::Count; ++id) {
        const bool looksLikeAStone =
            testing::Value(smallPicture(id), testing::MatchesRegex("(sword|shield)._..png"));
        EXPECT_EQ(gid::isUpgradeStone(id), looksLikeAStone) << id;
    }
}

TEST_F(Content, NamedIndexesPickTheirAnimations) {
    const auto& names = CGameConfig::getGameAction();
    // The indexes are positions in this list, so an entry added or removed in the middle would
    // shift the ones after it. Index 28 is an empty place that still counts.
    ASSERT_EQ(names.size(), 86U);
    EXPECT_EQ(names[28], "");
    EXPECT_EQ(names[anim::StandDown], "walk_hb");
    EXPECT_EQ(names[anim::doorOpening(gid::BlueDoor + 1)], "doorblueL");
    EXPECT_EQ(names[anim::Revive], "fuhuo");
    EXPECT_EQ(config().getPrincessPaopaos(bubble::Potion), "paopao_BLOOD.png");

    // A fighter's loop is named after its large picture.
    for (Gid id = gid::Captor; id < gid::YellowDoor; ++id) {
        if (const auto loop = idleAnimation(id)) {
            // The last two characters of the loop's name give way to b.png: M_104_00 would become
            // M_104_b.png, the large picture of 321. Ids without a loop are passed over.
            EXPECT_EQ(names[*loop].substr(0, names[*loop].size() - 2) + "b.png", largePicture(id)) << id;
        }
    }
    EXPECT_EQ(names[idleAnimation(13).value()], "PR_13_1");
    EXPECT_FALSE(idleAnimation(gid::None));
}

TEST_F(Content, AZoneEndsOnItsTenthFloor) {
    // Floor 10 is still in the first zone and 11 opens the second. The last zone starts at 91 =
    // 100 - 9. The hub counts as zone 1 and the finished game as zone 10, so both have a valid
    // zone.
    EXPECT_EQ(zoneOfFloor(10).tileSheet, "TiledMapOne.plist");
    EXPECT_EQ(zoneOfFloor(11).nameFrame, "text_zonename3.png");
    EXPECT_EQ(zoneOfFloor(100).firstFloor, 91);
    EXPECT_EQ(zoneOfFloor(kHubFloor).number, 1);
    EXPECT_EQ(zoneOfFloor(kGameFinished).number, 10);
}

TEST_F(Content, APackLoadsItsSheetsAndAnimations) {
    AnimatePacker& packer = *Singleton<AnimatePacker>::getInstance();
    packer.loadAnimations("packs/pack.xml");

    const auto walk = engine::animationCache().animation("walk_r");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->delay, 0.25F);
    ASSERT_EQ(walk->frames.size(), 2U);
    EXPECT_EQ(walk->frames[0]->name, "b.png");
    // A frame that cannot be found is reported, and the rest of the pack still loads.
    EXPECT_THAT(engine::problems::all(), ElementsAre("missing frame: lost.png"));
    EXPECT_TRUE(playLoop(anim::WalkRight));
    EXPECT_FALSE(packer.getAnimate("unknown"));

    // Parsed a second time straight into the delegator, to see the flip flags of the entries as
    // they were read from the pack.
    AnimateSaxDelegator pack;
    engine::parseSax("packs/pack.xml", pack);
    EXPECT_FALSE(pack.animates.at(0).flipX);
    EXPECT_TRUE(pack.animates.at(1).flipX);
}

}  // namespace
