#pragma once
// Helpers for the hint engine tests: candidate grids drawn as text, cell names, puzzle files.

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/game_board.h"
#include "hints/hint_engine.h"

namespace vexlo::hints::testing {

// Engine index of a board cell name such as "E7".
int Cell(std::string_view name);

// Fills the grid from nine rows of nine tokens, board columns 1..9 left to right:
// "." all nine digits, "*" a placed cell, "37" exactly these digits, "-38" all but these.
// The engine is left ready for a step: loaded, nothing pending.
void LoadSketch(HintEngine& engine, std::initializer_list<std::string_view> rows);

// Every cell holds all nine digits: no technique finds anything.
void LoadFullGrid(HintEngine& engine);

// Takes digit d out of every cell marked "." in nine rows of nine characters ("x" keeps it).
void LimitDigit(HintEngine& engine, int d, std::initializer_list<std::string_view> rows);

// The mask of the listed digits.
constexpr Mask Digits(std::initializer_list<int> digits) {
  Mask m = 0;
  for (int d : digits) m |= DigitBit(d);
  return m;
}

// Runs the finder of the catalogue's technique `id` on the engine's grid and carries out its
// first finding of that technique; false when there is none.
bool Try(HintEngine& engine, std::string_view id);
// How many findings of the technique the engine has counted.
int CountOf(const HintEngine& engine, std::string_view id);
// A count field of the rate report (11 counts the stuck ends).
int FieldCount(const HintEngine& engine, int field);

// One technique of the advanced stage on one sketch: what `load` changes in a full grid, the
// catalogue id of the technique and the Chinese text of its finding.
struct TechniqueCase {
  const char* what;
  std::function<void(HintEngine&)> load;
  const char* technique;
  const char* text;
};

// Runs each case on a full grid: the technique finds its pattern with the points and text of
// the case, and finds nothing more once its removals are made.
void ExpectFindings(std::span<const TechniqueCase> cases);

// The digits of a cell as text ("38").
std::string CandText(const HintEngine& engine, std::string_view cell);

// Puts a puzzle on the board: "1".."9" fixed cells, every other cell open with `openText`.
void SetUpBoard(GameBoard& board, std::string_view puzzle, std::string_view openText);

// Up to `count` puzzles of a public set, taking every `stride`-th line.
std::vector<std::string> ReadPuzzles(std::string_view file, int count, int stride = 1);

}  // namespace vexlo::hints::testing
