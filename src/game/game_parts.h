#pragma once
// The game's state as references, for the game layer's commands that are free functions
// (replays, saved games, hints, the error check) and for tests that lay out a position. The
// front end never includes this: widgets read through Game's accessors and change the game
// only through its commands.

#include "game/game.h"

namespace vexlo {

struct GameParts {
  GameBoard& board;
  PuzzleHolder& puzzle;
  GameClock& clock;
  bool& boardEnabled;
  OperationMode& mode;
  DigitSelection& digits;
  CheckBoxState& autoUpdateCandidates;
  Marking& marking;
  std::array<DigitCounter, 9>& digitCounters;
  std::string& statusText;
  bool& solvedBannerVisible;
  TileState& tile;
  MoveHistory& history;
  std::string& dataFolder;
  KeyValueStore*& settings;
  BoardCursor& cursor;
  bool& paused;
  bool& minimised;
  bool& timedFromStart;
};

inline GameParts PartsOf(Game& game) {
  return {game.board_,
          game.puzzle_,
          game.clock_,
          game.boardEnabled_,
          game.mode_,
          game.digits_,
          game.autoUpdateCandidates_,
          game.marking_,
          game.digitCounters_,
          game.statusText_,
          game.solvedBannerVisible_,
          game.tile_,
          game.history_,
          game.dataFolder_,
          game.settings_,
          game.cursor_,
          game.paused_,
          game.minimised_,
          game.timedFromStart_};
}

}  // namespace vexlo
