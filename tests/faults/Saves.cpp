/*
 * Reads and writes saves as collections of rows that tests can compare, and produces real ones by
 * letting the bot play. The playing functions read the folder while the game is still open. Their
 * folder is declared before the driver, so it is destroyed after it.
 */
#include "Saves.h"

#include <sstream>

#include "bot/Bot.h"
#include "harness/TemporaryFolder.h"
#include "state/CGameConfig.h"

namespace fs = std::filesystem;
namespace savefile = engine::savefile;

Save readSave(const fs::path& folder) {
    const std::vector<savefile::Row> rows = savefile::read(folder / "save.db");
    return {rows.begin(), rows.end()};
}

void writeSave(const Save& save, const fs::path& folder) {
    // These point into the caller's save, so nothing is copied.
    std::vector<const savefile::Row*> rows;
    for (const savefile::Row& row : save) rows.push_back(&row);
    savefile::Writer(folder / "save.db").write(rows);
}

std::string bytesOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<Save> savesOfAJourney(int rounds) {
    const TemporaryFolder folder;
    Driver game({.save = folder.path()});
    bot::Bot player(game);
    // The first save is empty, a new game; each change of map adds another.
    std::vector<Save> saves{Save{}};
    for (int round = 0; round < rounds;) {
        const int map = config().getMapNumber();
        player.playUntil([map] { return config().getMapNumber() != map; });
        game.waitForFade();
        saves.push_back(readSave(folder.path()));
        if (config().getMapNumber() == kGameFinished) ++round;
    }
    return saves;
}

Save saveOnFloor(int floor) {
    const TemporaryFolder folder;
    Driver game({.save = folder.path()});
    bot::Bot(game).climbTo(floor);
    return readSave(folder.path());
}
