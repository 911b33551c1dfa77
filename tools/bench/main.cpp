// Measures the game on the software renderer at 640×960 and prints one line `name value unit` for each
// figure. A bot first plays a whole round, so that everything else is measured on a late save.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "Allocations.h"
#include "BareFrame.h"
#include "Samples.h"
#include "bot/Bot.h"
#include "combat/CGameBattleLayer.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Renderer.h"
#include "harness/TemporaryFolder.h"
#include "hub/CGameHomeLayer.h"
#include "playfield/CGamePlayLayer.h"
#include "shell/CGameLoadingLayer.h"
#include "state/CGameConfig.h"

using engine::director;

namespace {

// Shared out by the measurements: 2000 saves or idle frames, 400 frames in each of five fights,
// 1000 drawn frames.
constexpr int kFrames = 2000;
constexpr double kSettlingSeconds = 12;  // every idle motion has gone round once by then

void print(const char* name, double value, const char* unit) {
    std::printf("%s %.4g %s\n", name, value, unit);
    // Flushed line by line, so the figures already measured are out even if a later step fails.
    std::fflush(stdout);
}

// One frame without drawing: the step, then the list of quads that a draw would need. The logic
// figures time this.
void runLogic(Driver& game) {
    game.step();
    director().collectQuads();
}

void drawFrame(Driver& game) {
    director().draw(game.renderer());
    game.renderer().present();
}

double residentMegabytes() {
    double pages = 0;
    // The first field is the total size and the second the resident pages, so the second read
    // overwrites the first on purpose.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / 1e6;
}

// The title's first frame is counted too, since pictures are decoded when they are first drawn.
void launch(const std::filesystem::path& save) {
    // This runs in a child process that measureLaunch times from start to exit. It waits for the
    // loading layer to come and then to go, and draws once at each stage, so the decoding of those
    // pictures is part of the time.
    Driver game({.save = save});
    drawFrame(game);
    game.waitUntil([&] { return game.find<CGameLoadingLayer>() != nullptr; });
    drawFrame(game);
    game.waitUntil([&] { return game.find<CGameLoadingLayer>() == nullptr; });
    game.waitForFade();
    drawFrame(game);
}

void measureLaunch(const std::filesystem::path& save) {
    // The bench starts its own executable again, so each launch begins in a fresh process with
    // nothing loaded by an earlier one.
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string option = "--launch";
    std::string folder = save;
    const std::array<char*, 4> arguments{self.data(), option.data(), folder.data(), nullptr};
    Samples launches;
    for (int run = 0; run < 5; ++run) {
        launches.time([&] {
            pid_t child = 0;
            int status = 0;
            // Any status but zero fails the bench, whether the child returned an error or was
            // killed by a signal. Waiting inside the timed work makes the figure cover the whole
            // life of the child.
            if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
                waitpid(child, &status, 0) < 0 || status != 0) {
                throw DriveError("the launch failed");
            }
        });
    }
    print("launch", launches.median(), "ms");
}

// Draws each frame that shows a texture which the frame before did not, so every picture is loaded.
void playDrawing(Driver& game, bot::Bot& player, const std::function<bool()>& done) {
    // Holds the textures of the last frame drawn, not of the last frame played. If A and B were
    // drawn and the next frames show only A, they are skipped, and so is a later frame with A and
    // B; one with C is drawn.
    std::set<const engine::Texture*> drawn;
    const auto isNew = [&](const engine::Quad& quad) { return !drawn.contains(quad.texture); };
    while (!done()) {
        player.act();
        const engine::Quads& quads = director().collectQuads();
        if (std::ranges::none_of(quads, isNew)) continue;
        drawn.clear();
        for (const engine::Quad& quad : quads) drawn.insert(quad.texture);
        drawFrame(game);
    }
}

// Copies the save to `late` on the top floor, before the last fight.
void measureMemory(Driver& game, const std::filesystem::path& save, const std::filesystem::path& late) {
    // One bot plays through all the stages, so its journal and plans carry on from floor to floor.
    bot::Bot player(game);
    for (const int floor : {kFloorsPerZone, kTopFloor}) {
        playDrawing(game, player, [floor] { return config().getMapNumber() == floor && bot::isAtRest(); });
        print(engine::format("memory_floor_%d", floor).c_str(), residentMegabytes(), "MB");
    }
    // The copy must be made here, while the hero is at rest on the top floor: the play that
    // follows takes the save on to the ending.
    std::filesystem::copy(save, late);
    playDrawing(game, player, [] { return config().isEndGameGood && !director().isChangingScene(); });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in units of 1024 bytes, so 200000 becomes 204.8 MB.
    print("peak_memory", static_cast<double>(usage.ru_maxrss) * 1024 / 1e6, "MB");
}

// Puts the hero on a floor by writing the state, with no play in between.
void showMap(Driver& game, int floor) {
    config().setMapNumber(floor);
    config().buffTS = static_cast<int>(engine::clock::seconds());  // or the day's offer covers the floor
    game.show(floor == kHubFloor ? CGameHomeLayer::scene : CGamePlayLayer::scene);
}

void measureSaving() {
    Samples saves;
    for (int save = 0; save < kFrames; ++save) {
        // The gold differs from one save to the next and one floor's flag is flipped, so no save
        // repeats the one before. These changes stay outside the timed work.
        config().hero().gold = save;
        config().getGameMapStructs(save % kTopFloor)->visited ^= true;
        saves.time([] { config().SaveConfig(); });
    }
    print("save_p99", saves.p99(), "ms");
}

// With everything back on the floors. Returns the floor with the most quads.
int measureFloorBuilding(Driver& game) {
    Samples builds;
    // Pairs compare by the number of quads first and by the floor second, so of two equally full
    // floors the higher one wins.
    std::pair<std::size_t, int> busiest;
    for (int floor = 1; floor <= kTopFloor; ++floor) {
        config().getGameMapStructs(floor)->removed.clear();
        showMap(game, floor);
        busiest = std::max(busiest, {director().collectQuads().size(), floor});
        // The first build, above, is not timed. Five more are, and the percentile is taken over
        // those of all floors together.
        for (int again = 0; again < 5; ++again) builds.time([&] { showMap(game, floor); });
    }
    print("floor_build_p99", builds.p99(), "ms");
    return busiest.second;
}

// The worst that a still screen costs: the slow end of its frame times, and the largest number of
// allocations in a single frame.
struct Idling {
    double logicP99 = 0;
    std::size_t mostAllocations = 0;
};

Idling idleOn(Driver& game, int floor) {
    showMap(game, floor);
    // These frames are played but not measured, so that what happens only at the start does not
    // count.
    for (double waited = 0; waited < kSettlingSeconds; waited += Driver::kFrameSeconds) runLogic(game);
    Samples frames;
    std::size_t most = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames.time([&] {
            // The difference covers just this frame's logic. Samples stores the time after the
            // work has returned, so growth of its own list is not counted. The counter is for the
            // whole process, so allocations on other threads would be.
            const std::size_t before = allocationCount();
            runLogic(game);
            most = std::max(most, allocationCount() - before);
        });
    }
    return {frames.p99(), most};
}

// The floor must be one that shows a CGamePlayLayer, not the hub, because the battle is opened
// over that layer.
double battleLogicP99(Driver& game, int floor) {
    Samples frames;
    for (int fight = 0; fight < 5; ++fight) {
        showMap(game, floor);
        // The health is filled up again for each fight, as the one before may have used it up.
        config().hero().hp = config().hero().hpMax;
        config().setGameMonsterGID(gid::SunKing);
        config().battleMode = BattleMode::Normal;
        const auto& battle = openModal<CGameBattleLayer>(*game.find<CGamePlayLayer>());
        for (int frame = 1; frame <= kFrames / 5; ++frame) {
            // With 400 frames to a fight there are eight chances to tap, at frames 45, 90 and so
            // on to 360. If the battle is not waiting for a tap then, the frame runs as plain
            // logic.
            if (frame % 45 == 0 && battle.awaitsTap()) {
                frames.time([&] { game.tap(winCentre()); });
            } else {
                frames.time([&] { runLogic(game); });
            }
        }
    }
    return frames.p99();
}

void measureDrawing(Driver& game, int floor) {
    showMap(game, floor);
    // The first frame of the floor is drawn before the clock runs, so loading its pictures does
    // not weigh on the figures.
    drawFrame(game);
    Samples whole;
    Samples bare;
    for (int frame = 0; frame < kFrames / 2; ++frame) {
        whole.time([&] {
            game.step();
            drawFrame(game);
        });
        // The frame just timed is drawn again, untimed, to record its copies, so both figures are
        // about the same picture.
        const BareFrame same([&] { drawFrame(game); });
        bare.time([&] { same.replay(); });
    }
    // A whole frame of 3 ms against a bare one of 2 ms gives 1.5: the half above 1 is what logic
    // and engine add to the SDL calls.
    print("frame_vs_bare", whole.median() / bare.median(), "ratio");
    print("frame_software_p99", whole.p99(), "ms");
}

void measureLateGame(const std::filesystem::path& save) {
    Driver game({.save = save});
    const Idling hub = idleOn(game, kHubFloor);
    measureSaving();
    // This also puts everything back on all the floors, so the idling, fighting and drawing after
    // it meet a full floor. It must come before them, as it also chooses which floor they use.
    const int busiest = measureFloorBuilding(game);
    const Idling floor = idleOn(game, busiest);
    print("frame_logic_p99", std::max({hub.logicP99, floor.logicP99, battleLogicP99(game, busiest)}), "ms");
    print("idle_allocations", static_cast<double>(std::max(hub.mostAllocations, floor.mostAllocations)),
          "count");
    measureDrawing(game, busiest);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The mode in which measureLaunch starts this program. It has to return before the
        // measurements, or each child would start children of its own.
        if (argc == 3 && std::string_view(argv[1]) == "--launch") {
            launch(argv[2]);
            return 0;
        }
        const TemporaryFolder folder;
        const auto late = folder.path() / "late";
        {
            // The inner block ends this game before the launches and the late game begin. The
            // folder outlives them all, since it was made first.
            Driver game({.save = folder.path() / "round"});
            measureMemory(game, folder.path() / "round", late);
        }
        measureLaunch(late);
        measureLateGame(late);
        // Figures may have been printed and the exit code still be 1, when the driver has noted
        // problems.
        return Driver::problems().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
