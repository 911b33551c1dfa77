/*
 * Runs the whole game in-process for scripts and tests. The constructor fixes assets, clock and
 * chance before launch() starts the application, and stop() takes everything down again. Time
 * moves only through step(), which advances the clock and then the director by one frame; waiting
 * and input are built on it. Lookups walk the running scene's node tree, and what they return
 * points into that tree, so fetch it anew after a frame that may have changed the scene.
 */
#include "harness/Driver.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Problems.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/map/TileMap.h"
#include "engine/storage/Store.h"
#include "engine/ui/Menu.h"
#include "platform/RealNameSystem.h"
#include "shell/AppDelegate.h"
#include "state/CGameConfig.h"
#include "widgets/CGameAudio.h"
#include "widgets/SharedSheets.h"

using engine::director;

namespace {

// A parent comes before its children, which gives the back-to-front order by which findLast()
// takes the last match as the topmost. A hidden node hides its whole subtree.
void collectVisible(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible()) return;
    nodes.push_back(&node);
    for (const auto& child : node.children()) collectVisible(*child, nodes);
}

// The map itself is hidden, so it is not among the visible nodes.
const engine::TileMap* findMap(const Node& node) {
    if (const auto* map = dynamic_cast<const engine::TileMap*>(&node)) return map;
    for (const auto& child : node.children()) {
        if (const auto* map = findMap(*child)) return map;
    }
    return nullptr;
}

std::string classOf(const Node& node) {
    const char* mangled = typeid(node).name();
    // The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw
    // name serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : mangled;
    // "engine::Menu" becomes "Menu". Without a colon rfind() gives npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::string describe(const Node& node) {
    std::string line;
    // Two spaces for each ancestor, so the flat list in tree() reads as an outline.
    for (const Node* above = node.parent(); above != nullptr; above = above->parent()) line += "  ";
    line += classOf(node);
    if (node.tag() != kNoTag) line += engine::format(" #%d", node.tag());
    if (const std::string content = node.content(); !content.empty()) line += " \"" + content + '"';
    const Rect box = node.boundsInWorld();
    line +=
        engine::format(" [%.0f,%.0f %.0fx%.0f]", box.left(), box.bottom(), box.size.width, box.size.height);
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->fits()) line += " overflows";
    return line;
}

}  // namespace

Driver::Driver(DriveOptions options) : options_(std::move(options)) {
    std::vector folders{options_.assets.empty() ? engine::files::assetsBesideProgram() : options_.assets};
    // Fixtures go in front, so that they are found ahead of a game asset of the same name.
    if (!options_.fixtures.empty()) folders.insert(folders.begin(), options_.fixtures);
    engine::files::setAssetFolders(std::move(folders));
    engine::problems::clear();
    engine::clock::set(options_.clock);
    engine::random::seed(options_.seed);
    engine::random::fixEntropy(options_.seed);
    launch();
}

Driver::~Driver() {
    stop();
    // Only after stop(), so that leaving screens still read the virtual clock.
    engine::clock::followSystem();
}

// Also used by relaunch(), so the clock and the random numbers are not set here: they run on from
// where the last launch left them.
void Driver::launch() {
    if (!options_.save.empty() && engine::store().open(options_.save) != engine::Store::Opened::Yes) {
        throw DriveError("another copy of the game is using the save in " + options_.save.string());
    }
    director().setFrameSize(options_.frame);
    application_ = std::make_unique<AppDelegate>();
    if (!application_->applicationStarted()) throw DriveError("the game did not start");
    step();
}

void Driver::stop() {
    // The store goes first, so that nothing a leaving screen writes can reach the save.
    engine::store().close();
    director().shutDown();
    application_.reset();  // shuts the audio down
    // These singletons do not belong to the application; left alone, they would carry their state
    // into the next launch.
    CGameAudio::DestroyInstance();
    RealNameSystem::reset();
    CGameConfig::DestroyInstance();
    engine::store().close();  // forgets what the leaving screens wrote
}

void Driver::relaunch() {
    stop();
    launch();
}

void Driver::step() {
    engine::clock::advance(kFrameSeconds);
    director().step(kFrameSeconds);
}

void Driver::wait(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, and less than half a frame runs none.
    for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the first frame, so one already met costs no time, and once
    // more after the last frame before giving up.
    for (auto frames = std::llround(mostSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Driver::waitForFade() {
    if (!waitUntil([] { return !director().isChangingScene(); })) throw DriveError("the fade does not end");
}

void Driver::skipTime(double seconds) {
    // The director is not told, so the next frame still passes on only kFrameSeconds, while
    // whatever reads the clock sees the whole jump.
    engine::clock::advance(seconds);
}

void Driver::tap(Vec2 at) {
    director().touch(engine::TouchPhase::Began, at);
    director().touch(engine::TouchPhase::Ended, at);
    step();
}

Vec2 Driver::cellCentre(int column, int row) const {
    const engine::TileMap* map = findMap(*director().runningScene());
    if (map == nullptr) throw DriveError("this scene has no map");
    const Size tile = map->tileSize();
    // Rows count from the top but the map's coordinates from the bottom: on 11 rows, row 0 is
    // centred 10.5 tiles up and row 10 half a tile up.
    return map->toWorld().apply(Vec2{(column + 0.5) * tile.width, (map->rows() - 0.5 - row) * tile.height});
}

void Driver::tapCell(int column, int row) {
    tap(cellCentre(column, row));
}

void Driver::press(std::string_view normalPicture) {
    const auto* item = find<MenuItem>(normalPicture);
    if (item == nullptr) throw DriveError("no button shows " + std::string(normalPicture));
    press(*item);
}

// A player presses a button that he has seen, so one that has just come up is given its moment first.
void Driver::press(const MenuItem& item) {
    // Read before any frame runs, as `item` may be gone afterwards.
    const Vec2 at = item.boundsInWorld().centre();
    const auto* menu = dynamic_cast<const engine::Menu*>(item.parent());
    const double settling = menu != nullptr ? menu->settlingSeconds() : 0;
    // Rounds up, so that the tap is never early: 0.105 s is 6.3 frames, for which wait() would run
    // 6 and this runs 7.
    for (auto frames = std::ceil(settling / kFrameSeconds); frames > 0; --frames) step();
    tap(at);
}

void Driver::key(engine::Key key) {
    director().pressKey(key);
    step();
}

// Takes a function, not a finished scene, so that the new scene is built only after the old one
// has left and the shared sheets are in.
void Driver::show(const std::function<std::unique_ptr<Scene>()>& build) {
    // What is running leaves first, as it may write the state on its way out.
    director().replaceScene(std::make_unique<Scene>());
    step();
    addSharedSheets();
    director().replaceScene(build());
    step();
}

std::vector<Node*> Driver::visibleNodes() const {
    std::vector<Node*> nodes;
    collectVisible(*director().runningScene(), nodes);
    return nodes;
}

engine::Renderer& Driver::renderer() {
    // Made at the first drawing, so a run without pictures needs none, and kept across relaunch().
    if (!renderer_) {
        renderer_ = engine::Renderer::offscreen(static_cast<int>(options_.frame.width),
                                                static_cast<int>(options_.frame.height));
    }
    if (!renderer_) throw DriveError("cannot draw at this size");
    return *renderer_;
}

void Driver::shot(const std::filesystem::path& file) {
    // Draws the scene as it stands; no frame runs and the clock does not move.
    director().draw(renderer());
    if (!renderer().savePng(file)) throw DriveError("cannot write " + file.string());
}

std::string Driver::tree() const {
    std::string lines;
    for (const Node* node : visibleNodes()) lines += describe(*node) + '\n';
    return lines;
}

const std::vector<std::string>& Driver::problems() {
    // The constructor clears this list but relaunch() does not, so it covers all launches of one
    // driver.
    return engine::problems::all();
}
