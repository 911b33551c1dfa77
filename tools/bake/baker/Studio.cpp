#include "baker/Studio.h"

#include <algorithm>
#include <cmath>

#include "baker/Audio.h"
#include "baker/Midi.h"
#include "baker/Workshop.h"

namespace bake {
namespace {

constexpr double kEffectLoudness = -14;
constexpr double kMusicLoudness = -20;
// Leaves room for the overshoot of MP3 decoding.
constexpr double kCeiling = -2;
// A spikier sound is left quieter than the standard rather than squashed further.
constexpr double kMostLimiting = 6;
// sox clips between effects, so they are fed well below full scale.
constexpr double kEffectsInputPeak = -18;
// Stops a `synth` that was given no length.
constexpr double kLongest = 300;

const std::string kRate = std::to_string(kSampleRate);

std::string soundFont() {
    for (const char* file :
         {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2"}) {
        if (fs::exists(file)) return file;
    }
    throw Error("the sound font FluidR3_GM.sf2 is not installed (package fluid-soundfont-gm)");
}

void setPeak(Audio& audio, double peak) {
    constexpr double kSilence = -100;
    const double present = audio.peak();
    if (present < kSilence) throw Error("a layer is silent");
    audio.amplify(peak - present);
}

// The making of one sound.
class Recording {
public:
    explicit Recording(const Sound& sound) : sound_(sound) {}

    std::string make() {
        Audio mix;
        for (const auto& voice : sound_.voices) {
            Audio layer = withEffects(voice.synth.empty() ? play(voice) : synthesise(voice), voice.effects);
            setPeak(layer, voice.gain);
            mix.mixIn(layer, voice.start);
        }
        mix = withEffects(std::move(mix), sound_.masterEffects);
        mix.removeOffset();
        mix.trimSilentEnd();
        if (sound_.isMusic) {
            if (!sound_.length && scoreEnd_ == 0) throw Error("music without a score needs a length=");
            mix.fadeOutBy(kLongest);
            mix.foldIntoLoop(sound_.length.value_or(scoreEnd_));
        } else {
            mix.fadeOutBy(sound_.length.value_or(kLongest));
        }
        level(mix);
        return sound_.isMp3 ? toMp3(mix) : mix.toWav();
    }

private:
    // abc2midi exits happily whatever it finds. Its warnings count as faults too: a short bar
    // puts the voices out of step.
    void compile(const Voice& voice, const std::string& midi) const {
        writeFile(shop_.file("score.abc"), voice.score);
        Words command{"abc2midi", shop_.file("score.abc")};
        if (!voice.tune.empty()) command.push_back(voice.tune);
        command.insert(command.end(), {"-o", midi});
        for (const auto& line : split(shop_.run(command), "\n")) {
            if (line.starts_with("Error") || line.starts_with("Warning")) {
                throw Error(voice.scoreFile.string() + ": " + line);
            }
        }
    }

    Audio play(const Voice& voice) {
        const std::string midi = shop_.file("score.mid");
        compile(voice, midi);
        scoreEnd_ = std::max(scoreEnd_, voice.start + scoreLength(readFile(midi)));
        Words command =
            split("fluidsynth -n -i -q -f /dev/null -T raw -O float -r " + kRate +
                      " -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0"
                      " -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.3 -o synth.reverb.width=0.8",
                  " ");
        command.insert(command.end(), {"-F", output_, soundFont(), midi});
        shop_.run(command);
        Audio audio = Audio::fromRaw(readFile(output_));
        audio.trimSilentEnd();
        return audio;
    }

    Audio synthesise(const Voice& voice) const {
        // sox gives each wave a channel of its own; they are meant to sound together.
        Words effects = voice.synth;
        effects.insert(effects.end(), {"channels", "1"});
        runSox({"-r", kRate, "-n"}, effects);
        Audio audio = Audio::fromRaw(readFile(output_));
        if (audio.frames.size() >= kLongest * kSampleRate) throw Error("a synth needs a length in seconds");
        return audio;
    }

    Audio withEffects(Audio audio, const Words& effects) const {
        if (effects.empty()) return audio;
        setPeak(audio, kEffectsInputPeak);
        writeFile(shop_.file("in.raw"), audio.toRaw());
        const std::string remarks = runSox(rawFile(shop_.file("in.raw")), effects);
        if (remarks.find("clipped") != remarks.npos) throw Error(remarks);
        return Audio::fromRaw(readFile(output_));
    }

    static Words rawFile(const std::string& file) { return {"-t", "f32", "-r", kRate, "-c", "2", file}; }

    std::string runSox(const Words& input, const Words& effects) const {
        // -R makes noise the same on every run.
        Words command{"sox", "-R", "-D"};
        for (const Words& part : {input, rawFile(output_), effects, Words{"trim", "0", toText(kLongest)}}) {
            command.insert(command.end(), part.begin(), part.end());
        }
        return shop_.run(command);
    }

    void level(Audio& mix) const {
        setPeak(mix, 0);
        const double shortfall =
            sound_.isMusic ? kMusicLoudness - mix.overallLoudness() : kEffectLoudness - mix.peakLoudness();
        mix.amplify(std::min(shortfall + sound_.level, kCeiling + kMostLimiting));
        mix.limit(kCeiling, sound_.isMusic);
    }

    // Written to a file, not a pipe: lame goes back to note its padding in the header,
    // which is what lets a player loop without a gap.
    std::string toMp3(const Audio& mix) const {
        writeFile(shop_.file("mix.wav"), mix.toWav());
        shop_.run({"lame", "--quiet", "--noreplaygain", "-V", "3", "--resample", "44.1",
                   shop_.file("mix.wav"), shop_.file("mix.mp3")});
        return readFile(shop_.file("mix.mp3"));
    }

    const Sound& sound_;
    Workshop shop_;
    std::string output_ = shop_.file("out.raw");
    double scoreEnd_ = 0;
};

}  // namespace

std::string record(const Sound& sound) {
    return Recording(sound).make();
}

}  // namespace bake
