/*
 * Opens the SDL window and its renderer, and fits the picture into whatever size the window takes.
 * Drawing and mouse input share pictureArea, so a click lands on what is seen under it. The
 * constructor starts SDL's video before anything else, and the destructor shuts SDL down. A
 * message goes to a system box first, and to a page drawn in this window if that fails.
 */
#include "Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "MessagePage.h"
#include "WindowShape.h"
#include "engine/app/Director.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kTitle = "星阶 Starstair";
constexpr int kSmallestSide = 64;

const char* driversWorthTrying() {
    if (SDL_getenv("WAYLAND_DISPLAY") != nullptr) return "x11,wayland";
    return SDL_getenv("DISPLAY") != nullptr ? "x11" : "kmsdrm";
}

// Whoever asks for one of these drivers runs the game unattended.
bool anybodyCanSee() {
    // The name is null until video has started, so this may be asked only after startVideo.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "dummy" && driver != "offscreen";
}

// Repeats do not count, so a key still held down from play cannot close a message before it is
// read.
bool dismissesAMessage(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONUP || (event.type == SDL_KEYDOWN && event.key.repeat == 0);
}

void startVideo() {
    // Left alone, SDL settles for a driver that shows nothing.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, driversWorthTrying());
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to open a window on (") + SDL_GetError() +
                                 ")");
    }
}

Size sizeThatFitsTheScreen() {
    constexpr int kNativeHeight = 960;
    constexpr int kPercentOfScreen = 92;  // leaves room for the title bar
    // These values stand if SDL cannot tell the bounds, and give a window of 588 by 882.
    SDL_Rect screen{0, 0, kNativeHeight, kNativeHeight};
    SDL_GetDisplayUsableBounds(0, &screen);
    // On a 1920x1080 screen the height is the smaller of 993 and 2880. As 993 lies between 960 and
    // 1200 it becomes 960, and the window 640 by 960.
    int height = std::min(screen.h * kPercentOfScreen / 100, screen.w * 3 / 2);
    // Pixel for pixel is worth a slightly smaller window.
    if (height > kNativeHeight && height < kNativeHeight * 5 / 4) height = kNativeHeight;
    // Dividing first makes both sides multiples of the same third, so the shape is exactly 2:3.
    return {height / 3 * 2, height / 3 * 3};
}

}  // namespace

Window::Window(std::optional<Size> size) {
    startVideo();
    shape_ = size ? *size : sizeThatFitsTheScreen();
    window_.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(shape_.width), static_cast<int>(shape_.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // A failed window leaves the renderer null as well, so the one check below covers both.
    if (window_) renderer_ = engine::Renderer::forWindow(window_.get());
    if (!renderer_) throw std::runtime_error(std::string("cannot open a window (") + SDL_GetError() + ")");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    keepShape(window_.get(), static_cast<int>(shape_.width), static_cast<int>(shape_.height));
    SDL_StopTextInput();  // or an input method would take the keys
}

Window::~Window() {
    // The renderer draws into the window, so it goes first, and both must go before SDL itself.
    renderer_.reset();
    window_.reset();
    SDL_Quit();
}

Rect Window::pictureArea(Size whole) const {
    // The smaller ratio makes the whole picture fit. A 640x960 shape in 1920x1080 gets the scale
    // 1.125, so it measures 720 by 1080 and starts at x = 600.
    const float scale = std::min(whole.width / shape_.width, whole.height / shape_.height);
    const Size picture{shape_.width * scale, shape_.height * scale};
    return {whole.centre() - picture.centre(), picture};
}

void Window::drawFrame() {
    draw(engine::director().collectQuads(), engine::winSize());
}

void Window::draw(const engine::Quads& quads, Size design) {
    renderer_->draw(quads, design, pictureArea(renderer_->outputSize()));
    renderer_->present();
}

Vec2 Window::toDesign(int x, int y) const {
    int width = 0;
    int height = 0;
    // Mouse events use window units, which can differ from the renderer's output pixels on a
    // high-density display, so the area is worked out afresh here.
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Rect area = pictureArea({width, height});
    const Vec2 inside = Vec2{x, y} - area.origin;
    const Size design = engine::winSize();
    // The y axis is flipped, as SDL counts from the top. A point on the black bars gives a result
    // outside the design area.
    return {inside.x / area.size.width * design.width, (1 - inside.y / area.size.height) * design.height};
}

bool Window::showMessageBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_.get()) ==
           0;
}

void Window::showMessage(const std::string& title, const std::string& text) {
    // With nobody to dismiss it, the page below would wait for ever.
    if (showMessageBox(title, text) || !anybodyCanSee()) return;

    const MessagePage page(shape_, title, text);
    engine::Quads quads;
    page.collectQuads(quads, {});
    // The zeroed event neither dismisses nor quits, so the first pass goes on to draw the page.
    SDL_Event event{};
    while (!dismissesAMessage(event)) {
        if (event.type == SDL_QUIT) return engine::director().end();
        // Nothing moves, so the page is drawn again only once the waiting events are dealt with.
        if (SDL_PollEvent(&event) != 0) continue;
        draw(quads, page.size());
        if (SDL_WaitEvent(&event) == 0) return;
    }
}
