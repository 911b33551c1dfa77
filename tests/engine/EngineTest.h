#pragma once

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/graphics/Renderer.h"
#include "harness/TemporaryFolder.h"
#include "widgets/Ui.h"

// A running, empty scene and an asset folder of the test's own.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        engine::files::setAssetFolders({assets.path()});
        engine::problems::clear();
        engine::director().replaceScene(std::make_unique<Scene>());
        run(1);
    }
    ~EngineTest() override { engine::director().shutDown(); }

    static Scene& scene() { return *engine::director().runningScene(); }
    static void run(int frames) {
        while (frames-- > 0) engine::director().step(1.0 / 60);
    }
    static void tap(Vec2 at) {
        engine::director().touch(engine::TouchPhase::Began, at);
        engine::director().touch(engine::TouchPhase::Ended, at);
        engine::director().step(0);
    }

    // A picture whose left half is red and whose right half is blue.
    void writePicture(const std::string& name, Size size) const {
        const auto renderer = engine::Renderer::offscreen(int(size.width), int(size.height));
        renderer->draw({{nullptr, {{}, size}, {}, {0, 0, 255}},
                        {nullptr, {{}, {size.width / 2, size.height}}, {}, {255, 0, 0}}},
                       size);
        ASSERT_TRUE(renderer->savePng(assets.path() / name));
    }

    // The RGB that is drawn at a point of the design area.
    static unsigned colorAt(int x, int y) {
        const auto renderer = engine::Renderer::offscreen(640, 960);
        engine::director().draw(*renderer);
        return renderer->pixels()[(959 - y) * 640 + x] & 0xFFFFFFU;
    }

    TemporaryFolder assets;
    std::vector<std::string> events;
};
