#pragma once
// The board model: 81 cells with their game state (state, digits, flags) and the view state
// that the repaint operations compute (captions, fonts, colours, visible candidate panels).
// A Qt widget draws the view state; nothing here knows about widgets.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "board/board_cell.h"
#include "board/color.h"

namespace vexlo {

// The boards of the program differ only in their display settings.
enum class BoardPreset { Default, MainWindow, ImportCreate, Solution };

class GameBoard {
 public:
  explicit GameBoard(BoardPreset preset = BoardPreset::Default);

  // Display settings (published properties).
  Color boxColorOdd;      // boxes 1, 3, 5, 7, 9
  Color boxColorEven;     // boxes 2, 4, 6, 8
  int givenFontSize;      // fixed digit
  int bigNumberFontSize;  // big number
  int candidateFontSize;  // candidates
  Color givenFontColor;
  Color bigNumberFontColor;
  Color candidateFontColor;
  int level = 0;  // Level of the puzzle on the board (0..5)
  Color errorColor;
  Color highlightColor;
  std::string fontName;    // font of the cells' captions (candidate panels keep their own)
  bool outerBevelLowered;  // the main window's board sits in a lowered frame

  // Font of the candidate panels, which do not take the board's font.
  static constexpr const char* kPanelFontName = "Tahoma";

  // Cells, 1-based row and column.
  BoardCell& cell(int row, int col) { return cells_[Index(row, col)]; }
  const BoardCell& cell(int row, int col) const { return cells_[Index(row, col)]; }

  // Geometry of the cells inside the 422 x 422 board.
  static constexpr int kBoardSize = 422;
  static constexpr int kCellSize = 46;
  static int CellLeft(int col);  // 2, 48, 94, 142, ...
  static int CellTop(int row) { return CellLeft(row); }

  static int BoxOf(int row, int col);
  Color BoxColor(int row, int col) const;

  // The 20 cells sharing a row, column or box with (row, col), row-major, as (row, col) pairs.
  using Peers = std::array<std::pair<int, int>, 20>;
  static const Peers& PeersOf(int row, int col);
  // Fixed digit or big number.
  static bool IsPlaced(const BoardCell& c) { return c.state != CellState::Open; }

  // Hover flag of a cell (digit 0) or of one of its candidate panels (digit 1..9). Returns
  // whether it changed; only a change needs a repaint.
  bool SetHovered(int row, int col, int digit, bool on);

  void LayoutCells();
  void PaintAll();
  void PaintPencil();
  void PaintFiltered(const std::string& filter);
  void PaintAllCands();
  void PaintDigitCands(int digit);
  void HideOpenCands();
  std::string FreeDigits(int row, int col) const;
  std::string ReducedCandidates(int row, int col) const;
  static std::string RemoveChars(std::string s, const std::string& chars);
  void RemoveFromPeers(int row, int col);
  void RestoreToPeers(int row, int col, const std::string& t);
  // Marks every placed cell whose digit a placed peer repeats; clears all other marks.
  void FindConflict();
  bool HasError() const;
  bool IsSolved();
  std::string GetPuzzleString() const;

  // Bumped by every change of what the board shows; a widget repaints when it moved.
  std::uint64_t revision() const { return revision_; }
  void Touch() { ++revision_; }

 private:
  static int Index(int row, int col) { return (row - 1) * 9 + (col - 1); }
  void ApplyPreset(BoardPreset preset);
  // Background and caption as the pencil view lays them down (also the filtered views).
  void PaintBaseOf(BoardCell& c) const;
  // Caption and font of a fixed digit or a big number.
  void PaintPlacedOf(BoardCell& c) const;
  template <class ShowsCands>
  void PaintCandidates(ShowsCands shows);

  std::array<BoardCell, 81> cells_;
  std::uint64_t revision_ = 0;
};

}  // namespace vexlo
