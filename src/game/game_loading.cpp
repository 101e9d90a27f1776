/*
 * Free helpers for loading a game. They reach Game's private state through PartsOf to empty the
 * puzzle and the board, to restart the clock from zero and to show a level caption.
 */
#include "game/game_loading.h"

#include "game/board_walk.h"
#include "game/game_parts.h"
#include "game/level_caption.h"

namespace vexlo {

void ClearBoardForLoading(Game& game) {
  PartsOf(game).puzzle.ClearValues();
  ForEachCell(PartsOf(game).board, [](int, int, BoardCell& cell) {
    cell.state = CellState::Open;
    cell.digits.clear();
    cell.isError = false;
  });
  game.ClearMarking();
  PartsOf(game).marking.on.checked = false;
}

void RestartClock(Game& game) {
  PartsOf(game).clock.running = true;
  PartsOf(game).clock.SetMilliseconds(0);
}

void ShowLevel(Game& game, int level) {
  // A level for which LevelCaptionKey gives no key leaves the caption unchanged.
  if (const char* key = LevelCaptionKey(level)) game.SetLevelCaption(key);
}

}  // namespace vexlo
