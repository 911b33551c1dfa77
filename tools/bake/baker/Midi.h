#pragma once

#include <string>

namespace bake {

// How long the score in a MIDI file from abc2midi lasts, in seconds, closing rests included.
double scoreLength(const std::string& midi);

}  // namespace bake
