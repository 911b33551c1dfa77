/*
 * Bakes sounds from short recipes and scores, decodes them again and measures length, peak and
 * loudness. Checks compare levels in decibels within a tolerance, while lengths are compared to
 * the exact frame. The last test gives recipes that must end in a reported fault.
 */
#include <cmath>

#include "BakeFixture.h"
#include "baker/Audio.h"

namespace bake {
namespace {

class Sounds : public BakeFixture {
protected:
    // Decoded by programs that share no code with the baker's writer.
    Audio sound(std::string name) const {
        name = output(name);
        if (name.ends_with(".mp3")) {
            // lame turns the MP3 into a WAV first, so that sox reads both kinds alike. The scratch
            // files are overwritten at the next call, which is harmless because the samples are
            // returned in memory.
            shop_.run({"lame", "--decode", name, shop_.file("decoded.wav")});
            name = shop_.file("decoded.wav");
        }
        shop_.run({"sox", name, "-t", "f32", shop_.file("decoded.raw")});
        return Audio::fromRaw(readFile(shop_.file("decoded.raw")));
    }

    static double peakBetween(const Audio& audio, double from, double to) {
        // Times are in seconds and are not checked against the length, so both must lie within the
        // sound.
        const auto at = [&](double time) { return audio.frames.begin() + std::lround(time * kSampleRate); };
        return Audio{{at(from), at(to)}}.peak();
    }
};

TEST_F(Sounds, EffectsComeOutEquallyLoudAndNeverClip) {
    write("sound/m.snd",
          "tone.wav synth 0.5 sine 997 vol 0.01\n"
          "soft.wav level=-6 synth 0.5 sine 997\n"
          "noise.mp3 synth 0.5 pinknoise lowpass 3000 + synth 0.5 square 110 + master pad 0 0.5 reverb\n"
          "click.wav synth 0.02 whitenoise fade l 0 0.02 0.02");
    ASSERT_EQ(bakeFaults(), "");
    // At 997 Hz a stereo sine's loudness in LUFS is, by definition, its peak in decibels.
    EXPECT_NEAR(sound("tone.wav").peak(), -14, 0.3);
    // The level is counted from the usual -14, so level=-6 comes to -20.
    EXPECT_NEAR(sound("soft.wav").peak(), -20, 0.3);
    EXPECT_NEAR(sound("noise.mp3").peakLoudness(), -14, 0.5);
    // So short a click is held by its peak, at -2 dB, and not by the loudness goal.
    EXPECT_NEAR(sound("click.wav").peak(), -2, 0.1);
}

TEST_F(Sounds, LayersStartAndSoundAsTold) {
    write("sound/m.snd", "two.wav length=0.6 synth 0.2 sine 997 + synth 1 sine 997 at=0.4 gain=-12");
    ASSERT_EQ(bakeFaults(), "");
    const Audio audio = sound("two.wav");
    ASSERT_EQ(audio.frames.size(), 0.6 * kSampleRate);
    EXPECT_LT(peakBetween(audio, 0.3, 0.39), -60);
    // The finished mix is levelled as a whole, so only the 12 dB between the layers can be
    // foretold, not the level of either.
    EXPECT_NEAR(peakBetween(audio, 0.1, 0.15) - peakBetween(audio, 0.45, 0.55), 12, 0.2);
    EXPECT_EQ(audio.frames.back()[0], 0);
}

TEST_F(Sounds, EveryWaveOfASynthIsHeard) {
    // Only all three together cancel out after a fifteenth of a second.
    write("sound/m.snd", "beat.wav synth 0.4 sine 1000 sine 995 sine 1005");
    ASSERT_EQ(bakeFaults(), "");
    const Audio audio = sound("beat.wav");
    // The sum is the 1000 Hz wave times 1 + 2cos(2π·5t), which is zero at t = 1/15, about 0.0667,
    // and three times one wave at 0.2.
    EXPECT_LT(peakBetween(audio, 0.066, 0.068), peakBetween(audio, 0.19, 0.21) - 20);
}

TEST_F(Sounds, MusicLastsExactlyItsScoreAndRingsOnAcrossTheSeam) {
    write("sound/a.abc",
          "X:1\nM:4/4\nL:1/4\nK:C\nC4|\n\n"
          "X:2\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 48\n|:z2 CE:|\nQ:1/4=120\nGE C2|\n\n"
          "X:3\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\nC2 z2|z4|\n");
    write("sound/m.snd", "music\nloop.mp3 a.abc#2\nrests.wav a.abc#3");
    ASSERT_EQ(bakeFaults(), "");
    EXPECT_EQ(sound("rests.wav").frames.size(), 2 * kSampleRate);
    const Audio audio = sound("loop.mp3");
    // The repeated bar is eight beats at 240 a minute, 2 seconds, and the last bar four beats at
    // 120, 2 more.
    ASSERT_EQ(audio.frames.size(), 4 * kSampleRate);
    EXPECT_NEAR(audio.overallLoudness(), -20, 0.5);
    // The score opens with a rest, so all that can be heard there is the last note.
    EXPECT_NEAR(peakBetween(audio, 0, 0.02), peakBetween(audio, 3.98, 4), 4);
}

TEST_F(Sounds, FaultsAreReportedThoughTheToolsForgiveThem) {
    write("sound/a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC4|C?4|\n\nX:2\nM:4/4\nL:1/4\nK:C\nC4|C3|C4|\n");
    // The ";true" would turn sox's failure into success if a shell read the line, so that case
    // also shows that the words reach sox as they are.
    const std::pair<const char*, const char*> cases[]{
        {"x.wav a.abc#1", "m.snd:1: .*a.abc: Error in line-char 5"},
        {"x.wav a.abc#2", "a.abc: Warning .*Bar 1"},
        {"x.wav a.abc#9", "a.abc: .*No tune"},
        {"x.wav synth 0.1 sine 440 wobble;true", "sox failed"},
        {"x.wav synth 0.1 sine 440 gain 30", "clipped"},
        {"x.wav synth 0.1 sine 440 vol 0", "silent"},
        {"x.ogg synth 0.1 sine 440", "neither .wav nor .mp3"},
        {"music\nx.wav synth 0.1 sine 440", "needs a length="},
    };
    for (const auto& [line, fault] : cases) {
        write("sound/m.snd", line);
        EXPECT_THAT(bakeFaults(), testing::ContainsRegex(fault));
    }
}

}  // namespace
}  // namespace bake
