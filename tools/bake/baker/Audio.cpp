/*
 * Measures and reshapes stereo sound held as float frames. Loudness runs on a filtered copy, cut
 * into overlapping windows whose powers are averaged or compared, so measuring leaves the sound
 * alone. The editing methods change the frames in place, and several of them share the conversions
 * from seconds to frames and from decibels to factors. Limiting works out a gain for each frame
 * first, smooths the gains in both directions, and only then applies them.
 */
#include "baker/Audio.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace bake {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV numbers are written as they lie in memory");

size_t toFrames(double seconds) {
    return std::lround(seconds * kSampleRate);
}

float toFactor(double decibels) {
    return float(std::pow(10, decibels / 20));
}

// The louder channel speaks for the frame. Limiting then gives both channels the same gain, which
// keeps the stereo balance.
float magnitude(const Audio::Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

void scale(Audio::Frame& frame, float factor) {
    for (float& sample : frame) sample *= factor;
}

struct Biquad {
    double b0, b1, b2, a1, a2;
};

// The two stages of the K-weighting curve, and a 10 Hz high-pass, all for 44100 Hz.
constexpr Biquad kHeadShelf{1.5308412300503478, -2.6509799951547297, 1.1690790799215869, -1.6636551132560204,
                            0.7125954280732254};
constexpr Biquad kBassCut{1, -2, 1, -1.9891696736297957, 0.9891990357870394};
// The three b values add up to 0, so a constant offset in the input dies away in the output.
constexpr Biquad kOffsetCut{1, -1, 0, -0.99858, 0};

void filter(Audio& audio, const Biquad& q) {
    for (const int channel : {0, 1}) {
        // What one frame passes on to the next two. It starts from zero for each channel, so
        // neither the other channel nor an earlier filter leaks in.
        double first = 0, second = 0;
        for (auto& frame : audio.frames) {
            const double in = frame[channel];
            const double out = q.b0 * in + first;
            first = q.b1 * in - q.a1 * out + second;
            second = q.b2 * in - q.a2 * out;
            frame[channel] = float(out);
        }
    }
}

// The weighted mean power of overlapping windows. A shorter sound counts as followed by silence.
std::vector<double> windowPowers(Audio audio, double seconds) {
    constexpr size_t kOverlap = 8;
    const size_t window = toFrames(seconds);
    // Padding to one full window means that the loop below yields at least one power, which the
    // mean and the maximum of the callers rely on.
    audio.frames.resize(std::max(audio.frames.size(), window));
    filter(audio, kHeadShelf);
    filter(audio, kBassCut);
    // Running sums with a leading 0, so the energy of any window is the difference of two entries,
    // whatever its length.
    std::vector<double> energy{0};
    for (const auto [left, right] : audio.frames) {
        energy.push_back(energy.back() + left * left + right * right);
    }
    std::vector<double> powers;
    // A 0.4 s window has 17640 frames and the next starts 2205 later. The sums have one entry more
    // than the frames, so a window that ends exactly with the sound still counts.
    for (size_t start = 0; start + window < energy.size(); start += window / kOverlap) {
        powers.push_back((energy[start + window] - energy[start]) / double(window));
    }
    return powers;
}

// Takes off the lift that the weighting gives a 1 kHz tone. A power of 0 comes out as minus
// infinity.
double toLufs(double power) {
    constexpr double kWeightingAt1kHz = 0.691;
    return -kWeightingAt1kHz + 10 * std::log10(power);
}

double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / double(values.size());
}

template <typename Number>
void append(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Lets the gain rise by no more than `step` a frame, in the direction of the iterators.
template <typename Iterator>
void limitRise(Iterator begin, Iterator end, float step, bool loops) {
    float gain = 1;
    // The gain is not reset between laps. In a loop the second lap starts from the gain at the
    // end, which carries the slow rise across the seam.
    for (int lap = 0; lap < (loops ? 2 : 1); ++lap) {
        for (auto it = begin; it != end; ++it) *it = gain = std::min(*it, gain + step);
    }
}

}  // namespace

Audio Audio::fromRaw(const std::string& bytes) {
    // Whole frames of 8 bytes only: 20 bytes give 2 frames and the last 4 bytes are dropped.
    Audio audio{std::vector<Frame>(bytes.size() / sizeof(Frame))};
    if (!audio.frames.empty()) {
        std::memcpy(audio.frames.data(), bytes.data(), audio.frames.size() * sizeof(Frame));
    }
    return audio;
}

std::string Audio::toRaw() const {
    return {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(Frame)};
}

std::string Audio::toWav() const {
    constexpr uint16_t kPcm = 1, kChannels = 2, kBits = 16, kFrameBytes = 4;
    // The RIFF size leaves out its own tag and number, so it counts 36 of the 44 bytes before the
    // samples.
    constexpr uint32_t kFormatBytes = 16, kHeaderBytes = 36;
    const auto dataBytes = uint32_t(frames.size() * kFrameBytes);
    std::string bytes = "RIFF";
    append(bytes, kHeaderBytes + dataBytes);
    bytes += "WAVEfmt ";
    append(bytes, kFormatBytes);
    append(bytes, std::array{kPcm, kChannels});
    append(bytes, std::array<uint32_t, 2>{kSampleRate, kSampleRate * kFrameBytes});
    append(bytes, std::array{kFrameBytes, kBits});
    bytes += "data";
    append(bytes, dataBytes);
    for (const auto& frame : frames) {
        for (const float sample : frame) {
            // Clamped first, because a mix can go beyond full scale and would not fit in 16 bits.
            // 1 becomes 32767 and -1 becomes -32767.
            append(bytes, int16_t(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX)));
        }
    }
    return bytes;
}

double Audio::peak() const {
    float highest = 0;
    for (const auto& frame : frames) highest = std::max(highest, magnitude(frame));
    return 20 * std::log10(highest);
}

double Audio::overallLoudness() const {
    constexpr double kWindow = 0.4;
    auto powers = windowPowers(*this, kWindow);
    // A tenth of the mean power is 10 dB below it, and quieter windows count as pauses. The
    // loudest window is never below the gate, so the second mean has something to work on.
    const double gate = mean(powers) / 10;
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return toLufs(mean(powers));
}

double Audio::peakLoudness() const {
    constexpr double kWindow = 0.2;
    return toLufs(std::ranges::max(windowPowers(*this, kWindow)));
}

void Audio::amplify(double gain) {
    const float factor = toFactor(gain);
    for (auto& frame : frames) scale(frame, factor);
}

void Audio::mixIn(const Audio& other, double start) {
    const size_t offset = toFrames(start);
    // Only ever lengthens the sound. If the other one starts after the end, the gap is silence.
    frames.resize(std::max(frames.size(), offset + other.frames.size()));
    for (size_t i = 0; i < other.frames.size(); ++i) {
        for (const int channel : {0, 1}) frames[offset + i][channel] += other.frames[i][channel];
    }
}

void Audio::removeOffset() {
    filter(*this, kOffsetCut);
}

void Audio::trimSilentEnd() {
    constexpr double kInaudible = -60;
    // Relative to the sound's own peak: with a peak of -6 dB, the end is cut up to the last frame
    // above -66 dB. In pure silence the floor is 0, and everything goes.
    const float floor = toFactor(peak() + kInaudible);
    while (!frames.empty() && magnitude(frames.back()) <= floor) frames.pop_back();
}

void Audio::fadeOutBy(double end) {
    constexpr double kFade = 0.01;
    frames.resize(std::min(frames.size(), toFrames(end)));
    const size_t length = std::min(frames.size(), toFrames(kFade));
    // Counts back from the end, so the last frame gets factor 0. A sound shorter than the 441
    // frames of the fade is faded over its whole length.
    for (size_t i = 0; i < length; ++i) scale(frames[frames.size() - 1 - i], float(i) / float(length));
}

void Audio::foldIntoLoop(double length) {
    // At least one frame, since the loop below divides by the size. With a length of 1 s, frame
    // 44100 is added to frame 0; a shorter sound is filled up with silence.
    std::vector<Frame> loop(std::max<size_t>(1, toFrames(length)));
    for (size_t i = 0; i < frames.size(); ++i) {
        for (const int channel : {0, 1}) loop[i % loop.size()][channel] += frames[i][channel];
    }
    frames = std::move(loop);
}

void Audio::limit(double ceiling, bool loops) {
    constexpr float kAttack = 0.01f, kRelease = 0.2f;
    const float highest = toFactor(ceiling);
    std::vector<float> gains;
    // Is 1 up to the ceiling, and 0.5 for a frame of twice the ceiling.
    for (const auto& frame : frames) gains.push_back(highest / std::max(highest, magnitude(frame)));
    // Forwards, a gain of 0.5 takes 0.1 s to recover. The backward pass then makes the gain fall
    // ahead of a loud frame instead of at it. Both passes only lower gains, so the ceiling still
    // holds.
    limitRise(gains.begin(), gains.end(), 1 / (kRelease * kSampleRate), loops);
    limitRise(gains.rbegin(), gains.rend(), 1 / (kAttack * kSampleRate), loops);
    for (size_t i = 0; i < frames.size(); ++i) scale(frames[i], gains[i]);
}

}  // namespace bake
