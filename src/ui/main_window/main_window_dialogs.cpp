// The main window's commands that open a window over the board: the hint window, Check Error,
// Show Solution, the printable page, copying to the clipboard, saving a picture and making a
// puzzle of one's own.
#include <QAction>
#include <QToolButton>
#include <QRadioButton>

#include "ui/board/board_view.h"
#include "ui/dialogs/copy_dialog.h"
#include "ui/dialogs/dialog_placement.h"
#include "ui/dialogs/new_puzzle_dialog.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/hints/hint_window.h"
#include "ui/hints/show_solution.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/picture_export.h"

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

  const MainToolButtons& tools = toolButtons_;
  const MainMenuItems& items = menuItems_;
  OnCommand({tools.showHint}, [this] {
    if (!game_->boardEnabled) return;
    OpenHintWindow(*hintWindow_, hintEngine_, *game_, boardView_, this, [this] { ShowGame(); });
  });
  OnCommand({tools.check}, [this] {
    if (!game_->boardEnabled) return;
    CheckForErrors(*game_, boardView_);
  });
  OnCommand({tools.solve}, [this] {
    if (!game_->boardEnabled) return;
    LookUpSolution(*game_, language_, this);
    ShowGame();
  });
  auto print = [this] {
    printDialog_->SetBoard(&game_->board);
    printDialog_->exec();
  };
  OnCommand({tools.printableBoard, items.printableBoard}, print);
  auto copy = [this] { copyDialog_->ShowFor(game_->board); };
  OnCommand({tools.copy, items.copyPuzzle}, copy);
  auto importOrCreate = [this] {
    if (newPuzzleDialog_->exec() != QDialog::Accepted) return;
    ShowGame();
    (game_->mode == OperationMode::AllCandidates ? allCandidatesButton_ : pencilAndPaperButton_)
        ->setFocus();
  };
  OnCommand({tools.importOrCreate, items.importOrCreate}, importOrCreate);
  OnCommand({tools.savePicture}, [this] { SavePictureCommand(boardPanel_, *picturePrompt_); });
}

}  // namespace vexlo::ui
