/*
 * Gives a texture its size at load time by reading only the picture's header, and leaves decoding
 * to a painter that runs later. Loading therefore fails early for a missing file or an unusable
 * header, while damage further in shows up when the painter runs. The uploaded handle belongs to a
 * renderer, so its context decides whether it may still be destroyed here.
 */
#include "engine/graphics/Texture.h"

#include <SDL_image.h>

#include <fstream>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Problems.h"

namespace engine {
namespace {

constexpr unsigned kLargestSide = 8192;
constexpr unsigned kPngSignature = 0x8950;
constexpr unsigned kJpegSignature = 0xFFD8;

unsigned readBigEndian(std::istream& file, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8U | static_cast<unsigned char>(file.get());
    return value;
}

// Reading past the end fails the stream rather than the read, so this test must come after the
// last read.
std::optional<Size> checkedSize(const std::istream& file, unsigned width, unsigned height) {
    if (!file || width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
    return Size{width, height};
}

std::optional<Size> pngSize(std::istream& file) {
    // The width follows the 8-byte signature and the first chunk's 4-byte length and 4-byte type.
    constexpr int kWidthOffset = 16;
    file.seekg(kWidthOffset);
    const unsigned width = readBigEndian(file, 4);
    return checkedSize(file, width, readBigEndian(file, 4));
}

std::optional<Size> jpegSize(std::istream& file) {
    while (file) {
        const unsigned marker = readBigEndian(file, 2);
        const unsigned length = readBigEndian(file, 2);
        if (length < 2) break;
        const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        if (startsFrame) {
            file.ignore(1);
            const unsigned height = readBigEndian(file, 2);
            return checkedSize(file, readBigEndian(file, 2), height);
        }
        // The length counts its own two bytes, so a segment of length 16 has 14 left to skip.
        // Anything below 2 would wrap around here.
        file.ignore(length - 2);
    }
    return {};
}

// Reads the size from the file's header, without decoding it.
std::optional<Size> pictureSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    switch (readBigEndian(file, 2)) {
        case kPngSignature: return pngSize(file);
        case kJpegSignature: return jpegSize(file);
        default: return {};
    }
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Texture::Texture(Size size, Painter painter, Resolution resolution)
    : size_(size), painter_(std::move(painter)), resolution_(resolution) {}

Texture::~Texture() {
    dropUpload();
}

void Texture::dropUpload() {
    // SDL destroys a renderer's textures along with it, so after the context expires the handle
    // must only be forgotten.
    if (upload_.handle != nullptr && !upload_.context.expired()) SDL_DestroyTexture(upload_.handle);
    upload_ = {};
}

std::shared_ptr<Texture> Texture::load(const std::string& name) {
    const auto path = files::find(name);
    const auto size = path ? pictureSize(*path) : std::nullopt;
    if (!size) {
        problems::report(path ? "malformed picture" : "missing picture", name);
        return nullptr;
    }
    // Captures copies, because the painter outlives this call.
    auto decode = [name, file = path->string()](float) {
        Surface pixels(IMG_Load(file.c_str()));
        if (!pixels) problems::report("malformed picture", name);
        return pixels;
    };
    return std::make_shared<Texture>(*size, std::move(decode), Resolution::Fixed);
}

}  // namespace engine
