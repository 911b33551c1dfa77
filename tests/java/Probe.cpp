// The Java tests' view into libstarstair.so: it links to that library and holds no copy of the game.
#include <jni.h>

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Store.h"
#include "platform/Vorlix_android.h"

namespace {

using Bridge = Vorlix_android;

// Takes every touch and key that reaches it, and writes it to the log.
class Listener : public engine::Layer {
public:
    // Touches and keys are switched on separately, and the log needs both.
    void init() override {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    void registerWithTouchDispatcher() override { swallowTouches(-1000); }
    // Passes on the true that note returns, which claims the touch so that its later phases are
    // reported too. The other handlers drop that value.
    bool ccTouchBegan(const engine::Touch& touch) override { return note("began", touch); }
    void ccTouchMoved(const engine::Touch& touch) override { note("moved", touch); }
    void ccTouchEnded(const engine::Touch& touch) override { note("ended", touch); }
    void ccTouchCancelled(const engine::Touch& touch) override { note("cancelled", touch); }
    void keyBackClicked() override { engine::log("back"); }
    void keyMenuClicked() override { engine::log("menu"); }

private:
    // Coordinates are rounded to whole numbers, so a touch at 119.6, 44.8 is logged as "began
    // 120,45".
    static bool note(const char* phase, const engine::Touch& touch) {
        engine::log("%s %.0f,%.0f", phase, touch.location.x, touch.location.y);
        return true;
    }
};

// Makes the calls from within one native call, where references that are not released pile up.
void callOften() {
    // Makes 2000 calls in all. JNI frees local references by itself only when the native method
    // returns to Java, so a bridge call that kept its own would fill the table during this loop.
    for (int i = 0; i < 500; ++i) {
        Bridge::c2d_get_umeng_channel();
        Bridge::c2d_alert("题", "文");
        Bridge::c2d_get_mac_id();
        Bridge::c2d_getShowGift();
    }
}

// The classes of the running scene's children, as the compiler spells them.
std::string layers() {
    std::string names;
    for (const auto& child : engine::director().runningScene()->children()) {
        // typeid on a reference to a polymorphic object gives its real class, not Node. The names
        // are joined without a separator, so the asker should search the text for a class rather
        // than compare it whole.
        const engine::Node& layer = *child;
        names += typeid(layer).name();
    }
    return names;
}

// Collects lines, each ended by a bar, until the "log" question takes them. Taking them empties
// it, so each answer holds just what was logged since the previous one.
std::string logged;

// The log, with a line for each of the two notifications that the host can cause.
void watchLog() {
    engine::setLogSink([](std::string_view line) { logged.append(line).append("|"); });
    // Static, so that the observers outlive this call and are created once, however often watchLog
    // runs.
    static const engine::Observer video("showTVOver", [] { engine::log("saw the video"); });
    static const engine::Observer surface("event_come_to_foreground", [] { engine::log("saw the surface"); });
}

// What Java can order by name. The preference text holds a character outside the Basic
// Multilingual Plane, which Java stores as a surrogate pair, and the alert holds a byte that can
// never occur in UTF-8, so both try the conversion to Java strings.
const std::map<std::string, std::function<void()>> kActions{
    {"watchLog", watchLog},
    {"showBanner", Bridge::c2d_ShowBanner},
    {"hideBanner", Bridge::c2d_HideBanner},
    {"writePreferences", [] { Bridge::c2d_write_preferences("星阶𠮷"); }},
    {"alert", [] { Bridge::c2d_alert("提示", "not UTF-8: \xff"); }},
    {"callOften", callOften},
    {"listen", [] { engine::director().replaceScene(engine::sceneOf<Listener>()); }},
    {"quit", [] { engine::director().end(); }},
};

// What Java can ask by name. Numbers and booleans are turned into text so that one native method
// can answer them all, and "absent" tells a key that was never stored from one stored empty.
const std::map<std::string, std::function<std::string()>> kQuestions{
    {"log", [] { return std::exchange(logged, {}); }},
    {"layers", layers},
    {"mayAskForRating", [] { return engine::store().getString("cantalk_y", "absent"); }},
    {"exitway", [] { return std::to_string(Bridge::c2d_getExitway()); }},
    {"levelShow", [] { return std::to_string(Bridge::c2d_levelShow()); }},
    {"showGift", [] { return std::to_string(Bridge::c2d_getShowGift()); }},
    {"canShowTV", [] { return Bridge::c2d_canshowTV() ? "yes" : "no"; }},
    {"freeCoin", [] { return Bridge::c2d_freeCoin() ? "yes" : "no"; }},
    {"channel", Bridge::c2d_get_umeng_channel},
    {"version", Bridge::c2d_get_game_version},
    {"code", Bridge::c2d_get_game_code},
    {"serial", Bridge::c2d_get_serial},
    {"macId", Bridge::c2d_get_mac_id},
};

std::string textOf(JNIEnv* env, jstring ascii) {
    const char* characters = env->GetStringUTFChars(ascii, nullptr);
    // Copied before the release, because the characters may not be used after it. JNI hands out
    // modified UTF-8, which equals plain ASCII for the names used here, zero characters aside.
    std::string text = characters;
    env->ReleaseStringUTFChars(ascii, characters);
    return text;
}

}  // namespace

// The name must be a key of kActions, since at throws for any other. The action runs on the
// calling thread and is over when this returns.
extern "C" JNIEXPORT void JNICALL Java_Probe_run(JNIEnv* env, jclass, jstring action) {
    kActions.at(textOf(env, action))();
}

// Answers with bytes, not a jstring: NewStringUTF expects modified UTF-8, while an array carries
// the text exactly as the bridge gave it. An empty answer becomes an array of length 0.
extern "C" JNIEXPORT jbyteArray JNICALL Java_Probe_answer(JNIEnv* env, jclass, jstring question) {
    const std::string answer = kQuestions.at(textOf(env, question))();
    const auto length = static_cast<jsize>(answer.size());
    jbyteArray bytes = env->NewByteArray(length);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(answer.data()));
    return bytes;
}
