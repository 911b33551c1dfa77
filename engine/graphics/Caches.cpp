/*
 * Keeps textures, sheet frames and animations by name for the whole process. Loading a sheet reads
 * its plist, fetches the picture through the texture cache and cuts it into frames, each of which
 * shares ownership of the texture. Frames are then found by name alone, whichever sheet they came
 * from.
 */
#include "engine/graphics/Caches.h"

#include <cstdio>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/xml/Plist.h"

namespace engine {
namespace {

// Reads "{{x,y},{w,h}}", which must lie inside the texture.
std::optional<Rect> parseRect(const std::string& text, Size bounds) {
    unsigned x = 0;
    unsigned y = 0;
    unsigned width = 0;
    unsigned height = 0;
    // All four numbers must be read, each of at most five digits; the spaces in the pattern let
    // the text have blanks there or none.
    if (std::sscanf(text.c_str(), " { { %5u , %5u } , { %5u , %5u", &x, &y, &width, &height) != 4) return {};
    const Rect rect{{x, y}, {width, height}};
    // Touching the edge is allowed: "{{2,4},{30,40}}" ends at 32 and fits a texture 32 wide, but
    // not one 31 wide.
    if (rect.right() > bounds.width || rect.top() > bounds.height) return {};
    return rect;
}

// Without a plist, a picture name or a texture the result is empty. A bad rectangle costs only its
// own frame.
std::vector<FramePtr> readSheet(std::string_view name) {
    const auto sheet = Plist::load(name);
    if (!sheet) return {};
    const std::string& picture = (*sheet)["metadata"]["textureFileName"].text;
    if (picture.empty()) {
        problems::report("malformed sheet", name);
        return {};
    }
    const auto texture = textureCache().add(files::sibling(name, picture));
    if (!texture) return {};

    std::vector<FramePtr> frames;
    for (const Plist& entry : (*sheet)["frames"].entries) {
        if (const auto source = parseRect(entry["frame"].text, texture->size())) {
            frames.push_back(std::make_shared<Frame>(Frame{entry.key, texture, *source}));
        } else {
            problems::report("malformed sheet", std::string(name) + " (frame " + entry.key + ")");
        }
    }
    return frames;
}

}  // namespace

std::shared_ptr<Texture> TextureCache::add(std::string_view name) {
    Entry& entry = textures_[std::string(name)];
    // Takes back a texture that was dropped but is still in use elsewhere, so that the same
    // picture is not loaded twice.
    entry.kept = entry.alive.lock();
    // A failed load leaves both pointers null, and the next call tries again.
    if (!entry.kept) entry.alive = entry.kept = Texture::load(std::string(name));
    return entry.kept;
}

FramePtr TextureCache::wholePicture(std::string_view name) {
    const auto texture = add(name);
    if (!texture) return nullptr;
    return std::make_shared<Frame>(Frame{std::string(name), texture, {{}, texture->size()}});
}

bool TextureCache::contains(std::string_view name) const {
    const auto found = textures_.find(name);
    // Entries outlive their textures: a dropped or failed one stays in the map with a null
    // pointer, so finding the name is not enough.
    return found != textures_.end() && found->second.kept;
}

void TextureCache::remove(std::string_view name) {
    if (const auto found = textures_.find(name); found != textures_.end()) found->second.kept.reset();
}

void TextureCache::removeUnused() {
    for (auto& [name, entry] : textures_) {
        // A count of one means that only the cache holds the texture. Loaded frames count as
        // users, so sheets have to be removed before their textures can go.
        if (entry.kept.use_count() == 1) entry.kept.reset();
    }
}

void TextureCache::logContents() const {
    if (!isLogging()) return;
    for (const auto& [name, entry] : textures_) {
        if (!entry.kept) continue;
        const Size size = entry.kept->size();
        log("texture %s %.0fx%.0f, %ld users", name.c_str(), size.width, size.height,
            entry.kept.use_count() - 1);
    }
}

void FrameCache::addSheet(std::string_view plist) {
    if (hasSheet(plist)) return;
    // A sheet that failed is stored too, as an empty list, so asking for it again neither reads
    // nor reports it until it is removed.
    const auto& frames = sheets_[std::string(plist)] = readSheet(plist);
    for (const FramePtr& frame : frames) frames_[frame->name].push_back(frame);
}

void FrameCache::removeSheet(std::string_view plist) {
    const auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end()) return;
    for (const FramePtr& frame : sheet->second) {
        // Erasing compares pointers, so only this sheet's frame goes. If sheets A and B both hold
        // "key.png", removing B brings A's back.
        auto& holders = frames_[frame->name];
        std::erase(holders, frame);
        if (holders.empty()) frames_.erase(frame->name);
    }
    sheets_.erase(sheet);
}

void FrameCache::clear() {
    sheets_.clear();
    frames_.clear();
}

FramePtr FrameCache::frame(std::string_view name) const {
    // The last holder is the one added latest, so a newer sheet hides frames of the same name in
    // older ones.
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second.back();
    problems::report("missing frame", name);
    return nullptr;
}

void AnimationCache::add(std::string_view name, Animation animation) {
    // Frame lookups return null for missing names; dropping those here means that users of a
    // stored animation meet no null frames.
    std::erase(animation.frames, nullptr);
    animations_[std::string(name)] = std::make_shared<Animation>(std::move(animation));
}

AnimationPtr AnimationCache::animation(std::string_view name) const {
    if (const auto found = animations_.find(name); found != animations_.end()) return found->second;
    problems::report("missing animation", name);
    return nullptr;
}

TextureCache& textureCache() {
    return immortal<TextureCache>();
}

FrameCache& frameCache() {
    return immortal<FrameCache>();
}

AnimationCache& animationCache() {
    return immortal<AnimationCache>();
}

}  // namespace engine
