// The main window's keyboard play, pause and minimised clock, the question before leaving a
// game, the start-up that continues it, the growing board and the statistics window.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "game/game_parts.h"
#include "game/play_settings.h"
#include "known_puzzle_fixture.h"
#include "puzzle_window_fixture.h"
#include "qtest_registry.h"
#include "scripted_prompt_fixture.h"
#include "settings/memory_key_value_store.h"
#include "test_settings_fixture.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/statistics_dialog.h"
#include "ui/main_window/main_window.h"

namespace {

using vexlo::CellState;
using vexlo::ui::BoardView;
using vexlo::ui::MainWindow;

// Each slot builds its own window on a fresh temporary data folder, so no slot continues another's
// saved game. The scripted prompt is one member shared by every slot, which is why the slot that
// counts questions clears it first.
class KeyboardClockWindowTest : public QObject {
  Q_OBJECT

 private:
  // Keeps the questions it was asked and the answers it will give from one slot to the next;
  // nothing here resets it between slots.
  vexlo::testing::ScriptedQtPrompt prompt_;

  // A window on a data folder of its own, showing kPuzzle in "Pencil and Paper".
  static std::unique_ptr<MainWindow> MakeWindow(const QTemporaryDir& root, vexlo::Prompt& prompt) {
    // The clock is marked running directly on the game's parts before ShowGame pushes the game's
    // state into the widgets, so every slot starts with a ticking clock and an active clock timer.
    auto window = vexlo::testing::ShowPuzzleWindow(prompt, root.path(), vexlo::testing::kPuzzle);
    PartsOf(window->game()).clock.running = true;
    window->ShowGame();
    return window;
  }
  static BoardView* Board(MainWindow& window) {
    // Looked up by object name on every call; a renamed board view makes this return null and the
    // calling test crash.
    return window.findChild<BoardView*>(QStringLiteral("boardView"));
  }
  static QTimer* ClockTimer(MainWindow& window) {
    // Picks the first direct child timer whose interval is 100 ms, so it relies on no other direct
    // child timer having that interval. It returns nullptr when none is found, which the pause
    // test checks before using it.
    for (QTimer* timer : window.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
      if (timer->interval() == 100) return timer;
    }
    return nullptr;
  }

 private slots:
  // Runs once before all slots, so every slot and window in this test shares the same fresh
  // settings.
  void initTestCase() { vexlo::testing::UseFreshTestSettings("VexloKeyboardClockTest"); }

  void keysPlayOnTheCursorCell() {
    QTemporaryDir root;
    auto window = MakeWindow(root, prompt_);
    vexlo::Game& game = window->game();
    QTest::keyClick(window.get(), Qt::Key_1);  // no cursor yet: chooses the digit, as before
    // A digit key pressed while the cursor is hidden must not bring the cursor up.
    QVERIFY(!PartsOf(game).cursor.visible);
    QTest::keyClick(window.get(), Qt::Key_Right);  // shows the cursor on E5
    // Home and then four Up and two Right presses; the comparison below pins the cell these moves
    // together reach, row 1 and column 3.
    QTest::keyClick(window.get(), Qt::Key_Home);
    for (int i = 0; i < 4; ++i) QTest::keyClick(window.get(), Qt::Key_Up);
    for (int i = 0; i < 2; ++i) QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(std::pair(PartsOf(game).cursor.row, PartsOf(game).cursor.col), std::pair(1, 3));

    // With the cursor shown, a keypad digit is written into the cursor cell, unlike the plain 1
    // pressed before the cursor was visible.
    QTest::keyClick(window.get(), Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(PartsOf(game).board.cell(1, 3).digits, std::string("4"));
    QTest::keyClick(window.get(), Qt::Key_Delete);
    QCOMPARE(PartsOf(game).board.cell(1, 3).state, CellState::Open);
    // Shift+2 and then Shift+1 give "12", so the marks are kept in ascending order whatever order
    // they were typed in.
    QTest::keyClick(window.get(), Qt::Key_2, Qt::ShiftModifier);
    QTest::keyClick(window.get(), Qt::Key_1, Qt::ShiftModifier);
    QCOMPARE(PartsOf(game).board.cell(1, 3).digits, std::string("12"));
    QTest::keyClick(window.get(), Qt::Key_F10, Qt::ShiftModifier);
    // QTRY because the tile opens through the event loop and not within the key click.
    QTRY_VERIFY(PartsOf(game).tile.visible);
    // The tile is closed and the main window reactivated, and the wait ensures it is active before
    // the next key click is sent, so Escape reaches the main window and not the tile.
    game.CloseTile();
    window->ShowGame();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!PartsOf(game).cursor.visible);
    // An open menu keeps the arrows for its items.
    auto* tools = window->findChild<QMenu*>(QStringLiteral("mnTools"));
    // A real popup is opened so that the Down key below is offered to the menu while it is active.
    tools->popup(window->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(QApplication::activePopupWidget() == tools);
    QTest::keyClick(tools, Qt::Key_Down);
    QVERIFY(!PartsOf(game).cursor.visible);
    tools->close();
    // After the menu closes the cursor is still hidden, so 7 selects the digit and the marks "12"
    // in the cursor cell stay as they were.
    QTest::keyClick(window.get(), Qt::Key_7);
    QCOMPARE(PartsOf(game).digits.Selected(), 7);
    QCOMPARE(PartsOf(game).board.cell(1, 3).digits, std::string("12"));
  }

  void pauseAndMinimisingStopTheClock() {
    QTemporaryDir root;
    auto window = MakeWindow(root, prompt_);
    vexlo::Game& game = window->game();
    // MakeWindow marked the clock running, so the timer must already be active here.
    QTimer* timer = ClockTimer(*window);
    QVERIFY(timer != nullptr && timer->isActive());
    QTest::keyClick(window.get(), Qt::Key_P);
    QVERIFY(PartsOf(game).paused);
    QVERIFY(!timer->isActive());
    // The pause key and the tool button share one state: the button shows as checked after the key
    // alone.
    QVERIFY(window->findChild<QToolButton*>(QStringLiteral("btpause"))->isChecked());
    // The covered board hides the puzzle and takes no clicks.
    QCOMPARE(Board(*window)->HitAt(BoardView::CellRect(1, 3).center()).row, 0);
    // The grab is taken from the board itself, and the pixel at a cell centre must be the cover
    // colour rather than whatever that cell would draw.
    const QImage covered = Board(*window)->grab().toImage();
    QCOMPARE(covered.pixelColor(BoardView::CellRect(1, 1).center()), QColor(58, 64, 74));
    // Clicking the checked button resumes play: the clock timer runs again.
    window->findChild<QToolButton*>(QStringLiteral("btpause"))->click();
    QVERIFY(!PartsOf(game).paused);
    QVERIFY(timer->isActive());

    // QTRY below because the minimised state reaches the game through window state events and not
    // at once.
    window->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(PartsOf(game).minimised);
    QVERIFY(!timer->isActive());
    window->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!PartsOf(game).minimised);
    QVERIFY(timer->isActive());

    // A modal dialog holds the clock; it runs on once the dialog is gone.
    const std::int64_t before = PartsOf(game).clock.Milliseconds();
    QDialog dialog(window.get());
    dialog.setModal(true);
    dialog.show();
    // Waits three clock ticks; had the clock run during that time it would have moved past the
    // value taken before the dialog appeared.
    QTest::qWait(3 * PartsOf(game).clock.tickMs);
    QCOMPARE(PartsOf(game).clock.Milliseconds(), before);
    dialog.hide();
    // QTRY because the clock only moves again on a later tick after the dialog is hidden.
    QTRY_VERIFY(PartsOf(game).clock.Milliseconds() > before);
  }

  void aLevelFlagAsksBeforeLeavingAMovedGame() {
    QTemporaryDir root;
    auto window = MakeWindow(root, prompt_);
    // Earlier slots may have left questions in the shared prompt; the count below must see only
    // this slot's question.
    prompt_.questions.clear();
    window->game().SelectDigit(4);
    window->game().ClickCell(1, 3, vexlo::MouseButton::Left);
    // Choosing a new level while a move stands must ask first: exactly one question is recorded.
    window->findChild<QToolButton*>(QStringLiteral("btCreateTough"))->click();
    QCOMPARE(prompt_.questions.size(), 1);
    // The move is still on the board, so with the prompt's answer the window did not start the new
    // game.
    QCOMPARE(PartsOf(window->game()).board.cell(1, 3).digits, std::string("4"));
  }

  void startUpContinuesTheUnsolvedLastGame() {
    QTemporaryDir root;
    {
      auto window = MakeWindow(root, prompt_);
      window->game().SelectDigit(4);
      window->game().ClickCell(1, 3, vexlo::MouseButton::Left);
      // A distinct time of 61,000 ms, so the check below shows it was restored exactly and not
      // reset.
      PartsOf(window->game()).clock.SetMilliseconds(61'000);
      window->close();
    }
    // Built directly rather than through MakeWindow, so the clock and game come only from what
    // start-up reads back from root.
    MainWindow next(&prompt_, root.path().toStdString());
    QVERIFY(PartsOf(next.game()).boardEnabled);
    QCOMPARE(PartsOf(next.game()).board.cell(1, 3).digits, std::string("4"));
    QCOMPARE(PartsOf(next.game()).clock.Milliseconds(), 61'000);
    QVERIFY(!QString::fromStdString(PartsOf(next.game()).statusText).isEmpty());
  }

  void theBoardGrowsWithTheWindow() {
    QTemporaryDir root;
    auto window = MakeWindow(root, prompt_);
    // The designed board size before any resize.
    QCOMPARE(Board(*window)->size(), QSize(422, 422));
    // The maximum width must exceed the designed 593 px, or the resize below could not grow the
    // window.
    QVERIFY(window->maximumSize().width() > 593);
    window->resize(1100, 1000);
    // QTRY because the layout applies the new size through the event loop.
    QTRY_VERIFY(Board(*window)->width() > 800);
    BoardView* board = Board(*window);
    QCOMPARE(board->width(), board->height());
    // Clicks land on the cell drawn there.
    QCOMPARE(board->HitAt(board->CellRectShown(7, 8).center()).row, 7);
    QCOMPARE(board->HitAt(board->CellRectShown(7, 8).center()).col, 8);
    // The right-hand column keeps its size and stays right of the board.
    auto* column = window->findChild<QWidget*>(QStringLiteral("rightColumn"));
    // 593 - 474 = 119 px, the column's designed width, kept whatever the window's size.
    QCOMPARE(column->width(), 593 - 474);
    // Mapping the board's right edge into window coordinates lets the check compare it with the
    // column's x in the same frame.
    QVERIFY(column->x() >= board->mapTo(window.get(), QPoint(board->width(), 0)).x());
    // The flags have room for their names now.
    QCOMPARE(window->findChild<QToolButton*>(QStringLiteral("btCreateTough"))->toolButtonStyle(),
             Qt::ToolButtonTextBesideIcon);
    // 593 by 300 is below the designed size; the board must come back to its designed 422 by 422
    // and no smaller.
    window->resize(593, 300);  // never smaller than the designed size
    QTRY_COMPARE(Board(*window)->size(), QSize(422, 422));
  }

  void statisticsShowSolvedGamesAndBestTimes() {
    // An in-memory store, so the dialog sees only the two values set here and nothing from the
    // test settings.
    vexlo::MemoryKeyValueStore store;
    store.values[vexlo::play_settings::SolvedCountKey(3)] = "4";
    // 754,000 ms is 754 s, which is 12 minutes 34 seconds, shown below as "0:12:34".
    store.values[vexlo::play_settings::BestTimeKey(3)] = "754000";
    const vexlo::testing::EnglishLanguage language;
    vexlo::ui::StatisticsDialog dialog(store, language);
    QTableWidget* table = dialog.table();
    // One row per level: row 3 is the level whose values were stored.
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->item(3, 0)->text(), QStringLiteral("Tough"));
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("4"));
    QCOMPARE(table->item(3, 2)->text(), QStringLiteral("0:12:34"));
    // Row 0 has no stored values: its count reads "0" and its best time shows a dash.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("–"));
    // A freshly made ActiveLanguage still names level 0 in Chinese, so the English chosen on
    // language above stays with that object.
    QCOMPARE(vexlo::ui::LevelName(vexlo::ActiveLanguage(), 0), QStringLiteral("入门"));
  }
};

}  // namespace

VEXLO_QTEST(KeyboardClockWindowTest)
#include "keyboard_clock_window_test.moc"
