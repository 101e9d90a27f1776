#pragma once
// "Import or Create Sudoku": a board of its own on which the player enters a puzzle by mouse,
// copies the main board or imports text; the puzzle is checked for no, one or several
// solutions and played in the main window at level "Unknown".

#include <QDialog>
#include <memory>

#include "board/game_board.h"
#include "settings/language_active.h"
#include "ui/language/language_apply.h"

class QPushButton;

namespace vexlo {
class Game;
}

namespace vexlo::ui {

class BoardView;
class ImportDialog;

class NewPuzzleDialog : public QDialog {
  Q_OBJECT

 public:
  // `game` and `language` must outlive the dialog; the game's prompt asks its questions.
  // Keep one dialog for the whole run: its board and the import text stay between openings.
  NewPuzzleDialog(Game& game, const ActiveLanguage& language, QWidget* parent = nullptr);
  ~NewPuzzleDialog() override;

  GameBoard& board() { return newPuzzleBoard_; }
  BoardView* boardView() const { return newPuzzleBoardView_; }
  ImportDialog& importDialog() { return *import_; }

  // The buttons' handlers. exec() returns Accepted when "Play Puzzle" made the puzzle the
  // main window's game; the caller then shows the game.
  void LoadPuzzleFromMainBoard();  // Load Puzzle
  void ImportPuzzle();             // Import
  void ClearGrid();                // Clear Grid
  void CheckPuzzle();              // Check Puzzle
  void PlayPuzzle();               // Play Puzzle

 private:
  void WireBoard();
  void Redraw();

  Game& game_;
  const ActiveLanguage& language_;
  GameBoard newPuzzleBoard_{BoardPreset::ImportCreate};
  std::unique_ptr<ImportDialog> import_;  // without a parent: it follows the language itself

  BoardView* newPuzzleBoardView_ = nullptr;
  QPushButton* checkButton_ = nullptr;   // Check Puzzle
  QPushButton* playButton_ = nullptr;    // Play Puzzle
  QPushButton* clearButton_ = nullptr;   // Clear Grid
  QPushButton* quitButton_ = nullptr;    // Quit
  QPushButton* loadButton_ = nullptr;    // Load Puzzle
  QPushButton* importButton_ = nullptr;  // Import
  DialogTexts texts_{"frm_new", {}, {}, {}};
};

}  // namespace vexlo::ui
