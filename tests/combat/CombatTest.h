#pragma once

#include <fstream>
#include <sstream>

#include "engine/audio/Audio.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "support/FloorPlan.h"
#include "support/ScreenTest.h"

// A hero with round numbers, and a bare floor on which he can meet one thing.
class CombatTest : public ScreenTest {
protected:
    static constexpr Cell kMetCell{3, 7};

    // The first record of an id counts, so one that is put in front replaces the game's own.
    void provideInFront(const std::string& document, const std::string& openingTag, const std::string& xml) {
        std::stringstream original;
        original << std::ifstream(std::string(ASSET_DIR) + "/" + document).rdbuf();
        std::string text = original.str();
        provide(document, text.insert(text.find(openingTag) + openingTag.size(), xml));
    }

    void begin(Size window = kShortWindow) {
        start(window);
        SGameRole& hero = heroRecord();
        hero.hp = hero.hpMax = 100;
        hero.att = 30;
        hero.def = 10;
        hero.miss = 0;
        hero.needExp = 1000;
        hero.gold = 50;
        config().setGameBattleYinDao(true);
    }

    void enterFloorWith(Gid met, int floor = 1) {
        PlanRows rows(kFloorRows, std::vector<Gid>(kMapColumns, gid::None));
        rows[kMetCell.y][kMetCell.x] = met;
        provide(floorName(floor) + ".tmx", floorPlan(rows, {Spawn{{kMetCell.x, kMetCell.y + 1}}}));
        config().setMapNumber(floor);
        game().show(CGamePlayLayer::scene);
        if (!game().shows("jibi_btn_1.png")) return;
        // The daily buff cannot be declined, so it is taken and undone.
        game().press("jibi_btn_1.png");
        config().buff = daily_buff::None;
        config().setGameGOLD(1);
    }

    void meet() {
        game().tapCell(kMetCell.x, kMetCell.y);
        game().wait(0.5);
    }

    // 0 while no box is open.
    int promptCode() {
        const auto* box = game().find<CGamePromptDialogBoxLayer>();
        return box != nullptr ? box->code() : 0;
    }

    static std::string lastSound() {
        const auto& played = engine::audio().recentEffects();
        return played.empty() ? "" : played.back();
    }
};
