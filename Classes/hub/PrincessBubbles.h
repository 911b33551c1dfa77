#pragma once

#include "widgets/Ui.h"

// The bubbles over the princesses of the hub. A figure carries one at a time.

enum PrincessAction : int {
    TagRewardBubble = 22,  // on the door keeper, her call to the hero
    TagChatBubble = 23,
};

// `picture` is a bubble::Index, and `delay` the seconds between two showings.
// Idle chat: it swells out of her head now and then.
void AddPaopao(int picture, Node& figure, int delay);
// A reward that is ready: it stays in sight.
void AddPaopaoother(int picture, Node& figure, int delay);
