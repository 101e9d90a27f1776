// The solution board and the multiple-solutions viewer: their layout and texts, what they show
// for a puzzle, and the "Check Error" command painting and redrawing the board.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "game/game.h"
#include "game/solution_lookup.h"
#include "known_puzzle_fixture.h"
#include "settings/language_active.h"
#include "ui/board_view.h"
#include "ui/show_solution.h"
#include "ui/solution_dialog.h"
#include "ui/two_solutions_dialog.h"

using namespace vexlo;
using namespace vexlo::testing;

namespace {

class RecordingPrompt : public Prompt {
 public:
  QStringList told;
  bool AskYesNo(const std::string&) override { return true; }
  void Tell(const std::string& text) override { told << QString::fromStdString(text); }
};

void SaveShot(QWidget& w, const char* name) {
  const QByteArray dir = qgetenv("VEXLO_SCREENSHOT_DIR");
  if (!dir.isEmpty()) w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
}

}  // namespace

class SolutionWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void solutionBoardShowsGivensAndBigNumbers() {
    EnglishLanguage language;
    RecordingPrompt prompt;
    Game game(prompt, {});
    game.puzzle.LoadPuzzle(kPuzzle);
    game.LoadBoardFromHolder(false);

    ui::SolutionDialog window(language);
    QCOMPARE(window.size(), QSize(512, 432));
    QCOMPARE(window.windowTitle(), QStringLiteral("Solution"));
    QCOMPARE(window.closeButton->text(), QStringLiteral("Close"));
    QCOMPARE(window.boardView->geometry(), QRect(5, 5, 422, 422));
    QCOMPARE(window.closeButton->pos(), QPoint(433, 6));

    window.ShowSolution(game.board, kSolution);
    const BoardCell& given = window.board().cell(1, 1);
    const BoardCell& solved = window.board().cell(1, 3);
    QCOMPARE(given.state, CellState::Fixed);
    QCOMPARE(solved.state, CellState::BigNumber);
    QCOMPARE(QString::fromStdString(solved.caption), QStringLiteral("4"));
    QCOMPARE(solved.fontColor, window.board().bigNumberFontColor);
    window.show();
    SaveShot(window, "solution_window.png");
    QTest::mouseClick(window.closeButton, Qt::LeftButton);
    QVERIFY(!window.isVisible());
  }

  void viewerListsTwoSolutions() {
    EnglishLanguage language;
    ui::TwoSolutionsDialog viewer(language);
    QCOMPARE(viewer.size(), QSize(517, 418));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Multiple Solutions Viewer"));
    QCOMPARE(viewer.solutionsText->geometry().height(), 375);
    QCOMPARE(viewer.closeButton->pos(), QPoint(427, 384));
    QVERIFY(viewer.solutionsText->isReadOnly());

    const std::string other =
        "534276918678195342192348567859761423426853791713924856961537284287419635345682179";
    viewer.SetLines(TwoSolutionsLines(
        kSolution, other, [&language](std::string_view key) { return language.LangText(key); }));
    const QStringList lines = viewer.solutionsText->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 22);
    QCOMPARE(lines[0], QStringLiteral("Solution 1:"));
    QCOMPARE(lines[1], QStringLiteral("534678912"));
    QCOMPARE(lines[12], QStringLiteral("Solution 2:"));
    QCOMPARE(lines[13], QStringLiteral("534276918"));
    viewer.show();
    SaveShot(viewer, "solutions_viewer.png");
  }

  void checkErrorPaintsAndRedraws() {
    RecordingPrompt prompt;
    EnglishLanguage language;
    Game game(prompt, [&language](std::string_view key) { return language.LangText(key); });
    game.puzzle.LoadPuzzle(kPuzzle);
    game.puzzle.LoadSolution(kSolution);
    game.LoadBoardFromHolder(false);
    game.board.PaintAll();
    ui::BoardView view(game.board);
    view.resize(view.sizeHint());
    view.show();

    ui::CheckForErrors(game, &view);
    QCOMPARE(prompt.told, QStringList{QStringLiteral("No error found.")});

    game.board.cell(1, 3).state = CellState::BigNumber;
    game.board.cell(1, 3).digits = "1";
    game.board.PaintAll();
    ui::CheckForErrors(game, &view);
    QCOMPARE(prompt.told.size(), 1);
    const QRect cell = ui::BoardView::CellRect(1, 3);
    QCOMPARE(view.grab().toImage().pixelColor(cell.left() + 2, cell.top() + 2), QColor(254, 0, 0));
  }
};

QTEST_MAIN(SolutionWindowsTest)
#include "solution_windows_test.moc"
