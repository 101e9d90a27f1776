// The main window's commands that open a window over the board: the hint window, Check Error,
// Show Solution, the printable page, copying to the clipboard, saving a picture and making a
// puzzle of one's own.
#include <QRadioButton>

#include "ui/board_view.h"
#include "ui/copy_dialog.h"
#include "ui/dialog_placement.h"
#include "ui/hint_window.h"
#include "ui/main_window.h"
#include "ui/new_puzzle_dialog.h"
#include "ui/picture_export.h"
#include "ui/print_dialog.h"
#include "ui/show_solution.h"

namespace vexlo::ui {

void MainWindow::WireBoardDialogs() {
  // Dialogs have no parent widget: the main window's language pass must not re-text them.
  hintWindow_ = std::make_unique<HintWindow>(language_);
  printDialog_ = std::make_unique<PrintDialog>(language_, game_->prompt());
  copyDialog_ = std::make_unique<CopyDialog>(language_);
  picturePrompt_ = std::make_unique<DialogPicturePrompt>(this);
  newPuzzleDialog_ = std::make_unique<NewPuzzleDialog>(*game_, language_);
  newPuzzleDialog_->setWindowModality(Qt::ApplicationModal);
  for (QWidget* dialog : std::initializer_list<QWidget*>{printDialog_.get(), copyDialog_.get(),
                                                         newPuzzleDialog_.get()}) {
    CentreOverOnShow(dialog, this);
  }

  OnClick("btShowhint", [this] {
    if (!game_->boardEnabled) return;
    OpenHintWindow(*hintWindow_, hintEngine_, *game_, boardView_, this, [this] { ShowGame(); });
  });
  OnClick("btcheck", [this] {
    if (!game_->boardEnabled) return;
    CheckForErrors(*game_, boardView_);
  });
  OnClick("btsolve", [this] {
    if (!game_->boardEnabled) return;
    LookUpSolution(*game_, language_, this);
    ShowGame();
  });
  auto print = [this] {
    printDialog_->SetBoard(&game_->board);
    printDialog_->exec();
  };
  OnClick("btprintableBoard", print);
  OnMenu("mnPrintableBoard", print);
  auto copy = [this] { copyDialog_->ShowFor(game_->board); };
  OnClick("btcopy", copy);
  OnMenu("mnCopyPuzzleToClipboard", copy);
  auto importOrCreate = [this] {
    if (newPuzzleDialog_->exec() != QDialog::Accepted) return;
    ShowGame();
    (game_->mode == OperationMode::AllCandidates ? allCandidatesButton_ : pencilAndPaperButton_)
        ->setFocus();
  };
  OnClick("btimport", importOrCreate);
  OnMenu("mnImportSudoku", importOrCreate);
  OnClick("btsavepic", [this] {
    SavePictureCommand(findChild<QWidget*>(QStringLiteral("Panel1")), *picturePrompt_);
  });
}

}  // namespace vexlo::ui
