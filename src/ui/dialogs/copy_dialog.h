#pragma once
// "Copy Puzzle To Clipboard": the board as text in one of four layouts for a fixed-width font,
// with a chooser for the character that stands for an empty cell. The text may be edited
// before "Copy" puts it on the clipboard.

#include <QDialog>
#include <QString>
#include <memory>

#include "board/game_board.h"
#include "settings/language_active.h"
#include "storage/copy_layouts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vexlo {
class GameBoard;
}

namespace vexlo::ui {

class CopyDialog : public QDialog {
  Q_OBJECT

 public:
  // `language` must outlive the dialog. Keep one dialog for the whole run: the chosen blank
  // character stays from one opening to the next.
  explicit CopyDialog(const ActiveLanguage& language, QWidget* parent = nullptr);

  // The opening without the modal loop: every empty non-fixed cell of `board` gets its
  // candidates (the board itself changes; repaint it afterwards), then "No Candidate" is
  // selected and shown. `board` must outlive the dialog's use.
  void Prepare(const GameBoard& board);

  // Prepare, then the modal loop.
  int ShowFor(const GameBoard& board);

  CopyLayout Layout() const;
  QString Text() const;

  // "Copy": the editor's whole text, hand edits included, goes to the clipboard; the dialog
  // closes.
  void CopyToClipboard();

 private:
  void ShowLayout();  // the chooser shown or hidden for the layout, and the layout built

  const ActiveLanguage& language_;
  // The layouts are built from a copy: filling its empty cells must not touch the player's
  // board.
  std::unique_ptr<GameBoard> board_;

  QPlainTextEdit* previewText_ = nullptr;
  QGroupBox* layoutGroup_ = nullptr;
  QRadioButton* noCandidateButton_ = nullptr;     // No Candidate
  QRadioButton* withCandidatesButton_ = nullptr;  // With Candidates
  QRadioButton* grid9x9Button_ = nullptr;         // 9*9
  QRadioButton* line1x81Button_ = nullptr;        // 1*81
  QLabel* labelblank = nullptr;
  QComboBox* separatorBox_ = nullptr;
  QPushButton* copyButton_ = nullptr;   // Copy
  QPushButton* closeButton_ = nullptr;  // Close
};

}  // namespace vexlo::ui
