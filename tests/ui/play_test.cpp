// Playing in the main window with the real widgets: clicks on cells and candidate panels,
// Tab with the focus kept, and the question before marks are dropped.
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "game/game_parts.h"
#include "puzzle_window_fixture.h"
#include "qtest_registry.h"
#include "scripted_prompt_fixture.h"
#include "shared/known_puzzles_fixture.h"
#include "test_settings_fixture.h"
#include "ui/board/board_view.h"
#include "ui/main_window/event_hook.h"
#include "ui/main_window/main_window.h"

namespace {

using vexlo::CellState;
using vexlo::OperationMode;
using vexlo::testing::kPuzzle;
using vexlo::ui::BoardView;
using vexlo::ui::MainWindow;

using ScriptedPrompt = vexlo::testing::ScriptedQtPrompt;

// Each test slot builds its own window through MakeWindow, but dataRoot_ and prompt_ belong to the
// test object. Whatever they hold carries over from one test to the next unless a test clears it,
// such as the last-game file or the prompt's recorded questions and answers.
class PlayTest : public QObject {
  Q_OBJECT

 private:
  // This folder lives as long as the test object, so every window uses the same data root and the
  // same lastgame.dat path, which is why MakeWindow deletes that file first.
  QTemporaryDir dataRoot_;
  // The same prompt is handed to every window. A test that checks questions clears the recorded
  // ones and sets its answers just before the step that asks.
  ScriptedPrompt prompt_;

  // A window showing kPuzzle in "Pencil and Paper" with digit 1 selected.
  std::unique_ptr<MainWindow> MakeWindow() {
    // Every window starts as on a first run: no last game of an earlier test to continue.
    QFile::remove(dataRoot_.filePath(QStringLiteral("vexlo/lastgame.dat")));
    return vexlo::testing::ShowPuzzleWindow(prompt_, dataRoot_.path(), kPuzzle);
  }

  // findChild returns nullptr when no child has this object name, and the callers use the result
  // without checking.
  static BoardView* Board(MainWindow& window) {
    return window.findChild<BoardView*>(QStringLiteral("boardView"));
  }
  static void ClickCell(MainWindow& window, int row, int col, Qt::MouseButton button) {
    // Only a press is sent, with no release, at the centre of the rectangle BoardView::CellRect
    // gives for the cell.
    QTest::mousePress(Board(window), button, {}, BoardView::CellRect(row, col).center());
  }
  template <class T>
  static T* Child(MainWindow& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
  }

 private slots:
  void initTestCase() { vexlo::testing::UseFreshTestSettings("VexloPlayTest"); }

  void leftClickWritesTheSelectedDigit() {
    auto window = MakeWindow();
    Child<QToolButton>(*window, "digitButton5")->click();
    ClickCell(*window, 1, 3, Qt::LeftButton);
    // The cell is read from the game's parts, so the checks cover what the model stored after the
    // click and not what the board drew.
    const vexlo::BoardCell& cell = PartsOf(window->game()).board.cell(1, 3);
    QCOMPARE(cell.state, CellState::BigNumber);
    QCOMPARE(cell.digits, std::string("5"));
    QVERIFY(Child<QToolButton>(*window, "btback")->isEnabled());
    // Ctrl+Z walks back like "Back Step".
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(PartsOf(window->game()).board.cell(1, 3).state, CellState::Open);
  }

  // The same steps run twice, each time in a fresh window: once with auto-update on and once with
  // it off. Cell (2, 2) shares the box of rows 1–3 and columns 1–3 with (1, 3). So choosing 4 in
  // (1, 3) should drop 4 from (2, 2) only when auto-update is on.
  void candidatePanelClickFollowsAutoUpdate() {
    for (bool autoUpdate : {true, false}) {
      auto window = MakeWindow();
      auto* box = Child<QCheckBox>(*window, "autoUpdateCandidatesBox");
      Child<QRadioButton>(*window, "allCandidatesButton")->click();
      QVERIFY(box->isEnabled());
      box->setChecked(autoUpdate);
      const vexlo::GameBoard& board = PartsOf(window->game()).board;
      // This checks that 4 is a candidate of (2, 2) before the click, so the check at the end
      // means something.
      QVERIFY(board.cell(2, 2).digits.find('4') != std::string::npos);
      QTest::mousePress(Board(*window), Qt::LeftButton, {}, BoardView::PanelRect(1, 3, 4).center());
      QCOMPARE(board.cell(1, 3).digits, std::string("4"));
      // 4 must be gone exactly when autoUpdate is true, and must still be there when it is false.
      QCOMPARE(board.cell(2, 2).digits.find('4') == std::string::npos, autoUpdate);
    }
  }

  // Right-presses on digit buttons 3 and 5 add them to the selected 1. Tab then brings the
  // selection back to one digit while the radio button keeps the focus. After that, a plain 7
  // selects 7, and a keypad 8 leaves the selection as it was.
  void tabInPartCandidatesKeepsTheFocus() {
    auto window = MakeWindow();
    auto* partCandidates = Child<QRadioButton>(*window, "partCandidatesButton");
    partCandidates->click();
    partCandidates->setFocus();
    QTest::mousePress(Child<QToolButton>(*window, "digitButton3"), Qt::RightButton);
    QTest::mousePress(Child<QToolButton>(*window, "digitButton5"), Qt::RightButton);
    QVERIFY(Child<QToolButton>(*window, "digitButton5")->isChecked());
    QTest::keyClick(partCandidates, Qt::Key_Tab);
    QCOMPARE(PartsOf(window->game()).digits.Selected(), 2);  // 1, 3 and 5 were down: 1 decides
    QVERIFY(partCandidates->hasFocus());
    QTest::keyClick(partCandidates, Qt::Key_7);
    QCOMPARE(PartsOf(window->game()).digits.Selected(), 7);
    QTest::keyClick(partCandidates, Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(PartsOf(window->game()).digits.Selected(), 7);
  }

  // After the question is answered No, the switch to Pencil and Paper must not happen: the radio
  // buttons, the game's mode and the candidates edited in (1, 3) all stay as they were before the
  // click.
  void answeringNoKeepsAllCandidates() {
    auto window = MakeWindow();
    Child<QRadioButton>(*window, "allCandidatesButton")->click();
    ClickCell(*window, 1, 3, Qt::LeftButton);  // nothing in this mode
    QTest::mousePress(Board(*window), Qt::RightButton, {}, BoardView::PanelRect(1, 3, 4).center());
    // This is a copy of the cell's digits after the panel right-press, used as the expected value
    // at the end.
    const std::string edited = PartsOf(window->game()).board.cell(1, 3).digits;
    // Old questions are cleared so the count below covers only this switch. The single false
    // answer is the No.
    prompt_.questions.clear();
    prompt_.answers = {false};
    auto* pencil = Child<QRadioButton>(*window, "pencilAndPaperButton");
    QTest::mouseClick(pencil, Qt::LeftButton);
    QCOMPARE(prompt_.questions.size(), 1);
    QCOMPARE(prompt_.captions.last(), QStringLiteral("提示"));
    QVERIFY(Child<QRadioButton>(*window, "allCandidatesButton")->isChecked());
    QVERIFY(!pencil->isChecked());
    QCOMPARE(PartsOf(window->game()).mode, OperationMode::AllCandidates);
    QCOMPARE(PartsOf(window->game()).board.cell(1, 3).digits, edited);
  }

  void closingTheWindowStopsItsEventHook() {
    auto window = MakeWindow();
    // While the window is torn down, each event it still receives makes one of its controls
    // receive an event the window's own hook answers: that hook must be gone by then.
    const MainWindow* closing = nullptr;
    QPointer<QToolButton> control = Child<QToolButton>(*window, "btsave");
    bool sending = false;
    // The filter is installed on the whole application, so it also sees events the window receives
    // while it is being destroyed. The sending flag stops the Enter event sent from inside the
    // filter from starting another send. Returning false lets every event through unchanged. The
    // test passes when reset() completes without a crash.
    vexlo::ui::EventHook watcher(
        [&](QObject* watched, QEvent*) {
          if (watched == closing && control && !sending) {
            sending = true;
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(control, &enter);
            sending = false;
          }
          return false;
        },
        nullptr);
    qApp->installEventFilter(&watcher);
    // The pointer is set only now, so events that went to the window before teardown are ignored.
    closing = window.get();
    window.reset();
    // The filter is removed before watcher leaves scope, because its lambda holds references to
    // locals of this function.
    qApp->removeEventFilter(&watcher);
  }
};

}  // namespace

VEXLO_QTEST(PlayTest)
#include "play_test.moc"
