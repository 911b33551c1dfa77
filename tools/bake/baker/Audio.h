#pragma once

#include <array>
#include <string>
#include <vector>

namespace bake {

// The game's mixer runs at this rate, and loops an MP3 without a gap only if the file does too.
inline constexpr int kSampleRate = 44100;

// Stereo sound in memory, with full scale at 1. Times are in seconds, levels in decibels.
struct Audio {
    using Frame = std::array<float, 2>;

    // Interleaved 32-bit floats, the form in which sound passes to and from other programs.
    static Audio fromRaw(const std::string& bytes);
    std::string toRaw() const;
    std::string toWav() const;

    double peak() const;
    // In LUFS (ITU-R BS.1770): of the whole, pauses aside, and of the loudest fifth of a second.
    double overallLoudness() const;
    double peakLoudness() const;

    void amplify(double gain);
    void mixIn(const Audio& other, double start);
    void removeOffset();
    void trimSilentEnd();
    // Ends the sound no later than that, with a fade just long enough to avoid a click.
    void fadeOutBy(double end);
    // Makes it exactly that long, adding whatever rings on past the end to the start.
    void foldIntoLoop(double length);
    // Ducks smoothly around every sample above the ceiling; in a loop, across the seam too.
    void limit(double ceiling, bool loops);

    std::vector<Frame> frames;
};

}  // namespace bake
