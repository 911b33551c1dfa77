#pragma once

#include <algorithm>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/host/HostMethods.h"
#include "shell/CGameBeginLayer.h"
#include "support/ScreenTest.h"

using engine::audio;
using engine::director;
using engine::Key;

inline constexpr const char* kYes = "btn_confirm_s1.png";
inline constexpr const char* kNo = "btn_cancel_s1.png";
inline constexpr const char* kOk = "btn_confirm_l1.png";
inline constexpr const char* kClose = "btn_close1.png";
inline constexpr const char* kClick = "touchsound_1.wav";

// A screen test under a host that notes every call, and answers those it has an answer for.
class ShellTest : public ScreenTest {
protected:
    ShellTest() {
        engine::HostMethods::install([this](const engine::HostMethodName& name) -> engine::HostMethod {
            return [this, method = name.method](const auto&) {
                ++calls[method];
                return answers[method];
            };
        });
    }
    ~ShellTest() override { engine::HostMethods::install({}); }

    // The title, after its holiday check.
    void showTitle() {
        game().show(CGameBeginLayer::scene);
        game().wait(1);
    }
    template <class Screen>
    bool isOpen() {
        return game().find<Screen>() != nullptr;
    }
    // The effects that were started since this was last asked.
    static std::vector<std::string> heard() {
        std::vector<std::string> effects(audio().recentEffects().begin(), audio().recentEffects().end());
        audio().forgetRecentEffects();
        return effects;
    }

    std::map<std::string, engine::HostValue> answers;
    std::map<std::string, int> calls;
};
