/*
 * Gives the shop tests a hub full of princesses and the steps they share. A test taps a princess
 * through visit, works the popup by the pictures on its buttons, dismisses prompt boxes by code
 * and finally checks that the hub has control again. The hero and the configuration belong to the
 * running game, so overrideEvents, which restarts it, has to come before a test sets its own
 * values.
 */
#pragma once

#include <fstream>
#include <numeric>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/map/TileMap.h"
#include "hub/CGameHomeLayer.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "shops/CGameShopLayer.h"
#include "support/ScreenTest.h"

inline constexpr const char* kClaim = "btn_talk_get1.png";
inline constexpr const char* kOk = "btn_confirm_l1.png";
inline constexpr const char* kYes = "btn_confirm_s1.png";
inline constexpr const char* kNo = "btn_cancel_s1.png";
inline constexpr const char* kClose = "btn_close1.png";
inline constexpr const char* kBack = "button_back_1.png";
inline constexpr int kHour = 3600;

// A hub to which every princess has come home.
class ShopsTest : public ScreenTest {
protected:
    static SGameRole& hero() { return heroRecord(); }

    void enterHub() {
        config().homeGids.resize(20);
        std::iota(config().homeGids.begin(), config().homeGids.end(), 1);
        config().setGameHomePrincess6(true);
        config().setGame0CengDoor(true);
        config().setcsDoorvaluekey("FL000");
        config().setcsDoorvalue("a");
        game().show(CGameHomeLayer::scene);
    }

    void tapPrincess(Gid princess) {
        // An open hub is kept as it is, so flags a test has changed survive the next visit.
        if (game().find<CGameHomeLayer>() == nullptr) enterHub();
        engine::TileMap map("FL000.tmx");
        for (int row = 0; row < kHubRows; ++row) {
            for (int column = 0; column < kMapColumns; ++column) {
                // The princess is found by her id in the map's logic layer. If no cell has it,
                // nothing is tapped and visit throws.
                if (map.layer("logic").gidAt(column, row) == princess) game().tapCell(column, row);
            }
        }
    }

    CGameShopLayer& visit(Gid princess) {
        tapPrincess(princess);
        if (!isVisiting()) throw DriveError("no visit to princess " + std::to_string(princess));
        // Drops the sounds made on the way in, so that takeSounds starts with those of the visit.
        // The reference returned is good only while the visit lasts.
        engine::audio().forgetRecentEffects();
        return *game().find<CGameShopLayer>();
    }

    bool isVisiting() { return game().find<CGameShopLayer>() != nullptr; }
    void tapBesideButtons() { game().tap({20, 600}); }

    // Closing a screen is more than removing it: the counter must be back at 0 and the back key
    // must belong to the map again.
    void expectBackInHub() {
        EXPECT_FALSE(isVisiting());
        EXPECT_EQ(config().getGameCntNotTwoTimes(), 0);
        EXPECT_EQ(config().backKeyOwner, KeyOwner::Map);
    }

    // Of several buttons with one picture, in the order they were added.
    MenuItem& button(std::string_view picture, int index) {
        for (Node* node : game().visibleNodes()) {
            // The index counts down only on a matching picture, because && stops before it
            // otherwise. Index 1 thus passes over the first match and returns the second.
            auto* item = dynamic_cast<MenuItem*>(node);
            if (item != nullptr && item->content() == picture && index-- == 0) return *item;
        }
        throw DriveError("too few buttons show " + std::string(picture));
    }

    // Dismisses the prompt box and answers its code; 0 if there is none.
    int dismissBox() {
        const auto* box = game().find<CGamePromptDialogBoxLayer>();
        if (box == nullptr) return 0;
        // Read before the press, which closes the box. Where there is a cancel button it is
        // preferred, so that dismissing a question does not agree to it.
        const int code = box->code();
        game().press(game().shows(kNo) ? kNo : kOk);
        return code;
    }

    static std::vector<std::string> takeSounds() {
        const auto& played = engine::audio().recentEffects();
        // Copied before the list is forgotten, since played refers to the audio engine's own list.
        std::vector<std::string> sounds(played.begin(), played.end());
        engine::audio().forgetRecentEffects();
        return sounds;
    }

    // Restarts the game with these elements ahead of the event document's own of the same names.
    void overrideEvents(const std::string& elements) {
        std::ostringstream file;
        file << std::ifstream(ASSET_DIR "/Event.xml").rdbuf();
        std::string events = file.str();
        // The elements go in front of the first BUYSMALLHP, which the document must contain:
        // without it the insert would throw. Lookups then meet the new elements before the old
        // ones.
        provide("Event.xml", events.insert(events.find("<BUYSMALLHP>"), elements));
        start(kShortWindow);
    }
};
