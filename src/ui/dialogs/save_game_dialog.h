#pragma once
// "Save Current Board": the name of the game and its level. The dialog only asks; the game
// writes the record after OK (SaveCurrentBoard in game/saved_game_commands.h).

#include <QDialog>
#include <array>
#include <string>

#include "settings/language_active.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexlo::ui {

class SaveGameDialog : public QDialog {
  Q_OBJECT

 public:
  // `language` is the program's active table; it must outlive the dialog.
  explicit SaveGameDialog(const ActiveLanguage& language, QWidget* parent = nullptr);

  std::string gameName() const;  // as typed
  int level() const;             // 0..5
  void setLevel(int level);      // outside 0..5: "Unknown or N/A"

  QLineEdit* nameEdit = nullptr;
  QPushButton* okButton = nullptr;      // OK
  QPushButton* cancelButton = nullptr;  // Cancel

 private:
  QString offeredName_;
  QLabel* nameLabel_ = nullptr;
  QGroupBox* levelGroup_ = nullptr;
  QButtonGroup* levels_ = nullptr;
};

}  // namespace vexlo::ui
