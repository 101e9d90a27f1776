// The main window's commands for replays, the last game and saved games.
#include <QAction>
#include <QToolButton>
#include <QRadioButton>

#include "game/replay_commands.h"
#include "game/saved_game_commands.h"
#include "ui/dialogs/dialog_placement.h"
#include "ui/dialogs/save_game_dialog.h"
#include "ui/dialogs/saved_games_dialog.h"
#include "ui/main_window/main_window.h"

namespace vexlo::ui {

void MainWindow::WireFileCommands() {
  // Created once, without a parent: the main window's language pass must not re-text it.
  savedGamesDialog_ = std::make_unique<SavedGamesDialog>(*game_, language_);
  // Application-modal, so the rest of the program takes no input while the list is open.
  savedGamesDialog_->setWindowModality(Qt::ApplicationModal);
  CentreOverOnShow(savedGamesDialog_.get(), this);
  // After the list opens a game, the board is redrawn and focus goes to whichever mode radio
  // button matches the game's mode: All Candidates for that mode, Pencil and Paper for every
  // other.
  connect(savedGamesDialog_.get(), &SavedGamesDialog::gameOpened, this, [this] {
    ShowGame();
    (game_->mode == OperationMode::AllCandidates ? allCandidatesButton_ : pencilAndPaperButton_)
        ->setFocus();
  });

  // Turns a free function on the game into a slot that runs it on the shared game and then
  // redraws, so each menu command below needs only its function.
  auto command = [this](void (*run)(Game&)) {
    return [this, run] {
      run(*game_);
      ShowGame();
    };
  };
  const MainMenuItems& items = menuItems_;
  OnCommand({items.saveReplay}, command(SaveReplay));
  OnCommand({items.loadReplay}, command(LoadReplay));
  OnCommand({items.continueLastGame}, command(ContinueLastGame));

  auto saveBoard = [this] {
    // Made anew on the stack for each use and destroyed on return, unlike the list dialog, and
    // prefilled with the board's level.
    SaveGameDialog dialog(language_);
    dialog.setWindowModality(Qt::ApplicationModal);
    CentreOverOnShow(&dialog, this);
    dialog.setLevel(game_->board.level);
    if (dialog.exec() == QDialog::Accepted) {
      // Saves only when accepted, under the name and level the dialog returns, which the player
      // may have changed.
      SaveCurrentBoard(*game_, dialog.gameName(), dialog.level());
    }
  };
  OnCommand({toolButtons_.save, items.saveBoard}, saveBoard);

  auto showList = [this] {
    // Fill runs before every showing, so the list reflects the saved games at that moment.
    savedGamesDialog_->Fill();
    savedGamesDialog_->exec();
  };
  OnCommand({toolButtons_.gameList, items.gameListInFile, items.gameListInNewGame}, showList);
}

}  // namespace vexlo::ui
