#pragma once
// The main window as window tests start it: on a data folder of the test's own, showing a
// puzzle in "Pencil and Paper" with digit 1 selected, its history started, active.

#include <QString>
#include <QtTest>
#include <memory>
#include <string_view>

#include "game/prompt.h"
#include "ui/main_window/main_window.h"

namespace vexlo::testing {

inline std::unique_ptr<ui::MainWindow> ShowPuzzleWindow(Prompt& prompt, const QString& dataRoot,
                                                        std::string_view puzzle) {
  auto window = std::make_unique<ui::MainWindow>(&prompt, dataRoot.toStdString());
  Game& game = window->game();
  game.puzzle.LoadPuzzle(puzzle);
  game.LoadBoardFromHolder(false);
  game.SelectDigit(1);
  game.StartHistory();
  window->ShowGame();
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
  return window;
}

}  // namespace vexlo::testing
