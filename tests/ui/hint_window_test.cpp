// The hint window driven like the player does: it opens beside the main window with the first
// finding, what it does and "Do It For Me", carries out a single with one history step, cycles
// its caption, shows "Thinking..." while a search runs, follows a change of language, keeps
// the advanced setting, lays its colours over the board and takes them away on closing, which
// also drops a shown finding, and says when the board is solved.

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "game/game.h"
#include "game/game_parts.h"
#include "game/hint_session.h"
#include "hints/hint_engine.h"
#include "known_puzzle_fixture.h"
#include "qtest_registry.h"
#include "settings/language_active.h"
#include "settings/memory_key_value_store.h"
#include "ui/board/board_view.h"
#include "ui/hints/hint_window.h"
#include "ui/language/language_switch.h"

using namespace vexlo;
using namespace vexlo::testing;
using vexlo::ui::BoardView;
using vexlo::ui::HintWindow;

namespace {

// Answers no to every question and drops every message, so no dialog can block a test.
class SilentPrompt : public Prompt {
 public:
  bool AskYesNo(const std::string&) override { return false; }
  void Tell(const std::string&) override {}
};

// A game on a known puzzle in "All Candidates", drawn by a board view inside a stand-in for
// the main window.
struct Table {
  EnglishLanguage language;
  SilentPrompt prompt;
  // language is declared before game, so it already exists when the lambda, which captures this,
  // looks texts up in it.
  Game game{prompt, [this](std::string_view key) { return language.LangText(key); }};
  hints::HintEngine engine;
  MemoryKeyValueStore settings;
  QWidget mainWindow;
  // mainWindow is declared before view and so is destroyed after it; the view is removed from its
  // parent first instead of being deleted twice.
  BoardView view{PartsOf(game).board, &mainWindow};
  HintWindow window{language, nullptr, &settings};

  // With solved set, every cell that is not fixed gets its solution digit as a big number before
  // the board is painted.
  explicit Table(bool solved = false) {
    PartsOf(game).puzzle.LoadPuzzle(kPuzzle);
    PartsOf(game).puzzle.LoadSolution(kSolution);
    PartsOf(game).mode = OperationMode::AllCandidates;
    game.LoadBoardFromHolder(true);
    if (solved) {
      for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
          BoardCell& cell = PartsOf(game).board.cell(r, c);
          if (cell.state == CellState::Fixed) continue;
          cell.state = CellState::BigNumber;
          // The solution is stored row by row: cell (2, 3) reads index 9 * 1 + 3 - 1 = 11.
          cell.digits = std::string(1, kSolution[static_cast<std::size_t>(9 * (r - 1) + c - 1)]);
        }
      }
    }
    PartsOf(game).board.PaintAll();
    // The history starts only after the board is final, so its first step is the loaded board.
    game.StartHistory();
    mainWindow.setGeometry(40, 30, 640, 560);
    view.move(10, 10);
    view.resize(view.sizeHint());
  }

  // The view gets the overlay, and the main window sets where the hint window is placed.
  void Open() { window.Open(engine, HintWiringOf(game), &view, &mainWindow); }
  QString Text() const {
    return window.findChild<QTextEdit*>(QStringLiteral("hintText"))->toPlainText();
  }
  QString Caption() const {
    return window.findChild<QPushButton*>(QStringLiteral("hintButton"))->text();
  }
};

// The image is written only when VEXLO_SCREENSHOT_DIR is set; otherwise nothing is saved.
void SaveShot(const QImage& image, const char* name) {
  const QByteArray dir = qgetenv("VEXLO_SCREENSHOT_DIR");
  if (!dir.isEmpty()) image.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
}

}  // namespace

class HintWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutAndTexts() {
    Table t;
    QCOMPARE(t.window.windowTitle(), QStringLiteral("Show Hint"));
    QCOMPARE(t.window.findChild<QPushButton*>(QStringLiteral("closeButton"))->text(),
             QStringLiteral("Close"));
    QVERIFY(t.window.findChild<QCheckBox*>(QStringLiteral("advancedBox"))
                ->text()
                .startsWith(QStringLiteral("Use advanced techniques")));
    // Both geometries are in the hint window's own coordinates and are compared to the pixel.
    QCOMPARE(t.window.findChild<QPushButton*>(QStringLiteral("hintButton"))->geometry(),
             QRect(475, 3, 113, 33));
    QCOMPARE(t.window.findChild<QTextEdit*>(QStringLiteral("hintText"))->geometry(),
             QRect(3, 3, 462, 73));
    QVERIFY(t.window.findChild<QTextEdit*>(QStringLiteral("hintText"))->isReadOnly());
    // The main window stays usable beside it.
    QVERIFY(!t.window.isModal());
  }

  // The screen is 1280 x 800 and the window 595 x 182, with a 4-pixel gap: 660 + 4 = 664 on the
  // right and 640 - 595 - 4 = 41 on the left. With room on neither side it goes to 1280 - 595 =
  // 685; too low, it moves up to 800 - 182 = 618.
  void placedBesideTheMainWindowAndKeptOnTheScreen() {
    const QRect screen(0, 0, 1280, 800);
    const QSize size(595, 182);
    struct {
      QRect main;
      QPoint expected;
    } const cases[] = {
        {QRect(0, 0, 660, 700), QPoint(664, 0)},      // room on the right
        {QRect(640, 20, 620, 700), QPoint(41, 20)},   // room on the left only
        {QRect(100, 0, 800, 780), QPoint(685, 0)},    // no room: over the right-hand edge
        {QRect(0, 700, 660, 700), QPoint(664, 618)},  // kept on the screen
    };
    for (const auto& c : cases) {
      QCOMPARE(HintWindow::PlaceBeside(c.main, size, screen), c.expected);
    }
  }

  void opensWithTheFirstFindingAndCyclesThroughThreeHints() {
    Table t;
    t.Open();
    t.window.show();
    QVERIFY(!t.Text().isEmpty());
    QCOMPARE(t.Caption(), QStringLiteral("Do It For Me"));
    QVERIFY(t.window.findChild<QLabel*>(QStringLiteral("resultText"))
                ->text()
                .startsWith(QStringLiteral("places ")));
    t.view.repaint();
    QImage board = t.view.grab().toImage();
    QImage dialog = t.window.grab().toImage();
    // The screenshot stacks the board above the dialog, with 10-pixel margins and a 10-pixel gap
    // between them.
    QImage shot(std::max(board.width(), dialog.width()) + 20, board.height() + dialog.height() + 30,
                QImage::Format_RGB32);
    shot.fill(Qt::lightGray);
    {
      QPainter p(&shot);
      p.drawImage(10, 10, board);
      p.drawImage(10, board.height() + 20, dialog);
    }
    SaveShot(shot, "hint_window.png");

    // Each round runs in two steps. Do It For Me adds one history step, clears the text and shows
    // Next Hint; Next Hint then shows the next finding with Do It For Me.
    for (int hint = 0; hint < 3; ++hint) {
      QVERIFY(t.engine.pendingPlacement);  // this puzzle starts with singles
      const std::size_t steps = PartsOf(t.game).history.steps().size();
      QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("hintButton")),
                        Qt::LeftButton);
      QCOMPARE(PartsOf(t.game).history.steps().size(), steps + 1);
      QCOMPARE(t.Caption(), QStringLiteral("Next Hint"));
      QVERIFY(t.Text().isEmpty());
      QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("hintButton")),
                        Qt::LeftButton);
      QCOMPARE(t.Caption(), QStringLiteral("Do It For Me"));
      QVERIFY(!t.Text().isEmpty());
    }
    QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("closeButton")),
                      Qt::LeftButton);
    QVERIFY(!t.window.isVisible());
  }

  void thinkingIsShownWhileTheSearchRuns() {
    Table t;
    QStringList shown;
    // Connecting before Open records every text the window shows while it opens; the lambda keeps
    // references to t and shown, both of which outlive the test's use.
    connect(t.window.findChild<QTextEdit*>(QStringLiteral("hintText")), &QTextEdit::textChanged,
            this, [&t, &shown] { shown << t.Text(); });
    t.window.show();
    t.Open();
    // "Thinking..." stands in the window until the search's finding replaces it.
    QVERIFY(shown.size() >= 2);
    QCOMPARE(shown[shown.size() - 2], QStringLiteral("Thinking..."));
    QVERIFY(shown.last() != QStringLiteral("Thinking..."));
  }

  // Escape closes the window and clears hintPending without carrying out the finding, so the last
  // history step is unchanged and opening again shows the same first finding.
  void escapeClosesAndDropsTheShownFinding() {
    Table t;
    t.Open();
    t.window.show();
    QVERIFY(t.engine.hintPending);
    const QString first = t.Text();
    const std::string board = PartsOf(t.game).history.steps().back();
    QTest::keyClick(&t.window, Qt::Key_Escape);
    QVERIFY(!t.window.isVisible());
    QVERIFY(!t.engine.hintPending);
    QCOMPARE(PartsOf(t.game).history.steps().back(), board);
    t.Open();
    QCOMPARE(t.Text(), first);
  }

  void hintTextsFollowTheLanguageWhileOpen() {
    Table t;
    t.Open();
    t.window.show();
    const QString english = t.Text();
    QVERIFY(english.contains(QStringLiteral(" must be ")) ||
            english.contains(QStringLiteral(" can only be ")));
    QVERIFY(t.window.findChild<QLabel*>(QStringLiteral("resultText"))
                ->text()
                .startsWith(QStringLiteral("places ")));
    // The loop ends on English, so the final text must equal the first one, and hintPending shows
    // that no new search ran.
    for (const auto& [language, caption] :
         {std::pair{Language::Japanese, QStringLiteral("代わりに実行")},
          std::pair{Language::Chinese, QStringLiteral("帮我完成")},
          std::pair{Language::English, QStringLiteral("Do It For Me")}}) {
      t.language.SelectLanguage(language);
      QEvent change(QEvent::LanguageChange);
      QApplication::sendEvent(&t.window, &change);
      QCOMPARE(t.Caption(), caption);
      QCOMPARE(t.engine.language(), language);
      QCOMPARE(t.Text().toStdString(), t.engine.HintText());
    }
    QCOMPARE(t.Text(), english);
    QVERIFY2(t.engine.hintPending, "switching the language does not search again");
  }

  void advancedSettingIsRememberedAndReachesTheEngine() {
    MemoryKeyValueStore settings;
    EnglishLanguage language;
    {
      HintWindow window(language, nullptr, &settings);
      QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("advancedBox"))
                  ->isChecked());  // on at the first start
      window.findChild<QCheckBox*>(QStringLiteral("advancedBox"))->setChecked(false);
    }
    HintWindow again(language, nullptr, &settings);
    QVERIFY(!again.findChild<QCheckBox*>(QStringLiteral("advancedBox"))->isChecked());
    Table t;
    // Copying the stored values gives t a store where advanced is off, so the window built over it
    // starts off and passes that to the engine.
    t.settings.values = settings.values;
    HintWindow window(t.language, nullptr, &t.settings);
    window.Open(t.engine, HintWiringOf(t.game), &t.view, &t.mainWindow);
    QVERIFY(!t.engine.advanced());
    window.findChild<QCheckBox*>(QStringLiteral("advancedBox"))->setChecked(true);
    QVERIFY(t.engine.advanced());
    // Ticking the box must both switch the engine over and store "1" under HintAdvanced.
    QCOMPARE(t.settings.values.at("HintAdvanced"), std::string("1"));
  }

  void eliminationIsSaidAndMarkedOverTheBoardAndGoneAfterClosing() {
    Table t;
    // Its first finding is locked candidates: 7 in F1 and F3 of the middle-left box.
    PartsOf(t.game).puzzle.LoadPuzzle(kLockedCandidatesFirst);
    t.game.LoadBoardFromHolder(true);
    PartsOf(t.game).board.PaintAll();
    t.game.StartHistory();
    t.view.repaint();
    const QImage before = t.view.grab().toImage();
    // The immediately called lambda records every cell's own background before the hint is shown,
    // for comparison while the overlay is up.
    const std::vector<Color> shading = [&t] {
      std::vector<Color> colours;
      for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) colours.push_back(PartsOf(t.game).board.cell(r, c).background);
      }
      return colours;
    }();
    t.Open();
    t.window.show();
    QVERIFY2(t.window.findChild<QLabel*>(QStringLiteral("resultText"))
                 ->text()
                 .startsWith(QStringLiteral("removes 7 from ")),
             qPrintable(t.Text() + QLatin1Char('|') +
                        t.window.findChild<QLabel*>(QStringLiteral("resultText"))->text()));
    QVERIFY(!t.view.overlay().removed.empty());
    for (const BoardCandidate& c : t.view.overlay().removed) QCOMPARE(c.digit, 7);
    // The overlay, and not the cell's background, gives cell (6, 1) its fuchsia colour.
    QCOMPARE(t.view.overlay().CellColor(6, 1), colors::kFuchsia);
    t.view.repaint();
    QVERIFY(t.view.grab().toImage() != before);
    std::vector<Color> during;
    for (int r = 1; r <= 9; ++r) {
      for (int c = 1; c <= 9; ++c) during.push_back(PartsOf(t.game).board.cell(r, c).background);
    }
    QVERIFY(during == shading);  // the board keeps its own colours underneath

    // Escape must empty the overlay, so the repainted board matches the image taken before the
    // hint.
    QTest::keyClick(&t.window, Qt::Key_Escape);
    QVERIFY(t.view.overlay().Empty());
    t.view.repaint();
    QCOMPARE(t.view.grab().toImage(), before);
  }

  void aMoveOfThePlayerWhileOpenDropsTheShownHint() {
    Table t;
    t.Open();
    t.window.show();
    // FollowBoard is handed a function that builds the wiring afresh, so it sees the game as it is
    // at that moment.
    const auto wiring = [&t] { return HintWiringOf(t.game); };
    t.window.FollowBoard(wiring);  // nothing changed: the hint stays
    QCOMPARE(t.Caption(), QStringLiteral("Do It For Me"));
    QVERIFY(!t.view.overlay().Empty());

    // A player's move changes the board; the next FollowBoard must drop the shown hint and its
    // overlay and offer Next Hint.
    t.game.ClickCandidate(1, 3, 4, MouseButton::Left);  // the 4 of A3, a right digit
    t.window.FollowBoard(wiring);
    QVERIFY(t.Text().isEmpty());
    QCOMPARE(t.Caption(), QStringLiteral("Next Hint"));
    QVERIFY(t.view.overlay().Empty());
    QTest::mouseClick(t.window.findChild<QPushButton*>(QStringLiteral("hintButton")),
                      Qt::LeftButton);
    QCOMPARE(t.Caption(), QStringLiteral("Do It For Me"));
  }

  // On a solved board the window says so and offers Next Hint instead of Do It For Me.
  void solvedBoardIsSaid() {
    Table t(true);
    t.Open();
    QCOMPARE(t.Text(), QStringLiteral("All solved!"));
    QCOMPARE(t.Caption(), QStringLiteral("Next Hint"));
  }
};

VEXLO_QTEST(HintWindowTest)
#include "hint_window_test.moc"
