#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/SaveFile.h"

// The keys and values of a save file.
using Save = std::map<std::string, engine::savefile::Value>;

// What a new process would find in the folder. Throws if the file is damaged.
Save readSave(const std::filesystem::path& folder);
void writeSave(const Save& save, const std::filesystem::path& folder);
std::string bytesOf(const std::filesystem::path& file);

// The saves that the bot leaves as it plays that many rounds: the first from before it has begun, then
// one whenever it has gone to another map, and that of each ending. No driver may be running.
std::vector<Save> savesOfAJourney(int rounds);
// The save that it leaves on reaching a floor of the first round.
Save saveOnFloor(int floor);
