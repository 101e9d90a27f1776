#pragma once
// The multiple-solutions viewer: two different solutions of a typed-in puzzle on two boards
// side by side, the givens in their fixed style and the cells where they differ marked.

#include <QDialog>
#include <string_view>

#include "board/game_board.h"
#include "settings/language_active.h"

class QLabel;
class QPushButton;

namespace vexlo::ui {

class BoardView;

class TwoSolutionsDialog : public QDialog {
  Q_OBJECT

 public:
  // `language` is the program's active table; it must outlive the window.
  explicit TwoSolutionsDialog(const ActiveLanguage& language, QWidget* parent = nullptr);

  // Fills both boards from the givens of `mainBoard` and the two solutions (81 digits each)
  // and marks the cells where they differ; returns how many do.
  int ShowSolutions(const GameBoard& mainBoard, std::string_view first, std::string_view second);

  GameBoard& firstBoard() { return first_; }
  GameBoard& secondBoard() { return second_; }

  QLabel* firstHeading = nullptr;
  QLabel* secondHeading = nullptr;
  BoardView* firstView = nullptr;
  BoardView* secondView = nullptr;
  QPushButton* closeButton = nullptr;

 private:
  GameBoard first_{BoardPreset::Solution};
  GameBoard second_{BoardPreset::Solution};
};

}  // namespace vexlo::ui
