#pragma once

#include "widgets/ModalLayer.h"

// A picture that covers what lies below and swallows every tap until its owner ends it. No screen
// opens it yet.
class CGameEventLayer : public ModalLayer {
public:
    static std::unique_ptr<Scene> scene();

    CGameEventLayer() : ModalLayer(leavingKeysAlone()) {}

    void init() override;

    void menuCloseCallback() { close(); }
    void menuTureCallback() { close(); }
    static void ShowLabel(std::string_view text, Vec2 at, Node& parent);
};
