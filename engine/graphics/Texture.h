#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture to draw from. Its pixels are made when it is first drawn, and again after the renderer
// has lost them, so a picture that is never seen costs nothing.
class Texture {
public:
    // Makes the pixels, or null if it cannot. Text is painted at `pixelsPerUnit` to stay sharp.
    using Painter = std::function<Surface(float pixelsPerUnit)>;
    enum class Resolution { Fixed, FollowsWindow };

    Texture(Size size, Painter painter, Resolution resolution);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // A PNG or JPEG asset; null, with a report, if it is missing or is neither.
    static std::shared_ptr<Texture> load(const std::string& name);

    Size size() const { return size_; }
    // Nearest-pixel sampling. A scaled window ignores it: there it would only make edges ragged.
    void setAliased(bool aliased) { aliased_ = aliased; }

private:
    friend class Renderer;

    // What the renderer made of the pixels.
    struct Upload {
        SDL_Texture* handle = nullptr;
        std::weak_ptr<void> context;  // expires when the handle has gone with its renderer
        int generation = 0;
        float pixelsPerUnit = 1;
        bool opaque = false;
    };

    void dropUpload();

    Size size_;
    Painter painter_;
    Resolution resolution_;
    bool aliased_ = false;
    Upload upload_;
};

}  // namespace engine
