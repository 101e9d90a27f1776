#include "game/game_loading.h"

#include "game/board_walk.h"
#include "game/level_caption.h"

namespace vexlo {

void ClearBoardForLoading(Game& game) {
  game.puzzle.ClearValues();
  ForEachCell(game.board, [](int, int, BoardCell& cell) {
    cell.state = CellState::Open;
    cell.digits.clear();
    cell.isError = false;
  });
  game.ClearMarking();
  game.marking.on.checked = false;
}

void RestartClock(Game& game) {
  game.clock.running = true;
  game.clock.SetMilliseconds(0);
}

void ShowLevel(Game& game, int level) {
  if (const char* key = LevelCaptionKey(level)) game.SetLevelCaption(key);
}

}  // namespace vexlo
