#include <gmock/gmock.h>

#include <functional>

#include "DesktopMethods.h"
#include "engine/core/Log.h"
#include "engine/host/HostMethods.h"
#include "platform/Vorlix_android.h"

namespace {

using engine::HostValue;
using testing::ElementsAre;
using testing::IsEmpty;
using Bridge = Vorlix_android;
using Texts = std::vector<std::string>;

class BridgeTest : public testing::Test {
protected:
    BridgeTest() {
        engine::setLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    // The sink and the host methods capture `this`, so both are taken out before the lists they
    // write to are destroyed.
    ~BridgeTest() override {
        engine::setLogSink({});
        engine::HostMethods::install({});
    }

    // A host that has every method, and gives the same answer to all of them.
    void hostAnswers(const HostValue& answer) {
        // Looking a method up records nothing; only calling it does. One call adds the class,
        // method and signature as a single entry, then one entry for each argument.
        engine::HostMethods::install([this, answer](const engine::HostMethodName& name) {
            return [this, answer, name](const Texts& arguments) {
                calls.push_back(name.className + "." + name.method + name.signature);
                calls.insert(calls.end(), arguments.begin(), arguments.end());
                return answer;
            };
        });
    }

    Texts log;
    Texts calls;
};

TEST_F(BridgeTest, AMissingOrFailingMethodReadsAsNeutral) {
    // The pass without a host must come first, because the methods installed for the second pass
    // stay until the fixture goes. There the method exists but answers with a default HostValue,
    // which has to read the same as no method.
    for (const bool missing : {true, false}) {
        if (!missing) hostAnswers({});
        EXPECT_EQ(Bridge::c2d_getExitway(), -1);
        EXPECT_FALSE(Bridge::c2d_canshowTV());
        EXPECT_EQ(Bridge::c2d_get_umeng_channel(), "");
    }
}

// One wrapper of each kind, and every one whose method or log line is not simply its own name.
TEST_F(BridgeTest, EachWrapperLogsAndThenCallsItsMethod) {
    // `logged` holds the lines written whether or not the method exists. `method` is the host's
    // name for it, which can differ from the wrapper's: getActivityswitch calls c2d_acSwitch.
    // `whenMissing` is the ending that turns this name into the extra line for a missing method.
    struct Case {
        std::function<void()> call;
        Texts logged;
        std::string method;
        std::string signature;
        std::string whenMissing;
        Texts arguments;
    };
    const std::string text = "Ljava/lang/String;";
    const std::string absent = " 此函数不存在";
    const std::string notFound = " not found";
    // The argument "%s" shows that a text which looks like a format must reach the host unchanged.
    const std::vector<Case> cases{
        {Bridge::c2d_get_operator, {"c2d_operator"}, "c2d_operator", "()I", absent},
        {Bridge::c2d_freeCoin, {"c2d_freeCoin"}, "c2d_freeCoin", "()Z", absent},
        {Bridge::getActivityswitch, {"getActivityswitch"}, "c2d_acSwitch", "()Z", absent},
        {Bridge::c2d_get_serial, {"c2d_get_serial"}, "c2d_get_serial", "()" + text, absent},
        {Bridge::c2d_goYinsi, {"try to c2d_goYinsi"}, "c2d_goYinsi", "()V", notFound},
        {Bridge::c2d_moregames, {"try to moregames"}, "c2d_moregames", "()V", notFound},
        {Bridge::c2d_comment, {"try to comment"}, "c2d_comment", "()V", notFound},
        {Bridge::c2d_goContact, {"try to goContact"}, "c2d_goContact", "()V", notFound},
        {Bridge::c2d_showTV, {"播放视频", "try to c2d_showTV"}, "c2d_showTV", "()V", notFound},
        {Bridge::c2d_exit_game, {"c2d_exit_game"}, "c2d_exit_game", "()V", absent},
        {[] { Bridge::c2d_write_preferences("%s"); },
         {"c2d_write_preferences"},
         "c2d_write_preferences",
         "(" + text + ")V",
         absent,
         {"%s"}},
        {[] { Bridge::c2d_alert("题", "文"); },
         {"try to pop up a android alert view"},
         "c2d_msgbox",
         "(" + text + text + ")V",
         notFound,
         {"题", "文"}},
    };
    for (const Case& each : cases) {
        hostAnswers({});
        each.call();
        // For c2d_alert this gives
        // "com/vorlix/Vorlix.c2d_msgbox(Ljava/lang/String;Ljava/lang/String;)V", followed by the
        // two texts.
        Texts expected{"com/vorlix/Vorlix." + each.method + each.signature};
        expected.insert(expected.end(), each.arguments.begin(), each.arguments.end());
        // Exchanging reads a list and empties it, so the next half and the next case start from
        // nothing.
        EXPECT_EQ(std::exchange(calls, {}), expected);
        EXPECT_EQ(std::exchange(log, {}), each.logged);

        // Now the method is missing: c2d_comment logs "try to comment" as before and then
        // "c2d_comment not found".
        engine::HostMethods::install({});
        each.call();
        expected = each.logged;
        expected.push_back(each.method + each.whenMissing);
        EXPECT_EQ(std::exchange(log, {}), expected);
    }
}

TEST_F(BridgeTest, TwoWrappersNeverReachTheHost) {
    // The host would answer 0, so a 1 below can only be the wrapper's own answer. c2d_levelShow is
    // the contrast: it passes the 0 on and is the one call recorded.
    hostAnswers(0);
    EXPECT_EQ(Bridge::c2d_get_canShowInterstitialAd(), 1);
    Bridge::c2d_open_ow();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(Bridge::c2d_levelShow(), 0);
    EXPECT_THAT(calls, ElementsAre("com/vorlix/Vorlix.c2d_levelShow()I"));
}

TEST_F(BridgeTest, TheDesktopAnswersItsIdentityAndThePrivacyLinkAndNothingElse) {
    Texts shown;
    installDesktopMethods([&](const std::string&, const std::string& text) { shown.push_back(text); });
    EXPECT_EQ(Bridge::c2d_get_game_version(), "1.2.3");
    EXPECT_EQ(Bridge::c2d_get_game_code(), "10203");
    EXPECT_EQ(Bridge::c2d_get_umeng_channel(), "desktop");
    // The same -1 as without a host: the desktop gives no answer here.
    EXPECT_EQ(Bridge::c2d_getExitway(), -1);
    Bridge::c2d_toWebView();
    Bridge::c2d_goYinsi();
    // The two calls above must show exactly one text between them.
    EXPECT_THAT(shown, ElementsAre(testing::HasSubstr("save.db")));
}

}  // namespace
