// "Import or Create Sudoku" with the real widgets: typing a puzzle by mouse, loading the main
// board, importing text, the three answers of "Check Puzzle", and "Play Puzzle" opened from
// the main window's tool button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "game/board_walk.h"
#include "game/game_parts.h"
#include "known_puzzle_fixture.h"
#include "qtest_registry.h"
#include "scripted_prompt_fixture.h"
#include "storage/board_state.h"
#include "storage/import_formats.h"
#include "test_settings_fixture.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/new_puzzle_dialog.h"
#include "ui/main_window/main_window.h"

namespace {

using vexlo::CellState;
using vexlo::GameBoard;
using vexlo::testing::kPuzzle;
using vexlo::testing::kSolution;
using vexlo::testing::kTwoSolutionPuzzle;
using vexlo::ui::BoardView;
using vexlo::ui::MainWindow;
using vexlo::ui::NewPuzzleDialog;

// Each test starts from a new MainWindow built in init over the temporary data root and the
// scripted prompt, and reaches the dialog through the top-level widget list rather than through
// the window.
class NewPuzzleDialogTest : public QObject {
  Q_OBJECT

 private:
  // One temporary folder serves every test of this class, since it lives as long as the test
  // object; only the window is rebuilt per test.
  QTemporaryDir dataRoot_;
  // The tests read its told and questions lists and set its answers; init replaces it with a blank
  // one before each test so nothing carries over.
  vexlo::testing::ScriptedQtPrompt prompt_;
  // Held by pointer so that cleanup can destroy the window and init can build a new one for the
  // next test.
  std::unique_ptr<MainWindow> window_;

  // Returns the first top-level NewPuzzleDialog, or null when none exists; init checks that one
  // exists, so the tests use the result without a null check.
  NewPuzzleDialog* Dialog() const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<NewPuzzleDialog*>(widget)) return dialog;
    }
    return nullptr;
  }
  // Looks the button up by object name; the result is clicked directly, so a wrong name would
  // crash the test instead of failing it.
  static QPushButton* Button(QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  // Sends only a press, with no release, at the centre of the rect, given in the board view's own
  // coordinates.
  static void Press(NewPuzzleDialog* dialog, QRect at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(dialog->boardView(), button, {}, at.center());
  }
  // Serialises the board with WriteBoardState so that two boards can be compared as strings.
  static QString Snapshot(const GameBoard& board) {
    return QString::fromStdString(vexlo::WriteBoardState(board));
  }
  // Runs `inside` once the modal loop that `open` starts is running.
  static void WhileModal(const std::function<void()>& open, std::function<void()> inside) {
    // The zero-delay timer is queued before open() because open() does not return until the modal
    // loop ends; the timer fires inside that loop, so `inside` must close the dialog for
    // WhileModal to return.
    QTimer::singleShot(0, std::move(inside));
    open();
  }
  // The text goes through the Import dialog's editor and its OK.
  // OK on `text`; Cancel afterwards when the dialog stayed open on a text it refused.
  void Import(NewPuzzleDialog* dialog, const QString& text) {
    // Button6 is the dialog's Import button, which opens the Import dialog modally; pressing OK or
    // Cancel there ends that loop, and then Import returns.
    WhileModal([dialog] { Button(dialog, "Button6")->click(); },
               [dialog, text] {
                 dialog->importDialog().SetText(text);
                 Button(&dialog->importDialog(), "Button1")->click();
                 if (dialog->importDialog().isVisible()) {
                   Button(&dialog->importDialog(), "Button2")->click();
                 }
               });
  }

 private slots:
  // Settings are switched to a test-only store before any window reads them.
  void initTestCase() { vexlo::testing::UseFreshTestSettings("VexloNewPuzzleTest"); }

  void init() {
    prompt_ = vexlo::testing::ScriptedQtPrompt{};
    window_ = std::make_unique<MainWindow>(&prompt_, dataRoot_.path().toStdString());
    // The captions and prompt texts compared below are the English ones, so the language is set
    // first.
    window_->findChild<QAction*>(QStringLiteral("mnLangEnglish"))->trigger();
    window_->show();
    // Showing the window must already have created the dialog as a top-level widget, which every
    // test relies on.
    QVERIFY(Dialog() != nullptr);
  }

  // Destroys the window before the next init builds another one.
  void cleanup() { window_.reset(); }

  void captionsComeFromTheLanguageTable() {
    NewPuzzleDialog* dialog = Dialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Import or Create Sudoku"));
    QStringList captions;
    // The names are listed in the order of the captions below: Button5 is Load, Button6 Import,
    // Button3 Clear, Button1 Check, Button2 Play, Button4 Quit.
    for (const char* name : {"Button5", "Button6", "Button3", "Button1", "Button2", "Button4"}) {
      captions << Button(dialog, name)->text();
    }
    QCOMPARE(captions, (QStringList{"Load Puzzle", "&Import", "&Clear Grid", "Check Puzzle",
                                    "Play Puzzle", "&Quit"}));
    QCOMPARE(dialog->size(), QSize(545, 428));
  }

  void typingDigitsIntoTheEmptyBoard() {
    NewPuzzleDialog* dialog = Dialog();
    dialog->show();
    GameBoard& board = dialog->board();
    // On an empty board every open cell holds all nine candidates.
    QCOMPARE(board.cell(1, 1).digits, std::string("123456789"));

    // A left press on the 5 panel of A1 enters 5 there and removes 5 from its peers; A7 shares row
    // 1, so it keeps 12346789.
    Press(dialog, BoardView::PanelRect(1, 1, 5));
    QCOMPARE(board.cell(1, 1).state, CellState::BigNumber);
    QCOMPARE(board.cell(1, 1).digits, std::string("5"));
    QCOMPARE(board.cell(1, 7).digits, std::string("12346789"));
    // With 5 gone, the panel of 5 in A7 is hidden: the click lands on the cell itself.
    QCOMPARE(dialog->boardView()->HitAt(BoardView::PanelRect(1, 7, 5).center()).digit, 0);

    // A right press removes only candidate 3; B2 shares a box with A1, so its 5 is already gone,
    // which leaves 1246789.
    Press(dialog, BoardView::PanelRect(2, 2, 3), Qt::RightButton);
    QCOMPARE(board.cell(2, 2).digits, std::string("1246789"));

    // Taking the 5 back returns it to the peers at the end of their lists, so A7 reads 123467895
    // rather than a sorted list.
    Press(dialog, BoardView::CellRect(1, 1));  // the entered 5 taken back
    QCOMPARE(board.cell(1, 1).state, CellState::Open);
    QCOMPARE(board.cell(1, 1).digits, std::string("123456789"));
    QCOMPARE(board.cell(1, 7).digits, std::string("123467895"));
  }

  void loadPuzzleCopiesTheMainBoard() {
    // The main board is filled with a new puzzle first, so that Load has givens to copy.
    window_->findChild<QToolButton*>(QStringLiteral("btCreateVeryEasy"))->click();
    const vexlo::Game& game = window_->game();
    NewPuzzleDialog* dialog = Dialog();
    Button(dialog, "Button5")->click();
    vexlo::ForEachCell(dialog->board(), [&game](int r, int c, const vexlo::BoardCell& cell) {
      const vexlo::BoardCell& main = game.board().cell(r, c);
      // Givens become entered digits in the dialog, and every other main cell becomes an open
      // cell.
      QCOMPARE(cell.state, main.state == CellState::Fixed ? CellState::BigNumber : CellState::Open);
      if (main.state == CellState::Fixed) QCOMPARE(cell.digits, main.digits);
    });
  }

  void importAndCheckTellNoneOneOrSeveral() {
    NewPuzzleDialog* dialog = Dialog();
    dialog->show();
    // Each text is an 81-character line; kPuzzle starts with 5, so the third text repeats that 5
    // in A2 and gives a row clash.
    const struct {
      QString text;
      QString message;
    } cases[] = {
        {QString::fromLatin1(kPuzzle.data(), 81), QStringLiteral("Check OK")},
        {QString::fromLatin1(kTwoSolutionPuzzle),
         QStringLiteral("This puzzle has multiple solutions.")},
        {QStringLiteral("55") + QString::fromLatin1(kPuzzle.data() + 2, 79),
         QStringLiteral("Puzzle is not solvable")},
    };
    for (const auto& [text, message] : cases) {
      prompt_.told.clear();
      Import(dialog, text);
      // Each of the three texts is recognised as the one-line format.
      QCOMPARE(dialog->importDialog().LastFormat(), vexlo::ImportFormat::Line81);
      QCOMPARE(dialog->board().cell(1, 1).digits, std::string("5"));
      // Button1 is Check Puzzle: it reports through the prompt and leaves the dialog open.
      Button(dialog, "Button1")->click();
      QCOMPARE(prompt_.told, QStringList{message});
      QVERIFY(dialog->isVisible());
    }
    // After the last case the two 5s in row A are left marked as an error.
    QVERIFY(dialog->board().HasError());  // the clash of the last text is marked

    prompt_.told.clear();
    // A text in no known format is refused with a message; the helper's Cancel then closes the
    // Import dialog if it stayed open.
    Import(dialog, QStringLiteral("no puzzle"));
    QCOMPARE(prompt_.told, QStringList{QStringLiteral("Invalid format.")});
  }

  void clearGridAsksFirst() {
    NewPuzzleDialog* dialog = Dialog();
    // The dialog's board is filled directly, without going through Import.
    vexlo::LoadGridFromText(dialog->board(), kPuzzle);
    const QString loaded = Snapshot(dialog->board());
    // Answers are used in order: the first Clear Grid gets No and the second gets Yes.
    prompt_.answers = {false, true};
    Button(dialog, "Button3")->click();
    // After No the board is unchanged.
    QCOMPARE(Snapshot(dialog->board()), loaded);
    Button(dialog, "Button3")->click();
    QCOMPARE(prompt_.questions.size(), 2);
    QCOMPARE(prompt_.questions.front(), QStringLiteral("Clear the puzzle board. Are you sure?"));
    // After Yes, A1 is back to all nine candidates.
    QCOMPARE(dialog->board().cell(1, 1).digits, std::string("123456789"));
  }

  void playPuzzleFromTheToolButtonStartsAtLevelUnknown() {
    NewPuzzleDialog* dialog = Dialog();
    vexlo::LoadGridFromText(dialog->board(), kPuzzle);
    // This tool button opens the dialog modally, so the press on Button2 (Play Puzzle) has to run
    // inside its loop.
    auto* open = window_->findChild<QToolButton*>(QStringLiteral("btimport"));
    WhileModal([open] { open->click(); },
               [dialog] {
                 QVERIFY(dialog->isVisible());
                 Button(dialog, "Button2")->click();
               });
    // Playing closes the dialog, which ends the modal loop.
    QVERIFY(!dialog->isVisible());
    const vexlo::Game& game = window_->game();
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("levelLabel"))->text(),
             QStringLiteral("  Level:Unknown"));
    // The level label reads Unknown, and the game's board stores level 5.
    QCOMPARE(game.board().level, 5);
    // A puzzle with one solution is played with that solution stored.
    QCOMPARE(game.puzzle().GetSolution(), std::string(kSolution));
    QCOMPARE(game.board().cell(1, 1).state, CellState::Fixed);
    QVERIFY(window_->findChild<BoardView*>(QStringLiteral("boardView"))->isEnabled());
    QVERIFY(window_->findChild<QRadioButton*>(QStringLiteral("pencilAndPaperButton"))->isChecked());
    // A uniquely solvable puzzle is played without any message.
    QVERIFY(prompt_.told.isEmpty());
  }

  void unsolvableIsNeverPlayedAndSeveralAsks() {
    NewPuzzleDialog* dialog = Dialog();
    auto* open = window_->findChild<QAction*>(QStringLiteral("mnImportSudoku"));
    // The main board is recorded first to show that a refused puzzle never reaches the game.
    const QString before = Snapshot(PartsOf(window_->game()).board);

    // Two 5s in row A make the puzzle unsolvable.
    vexlo::LoadGridFromText(dialog->board(), "55" + std::string(kPuzzle.substr(2)));
    WhileModal([open] { open->trigger(); },
               [dialog] {
                 // Play Puzzle on an unsolvable grid only reports it; Button4 (Quit) then closes
                 // the dialog and ends the modal loop.
                 Button(dialog, "Button2")->click();
                 QVERIFY(dialog->isVisible());  // refused: the dialog stays open
                 Button(dialog, "Button4")->click();
               });
    QCOMPARE(prompt_.told, QStringList{QStringLiteral("Puzzle is not solvable")});
    QCOMPARE(Snapshot(PartsOf(window_->game()).board), before);

    vexlo::LoadGridFromText(dialog->board(), kTwoSolutionPuzzle);
    // The same question is asked twice: No keeps the dialog open, and Yes plays the puzzle.
    prompt_.answers = {false, true};
    WhileModal([open] { open->trigger(); },
               [dialog] {
                 Button(dialog, "Button2")->click();  // No: still here
                 QVERIFY(dialog->isVisible());
                 Button(dialog, "Button2")->click();  // Yes: played
               });
    QCOMPARE(
        prompt_.questions,
        QStringList(2, QStringLiteral(
                           "This puzzle has multiple solutions. Do you want to solve it anyway?")));
    // A puzzle with several solutions is played at level 5 with no solution stored.
    QCOMPARE(PartsOf(window_->game()).board.level, 5);
    QVERIFY(PartsOf(window_->game()).puzzle.GetSolution().empty());
  }
};

}  // namespace

VEXLO_QTEST(NewPuzzleDialogTest)
#include "new_puzzle_dialog_test.moc"
