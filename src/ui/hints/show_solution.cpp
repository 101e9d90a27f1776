/*
 * CheckForErrors runs the error check on the game's board and redraws before any message is shown.
 * LookUpSolution chooses between two modal viewers by the lookup's answer, each centred over the
 * parent and filled from the game's board.
 */
#include "ui/hints/show_solution.h"

#include "game/error_check.h"
#include "game/solution_lookup.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/dialog_placement.h"
#include "ui/hints/solution_dialog.h"
#include "ui/hints/two_solutions_dialog.h"

namespace vexlo::ui {

void CheckForErrors(Game& game, BoardView* view) {
  // The red cells are drawn before any message box appears over them.
  const ErrorCheckResult result = CheckErrors(game.board, game.puzzle, game.mode);
  if (view != nullptr) {
    view->refresh();
    view->repaint();
  }
  // An empty message key means there is nothing to tell.
  if (!result.messageKey.empty()) game.prompt().Tell(game.LangText(result.messageKey));
}

void LookUpSolution(Game& game, const ActiveLanguage& language, QWidget* parent) {
  const SolutionAnswer answer = vexlo::LookUpSolution(game);
  // Any other answer opens no window here.
  if (answer.show == SolutionShow::Board) {
    SolutionDialog window(language, parent);
    CentreOverOnShow(&window, parent);
    window.ShowSolution(game.board, answer.solution);
    window.exec();
  } else if (answer.show == SolutionShow::TwoSolutions) {
    TwoSolutionsDialog viewer(language, parent);
    CentreOverOnShow(&viewer, parent);
    viewer.ShowSolutions(game.board, answer.solution, answer.second);
    viewer.exec();
  }
}

}  // namespace vexlo::ui
