#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "harness/Driver.h"
#include "harness/TemporaryFolder.h"
#include "state/CGameConfig.h"

inline constexpr Size kShortWindow{640, 960};
inline constexpr Size kTallWindow{640, 1136};

// A new game with a save of its own. The test fails if the game asks for anything that is missing.
class ScreenTest : public testing::Test {
protected:
    ScreenTest() { start(kShortWindow); }
    void TearDown() override;

    Driver& game() { return *driver_; }
    // Kills the game and starts it again from its save, in a window of that size.
    void start(Size window);
    // Puts a file of the test's own, a map say, ahead of the game's asset of that name.
    void provide(const std::string& name, std::string_view bytes) { fixtures_.write(name, bytes); }
    // The state that a new process would load; the running game is killed for it.
    CGameConfig& saved();

    // Fails on any visible text that is too long for its box. When STARSTAIR_SHOTS names a folder,
    // it also writes NAME-HEIGHT.png there.
    void look(const std::string& name);

private:
    TemporaryFolder save_;
    TemporaryFolder fixtures_;
    std::optional<Driver> driver_;
};
