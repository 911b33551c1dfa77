/*
 * Reads the .snd manifests and plans one recipe for each sound. A statement is parsed into a Sound
 * of voices and master effects, and the recipe's lambda keeps a copy of it to record later.
 * Parsing takes the name=number words out first, so that what remains is a source followed by its
 * effects.
 */
#include "baker/Sounds.h"

#include <algorithm>
#include <set>

#include "baker/Manifest.h"
#include "baker/Studio.h"

namespace bake {
namespace {

// Takes the word "name=number" out of the words, wherever it stands.
std::optional<double> takeNumber(Words& words, const std::string& name) {
    const auto word = std::ranges::find_if(words, [&](const auto& it) { return it.starts_with(name + "="); });
    if (word == words.end()) return std::nullopt;
    // Read before the erase, which invalidates the iterator.
    const double number = toNumber(Option(*word).value);
    words.erase(word);
    return number;
}

// sox has no mark between one effect and the next, so the synth ends at the first name not its own.
bool belongsToSynth(const std::string& word) {
    static const std::set<std::string> kNames{
        "synth",     "sine",   "square", "triangle",   "sawtooth",  "trapezium",
        "exp",       "pluck",  "noise",  "whitenoise", "pinknoise", "brownnoise",
        "tpdfnoise", "create", "mix",    "amod",       "fmod"};
    // Numbers and other words that do not start with a small letter count as arguments. In "synth
    // 0.5 sine 440 fade 0 0.1" the synth therefore ends before "fade".
    return !std::islower(static_cast<unsigned char>(word[0])) || kNames.contains(word);
}

Voice parseVoice(Words words, const fs::path& folder) {
    Voice voice{.start = takeNumber(words, "at").value_or(0), .gain = takeNumber(words, "gain").value_or(0)};
    if (words.empty() || voice.start < 0) throw Error("a layer needs a source, and at= cannot be negative");
    // Must follow the calls of takeNumber, whose erasing would invalidate this iterator and could
    // shift the source from words[0].
    auto effects = words.begin() + 1;
    if (words[0] == "synth") {
        effects = std::ranges::find_if_not(words, belongsToSynth);
        voice.synth.assign(words.begin(), effects);
    } else {
        const size_t hash = words[0].find('#');
        // "theme.abc#2" gives the file theme.abc, sought beside the manifest, and tune 2. Without
        // a '#', substr takes the whole word.
        voice.scoreFile = folder / words[0].substr(0, hash);
        if (voice.scoreFile.extension() != ".abc") {
            throw Error("'" + words[0] + "' is neither synth nor an .abc file");
        }
        // Read now, at planning, because the text has to go into the recipe's key.
        voice.score = readFile(voice.scoreFile);
        if (hash != std::string::npos) voice.tune = std::to_string(toInteger(words[0].substr(hash + 1)));
    }
    voice.effects.assign(effects, words.end());
    return voice;
}

Sound parseSound(const Statement& statement, bool isMusic) {
    Words words = statement.words;
    Sound sound{.isMusic = isMusic, .isMp3 = words[0].ends_with(".mp3")};
    if (!sound.isMp3 && !words[0].ends_with(".wav")) throw Error(words[0] + " is neither .wav nor .mp3");
    // Taken before the layers are split, so level= and length= hold for the whole sound wherever
    // they stand, while at= and gain= belong to their own layer.
    sound.level = takeNumber(words, "level").value_or(0);
    sound.length = takeNumber(words, "length");
    if (sound.length && *sound.length <= 0) throw Error("length= must be above 0");
    for (const auto& layer : splitLayers(words, 1)) {
        if (layer[0] == "master") {
            // Several master layers add up, in the order written.
            sound.masterEffects.insert(sound.masterEffects.end(), layer.begin() + 1, layer.end());
        } else {
            sound.voices.push_back(parseVoice(layer, statement.file.parent_path()));
        }
    }
    return sound;
}

RecipePtr soundRecipe(const Statement& statement, bool isMusic) {
    const Sound sound = parseSound(statement, isMusic);
    // The same words make a different sound in music mode, so the mode must be part of the key.
    std::string description = isMusic ? "looping sound" : "sound";
    for (const auto& word : statement.words) description += " " + word;
    for (const auto& voice : sound.voices) description += voice.score;
    return Recipe::of(statement.origin, description, [sound](const Words&) { return record(sound); });
}

}  // namespace

void planSounds(const fs::path& folder, Outputs& outputs, Problems& problems) {
    for (const auto& manifest : findFiles(folder, ".snd")) {
        // Each manifest starts in effects mode. A line with just "music" or "effects" switches the
        // mode for the statements after it, so they must be handled in order.
        bool isMusic = false;
        for (const auto& statement : readManifest(manifest, problems)) {
            const std::string& name = statement.words[0];
            if (statement.words.size() == 1 && (name == "music" || name == "effects")) {
                isMusic = name == "music";
            } else {
                problems.attempt(statement.origin,
                                 [&] { outputs.add(name, soundRecipe(statement, isMusic)); });
            }
        }
    }
}

}  // namespace bake
