#pragma once

#include <string>

// Everything the screens ask of the host: ads, web pages, switches, identity strings and quitting.
// Where the host lacks a method, a number reads as -1, a yes/no as no and a text as empty.
class Vorlix_android {
public:
    // Posted when a rewarded video has been watched.
    static constexpr const char* kVideoWatched = "showTVOver";

    static int c2d_get_operator() { return askNumber("c2d_operator"); }
    static int c2d_getShowGift() { return askNumber("c2d_getShowGift"); }
    static int c2d_getShowMore() { return askNumber("c2d_getShowMore"); }
    static int c2d_getOperators() { return askNumber("c2d_getOperators"); }
    // 0 hands quitting to the host; anything else has the game ask and end by itself.
    static int c2d_getExitway() { return askNumber("c2d_getExitway"); }
    // How many level-ups lie between two interstitial ads.
    static int c2d_levelShow() { return askNumber("c2d_levelShow"); }
    static int c2d_get_cando_sns() { return askNumber("c2d_get_cando_sns"); }
    static int c2d_get_cando_ad() { return askNumber("c2d_get_cando_ad"); }
    static int c2d_get_integration() { return askNumber("c2d_get_integration"); }
    static int c2d_get_cando_ow() { return askNumber("c2d_get_cando_ow"); }

    // Whether the holiday event is on.
    static bool getActivityswitch() { return askYesNo("c2d_acSwitch", "getActivityswitch"); }
    static bool everyDayPopBoxOnOff() { return askYesNo("everyDayPopBoxOnOff"); }
    static bool c2d_canshowTV() { return askYesNo("c2d_canshowTV"); }
    static bool c2d_canshowOw() { return askYesNo("c2d_canshowOw"); }
    static bool c2d_freeCoin() { return askYesNo("c2d_freeCoin"); }
    static bool c2d_isFirst() { return askYesNo("c2d_isFirst"); }

    static std::string c2d_get_game_version() { return askText("c2d_get_game_version"); }
    static std::string c2d_get_game_code() { return askText("c2d_get_game_code"); }
    static std::string c2d_get_umeng_channel() { return askText("c2d_get_umeng_channel"); }
    static std::string c2d_read_preferences() { return askText("c2d_read_preferences"); }
    static std::string c2d_get_mac_id() { return askText("c2d_get_mac_id"); }
    static std::string c2d_get_serial() { return askText("c2d_get_serial"); }
    static std::string c2d_get_only_id() { return askText("c2d_get_only_id"); }

    // Shows the privacy policy.
    static void c2d_goYinsi() { request("c2d_goYinsi"); }
    static void c2d_toWebView() { request("c2d_toWebView"); }
    static void c2d_moregames() { request("c2d_moregames", "moregames"); }
    static void c2d_gameNotice() { request("c2d_gameNotice"); }
    // Asks the player to rate the game; onRated() follows if the player does.
    static void c2d_comment() { request("c2d_comment", "comment"); }
    static void c2d_goContact() { request("c2d_goContact", "goContact"); }
    static void c2d_ShowInterstitialAd() { request("c2d_ShowInterstitialAd"); }
    static void c2d_ShowBanner() { request("c2d_ShowBanner"); }
    static void c2d_HideBanner() { request("c2d_HideBanner"); }
    static void c2d_Show360Ad() { request("c2d_Show360Ad"); }
    static void everyDayPopBox() { request("everyDayPopBox"); }
    // Starts a rewarded video; onVideoWatched() follows if the player sits through it.
    static void c2d_showTV();
    static void c2d_exit_game();
    static void c2d_write_preferences(const std::string& text);
    static void c2d_alert(const std::string& title, const std::string& text);

    // These two never reach the host.
    static int c2d_get_canShowInterstitialAd() { return 1; }
    static void c2d_open_ow() {}

    // The host's callbacks, to be called on the main thread.
    static void onVideoWatched();
    static void onRated();

private:
    // The log names the method, or `loggedAs` where that is given.
    static int askNumber(const char* method);
    static bool askYesNo(const char* method, const char* loggedAs = nullptr);
    static std::string askText(const char* method);
    static void request(const char* method, const char* loggedAs = nullptr);
};
