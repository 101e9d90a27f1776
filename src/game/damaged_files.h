#pragma once
// A file of the player's that the game cannot use is never written over without a trace: the
// last game found damaged at start-up is kept aside (with its lastgame.extra) and the player
// is told once why and where it is; a damaged games.dat is copied aside before it is replaced.

#include <filesystem>
#include <vector>

#include "game/game.h"
#include "storage/file_result.h"

namespace vexlo {

// True when `problem` only says that the file is not there.
bool IsMissingFile(const FileResult& problem);

// Tells the player that the file `problem` names cannot be used, after `lead` (a language
// key, or nullptr). Of `files` (the damaged file first, then what belongs to it), every
// regular file is renamed to "<name>.damaged-<date and time>" and the message says where
// the first one went; a folder, pipe or device stays where it is, and the game's writers
// refuse to replace it.
void KeepDamagedFilesAside(Game& game, const FileResult& problem, const char* lead,
                           const std::vector<std::filesystem::path>& files);

// Before games.dat at `path` is replaced: when the game would not write back what the file
// holds (see GamesFileDamageOf), a copy of it as it is goes to "games.dat.damaged-<date and
// time>" and the player is told where. False, after telling the player, when the file cannot
// be read again or the copy cannot be written: the file must then not be replaced.
bool KeepCopyOfDamagedGamesFile(Game& game, const std::filesystem::path& path);

}  // namespace vexlo
