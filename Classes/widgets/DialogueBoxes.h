#pragma once

#include "state/Gid.h"
#include "widgets/Builders.h"

// The boxes in which people speak and hand things over. None of them takes touches.

namespace dialogue_tag {
inline constexpr int Speaker = 700;
inline constexpr int Text = 704;
inline constexpr int Panel = 909;
}  // namespace dialogue_tag

inline constexpr Color kSpeakerBlue{0, 160, 233};

struct SpeechLook {
    float speakerSize = 27;
    float textSize = 25;
    Color speakerColor = kSpeakerBlue;
    Align speakerAlign = Align::Left;
    VAlign speakerVAlign = VAlign::Top;
    float centreY = 270;
    int z = 0;
    int tag = dialogue_tag::Panel;
};

Sprite& addTalkBox(Node& layer, std::string_view speaker, std::string_view text, const SpeechLook& look = {});
// Shows the item, in a box tagged dialogue_tag::Panel; it does not put it in the bag.
Sprite& addLootBox(Node& layer, Gid item, std::string_view message, int messageTag = dialogue_tag::Text);
// The loot box without its text, and the item's picture on its turning glow.
Sprite& addItemPanel(Node& layer, Gid item, int z = 0);
void addGlowingItem(Node& parent, Gid item, Vec2 at);
// The parts of that box: the plate on the left of a notice, and the glow.
Sprite& addItemPlate(Node& notice, int tag = kNoTag);
void addLootGlow(Node& parent, Vec2 at);

// The caller adds its own confirm button, at `missionBoxButtonPlace`.
Sprite& addMissionBox(Node& layer, std::string_view text);
inline Vec2 missionBoxButtonPlace(const Node& box) {
    return {box.width() / 2, 76};
}
