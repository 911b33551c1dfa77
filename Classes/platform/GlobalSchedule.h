#pragma once

#include <memory>

#include "engine/scene/Node.h"

// The timer that counts the seconds played. It belongs to no scene, so that it outlasts them all:
// it enters by itself, which is all that a node needs in order to tick.
class GlobalSchedule final : public engine::Node {
public:
    static void start();
    // May be called from within a tick.
    static void stop();

    GlobalSchedule();
    ~GlobalSchedule() override;

    void onEnter() override;

private:
    static void globalUpdate();

    static std::unique_ptr<GlobalSchedule> m_pSchedule;
};
