// The main window's clock commands (pause, a minimised window, statistics), the start-up that
// continues an unsolved last game, and what the board shows over its cells.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include "game/replay_commands.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/statistics_dialog.h"
#include "ui/main_window/main_window.h"

namespace vexlo::ui {

void MainWindow::WireClockCommands() {
  auto pause = [this] {
    game_->TogglePause();
    ShowGame();
  };
  OnCommand({pauseButton_, menuItems_.pause}, pause);
  OnCommand({menuItems_.statistics}, [this] {
    StatisticsDialog dialog(settingsStore_, language_, this);
    dialog.exec();
  });
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && game_) {
    game_->SetMinimised(isMinimized());
    ShowGame();
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::ContinueAtStartUp() {
  // An unsolved game goes on where it stopped; the level flags start another one.
  if (ContinueUnsolvedLastGame(*game_)) {
    game_->ShowStatusHelp(game_->LangText("msg_continued_last_game"));
  }
}

void MainWindow::ShowBoardOverlays() {
  const Game& g = *game_;
  boardView_->setCover(g.paused ? QString::fromStdString(g.LangText("msg_paused")) : QString());
  boardView_->setCentreLine(g.boardEnabled ? QString()
                                           : QString::fromStdString(g.LangText("msg_start_hint")));
  boardView_->setCursorCell(g.cursor.visible ? g.cursor.row : 0, g.cursor.col);
}

}  // namespace vexlo::ui
