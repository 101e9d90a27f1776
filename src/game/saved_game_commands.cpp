/*
 * Saves, lists, renames, deletes and opens named games kept together in one games file in the data
 * folder. Every command reads the whole file into lines with OpenGameFile, edits those lines with
 * FindGame, DeleteGame, AppendGame or RenameGame, and writes all of them back with WriteGameFile.
 * Opening a game rebuilds the board from its stored entry, marks the givens in the puzzle holder,
 * picks the operation mode from the kind of candidates found, and then starts a fresh history and
 * clock.
 */
#include "game/saved_game_commands.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "core/escaped_text.h"
#include "game/board_walk.h"
#include "game/damaged_files.h"
#include "game/file_message.h"
#include "game/game_loading.h"
#include "game/game_parts.h"
#include "storage/candidate_fill.h"
#include "storage/text_file.h"
#include "storage/utf8.h"

namespace vexlo {

namespace fs = std::filesystem;

namespace {

fs::path GamesPath(const Game& game) { return fs::path(game.dataFolder()) / kGamesFile; }

bool WriteGameFile(Game& game, const std::vector<std::string>& lines) {
  // Nothing is written when KeepCopyOfDamagedGamesFile returns false.
  if (!KeepCopyOfDamagedGamesFile(game, GamesPath(game))) return false;
  const FileResult written = WriteTextFile(GamesPath(game), lines);
  // The player is told of a failed write here; callers only see false.
  if (!written) game.prompt().Tell(FileMessage(game, written));
  return written.ok;
}

// Candidates the program computed are dropped and shown again on request; candidates the
// player edited are shown in "All Candidates"; pencil marks stay as they were written.
void SelectModeForOpenedGame(Game& game) {
  const CandidateFill fill = CandidateFillOf(PartsOf(game).board);
  if (fill == CandidateFill::Edited) {
    game.SetMode(OperationMode::AllCandidates);
    return;
  }
  if (fill == CandidateFill::Computed) {
    ForEachCell(PartsOf(game).board, [](int, int, BoardCell& cell) {
      if (cell.state == CellState::Open) cell.digits.clear();
    });
  }
  game.SetMode(OperationMode::PencilAndPaper);
}

}  // namespace

bool OpenGameFile(Game& game, std::vector<std::string>& lines) {
  lines.clear();
  std::error_code error;
  // A missing file is created empty, so each command starts from an empty list of lines.
  if (!fs::exists(GamesPath(game), error)) return WriteGameFile(game, lines);
  const FileResult read = ReadTextFile(GamesPath(game), lines);
  if (!read) game.prompt().Tell(FileMessage(game, read));
  return read.ok;
}

void SaveCurrentBoard(Game& game, const std::string& name, int level) {
  std::vector<std::string> lines;
  if (!OpenGameFile(game, lines)) return;
  // FindGame gives 0 for an absent name; a present one is deleted after the player agrees, so the
  // appended entry replaces it.
  if (FindGame(lines, name) != 0) {
    if (!game.prompt().AskYesNo(game.LangText("msg_frmsave_queryexits"))) return;
    DeleteGame(lines, name);
  }
  AppendGame(lines, name, level, PartsOf(game).puzzle.GetSolution(), PartsOf(game).board);
  if (WriteGameFile(game, lines)) game.prompt().Tell(game.LangText("msg_frmsave_saved"));
}

std::vector<SavedGameEntry> ListGames(Game& game) {
  std::vector<std::string> lines;
  if (!OpenGameFile(game, lines)) return {};
  return ListSavedGames(lines);
}

std::string SavedGameLevelText(const Game& game, const SavedGameEntry& entry) {
  static constexpr std::array<const char*, 6> kKeys = {
      "msg_frmgamelist_VeryEasy", "msg_frmgamelist_Gentle",     "msg_frmgamelist_Moderate",
      "msg_frmgamelist_Tough",    "msg_frmgamelist_Diabolical", "msg_frmgamelist_Unknown"};
  // Levels 0 to 5 map to the six level names; a negative level shows "?", a larger one its number,
  // so 7 shows "7".
  if (entry.level < 0) return "?";
  if (entry.level >= static_cast<int>(kKeys.size())) return std::to_string(entry.level);
  return game.LangText(kKeys[entry.level]);
}

bool DeleteSavedGame(Game& game, const std::string& name) {
  if (name.empty()) return false;
  if (!game.prompt().AskYesNo(game.LangText("msg_frmgamelist_querydelete"))) return false;
  std::vector<std::string> lines;
  // A name that DeleteGame does not remove leaves the file unwritten and returns false.
  if (!OpenGameFile(game, lines) || !DeleteGame(lines, name)) return false;
  return WriteGameFile(game, lines);
}

std::optional<std::string> RenameSavedGame(Game& game, const std::string& oldName) {
  if (oldName.empty()) return std::nullopt;
  // A name in another code page is offered as readable text; taken back unchanged, it is
  // still the old name.
  const std::string shown = Utf32ToUtf8(Utf8ToUtf32(oldName));
  // Asks until a free name is typed or the player gives up; a name already taken is reported and
  // asked for again.
  for (;;) {
    const std::optional<std::string> typed = game.prompt().AskText(
        game.LangText("msg_frmgamelist_Sudoku"), game.LangText("msg_frmgamelist_Entername"), shown);
    // An empty name could never be opened, deleted or renamed again.
    if (!typed || typed->empty() || *typed == oldName || *typed == shown) return std::nullopt;
    std::vector<std::string> lines;
    if (!OpenGameFile(game, lines)) return std::nullopt;
    if (FindGame(lines, *typed) == 0) {
      if (!RenameGame(lines, oldName, *typed) || !WriteGameFile(game, lines)) return std::nullopt;
      return typed;
    }
    game.prompt().Tell(game.LangText("msg_frmgamelist_queryexits"));
  }
}

bool OpenSavedGame(Game& game, const std::string& name) {
  std::vector<std::string> lines;
  if (name.empty() || !OpenGameFile(game, lines)) return false;
  const int line = FindGame(lines, name);
  // An unknown name opens nothing and tells the player nothing.
  if (line == 0) return false;
  const std::optional<SavedGame> saved = ReadSavedGame(lines, line);
  if (!saved) {
    game.prompt().Tell(WithValue(game.LangText("msg_frmgamelist_damaged"), EscapeForMessage(name)));
    return false;
  }

  // Asked only after the entry parsed, so a damaged entry never ends the current game.
  if (!game.MayLeaveGame()) return false;
  const Game::AutosaveHold hold(game);
  // The marks go with the old board; "Marking" stays as the player set it.
  const bool marking = PartsOf(game).marking.on.checked;
  ClearBoardForLoading(game);
  PartsOf(game).marking.on.checked = marking;
  PartsOf(game).board.level = saved->level;
  PartsOf(game).puzzle.LoadSolution(saved->solution);
  ApplySavedGame(*saved, PartsOf(game).board);
  // Givens follow the saved board: each Fixed cell becomes a given in the holder, every other cell
  // does not.
  ForEachCell(PartsOf(game).board, [&game](int r, int c, const BoardCell& cell) {
    PartsOf(game).puzzle.cell(r, c).given = cell.state == CellState::Fixed;
  });
  PartsOf(game).boardEnabled = true;
  PartsOf(game).solvedBannerVisible = false;
  // The mode is chosen before the history starts, so that its first step is what is shown.
  SelectModeForOpenedGame(game);
  game.RefreshBoard();
  game.RecordStep();
  game.SelectDigit(1);
  PartsOf(game).digits.exclusive = true;
  ShowLevel(game, saved->level);
  game.StartHistory();
  PartsOf(game).history.DisableStepButtons();
  PartsOf(game).history.AllowBranching(true);
  RestartClock(game);
  PartsOf(game).timedFromStart = false;
  PartsOf(game).paused = false;
  return true;
}

}  // namespace vexlo
