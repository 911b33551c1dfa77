/*
 * Gives the engine a look-up from method name to callable, backed by a fixed table whose entries
 * either return a set text or show the privacy statement through the callback passed in.
 */
#include "DesktopMethods.h"

#include <map>
#include <utility>

#include "engine/host/HostMethods.h"

namespace {

constexpr const char* kHostClass = "com/vorlix/Vorlix";

// In English as well: a system message box may have no font for Chinese.
constexpr const char* kPrivacyTitle = "隐私政策 / Privacy";
constexpr const char* kPrivacyStatement =
    "《星阶》不联网，也不收集任何个人信息。\n"
    "游戏进度和设置只保存在本机的存档文件 save.db 中，删除它即可清除。\n"
    "\n"
    "Starstair makes no network connection and collects no personal data.\n"
    "Progress and settings stay on this computer, in save.db. Delete it to erase them.";

engine::HostMethod answer(std::string text) {
    return [text = std::move(text)](const auto&) { return engine::HostValue{text}; };
}

}  // namespace

void installDesktopMethods(ShowMessage showMessage) {
    const auto showPrivacyStatement = [showMessage = std::move(showMessage)](const auto&) {
        showMessage(kPrivacyTitle, kPrivacyStatement);
        return engine::HostValue{};
    };
    const std::map<std::string, engine::HostMethod> methods{
        {"c2d_get_game_version()Ljava/lang/String;", answer(STARSTAIR_VERSION)},
        {"c2d_get_game_code()Ljava/lang/String;", answer(STARSTAIR_VERSION_CODE)},
        {"c2d_get_umeng_channel()Ljava/lang/String;", answer("desktop")},
        {"c2d_goYinsi()V", showPrivacyStatement},
    };
    // The table is captured by copy, because the local one is gone by the time the engine asks.
    // The key is the name joined to its signature: "c2d_goYinsi" with "()V" is found, while
    // another class or signature gets an empty HostMethod.
    engine::HostMethods::install([methods](const engine::HostMethodName& name) {
        const auto found = methods.find(name.method + name.signature);
        return name.className == kHostClass && found != methods.end() ? found->second : engine::HostMethod{};
    });
}
