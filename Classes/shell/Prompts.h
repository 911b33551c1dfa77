#pragma once

#include <string>

// The panel that a box code is shown in.
enum class BoxKind { None, Notice, Question, Strengthening, Teleport, ShopGood };

// What the prompt box says for one code.
struct Prompt {
    BoxKind kind = BoxKind::None;
    std::string message;
    std::string second;  // follows the cost of a strengthening, or the floor name of a teleport
    std::string name;    // of the item, the mechanism or the good
};

// Reads the texts from the data documents. An unknown code has no kind and no text.
Prompt promptFor(int code);

// The name of the hub or of a zone's first floor; empty for any other floor.
std::string FloorName(int floor);

// A good of the item shop, as the prompt box shows it.
struct PromptGood {
    const char* text;  // an element of the event document
    int item;
    const char* picture;
    float scale;
    int (*price)();
};

// Null for a code that is not a good's.
const PromptGood* goodFor(int code);
