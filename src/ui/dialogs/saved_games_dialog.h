#pragma once
// "Display Your Game List": the saved games with their levels. Delete and Rename change the
// file at once; OK, or a double click, opens the selected game on the main board.

#include <QDialog>

#include "game/game.h"
#include "settings/language_active.h"

class QPushButton;
class QTableWidget;

namespace vexlo::ui {

class SavedGamesDialog : public QDialog {
  Q_OBJECT

 public:
  // `game` and `language` must outlive the dialog.
  SavedGamesDialog(Game& game, const ActiveLanguage& language, QWidget* parent = nullptr);

  // Reads the games into the grid; the main window calls it before each display.
  void Fill();

  // The name in the selected row as the file holds it (not necessarily UTF-8); empty when no
  // row names a game.
  std::string selectedName() const;

  QTableWidget* gameTable = nullptr;
  QPushButton* deleteButton = nullptr;  // Delete
  QPushButton* renameButton = nullptr;  // Rename
  QPushButton* okButton = nullptr;      // OK
  QPushButton* cancelButton = nullptr;  // Cancel

 signals:
  // A game was put on the board.
  void gameOpened();

 private:
  void DeleteSelectedGame();
  void RenameSelectedGame();
  void OpenSelectedGame();
  void SetHeader();
  void FollowSelection();
  int selectedRow() const;  // -1 when none

  Game& game_;
  const ActiveLanguage& language_;
};

}  // namespace vexlo::ui
