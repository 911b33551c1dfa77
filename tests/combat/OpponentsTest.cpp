/*
 * Opens the encounter and the battle for each opponent found on the maps, in both rounds, and the
 * question and refusal of each door and barrier. The opponents are gathered from the floors' logic
 * layers, and each one is shown on the floor where he first stands, with the sheets of that floor.
 * The screens are opened directly through the monster id in the config, without walking there.
 */
#include <map>

#include "CombatTest.h"
#include "combat/CGameBattleLayer.h"
#include "combat/CGameKuangLayer.h"
#include "engine/core/Clock.h"
#include "widgets/MapGeometry.h"

namespace {

bool isFought(Gid id) {
    return gid::isMonster(id) || gid::isBoss(id) || gid::isRival(id) || id == gid::DuelPrincess ||
           id == gid::Captor || id == gid::Gatekeeper90 || id == gid::FinalBoss;
}

// Everyone who is fought, and the first floor that he stands on.
std::map<Gid, int> opponentsOfTheGame() {
    // Entered beforehand with the top floor. As emplace never replaces an entry, the scan cannot
    // change it.
    std::map<Gid, int> floors{{gid::HiddenEndBoss, kTopFloor}};
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        TileMap map(floorName(floor) + ".tmx");
        forEachCell(map.layer("logic"), [&](Cell /*cell*/, Gid id) {
            // Floors are scanned upwards and emplace keeps an existing entry, so the lowest floor
            // stays.
            if (isFought(id)) floors.emplace(id, floor);
        });
    }
    return floors;
}

class Opponents : public CombatTest {
protected:
    void lookAtAll(const std::string& round) {
        for (const auto& [id, floor] : opponentsOfTheGame()) {
            SCOPED_TRACE(id);
            config().setMapNumber(floor);
            config().buffTS = static_cast<int>(engine::clock::seconds());
            game().show(CGamePlayLayer::scene);
            // The box takes its opponent from the config, so the id is set before it is opened.
            config().setGameMonsterGID(id);
            openModal<CGameKuangLayer>(*game().find<CGamePlayLayer>());
            look(engine::format("%s-encounter-%03d", round.c_str(), id));
            game().press("ptgj_btn_1.png");
            ASSERT_NE(game().find<CGameBattleLayer>(), nullptr);
            look(engine::format("%s-battle-%03d", round.c_str(), id));
        }
    }
};

// A picture that the floor's sheets lack, or a text that is too long for its box, fails the test.
TEST_F(Opponents, HaveTheirPicturesAndTextsInBothRounds) {
    begin(kShortWindow);
    lookAtAll("first");
    begin(kTallWindow);
    config().startRound2();
    // Marks the tutorial as done, so that it does not cover the battles of the second round.
    config().setGameBattleYinDao(true);
    lookAtAll("second");
}

TEST_F(Opponents, EveryDoorAndBarrierAsksWithinItsBox) {
    begin(kTallWindow);
    enterFloorWith(gid::None);
    for (Gid id = gid::YellowDoor; id <= gid::LastSwordBarrier; ++id) {
        // The range also holds ids that are neither doors nor barriers.
        if (!gid::isDoor(id) && !gid::isBombBarrier(id) && !gid::isSwordBarrier(id)) continue;
        config().setGameMonsterGID(id);
        openModal<CGameKuangLayer>(*game().find<CGamePlayLayer>());
        look("ask-" + std::to_string(id));
        game().press("btn_use1.png");
        // The hero carries nothing that helps, and the refusal has the id of the barrier as its
        // code.
        EXPECT_EQ(promptCode(), id);
        look("refusal-" + std::to_string(id));
        game().press("btn_confirm_l1.png");
        // Closes the question beneath the refusal, so that the boxes do not pile up over the loop.
        game().press("btn_cancel_s1.png");
    }
}

}  // namespace
