#pragma once
// The solution window: the complete solution on a board of its own, givens in their fixed
// style and every other cell as a big number. It only shows; the game is not touched.

#include <QDialog>
#include <string_view>

#include "board/game_board.h"
#include "settings/language_active.h"

class QPushButton;

namespace vexlo::ui {

class BoardView;

class SolutionDialog : public QDialog {
  Q_OBJECT

 public:
  // `language` is the program's active table; it must outlive the window.
  explicit SolutionDialog(const ActiveLanguage& language, QWidget* parent = nullptr);

  // Fills the board from `solution` (81 digits) and the givens of `mainBoard`.
  void ShowSolution(const GameBoard& mainBoard, std::string_view solution);

  GameBoard& board() { return board_; }

  BoardView* boardView = nullptr;
  QPushButton* closeButton = nullptr;

 private:
  GameBoard board_{BoardPreset::Solution};
};

}  // namespace vexlo::ui
