/*
 * Runs the game for a test through one Driver, and checks the problems it recorded both at the end
 * and before each restart.
 */
#include "support/ScreenTest.h"

#include <cstdlib>

void ScreenTest::TearDown() {
    EXPECT_THAT(Driver::problems(), testing::IsEmpty());
}

void ScreenTest::start(Size window) {
    if (driver_) {
        EXPECT_THAT(Driver::problems(), testing::IsEmpty());
    }
    // The old driver is destroyed before the new one is built, and both folders outlive it, so
    // saves and fixtures carry over.
    driver_.emplace(DriveOptions{.frame = window, .save = save_.path(), .fixtures = fixtures_.path()});
}

CGameConfig& ScreenTest::saved() {
    game().relaunch();
    return config();
}

void ScreenTest::look(const std::string& name) {
    for (const Node* node : game().visibleNodes()) {
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            EXPECT_TRUE(label->fits()) << name << " overflows: " << label->text();
        }
    }
    if (const char* folder = std::getenv("STARSTAIR_SHOTS")) {
        std::filesystem::create_directories(folder);
        game().shot(engine::format("%s/%s-%.0f.png", folder, name.c_str(), winSize().height));
    }
}
