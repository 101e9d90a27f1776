/*
 * Shows a puzzle's solution on a board that only displays, inside a fixed-size modal dialog with
 * one close button. ShowSolution fills the dialog's own board from the main board and the solution
 * text through FillSolutionBoard, then has the view redraw. The main board is only read. Texts and
 * fonts follow the active language table.
 */
#include "ui/solution_dialog.h"

#include <QPushButton>

#include "game/solution_lookup.h"
#include "ui/board_view.h"
#include "ui/language_apply.h"
#include "ui/language_fonts.h"
#include "ui/language_switch.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frmda";
const DialogTexts kTexts = {kDialogName, {"Button1"}, {}, {}};

}  // namespace

SolutionDialog::SolutionDialog(const ActiveLanguage& language, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));
  setFixedSize(512, 432);
  setModal(true);

  board_.LayoutCells();
  boardView_ = new BoardView(board_, this);
  boardView_->setObjectName(QStringLiteral("solutionBoardView"));
  // The board sits 5 pixels from the top-left corner; Button1 stands at x 433, to its right.
  boardView_->setGeometry(5, 5, GameBoard::kBoardSize, GameBoard::kBoardSize);
  // The board only shows: no clicks, no hover frames.
  boardView_->setAttribute(Qt::WA_TransparentForMouseEvents);

  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(433, 6, 75, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  FollowLanguage(this, [this, &language] {
    ApplyDialogTexts(this, language.Table(), kTexts);
    UnifyFonts(this);
  });
}

void SolutionDialog::ShowSolution(const GameBoard& mainBoard, std::string_view solution) {
  FillSolutionBoard(board_, mainBoard, solution);
  // The view is told to redraw after its board has been changed.
  boardView_->refresh();
}

}  // namespace vexlo::ui
