#pragma once
// "Import Sudoku": the player pastes or types a puzzle as text in any of the four formats the
// import knows; OK loads it onto the Import-or-Create board. Four example buttons show one
// sample of each format.

#include <QDialog>
#include <QString>

#include "settings/language_active.h"
#include "storage/import_formats.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace vexlo {
class Prompt;
class GameBoard;
}  // namespace vexlo

namespace vexlo::ui {

class ImportDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kExampleCount = 4;

  // `language` and `prompt` must outlive the dialog; `prompt` says "Invalid format.". Keep
  // one dialog for the whole run: the editor's text stays for the next opening.
  ImportDialog(const ActiveLanguage& language, Prompt& prompt, QWidget* parent = nullptr);

  // The board OK loads into; it must outlive the dialog's use. Call before exec().
  void SetBoard(GameBoard* board) { board_ = board; }

  // SetBoard, then the modal loop. Accepted when a puzzle was loaded; Rejected after Cancel
  // or an unrecognised text, which leave the board's cells as they were.
  int ShowFor(GameBoard& board);

  // OK: recognises the editor's text and loads it onto the board; an unrecognised text is
  // told to the player. The dialog closes either way.
  ImportFormat Import();

  // The format the last OK recognised (Invalid before the first).
  ImportFormat LastFormat() const { return lastFormat_; }

  // An example button (0 to 3): its sample replaces the editor's text and the line under the
  // editor describes its format.
  void ShowExample(int index);

  QString Text() const;
  void SetText(const QString& text);

 private:
  void ApplyTexts();

  const ActiveLanguage& language_;
  Prompt& prompt_;
  GameBoard* board_ = nullptr;
  ImportFormat lastFormat_ = ImportFormat::Invalid;
  int shownExample_ = -1;  // whose description formatLabel_ shows; -1 for the general hint

  QPlainTextEdit* puzzleText_ = nullptr;
  QMenu* popup_ = nullptr;
  QAction* selectAllAction_ = nullptr;  // Select All
  QAction* copyAction_ = nullptr;       // Copy
  QAction* pasteAction_ = nullptr;      // Paste
  QAction* clearAction_ = nullptr;      // Clear
  QLabel* formatLabel_ = nullptr;
  QLabel* exampleLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;                  // OK
  QPushButton* cancelButton_ = nullptr;              // Cancel
  QPushButton* exampleButtons_[kExampleCount] = {};  // Button3 to Button6
};

}  // namespace vexlo::ui
