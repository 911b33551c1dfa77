/*
 * Builds the boxes for speech, items and missions from a background picture and the labels on it.
 * The parts are children of their box, so their coordinates count from the box and not from the
 * layer. An item box is nested: addItemPanel makes the notice, addItemPlate the plate on it, and
 * addGlowingItem the glow and the picture on the plate.
 */
#include "widgets/DialogueBoxes.h"

#include "state/ContentTables.h"

Sprite& addTalkBox(Node& layer, std::string_view speaker, std::string_view text, const SpeechLook& look) {
    auto& box = addPicture(layer, "img_popbg_talk.png", {winCentre().x, look.centreY}, look.z, look.tag);
    addLabel(box, speaker,
             {look.speakerSize, look.speakerColor, {570, 44}, look.speakerAlign, look.speakerVAlign},
             {78, 194}, 0, dialogue_tag::Speaker);
    // Reaches from 88 up to 88 + 106 = 194, where the speaker's label begins.
    addLabel(box, text, {look.textSize, kBlack, {570, 106}}, {78, 88}, 0, dialogue_tag::Text);
    return box;
}

Sprite& addItemPlate(Node& notice, int tag) {
    return addPicture(notice, "img_talkgetbg.png", {104, 192}, 0, tag);
}

void addLootGlow(Node& parent, Vec2 at) {
    constexpr float kTurnSeconds = 8;
    addPicture(parent, "fx_lootbg.png", at).runAction(act::forever(act::rotateBy(kTurnSeconds, 360)));
}

void addGlowingItem(Node& parent, Gid item, Vec2 at) {
    addLootGlow(parent, at);
    // A sibling of the glow and not its child, so it does not turn with it.
    addPicture(parent, smallPicture(item), at);
}

Sprite& addItemPanel(Node& layer, Gid item, int z) {
    auto& box = addPicture(layer, "img_popbg_notice.png", winCentre(), z, dialogue_tag::Panel);
    auto& plate = addItemPlate(box);
    addGlowingItem(plate, item, plate.size().centre());
    return box;
}

Sprite& addLootBox(Node& layer, Gid item, std::string_view message, int messageTag) {
    auto& box = addItemPanel(layer, item);
    addLabel(box, message, {23, kDarkGrey, {272, 104}, Align::Centre, VAlign::Centre}, {164, 140}, 0,
             messageTag);
    return box;
}

Sprite& addMissionBox(Node& layer, std::string_view text) {
    auto& box = addPicture(layer, "img_popbg_missoncomp.png", winCentre(), 10);
    addLabel(box, text, {30, kBlack, {366, 182}}, {120, 146});
    return box;
}
