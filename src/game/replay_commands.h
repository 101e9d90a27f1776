#pragma once
// Replay files and the last game: a game with its whole move history, written to a file of
// the player's choice ("Save Replay") or to "lastgame.dat" when the window closes, and put
// back on the board with every step ("Load Replay", "Continue Your Last Game").

#include <filesystem>
#include <string>

#include "game/game.h"
#include "storage/replay_file.h"
#include "storage/text_file.h"

namespace vexlo {

inline constexpr const char* kLastGameFile = "lastgame.dat";
inline constexpr const char* kReplayFolder = "replay";
inline constexpr const char* kReplayExtension = "vxr";

// The name a replay is saved under: the chosen name, with ".vxr" added when it has no
// extension of its own.
std::filesystem::path ReplayFileName(const std::filesystem::path& chosen);

// The current game as a replay: level, givens, solution and every history step.
ReplayData CurrentReplay(const Game& game);

// "Save Replay": a file chosen in the replay folder (see ReplayFileName); an existing one is
// replaced only after the player agreed.
void SaveReplay(Game& game);

// "Load Replay": asks first when an unsolved game would be left; any file may be picked,
// replays are listed first. A damaged file is reported and leaves the current game as it was;
// a cancelled dialog changes nothing.
void LoadReplay(Game& game);

// "Continue Your Last Game": without a last game, or with a damaged one, the player is told
// and the current game stays as it was. The clock, mode, digit buttons and colour marks come
// back when they were saved with it.
void ContinueLastGame(Game& game);

// At start-up: the last game continues unless there is none or it was solved. True when it
// did. A last game that cannot be read is kept aside with its lastgame.extra, and a damaged
// lastgame.extra alone (the game then continues with its clock from zero); the player is
// told why (KeepDamagedFilesAside).
bool ContinueUnsolvedLastGame(Game& game);

// After every move and on closing the window, through temporary files: the game with its
// history, then its session (clock, mode, marks). A run in which no game was played keeps the
// earlier last game.
FileResult WriteLastGame(const Game& game);

// Reads the whole file and checks it before the board is touched; on success the game shows
// the file's last step with the file's history, level and solution.
FileResult LoadReplayFile(Game& game, const std::filesystem::path& path);

// Puts checked replay data on the board.
void ApplyReplay(Game& game, const ReplayData& replay);

}  // namespace vexlo
