/*
 * Plans what has to be made from the source folders and has an Oven bake it. A full bake collects
 * sounds, pictures, plain copies and the title font in one Outputs, which then updates the output
 * folder in a single step. A contact sheet takes another path: it picks pictures from the catalog,
 * enlarges them, bakes just those and lays the results out in one image.
 */
#include "baker/Bake.h"

#include <fnmatch.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "baker/ContactSheet.h"
#include "baker/Pictures.h"
#include "baker/Sounds.h"

namespace bake {
namespace {

constexpr auto kArtFolder = "art";
constexpr auto kSoundFolder = "sound";
constexpr auto kTitleFontFile = "IMPACT.TTF";
constexpr auto kTitleFontFamily = "Smiley Sans";

void planCopy(const std::string& name, const fs::path& file, Outputs& outputs) {
    std::string bytes = readFile(file);
    // The bytes are captured by value, so baking later does not go back to the file. They are also
    // part of the recipe's text, which therefore differs when the content does.
    outputs.add(name, Recipe::of(file.string(), "copy " + bytes, [bytes](const Words&) { return bytes; }));
}

void planDocuments(const fs::path& sources, Outputs& outputs) {
    for (const char* extension : {".xml", ".tmx", ".tsx", ".plist"}) {
        // Only the file name is kept, so the folders below the sources do not show in the output.
        for (const auto& file : findFiles(sources, extension)) planCopy(file.filename(), file, outputs);
    }
}

fs::path findFont(const std::string& family) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>((family + ":fontformat=TrueType").c_str())),
        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
        FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, wanted.get(), fields.get()), FcFontSetDestroy);
    // The list may be null. The file string belongs to the font set, so it is copied into a path
    // before the set is freed on return.
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        if (fs::path path = reinterpret_cast<const char*>(file); path.extension() == ".ttf") {
            return path;
        }
    }
    throw Error("the font " + family + " is not installed (package fonts-smiley-sans)");
}

bool matches(const Picture& picture, const std::string& glob) {
    Words names = picture.sheets;
    names.push_back(picture.name);
    // "items", "items/keys.art" and "*/keys.art" all find art/items/keys.art.
    const std::string inPath = "*/" + glob;
    const std::string manifest = fs::absolute(picture.manifest).lexically_normal();
    const std::string folder = fs::path(manifest).parent_path();
    const auto fits = [](const std::string& pattern, const std::string& text) {
        return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
    };
    // A plain word such as "keys" is compared with names and the manifest's folder only, not with
    // the whole path.
    const bool namesPath = glob.find('/') != glob.npos || glob.ends_with(".art") || glob.starts_with('*');
    return std::ranges::any_of(names, [&](const auto& name) { return fits(glob, name); }) ||
           (namesPath && fits(inPath, manifest)) || fs::path(folder).filename() == glob;
}

// Drawn anew at the larger size, which shows more than enlarged pixels would.
void magnify(Picture& picture, double scale) {
    // Never below one pixel: a side of 3 at scale 0.1 would round to 0.
    const auto scaled = [scale](int side) { return std::max(1, int(std::lround(side * scale))); };
    picture.size = {scaled(picture.size.width), scaled(picture.size.height)};
    for (auto& layer : picture.layers) layer.finish.zoom = scale;
}

}  // namespace

Summary bakeAll(const Folders& folders, Problems& problems) {
    // Thrown before anything is planned, so the output folder is not updated from sources that are
    // not there.
    if (!fs::is_directory(folders.sources)) throw Error("there is no folder " + folders.sources.string());
    Outputs outputs(problems);
    // Sounds first: a long track should not be left for last.
    planSounds(folders.sources / kSoundFolder, outputs, problems);
    const Words warnings = planPictures(folders.sources / kArtFolder, outputs, problems);
    planDocuments(folders.sources, outputs);
    // The search runs inside the attempt too, so a missing font is handled as a problem of this
    // one file.
    problems.attempt(kTitleFontFile, [&] { planCopy(kTitleFontFile, findFont(kTitleFontFamily), outputs); });
    Oven oven(folders.cache, problems);
    Summary summary = outputs.update(folders.output, oven);
    summary.warnings = warnings;
    return summary;
}

void bakeContactSheet(const Folders& folders, const ContactRequest& request, Problems& problems) {
    auto pictures = readCatalog(folders.sources / kArtFolder, problems).pictures;
    std::erase_if(pictures, [&](const Picture& picture) {
        const auto finds = [&](const std::string& glob) { return matches(picture, glob); };
        // One fitting glob is enough to keep a picture, and without globs nothing is erased.
        return !request.globs.empty() && std::ranges::none_of(request.globs, finds);
    });
    for (auto& picture : pictures) magnify(picture, request.scale);
    const Recipes recipes = pictureRecipes(pictures, problems);
    // The nulls are erased from a copy, because the loop below pairs recipes and pictures by
    // index.
    Recipes usable = recipes;
    std::erase(usable, nullptr);
    Oven oven(folders.cache, problems);
    oven.bake(usable);

    std::vector<LabelledImage> images;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Leaves out pictures that got no recipe and those that the oven does not have after
        // baking.
        if (!recipes[i] || !oven.has(*recipes[i])) continue;
        images.push_back({pictures[i].name, Image::fromPng(oven.take(*recipes[i]))});
    }
    if (images.empty()) return problems.add(request.file, "no picture matches");
    writeFile(request.file, layOutContactSheet(images).toPng());
}

}  // namespace bake
