#pragma once

#include <string>
#include <string_view>

#include "engine/core/StringMap.h"
#include "engine/graphics/Frame.h"

namespace engine {

// The picture files in use, by name. Dropping one does not take it from those who still hold it.
class TextureCache {
public:
    // Null, with a report, if the file is missing or malformed.
    std::shared_ptr<Texture> add(std::string_view name);
    // The whole picture as a frame, or null.
    FramePtr wholePicture(std::string_view name);
    bool contains(std::string_view name) const;
    void remove(std::string_view name);
    void removeUnused();
    void clear() { textures_.clear(); }
    void logContents() const;

private:
    struct Entry {
        std::shared_ptr<Texture> kept;  // null once dropped
        std::weak_ptr<Texture> alive;   // finds a dropped texture that is still in use
    };
    StringMap<Entry> textures_;
};

// The frames of the loaded .plist sheets, by name.
class FrameCache {
public:
    // Costs nothing if the sheet is loaded. A missing or malformed sheet is reported.
    void addSheet(std::string_view plist);
    // A name that another loaded sheet also holds stays available.
    void removeSheet(std::string_view plist);
    bool hasSheet(std::string_view plist) const { return sheets_.contains(plist); }
    void clear();

    // Null, with a report, if no loaded sheet holds the name.
    FramePtr frame(std::string_view name) const;
    bool contains(std::string_view name) const { return frames_.contains(name); }

private:
    StringMap<std::vector<FramePtr>> sheets_;
    StringMap<std::vector<FramePtr>> frames_;  // per name, one from each sheet that holds it
};

class AnimationCache {
public:
    // Replaces an earlier animation of the same name.
    void add(std::string_view name, Animation animation);
    // Null, with a report, for an unknown name.
    AnimationPtr animation(std::string_view name) const;
    bool contains(std::string_view name) const { return animations_.contains(name); }
    void clear() { animations_.clear(); }

private:
    StringMap<AnimationPtr> animations_;
};

TextureCache& textureCache();
FrameCache& frameCache();
AnimationCache& animationCache();

}  // namespace engine
