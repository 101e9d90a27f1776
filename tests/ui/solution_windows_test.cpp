// The solution board and the multiple-solutions viewer: their layout and texts, what they show
// for a puzzle, and the "Check Error" command painting and redrawing the board.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "game/game.h"
#include "game/game_parts.h"
#include "game/solution_lookup.h"
#include "known_puzzle_fixture.h"
#include "qtest_registry.h"
#include "settings/language_active.h"
#include "ui/board/board_view.h"
#include "ui/hints/show_solution.h"
#include "ui/hints/solution_dialog.h"
#include "ui/hints/two_solutions_dialog.h"

using namespace vexlo;
using namespace vexlo::testing;

namespace {

// Collects every told text, so a test can compare the exact messages and count them.
class RecordingPrompt : public Prompt {
 public:
  QStringList told;
  bool AskYesNo(const std::string&) override { return true; }
  void Tell(const std::string& text) override { told << QString::fromStdString(text); }
};

// Saves only when VEXLO_SCREENSHOT_DIR is set and not empty, as dir/name.
void SaveShot(QWidget& w, const char* name) {
  const QByteArray dir = qgetenv("VEXLO_SCREENSHOT_DIR");
  if (!dir.isEmpty()) w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
}

}  // namespace

class SolutionWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The test relies on cell (1,1) being a given of kPuzzle and (1,3) being empty with solution
  // digit 4.
  void solutionBoardShowsGivensAndBigNumbers() {
    EnglishLanguage language;
    RecordingPrompt prompt;
    Game game(prompt, {});
    PartsOf(game).puzzle.LoadPuzzle(kPuzzle);
    game.LoadBoardFromHolder(false);

    ui::SolutionDialog window(language);
    QCOMPARE(window.size(), QSize(512, 432));
    QCOMPARE(window.windowTitle(), QStringLiteral("Solution"));
    QCOMPARE(window.closeButton->text(), QStringLiteral("Close"));
    QCOMPARE(window.boardView->geometry(), QRect(5, 5, 422, 422));
    // The board spans x 5 to 427, so the button at x 433 sits 6 pixels right of it.
    QCOMPARE(window.closeButton->pos(), QPoint(433, 6));

    window.ShowSolution(PartsOf(game).board, kSolution);
    const BoardCell& given = window.board().cell(1, 1);
    const BoardCell& solved = window.board().cell(1, 3);
    QCOMPARE(given.state, CellState::Fixed);
    QCOMPARE(solved.state, CellState::BigNumber);
    QCOMPARE(QString::fromStdString(solved.caption), QStringLiteral("4"));
    QCOMPARE(solved.fontColor, window.board().bigNumberFontColor);
    window.show();
    SaveShot(window, "solution_window.png");
    // Close must hide the window.
    QTest::mouseClick(window.closeButton, Qt::LeftButton);
    QVERIFY(!window.isVisible());
  }

  void viewerShowsTwoSolutionsSideBySide() {
    EnglishLanguage language;
    ui::TwoSolutionsDialog viewer(language);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Multiple Solutions Viewer"));
    QCOMPARE(viewer.firstHeading->text(), QStringLiteral("Solution 1:"));
    QCOMPARE(viewer.secondHeading->text(), QStringLiteral("Solution 2:"));
    // Side by side: same top, the second right of the first; the button below both.
    QCOMPARE(viewer.firstView->y(), viewer.secondView->y());
    QVERIFY(viewer.secondView->x() >= viewer.firstView->geometry().right());
    QVERIFY(viewer.closeButton->y() > viewer.firstView->geometry().bottom());
    QVERIFY(viewer.rect().contains(viewer.secondView->geometry()));
    QVERIFY(viewer.rect().contains(viewer.closeButton->geometry()));

    // Row A is given from the first nine digits of kSolution, index col - 1.
    GameBoard main(BoardPreset::MainWindow);
    for (int col = 1; col <= 9; ++col) {  // row A given
      main.cell(1, col).state = CellState::Fixed;
      main.cell(1, col).digits = std::string(1, kSolution[col - 1]);
    }
    // The same solution with two digits of row B swapped.
    std::string other(kSolution);
    // Indexes 9 and 10 are row B, columns 1 and 2 (index (row - 1) * 9 + col - 1), so the two
    // solutions differ only there.
    std::swap(other[9], other[10]);
    QCOMPARE(viewer.ShowSolutions(main, kSolution, other), 2);
    QCOMPARE(viewer.firstBoard().cell(1, 1).state, CellState::Fixed);
    QCOMPARE(viewer.secondBoard().cell(2, 1).digits, std::string(1, other[9]));
    // The cell that differs between the solutions, (2,1), must be coloured differently from (2,3),
    // which both solutions share.
    QVERIFY(viewer.firstBoard().cell(2, 1).background != viewer.firstBoard().cell(2, 3).background);
    viewer.show();
    SaveShot(viewer, "solutions_viewer.png");
  }

  // The first check on a correct board must tell exactly one message. A wrong big number 1 in
  // (1,3), whose solution digit is 4, must then add no message and paint that cell instead.
  void checkErrorPaintsAndRedraws() {
    RecordingPrompt prompt;
    EnglishLanguage language;
    Game game(prompt, [&language](std::string_view key) { return language.LangText(key); });
    PartsOf(game).puzzle.LoadPuzzle(kPuzzle);
    PartsOf(game).puzzle.LoadSolution(kSolution);
    game.LoadBoardFromHolder(false);
    PartsOf(game).board.PaintAll();
    ui::BoardView view(PartsOf(game).board);
    view.resize(view.sizeHint());
    view.show();

    ui::CheckForErrors(game, &view);
    QCOMPARE(prompt.told, QStringList{QStringLiteral("No error found.")});

    PartsOf(game).board.cell(1, 3).state = CellState::BigNumber;
    PartsOf(game).board.cell(1, 3).digits = "1";
    PartsOf(game).board.PaintAll();
    ui::CheckForErrors(game, &view);
    QCOMPARE(prompt.told.size(), 1);
    const QRect cell = ui::BoardView::CellRect(1, 3);
    // The pixel two in from the cell's top-left corner must be (255, 128, 128).
    QCOMPARE(view.grab().toImage().pixelColor(cell.left() + 2, cell.top() + 2),
             QColor(255, 128, 128));
  }
};

// Registers the class under "solution_windows_test" to run with a QApplication.
VEXLO_QTEST(SolutionWindowsTest)
#include "solution_windows_test.moc"
