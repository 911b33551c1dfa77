#pragma once

#include <optional>

#include "baker/Files.h"
#include "baker/Text.h"

namespace bake {

// One layer of a sound: a tune of an ABC file, or else what sox's `synth` makes.
struct Voice {
    fs::path scoreFile;
    std::string score;  // the file's text
    std::string tune;   // its X: number; empty for the first
    Words synth;
    Words effects;  // of sox
    double start = 0;
    double gain = 0;
};

// One sound file: voices that are mixed, levelled and encoded.
struct Sound {
    bool isMusic = false;  // loops, and is levelled as a whole and not by its loudest moment
    bool isMp3 = false;
    double level = 0;  // in decibels above the standard loudness
    std::optional<double> length;
    std::vector<Voice> voices;
    Words masterEffects;
};

// Plays, mixes, levels and encodes the sound, and returns its file.
std::string record(const Sound& sound);

}  // namespace bake
