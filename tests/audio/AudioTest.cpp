/*
 * Plays generated tones through SDL's disk driver and checks the raw samples that it writes. The
 * fixture makes the sounds and points SDL at an output file, and each test then opens the device
 * itself. listen waits for fresh samples, and the other helpers judge them as sound, silence or an
 * unbroken tone. Cases without a working device check only the bookkeeping and the reported
 * problems.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "harness/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Samples = std::vector<int>;

constexpr int kRate = 44100;
// A fifth of a second, 8820 samples, which is the length of the generated tone.
constexpr int kToneLength = kRate / 5;
constexpr int kQuiet = 200;

bool isLoud(int sample) {
    return std::abs(sample) > kQuiet;
}

// The device is SDL's disk driver, so the tests hear exactly what a player would.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        // A whole number of waves: played in a loop, it is one unbroken tone.
        const std::string record = "cd '" + folder.string() +
                                   "' && sox -n -r 44100 -c 2 -b 16 tone.wav synth 0.2 sine 440 vol 0.5"
                                   " && lame --quiet tone.wav tone.mp3";
        // A constructor cannot use ASSERT, as that returns a value. The check fails if sox or lame
        // is not installed.
        EXPECT_EQ(std::system(record.c_str()), 0);
        engine::files::setAssetFolders({folder});
        engine::problems::clear();
        // SDL reads these when the device is opened, so they must be set first. Setting them for
        // every test also undoes the driver that another test chose.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    // The device is closed while the folder that holds its output file still exists.
    ~AudioTest() override { audio.shutDown(); }

    // The left channel of the next `length` samples, after those that were already on their way.
    Samples listen(int length = kToneLength / 2) const {
        constexpr int kBytesPerFrame = 4;
        constexpr int kInFlight = 4096;
        // The size is rounded down to whole frames, so reading starts on a left sample. The 4096
        // frames skipped are sound mixed before the call: a size of 10002 bytes gives 2500 + 4096
        // frames, or byte 26384.
        const auto start = (fs::file_size(output) / kBytesPerFrame + kInFlight) * kBytesPerFrame;
        // The file grows only while a device is open, silence included. Without one this would
        // never end, which is why the tests that listen use ASSERT on openDevice.
        while (fs::file_size(output) < start + length * kBytesPerFrame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream file(output, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(start));
        Samples samples;
        for (std::int16_t frame[2]; std::ssize(samples) < length; samples.push_back(frame[0])) {
            file.read(reinterpret_cast<char*>(frame), sizeof frame);
        }
        return samples;
    }

    bool hearsSomething() const { return std::ranges::any_of(listen(), isLoud); }

    void expectAnUnbrokenTone() const {
        // Three tone lengths cross the point where the loop starts over at least twice.
        const Samples samples = listen(3 * kToneLength);
        const auto hasLoudness = [](int sample, bool loud) { return isLoud(sample) == loud; };
        // Looks for five samples in a row that are not loud. The tone passes through zero so
        // steeply that a crossing has about one quiet sample, so five mean a gap.
        EXPECT_TRUE(std::search_n(samples.begin(), samples.end(), 5, false, hasLoudness) == samples.end())
            << "a gap";
        // At half volume, 440 Hz changes by about 1030 at most from one sample to the next, so a
        // step above 2000 is no part of the wave.
        const auto jumps = [](int from, int to) { return std::abs(to - from) > 2000; };
        EXPECT_TRUE(std::ranges::adjacent_find(samples, jumps) == samples.end()) << "a click";
    }

    // The order matters: each path is built from the member before it, and the audio, declared
    // last, is destroyed first.
    const TemporaryFolder scratch;
    const fs::path folder = scratch.path();
    const fs::path output = folder / "heard.raw";
    engine::Audio audio;
};

TEST_F(AudioTest, WithoutADeviceItKeepsTrackAndReportsMissingFiles) {
    // Replaces the disk driver chosen by the fixture with a name that SDL does not know.
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    EXPECT_FALSE(audio.openDevice());

    audio.playMusic("tone.mp3");
    audio.pauseMusic();
    EXPECT_EQ(audio.music(), "tone.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());

    const int loop = audio.playEffect("tone.mp3", true);
    audio.playEffect("tone.wav");
    audio.playEffect("absent.wav");
    // The absent file is reported but not listed among the effects, and only the effect started as
    // a loop counts as looping.
    EXPECT_THAT(audio.recentEffects(), ElementsAre("tone.mp3", "tone.wav"));
    EXPECT_THAT(audio.loopingEffects(), ElementsAre("tone.mp3"));
    audio.stopEffect(loop);
    EXPECT_THAT(audio.loopingEffects(), IsEmpty());

    audio.preloadMusic("absent.mp3");
    EXPECT_THAT(engine::problems::all(),
                ElementsAre("missing sound: absent.wav", "missing sound: absent.mp3"));
}

TEST_F(AudioTest, MusicLoopsWithoutAGapAndPausesUntilResumedOrReplaced) {
    ASSERT_TRUE(audio.openDevice());
    audio.playMusic("tone.mp3");
    expectAnUnbrokenTone();
    audio.pauseMusic();
    EXPECT_FALSE(hearsSomething());
    audio.resumeMusic();
    EXPECT_TRUE(hearsSomething());
    // Playing the same file again while it is paused must start it, not leave it silent because
    // the name has not changed.
    audio.pauseMusic();
    audio.playMusic("tone.mp3");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(hearsSomething());
}

TEST_F(AudioTest, ALoopingEffectOutlastsACrowdOfOthersAndStopsOnlyByItsOwnId) {
    ASSERT_TRUE(audio.openDevice());
    const int ended = audio.playEffect("tone.wav");
    // Called only to wait: the one-shot effect has run out by the time it returns, and its id is
    // out of date.
    listen(kToneLength);
    const int loop = audio.playEffect("tone.mp3", true);
    // Enough effects at once to compete with the loop for a place in the mixer. They must not push
    // it out.
    for (int i = 0; i < 40; ++i) audio.playEffect("tone.wav");
    // The id of an effect that has ended must not stop a later one.
    audio.stopEffect(ended);
    // Lets the crowd fade out, so that the tone is then checked alone.
    listen(kToneLength);
    expectAnUnbrokenTone();

    audio.pauseAllEffects();
    EXPECT_FALSE(hearsSomething());
    audio.resumeAllEffects();
    EXPECT_TRUE(hearsSomething());
    audio.stopEffect(loop);
    EXPECT_FALSE(hearsSomething());
}

TEST_F(AudioTest, AMalformedFileIsReportedAndPlaysNothing) {
    // The stream is a temporary, so the file is written and closed at the end of the statement,
    // before it is played.
    std::ofstream(folder / "broken.mp3") << "this is no sound";
    std::ofstream(folder / "broken.wav") << "RIFF";
    ASSERT_TRUE(audio.openDevice());
    audio.playMusic("broken.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    // Zero is the answer for an effect that did not start.
    EXPECT_EQ(audio.playEffect("broken.wav"), 0);
    EXPECT_THAT(engine::problems::all(),
                ElementsAre("malformed sound: broken.mp3", "malformed sound: broken.wav"));
}

TEST_F(AudioTest, AMissingSoundCardPrintsNothing) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-card", 1);
    // Catches what the sound library itself writes to standard error, not only the engine's own
    // output.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(audio.openDevice());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The fixture does not set this variable, so it would otherwise stay for the tests that
    // follow.
    unsetenv("AUDIODEV");
}

}  // namespace
