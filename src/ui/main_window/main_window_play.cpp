// The main window's play wiring: mouse on the board, digit buttons and counters, the digit
// keys and Tab, the step and branch buttons with undo and redo keys, and the status-bar
// help texts.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>
#include <QWindow>

#include "ui/board/board_view.h"
#include "ui/board/candidate_tile_window.h"
#include "ui/main_window/event_hook.h"
#include "ui/main_window/main_keyboard_digit.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/color_grid.h"
#include "ui/widgets/digit_counter_bar.h"
#include "ui/widgets/mouse_button_of.h"

namespace vexlo::ui {

void MainWindow::WirePlay() {
  connect(boardView_, &BoardView::cellPressed, this, [this](int row, int col, MouseButton button) {
    // A shown cursor follows the mouse, so that keys go on where the mouse left off.
    if (game_->cursor.visible) game_->cursor = {true, row, col};
    game_->ClickCell(row, col, button);
    ShowGame();
  });
  connect(boardView_, &BoardView::candidatePressed, this,
          [this](int row, int col, int digit, MouseButton button) {
            game_->ClickCandidate(row, col, digit, button);
            ShowGame();
          });
  for (int d = 1; d <= 9; ++d) {
    connect(digitCounterBars_[d - 1], &DigitCounterBar::pressed, this,
            [this, d](Qt::MouseButton button) {
              game_->PressDigitCounter(d, MouseButtonOf(button));
              ShowGame();
            });
  }
  candidateTileWindow_ = new CandidateTileWindow(*game_, language_, this);
  connect(candidateTileWindow_, &CandidateTileWindow::gameChanged, this, &MainWindow::ShowGame);
  WireHistoryCommands();
  // Keys, the right button on digit buttons and the status hints are watched application
  // wide: the window sees a key before the control that has the focus.
  playEventHook_ = new EventHook(
      [this](QObject* watched, QEvent* event) { return PlayEvent(watched, event); }, this);
  qApp->installEventFilter(playEventHook_);
}

void MainWindow::WireHistoryCommands() {
  const MainToolButtons& t = toolButtons_;
  const std::pair<QToolButton*, void (Game::*)()> commands[] = {
      {t.firstStep, &Game::GoToFirstStep},     {t.previousStep, &Game::GoToPreviousStep},
      {t.nextStep, &Game::GoToNextStep},       {t.lastStep, &Game::GoToLastStep},
      {t.startBranch, &Game::StartBranch},     {t.acceptBranch, &Game::AcceptBranch},
      {t.rejectBranch, &Game::RejectBranch}};
  for (const auto& [button, method] : commands) {
    OnCommand({button}, [this, method = method] {
      (game_.get()->*method)();
      ShowGame();
    });
  }
  // Undo and redo keys walk the history as "Back Step" and "Next Step" do, when they could.
  auto addStepKeys = [this](QList<QKeySequence> keys, QKeySequence extra, QToolButton* button) {
    if (!keys.contains(extra)) keys.append(extra);
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [button] {
      if (button->isEnabled()) button->click();
    });
  };
  addStepKeys(QKeySequence::keyBindings(QKeySequence::Undo), QKeySequence(Qt::CTRL | Qt::Key_Z),
              t.previousStep);
  addStepKeys(QKeySequence::keyBindings(QKeySequence::Redo), QKeySequence(Qt::CTRL | Qt::Key_Y),
              t.nextStep);
}

bool MainWindow::PlayEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // An open menu keeps its keys: arrows and Return walk its items.
      return QApplication::activeWindow() == this && QApplication::activePopupWidget() == nullptr &&
             PlayKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: {
      const int digit = DigitButtonIndex(watched);
      if (digit == 0 || static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) break;
      game_->ToggleDigit(digit);
      ShowGame();
      return true;
    }
    case QEvent::Enter:
    case QEvent::Leave:
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this) {
        HintFor(widget, event->type() == QEvent::Enter);
      }
      break;
    default:
      break;
  }
  return false;
}

bool MainWindow::PlayKey(const QKeyEvent& key) {
  if (CursorKey(key)) return true;
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
    game_->TabKey();
    ShowGame();
    return true;  // the focus stays where it is
  }
  const int digit = MainKeyboardDigit(key);
  if (digit == 0) return false;
  game_->DigitKey(digit);
  ShowGame();
  return true;
}

void MainWindow::ShowTile() {
  if (candidateTileWindow_ == nullptr) return;
  const TileState& tile = game_->tile;
  if (!tile.visible) {
    if (!candidateTileWindow_->isVisible()) return;
    // Closed from the tile itself: the keyboard goes back to the board's window.
    const bool hadKeyboard = QApplication::activeWindow() == candidateTileWindow_;
    candidateTileWindow_->hide();
    if (hadKeyboard && windowHandle() != nullptr) windowHandle()->requestActivate();
  } else if (!candidateTileWindow_->isVisible()) {
    const QRect cell = boardView_->CellRectShown(tile.tileRow, tile.tileCol);
    candidateTileWindow_->Open(QRect(boardView_->mapToGlobal(cell.topLeft()), cell.size()));
  } else {
    candidateTileWindow_->ShowButtons();
  }
}

bool MainWindow::TileOpening() const {
  return candidateTileWindow_ != nullptr && candidateTileWindow_->isVisible() &&
         !candidateTileWindow_->hadKeyboard();
}

int MainWindow::DigitButtonIndex(const QObject* object) const {
  for (int d = 1; d <= 9; ++d) {
    if (digitButtons[d - 1] == object) return d;
  }
  return 0;
}

void MainWindow::HintFor(QWidget* widget, bool entered) {
  // The board explains its cells itself; the pencil tool button leaves the bar as it is.
  if (widget == boardView_ || boardView_->isAncestorOf(widget) ||
      widget == toolButtons_.pencilAndPaper) {
    return;
  }
  const bool hinted =
      qobject_cast<QAbstractButton*>(widget) != nullptr || widget == markingColorGrid_;
  if (!entered) {
    // Leaving a control for the panel around it, which reports no entering of its own.
    if (hinted) game_->ClearStatusHelp();
  } else if (DigitButtonIndex(widget) != 0) {
    game_->ShowDigitButtonHelp();
  } else if (hinted) {
    game_->ShowStatusHelp(widget->toolTip().toStdString());
  } else {
    game_->ClearStatusHelp();
  }
  ShowStatus();
}

}  // namespace vexlo::ui
