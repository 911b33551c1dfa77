/*
 * Gives the hub's tests their shared means of playing by touch and of looking up what is on show.
 * Things on the map are named by id, and tapOn() goes through cellOf() to find the cell to touch.
 */
#pragma once

#include "engine/audio/Audio.h"
#include "hub/Quests.h"
#include "playfield/MapLayer.h"
#include "state/Hero.h"
#include "support/FloorPlan.h"
#include "support/ScreenTest.h"

inline constexpr const char* kAccept = "btn_talk_accept1.png";
inline constexpr const char* kConfirm = "btn_confirm_l1.png";
inline constexpr const char* kClose = "btn_close1.png";
inline constexpr const char* kLootBox = "img_talkgetbg.png";
inline constexpr const char* kMissionBox = "img_popbg_missoncomp.png";
inline constexpr const char* kTalkBox = "img_popbg_talk.png";

class HubTest : public ScreenTest {
protected:
    // A spot that no button of a dialogue covers.
    void tap(int times = 1) {
        for (int i = 0; i < times; ++i) game().tap({40, 60});
    }
    template <class Screen>
    bool isOpen() {
        return game().find<Screen>() != nullptr;
    }
    static std::string lastSound() {
        // With no sound on record the answer is an empty string.
        const auto& effects = engine::audio().recentEffects();
        return effects.empty() ? "" : effects.back();
    }
    // The first such cell of the hub or floor on show.
    Cell cellOf(Gid id) {
        for (int y = 0; y < kHubRows; ++y) {
            for (int x = 0; x < kMapColumns; ++x) {
                if (game().find<MapLayer>()->gidOf({x, y}) == id) return {x, y};
            }
        }
        // An absent id ends the test at once instead of letting a tap go astray, so tapOn() also
        // checks that the thing is there.
        throw DriveError("not on this map: " + std::to_string(id));
    }
    void tapOn(Gid id) { game().tapCell(cellOf(id).x, cellOf(id).y); }
    static Record recordOf(int floor, Gid npc) { return eventXml().floor(floor).npc(npc); }
};
