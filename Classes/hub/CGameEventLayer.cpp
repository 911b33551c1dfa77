/*
 * Shows the configured battle picture at the window's centre, tagged as the dialogue panel, and
 * writes labels on whatever node it is given.
 */
#include "hub/CGameEventLayer.h"

#include "widgets/DialogueBoxes.h"

std::unique_ptr<Scene> CGameEventLayer::scene() {
    return engine::sceneOf<CGameEventLayer>();
}

void CGameEventLayer::init() {
    constexpr int kPictureZ = 100;
    addPictureFile(*this, config().getGameBattlePic(), winCentre(), kPictureZ, dialogue_tag::Panel);
}

void CGameEventLayer::ShowLabel(std::string_view text, Vec2 at, Node& parent) {
    addLabel(parent, text, {.size = 30}, at);
}
