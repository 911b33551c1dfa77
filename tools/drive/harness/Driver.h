#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "widgets/Ui.h"

namespace engine {
class Application;
class Renderer;
}  // namespace engine

// Something that a script or a test asked for cannot be done.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The window, the save, the chance and the time that a driven game starts with.
struct DriveOptions {
    Size frame{640, 960};
    std::filesystem::path save;  // empty: the store lives in memory
    unsigned seed = 1;
    std::int64_t clock = 1'800'000'000;
    std::filesystem::path assets;    // empty: those that were built with the program
    std::filesystem::path fixtures;  // searched ahead of the game's assets
};

// Plays the game without a display, on a virtual clock, the same every run. All input goes through
// the director as a player's would. There can be one driver at a time.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Starts the game; it is on its splash.
    explicit Driver(DriveOptions options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Throws away everything that is not in the save folder and starts again, as after a kill.
    void relaunch();
    engine::Application& application() { return *application_; }

    void step();
    void wait(double seconds);
    // False if the condition is still unmet after that long.
    bool waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    void waitForFade();
    // Moves the time of day on without running any frame.
    void skipTime(double seconds);

    // Each of these is followed by one frame. A button that has just come up takes no tap for a moment;
    // `press` waits for it, as a player who aims at the button does, and `tap` does not.
    void tap(Vec2 at);
    void tapCell(int column, int row);
    void press(std::string_view normalPicture);
    void press(const MenuItem& item);
    void key(engine::Key key);

    // Shortcuts for tests: the shared sheets are loaded and the scene or the popup is shown at once.
    void show(const std::function<std::unique_ptr<Scene>()>& build);
    template <class T>
    T& open() {
        if (find<Backdrop>() == nullptr) show([] { return engine::sceneOf<Backdrop>(); });
        T& screen = find<Backdrop>()->addChild(make<T>(), 100);
        step();
        return screen;
    }

    // The visible nodes of the running scene, back to front.
    std::vector<Node*> visibleNodes() const;
    // The topmost visible node of that class, or with that picture or text; null if there is none.
    template <class T>
    T* find() const {
        return findLast<T>([](const T&) { return true; });
    }
    template <class T = Node>
    T* find(std::string_view content) const {
        return findLast<T>([&](const T& node) { return node.content() == content; });
    }
    bool shows(std::string_view content) const { return find(content) != nullptr; }
    // Where a cell of the running scene's map is on screen.
    Vec2 cellCentre(int column, int row) const;

    engine::Renderer& renderer();
    void shot(const std::filesystem::path& file);
    // A line for each visible node: class, tag, picture or text, box on screen.
    std::string tree() const;
    // What the game asked for and did not get.
    static const std::vector<std::string>& problems();

private:
    class Backdrop : public Layer {};

    template <class T, class Test>
    T* findLast(Test test) const {
        T* last = nullptr;
        for (Node* node : visibleNodes()) {
            if (auto* typed = dynamic_cast<T*>(node); typed != nullptr && test(*typed)) last = typed;
        }
        return last;
    }

    void launch();
    void stop();

    DriveOptions options_;
    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<engine::Renderer> renderer_;
};
