#include "game/replay_commands.h"

#include <system_error>

#include "game/board_walk.h"
#include "game/file_message.h"
#include "game/game_loading.h"
#include "storage/board_state.h"

namespace vexlo {

namespace fs = std::filesystem;

ReplayData CurrentReplay(const Game& game) {
  ReplayData replay;
  replay.level = game.board.level;
  replay.givens = game.board.GetPuzzleString();
  replay.solution = game.puzzle.GetSolution();
  replay.steps = game.history.steps();
  return replay;
}

namespace {

FileFilter ReplayFilter(const Game& game) {
  return {game.LangText("msg_replay_files"), kReplayExtension};
}

}  // namespace

fs::path ReplayFileName(const fs::path& chosen) {
  if (chosen.has_extension()) return chosen;
  fs::path named = chosen;
  named += std::string(".") + kReplayExtension;
  return named;
}

void SaveReplay(Game& game) {
  const std::string picked =
      game.prompt().ChooseSaveFile(game.dataFolder + kReplayFolder, ReplayFilter(game));
  if (picked.empty()) return;
  const fs::path chosen = ReplayFileName(picked);
  std::error_code error;
  if (fs::exists(chosen, error) &&
      !game.prompt().AskYesNo(game.LangText("msg_frmstep_queryexits"))) {
    return;
  }
  if (FileResult written = WriteTextFile(chosen, BuildReplayLines(CurrentReplay(game))); !written) {
    game.prompt().Tell(FileMessage(game, written));
  }
}

void LoadReplay(Game& game) {
  const std::string chosen =
      game.prompt().ChooseOpenFile(game.dataFolder + kReplayFolder, ReplayFilter(game));
  if (chosen.empty()) return;
  if (FileResult loaded = LoadReplayFile(game, chosen); !loaded)
    game.prompt().Tell(FileMessage(game, loaded));
}

void ContinueLastGame(Game& game) {
  const fs::path path = fs::path(game.dataFolder) / kLastGameFile;
  std::error_code error;
  if (!fs::exists(path, error)) {
    game.prompt().Tell(game.LangText("msg_no_last_game"));
    return;
  }
  if (FileResult loaded = LoadReplayFile(game, path); !loaded) game.prompt().Tell(loaded.error);
}

FileResult WriteLastGame(const Game& game) {
  if (!game.history.HoldsGame()) return {};
  return WriteTextFile(fs::path(game.dataFolder) / kLastGameFile,
                       BuildReplayLines(CurrentReplay(game)));
}

FileResult LoadReplayFile(Game& game, const fs::path& path) {
  std::vector<std::string> lines;
  if (FileResult read = ReadTextFile(path, lines); !read) return read;
  ReplayParseResult parsed = ParseReplay(lines);
  if (!parsed) {
    return FileResult::Failure(FileProblem::Damaged, path.filename().string(), 0, parsed.error);
  }
  ApplyReplay(game, parsed.replay);
  return {};
}

void ApplyReplay(Game& game, const ReplayData& replay) {
  ClearBoardForLoading(game);
  game.SetMode(OperationMode::PencilAndPaper);
  game.digits.Press(1);

  game.puzzle.LoadPuzzle(replay.givens);
  game.puzzle.LoadSolution(replay.solution);
  // Givens come from the holder; the open cells keep what the last step gives them.
  ReadBoardState(game.board, replay.steps.back());
  game.LoadBoardFromHolder(false);
  game.board.level = replay.level;
  game.solvedBannerVisible = false;
  game.RefreshBoard();
  game.SelectDigit(1);
  game.board.HideOpenCands();
  ShowLevel(game, replay.level);

  // The history is exactly the file's steps: whatever the refreshes above recorded goes.
  game.history.Replace(replay.steps);
  game.GoToLastStep();  // shows the last step as stored, in the mode it calls for
  game.history.Replace(replay.steps);
  game.history.UpdateStepButtons(false);
  game.digits.exclusive = game.mode != OperationMode::PartCandidates;
  RestartClock(game);
}

}  // namespace vexlo
