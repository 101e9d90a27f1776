/*
 * A modal dialog that shows a solution on a board of its own, drawn by a view that ignores the
 * mouse. ShowSolution fills that board from the solution string and the main board's givens, then
 * refreshes the view. Captions come from the language table now and again on every language
 * switch, with the fonts unified after each pass.
 */
#include "ui/hints/solution_dialog.h"

#include <QPushButton>

#include "game/solution_lookup.h"
#include "ui/board/board_view.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frmda";

}  // namespace

SolutionDialog::SolutionDialog(const ActiveLanguage& language, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));
  setFixedSize(512, 432);
  setModal(true);

  // The board's cells are laid out before a view is built on it. The view at 5,5 takes the board's
  // full size.
  board_.LayoutCells();
  boardView = new BoardView(board_, this);
  boardView->setObjectName(QStringLiteral("solutionBoardView"));
  boardView->setGeometry(5, 5, GameBoard::kBoardSize, GameBoard::kBoardSize);
  // The board only shows: no clicks, no hover frames.
  boardView->setAttribute(Qt::WA_TransparentForMouseEvents);

  closeButton = new QPushButton(this);
  closeButton->setObjectName(QStringLiteral("Button1"));
  closeButton->setGeometry(433, 6, 75, 25);
  closeButton->setDefault(true);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

  FollowLanguage(this, [this, &language] {
    ApplyDialogTexts(this, language.Table(), {kDialogName, {{closeButton, "Button1"}}, {}, {}});
    UnifyFonts(this);
  });
}

void SolutionDialog::ShowSolution(const GameBoard& mainBoard, std::string_view solution) {
  FillSolutionBoard(board_, mainBoard, solution);
  boardView->refresh();
}

}  // namespace vexlo::ui
