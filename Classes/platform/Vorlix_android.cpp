/*
 * Passes the game's questions and requests to one Java class of the Android host and receives its
 * callbacks. Questions go through ask(), which replaces a missing or mistyped answer with a
 * neutral one. Requests expect no answer and go straight to callHost(). The callbacks touch no
 * screen: one posts a notification, the other changes the store.
 */
#include "platform/Vorlix_android.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/storage/Store.h"
#include "platform/HostCall.h"
#include "state/StoreKeys.h"

namespace {

constexpr const char* kHostClass = "com/vorlix/Vorlix";

// A method that failed answers nothing, and so reads as a missing one does.
template <class Answer>
Answer ask(const char* method, const char* signature, Answer neutral, const char* loggedAs = nullptr) {
    engine::log("%s", loggedAs ? loggedAs : method);
    const engine::HostValue result = callHost({kHostClass, method, signature}, kDoesNotExist);
    const auto* answer = std::get_if<Answer>(&result);
    return answer ? *answer : neutral;
}

}  // namespace

int Vorlix_android::askNumber(const char* method) {
    // -1 stays distinct from a real 0: without c2d_getExitway, for instance, the game does its own
    // quitting.
    return ask(method, "()I", -1);
}

bool Vorlix_android::askYesNo(const char* method, const char* loggedAs) {
    return ask(method, "()Z", false, loggedAs);
}

std::string Vorlix_android::askText(const char* method) {
    // Spelled as std::string so that Answer is deduced as that type and not as const char*.
    return ask(method, "()Ljava/lang/String;", std::string());
}

void Vorlix_android::request(const char* method, const char* loggedAs) {
    engine::log("try to %s", loggedAs ? loggedAs : method);
    callHost({kHostClass, method, "()V"}, kNotFound);
}

void Vorlix_android::c2d_showTV() {
    engine::log("播放视频");
    request("c2d_showTV");
}

void Vorlix_android::c2d_exit_game() {
    engine::log("c2d_exit_game");
    callHost({kHostClass, "c2d_exit_game", "()V"}, kDoesNotExist);
}

void Vorlix_android::c2d_write_preferences(const std::string& text) {
    engine::log("c2d_write_preferences");
    callHost({kHostClass, "c2d_write_preferences", "(Ljava/lang/String;)V"}, kDoesNotExist, {text});
}

void Vorlix_android::c2d_alert(const std::string& title, const std::string& text) {
    engine::log("try to pop up a android alert view");
    // The host knows this method as c2d_msgbox, and takes the title before the text.
    callHost({kHostClass, "c2d_msgbox", "(Ljava/lang/String;Ljava/lang/String;)V"}, kNotFound, {title, text});
}

void Vorlix_android::onVideoWatched() {
    engine::log("try to Java_com_vorlix_Base_cTvCallBack");
    engine::postNotification(kVideoWatched);
}

void Vorlix_android::onRated() {
    engine::store().setBool(store_key::MayAskForRating, false);
    // Flushed at once, so that the choice does not wait for some later save.
    engine::store().flush();
}
