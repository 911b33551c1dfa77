/*
 * Draws lists of quads with SDL, into a window or an offscreen surface. draw() first fixes the map
 * from design units to pixels, on which both the placing of quads and the density of uploads
 * depend. Each quad is then reduced to a box, a turn and flips, and its texture is painted and
 * uploaded if the stored upload no longer fits. present() is a separate step.
 */
#include "engine/graphics/Renderer.h"

#include <SDL_image.h>

#include <cmath>
#include <numbers>
#include <span>

namespace engine {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

enum class Coverage { Blank, Partial, Opaque };

// Combines all pixels by OR and by AND, then looks at the alpha in the top byte. Alphas 0 and 255
// together give 255 and 0, hence Partial; Blank needs every alpha to be 0, Opaque every one to be
// 255.
Coverage coverageOf(const SDL_Surface& surface) {
    Uint32 any = 0;
    Uint32 all = ~0U;
    const auto count = static_cast<std::size_t>(surface.h * surface.pitch / 4);
    for (const Uint32 pixel : std::span(static_cast<const Uint32*>(surface.pixels), count)) {
        any |= pixel;
        all &= pixel;
    }
    if (any >> 24U == 0) return Coverage::Blank;
    return all >> 24U == kOpaque ? Coverage::Opaque : Coverage::Partial;
}

// Rounds each edge, so that neighbours still meet.
SDL_Rect wholePixels(float x, float y, float width, float height) {
    // With x 0.4 and width 1.2 the edges become 0 and 2, and a neighbour that starts at 1.6 starts
    // at 2 as well. Rounding the width itself would give 1 and leave a gap. The floor keeps the
    // rounding even below zero, where a cast would go the other way.
    const auto nearest = [](float value) { return static_cast<int>(std::floor(value + 0.5F)); };
    const int left = nearest(x);
    const int top = nearest(y);
    return {left, top, nearest(x + width) - left, nearest(y + height) - top};
}

// Where SDL is to put a quad: an upright box, then flipped and turned about its centre.
struct Placement {
    SDL_FRect box{};
    double clockwiseDegrees = 0;
    bool flipX = false;
    bool flipY = false;
};

Placement place(const Affine& toPixels, Size size) {
    Placement placement;
    float scaleX = toPixels.a;
    // Pixels count downwards, so an upright quad arrives with a negative d; the sign is turned
    // round to make that the unflipped case.
    float scaleY = -toPixels.d;
    if (toPixels.b != 0 || toPixels.c != 0) {
        scaleX = std::hypot(toPixels.a, toPixels.b);
        // The determinant divided by the width scale gives the height scale with its sign. A
        // quarter turn anticlockwise arrives as a 0, b -1, c -1, d 0, which yields scales of 1 and
        // 1 and an angle of -90. Here scaleX is never negative, so a mirrored quad comes out as a
        // vertical flip with a matching angle.
        scaleY = scaleX == 0 ? 0 : (toPixels.b * toPixels.c - toPixels.a * toPixels.d) / scaleX;
        placement.clockwiseDegrees = std::atan2(toPixels.b, toPixels.a) * 180 / std::numbers::pi;
    }
    const Vec2 centre = toPixels.apply(size.centre());
    const float width = std::abs(scaleX) * size.width;
    const float height = std::abs(scaleY) * size.height;
    // SDL turns the box about its centre, so the box is laid around the mapped centre and not
    // around the mapped corner.
    placement.box = {centre.x - width / 2, centre.y - height / 2, width, height};
    placement.flipX = scaleX < 0;
    placement.flipY = scaleY < 0;
    return placement;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::forWindow(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer != nullptr ? std::make_unique<Renderer>(renderer, nullptr) : nullptr;
}

std::unique_ptr<Renderer> Renderer::offscreen(int width, int height) {
    Surface target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr;
    return renderer != nullptr ? std::make_unique<Renderer>(renderer, std::move(target)) : nullptr;
}

Renderer::Renderer(SDL_Renderer* renderer, Surface target) : renderer_(renderer), target_(std::move(target)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    // This runs before the members are destroyed, so an offscreen target outlives the renderer
    // that draws into it.
    SDL_DestroyRenderer(renderer_);
}

Size Renderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

void Renderer::draw(const Quads& quads, Size design, Rect viewport) {
    const SDL_Rect area =
        wholePixels(viewport.origin.x, viewport.origin.y, viewport.size.width, viewport.size.height);
    const Size pixels{area.w, area.h};
    // Scales and flips y. With 480 units on 960 pixels, d is -2 and the shift 960, so y 0 lands on
    // the bottom edge and y 480 on the top. The rounded area is used, so the design fills it
    // exactly.
    toPixels_ = {pixels.width / design.width, 0, 0, -pixels.height / design.height, 0, pixels.height};

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, kOpaque);
    // Clearing ignores the viewport, so the borders around the game's area turn black too.
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &area);
    for (const Quad& quad : quads) drawQuad(quad);
}

void Renderer::present() {
    SDL_RenderPresent(renderer_);
}

void Renderer::drawQuad(const Quad& quad) {
    Placement at = place(toPixels_ * quad.toWorld, quad.source.size);
    if (quad.texture == nullptr) {
        SDL_SetRenderDrawColor(renderer_, quad.color.r, quad.color.g, quad.color.b, quad.opacity);
        SDL_RenderFillRectF(renderer_, &at.box);
        return;
    }
    const Texture::Upload& upload = uploaded(*quad.texture);
    // A blank picture has no handle, and there is nothing to draw.
    if (upload.handle == nullptr) return;

    const float density = upload.pixelsPerUnit;
    const SDL_Rect source = wholePixels(quad.source.origin.x * density, quad.source.origin.y * density,
                                        quad.source.size.width * density, quad.source.size.height * density);
    const Size sourceSize{source.w, source.h};
    const bool pixelForPixel =
        std::abs(at.box.w - sourceSize.width) < 0.01F && std::abs(at.box.h - sourceSize.height) < 0.01F;
    if (software_ || pixelForPixel) {
        const SDL_Rect whole = wholePixels(at.box.x, at.box.y, at.box.w, at.box.h);
        // A picture shown at its own size keeps that size and only its position is rounded.
        // Rounding both edges could stretch it: x 10.497 with width 20.005 would run from 10 to
        // 31, 21 pixels for a source of 20.
        const Rect box{{whole.x, whole.y}, pixelForPixel ? sourceSize : Size{whole.w, whole.h}};
        at.box = {box.origin.x, box.origin.y, box.size.width, box.size.height};
    }

    // Blending is skipped only if neither the picture nor the quad lets anything through; additive
    // quads override either choice.
    SDL_BlendMode blend = upload.opaque && quad.opacity == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (quad.additive) blend = SDL_BLENDMODE_ADD;
    SDL_SetTextureBlendMode(upload.handle, blend);
    SDL_SetTextureColorMod(upload.handle, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(upload.handle, quad.opacity);

    const int flip =
        (at.flipX != quad.mirrored ? SDL_FLIP_HORIZONTAL : 0) | (at.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, upload.handle, &source, &at.box, at.clockwiseDegrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

const Texture::Upload& Renderer::uploaded(Texture& texture) {
    Texture::Upload& upload = texture.upload_;
    const float windowDensity = toPixels_.a;
    const float density = texture.resolution_ == Texture::Resolution::FollowsWindow ? windowDensity : 1;
    // An upload serves only the context, generation and density it was made for. If the window's
    // scale changes, textures that follow the window are painted anew, while the others keep
    // density 1.
    if (upload.context.lock() == context_ && upload.generation == generation_ &&
        upload.pixelsPerUnit == density) {
        return upload;
    }
    // The old upload has to go before the record is overwritten, since the record holds its
    // handle.
    texture.dropUpload();
    // Filled in before painting, so that a blank or failed result is remembered as well and the
    // painter does not run again at every draw.
    upload = {.context = context_, .generation = generation_, .pixelsPerUnit = density};

    Surface pixels = texture.painter_(density);
    // coverageOf() reads alpha from the top byte and the SDL texture is created in this format, so
    // other layouts are converted first.
    if (pixels && pixels->format->format != kFormat) {
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), kFormat, 0));
    }
    const Coverage coverage = pixels ? coverageOf(*pixels) : Coverage::Blank;
    if (coverage == Coverage::Blank) return upload;

    upload.opaque = coverage == Coverage::Opaque;
    // Streaming keeps the software renderer from run-length encoding the pixels, which it would
    // have to undo for every scaled or tinted draw.
    const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    upload.handle = SDL_CreateTexture(renderer_, kFormat, access, pixels->w, pixels->h);
    if (upload.handle == nullptr) return upload;
    SDL_UpdateTexture(upload.handle, nullptr, pixels->pixels, pixels->pitch);
    const bool nearest = texture.aliased_ && windowDensity == 1;
    SDL_SetTextureScaleMode(upload.handle, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return upload;
}

std::vector<std::uint32_t> Renderer::pixels() const {
    const Size size = outputSize();
    const auto width = static_cast<int>(size.width);
    std::vector<std::uint32_t> result(static_cast<std::size_t>(size.width * size.height));
    // draw() leaves its viewport set; it is lifted here so that the read covers the whole output,
    // for which the result is sized.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderReadPixels(renderer_, nullptr, kFormat, result.data(), width * 4);
    return result;
}

bool Renderer::savePng(const std::filesystem::path& file) const {
    const Size size = outputSize();
    const auto width = static_cast<int>(size.width);
    std::vector<std::uint32_t> copy = pixels();
    // The surface borrows the memory of the copy, which must therefore outlive it. The format has
    // no alpha, so the saved picture is opaque.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        copy.data(), width, static_cast<int>(size.height), 32, width * 4, SDL_PIXELFORMAT_RGB888));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
