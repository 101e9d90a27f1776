/*
 * Moves a whole game, with its step history, between the board and replay-format files: one the
 * player picks, or lastgame.dat with its session file kLastGameExtraFile. CurrentReplay gathers
 * level, givens, solution and steps for BuildReplayLines; ReadReplayFile parses lines back and
 * ApplyReplay rebuilds the board from them. The session file is tied to lastgame.dat by a
 * fingerprint of its lines, so a session is restored only with the game lines it was written with.
 * Loading holds autosave with Game::AutosaveHold while the board is rebuilt.
 */
#include "game/game_parts.h"
#include "game/replay_commands.h"

#include <optional>
#include <system_error>

#include "game/damaged_files.h"
#include "game/file_message.h"
#include "game/game_loading.h"
#include "game/last_game_session.h"
#include "storage/board_state.h"

namespace vexlo {

namespace fs = std::filesystem;

ReplayData CurrentReplay(const Game& game) {
  ReplayData replay;
  replay.level = game.board().level;
  replay.givens = game.board().GetPuzzleString();
  replay.solution = game.puzzle().GetSolution();
  replay.steps = game.history().steps();
  return replay;
}

namespace {

FileFilter ReplayFilter(const Game& game) {
  return {game.LangText("msg_replay_files"), kReplayExtension};
}

}  // namespace

// Only a missing extension is added: "game" becomes "game.vxr", while "game.txt" stays as chosen.
fs::path ReplayFileName(const fs::path& chosen) {
  if (chosen.has_extension()) return chosen;
  fs::path named = chosen;
  named += std::string(".") + kReplayExtension;
  return named;
}

void SaveReplay(Game& game) {
  const std::string picked =
      game.prompt().ChooseSaveFile(PartsOf(game).dataFolder + kReplayFolder, ReplayFilter(game));
  if (picked.empty()) return;
  const fs::path chosen = ReplayFileName(picked);
  std::error_code error;
  // With the error_code overload fs::exists does not throw; a path it cannot check counts as
  // absent and no question is asked.
  if (fs::exists(chosen, error) &&
      !game.prompt().AskYesNo(game.LangText("msg_frmstep_queryexits"))) {
    return;
  }
  if (FileResult written = WriteTextFile(chosen, BuildReplayLines(CurrentReplay(game))); !written) {
    game.prompt().Tell(FileMessage(game, written));
  }
}

void LoadReplay(Game& game) {
  // Asked before the dialog, so a refusal opens no dialog.
  if (!game.MayLeaveGame()) return;
  const std::string chosen =
      game.prompt().ChooseOpenFile(PartsOf(game).dataFolder + kReplayFolder, ReplayFilter(game));
  if (chosen.empty()) return;
  if (FileResult loaded = LoadReplayFile(game, chosen); !loaded)
    game.prompt().Tell(FileMessage(game, loaded));
}

namespace {

// The last game as read, checked, and the session written with it when it matches.
struct StoredLastGame {
  ReplayData replay;
  // Set only when lastgame.extra parsed and its fingerprint matched the game lines.
  std::optional<GameSession> session;
  FileResult sessionRead;  // why lastgame.extra could not be used; ok when it is missing
};

fs::path LastGamePath(const Game& game, const char* file) {
  return fs::path(game.dataFolder()) / file;
}

// Reads and checks a file in the replay format; `lines` keeps what was read.
FileResult ReadReplayFile(const fs::path& path, std::vector<std::string>& lines,
                          ReplayData& replay) {
  // The raw lines are kept for the caller, which fingerprints them to match the session.
  if (FileResult read = ReadTextFile(path, lines); !read) return read;
  ReplayParseResult parsed = ParseReplay(lines);
  if (!parsed) {
    // Reported as damaged with the file name and the parser's own error text; replay is left
    // untouched.
    return FileResult::Failure(FileProblem::Damaged, path.filename().string(), 0, parsed.error);
  }
  replay = std::move(parsed.replay);
  return {};
}

// Without a session of its own (an older program's file, a run killed between the two
// writes) the game still loads, with the clock from zero as a replay's.
FileResult ReadSession(const Game& game, const std::vector<std::string>& lastGameLines,
                       std::optional<GameSession>& session) {
  std::vector<std::string> sessionLines;
  const FileResult read = ReadTextFile(LastGamePath(game, kLastGameExtraFile), sessionLines);
  // A missing session file is no error: the game loads without one.
  if (IsMissingFile(read)) return {};
  if (!read) return read;
  std::optional<GameSession> parsed = ParseSessionLines(sessionLines);
  if (!parsed) {
    return FileResult::Failure(FileProblem::Damaged, kLastGameExtraFile, 0,
                               game.LangText("msg_last_game_session_damaged"));
  }
  // A session that parses but belongs to other game lines is dropped, leaving session empty.
  if (parsed->fingerprint == LastGameFingerprint(lastGameLines)) session = std::move(parsed);
  return {};
}

FileResult ReadLastGame(const Game& game, StoredLastGame& stored) {
  std::vector<std::string> lines;
  FileResult read = ReadReplayFile(LastGamePath(game, kLastGameFile), lines, stored.replay);
  // The session is read only after the game was read; its failure goes to sessionRead and never
  // fails the game.
  if (read) stored.sessionRead = ReadSession(game, lines, stored.session);
  return read;
}

bool LastStepSolved(const ReplayData& replay) {
  GameBoard board;
  // A last step that cannot be read counts as unsolved, so such a game is continued.
  return ReadBoardState(board, replay.steps.back()) && board.IsSolved();
}

void PutLastGame(Game& game, const StoredLastGame& stored) {
  const Game::AutosaveHold hold(game);
  ApplyReplay(game, stored.replay);
  // Applied after the replay, so the saved clock, mode and marks replace what ApplyReplay set.
  if (stored.session) RestoreSession(game, *stored.session);
}

}  // namespace

void ContinueLastGame(Game& game) {
  const fs::path path = fs::path(PartsOf(game).dataFolder) / kLastGameFile;
  std::error_code error;
  // Checked first so that a missing file gets its own message instead of a file error.
  if (!fs::exists(path, error)) {
    game.prompt().Tell(game.LangText("msg_no_last_game"));
    return;
  }
  StoredLastGame stored;
  if (FileResult read = ReadLastGame(game, stored); !read) {
    game.prompt().Tell(FileMessage(game, read));
    return;
  }
  PutLastGame(game, stored);
}

bool ContinueUnsolvedLastGame(Game& game) {
  StoredLastGame stored;
  if (const FileResult read = ReadLastGame(game, stored); !read) {
    // Kept aside before the next game's first move could write over it.
    if (!IsMissingFile(read)) {
      KeepDamagedFilesAside(
          game, read, "msg_last_game_not_continued",
          {LastGamePath(game, kLastGameFile), LastGamePath(game, kLastGameExtraFile)});
    }
    return false;
  }
  // The game was read but lastgame.extra was damaged: only that file goes aside, and the game
  // still continues without a session.
  if (!stored.sessionRead) {
    KeepDamagedFilesAside(game, stored.sessionRead, nullptr,
                          {LastGamePath(game, kLastGameExtraFile)});
  }
  if (LastStepSolved(stored.replay)) return false;
  PutLastGame(game, stored);
  return true;
}

FileResult WriteLastGame(const Game& game) {
  // No game in the history: nothing is written, so the earlier last game remains.
  if (!game.history().HoldsGame()) return {};
  const std::vector<std::string> lines = BuildReplayLines(CurrentReplay(game));
  const fs::path folder(game.dataFolder());
  // The session is written only after the game file, with a fingerprint of exactly these lines.
  if (FileResult written = WriteTextFile(folder / kLastGameFile, lines); !written) return written;
  return WriteTextFile(folder / kLastGameExtraFile,
                       BuildSessionLines(CaptureSession(game, LastGameFingerprint(lines))));
}

FileResult LoadReplayFile(Game& game, const fs::path& path) {
  std::vector<std::string> lines;
  ReplayData replay;
  if (FileResult read = ReadReplayFile(path, lines, replay); !read) return read;
  ApplyReplay(game, replay);
  return {};
}

void ApplyReplay(Game& game, const ReplayData& replay) {
  const Game::AutosaveHold hold(game);
  ClearBoardForLoading(game);
  game.SetMode(OperationMode::PencilAndPaper);
  PartsOf(game).digits.Press(1);

  PartsOf(game).puzzle.LoadPuzzle(replay.givens);
  PartsOf(game).puzzle.LoadSolution(replay.solution);
  // Givens come from the holder; the open cells keep what the last step gives them.
  ReadBoardState(PartsOf(game).board, replay.steps.back());
  game.LoadBoardFromHolder(false);
  PartsOf(game).board.level = replay.level;
  PartsOf(game).solvedBannerVisible = false;
  game.RefreshBoard();
  game.RecordStep();
  game.SelectDigit(1);
  PartsOf(game).board.HideOpenCands();
  ShowLevel(game, replay.level);

  // The history is exactly the file's steps: whatever the refreshes above recorded goes.
  PartsOf(game).history.Replace(replay.steps);
  // The history is replaced once more after GoToLastStep, so it again equals the file's steps
  // exactly.
  game.GoToLastStep();  // shows the last step as stored, in the mode it calls for
  PartsOf(game).history.Replace(replay.steps);
  PartsOf(game).history.UpdateStepButtons(false);
  // Only "Part Candidates" lets several digit buttons stay down.
  PartsOf(game).digits.exclusive = PartsOf(game).mode != OperationMode::PartCandidates;
  RestartClock(game);
  PartsOf(game).timedFromStart = false;
  PartsOf(game).paused = false;
}

}  // namespace vexlo
