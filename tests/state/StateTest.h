#pragma once

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/storage/Store.h"
#include "harness/TemporaryFolder.h"
#include "state/CGameConfig.h"

// A fresh install with the small documents of data/ and a store that lives in memory.
class StateTest : public testing::Test {
protected:
    StateTest() {
        engine::files::setAssetFolders({TEST_DIR "/data"});
        engine::problems::clear();
        engine::setLogSink([this](std::string_view line) { log.emplace_back(line); });
    }

    ~StateTest() override {
        CGameConfig::DestroyInstance();
        engine::store().close();
        engine::setLogSink({});
        engine::clock::followSystem();
    }

    // Whatever is not in the store is lost.
    CGameConfig& restart() {
        CGameConfig::DestroyInstance();
        log.clear();
        return config();
    }

    engine::Store& store = engine::store();
    std::vector<std::string> log;
    const TemporaryFolder saveFolder;
};
