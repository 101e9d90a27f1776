// The main window: its controls, its layout, start-up in Chinese, new game and restart from
// the tool bar, and the Language menu.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <set>
#include <string>

#include "game/game_parts.h"
#include "qtest_registry.h"
#include "scripted_prompt_fixture.h"
#include "settings/language_active.h"
#include "test_settings_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/digit_counter_bar.h"

namespace {

using vexlo::ui::MainWindow;

using ScriptedPrompt = vexlo::testing::ScriptedQtPrompt;

// Every control and menu item that the window's commands and texts address by name.
const char* const kNamedWidgets[] = {"boardView",
                                     "clockLabel",
                                     "levelLabel",
                                     "statusText",
                                     "boardPanel",
                                     "grpshowcandidates",
                                     "grpColorPanel",
                                     "pencilAndPaperButton",
                                     "partCandidatesButton",
                                     "allCandidatesButton",
                                     "autoUpdateCandidatesBox",
                                     "markingBox",
                                     "colorgrid1",
                                     "bt_clearcolor",
                                     "bthelp1",
                                     "bthelp2",
                                     "lbl1",
                                     "solvedBanner",
                                     "topToolBar",
                                     "bottomToolBar",
                                     "btDisplayYourGameList",
                                     "btsave",
                                     "btprintableBoard",
                                     "btimport",
                                     "btCreateVeryEasy",
                                     "btCreateGentle",
                                     "btCreateModerate",
                                     "btCreateTough",
                                     "btCreateDiabolical",
                                     "btRestart",
                                     "btsolve",
                                     "btcopy",
                                     "btsavepic",
                                     "btcheck",
                                     "btShowhint",
                                     "btStartBranch",
                                     "btAccept",
                                     "btRejectBranch",
                                     "btfirst",
                                     "btback",
                                     "btnext",
                                     "btlast",
                                     "ToolButton1"};

// Menus are found here through their actions: "mnFile" must be the object name of a QAction, as
// the start-up test reads its text that way.
const char* const kMenuItems[] = {"mnFile",
                                  "mnSaveCurrentBoard",
                                  "mnDisplayYourGameList1",
                                  "mnPrintableBoard",
                                  "mnImportSudoku",
                                  "N5",
                                  "mnContinue",
                                  "N18",
                                  "mnExit",
                                  "mnNewGame",
                                  "mnVeryEasy",
                                  "mnGentle",
                                  "mnModerate",
                                  "mnTough",
                                  "mnDiabolical",
                                  "N1",
                                  "mnDisplayYourGameList2",
                                  "mnTools",
                                  "mnAppearance",
                                  "N2",
                                  "savet",
                                  "mnLoadReplay",
                                  "N3",
                                  "mnCopyPuzzleToClipboard",
                                  "mnHelp",
                                  "mnContent",
                                  "N15",
                                  "mnC1",
                                  "mnC2",
                                  "mnC3",
                                  "mnC4",
                                  "N4",
                                  "mnAbout",
                                  "mnLanguage",
                                  "mnLangChinese",
                                  "mnLangEnglish",
                                  "mnLangJapanese"};

QString Zh(const char* key) {
  // Built once on first call and reused, so the Chinese checks compare with the table's texts
  // instead of writing them out.
  static const vexlo::LanguageTable table = vexlo::BuiltInTable(vexlo::Language::Chinese);
  return QString::fromStdString(table.LangText(key));
}

// Adds the values of the nine counters; on a new game this is the number of givens, and on an
// empty board it is 0.
int CounterSum(MainWindow& window) {
  int sum = 0;
  for (int d = 1; d <= 9; ++d) {
    sum += window.findChild<vexlo::ui::DigitCounterBar*>(QStringLiteral("digitCounter%1").arg(d))
               ->value();
  }
  return sum;
}

// The hidden dialog of that name among the program's windows.
QWidget* TopLevel(const char* name) {
  // Searches the application's top-level widgets by object name; it returns nullptr when none
  // matches, and the caller then crashes.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String(name)) return widget;
  }
  return nullptr;
}

QPoint ClientPos(MainWindow& window, const char* name) {
  auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
  // The menu bar's height is taken off, so positions are measured from the top of the client area,
  // as the designed layout numbers are.
  return widget->mapTo(&window, QPoint(0, 0)) - QPoint(0, window.menuBar()->height());
}

}  // namespace

// One data folder serves every slot; MakeWindow removes only the last game, so settings such as
// the chosen language carry over from one window to the next.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dataRoot_;
  ScriptedPrompt prompt_;

  std::unique_ptr<MainWindow> MakeWindow() {
    // Every window starts as on a first run: no last game of an earlier test to continue.
    QFile::remove(dataRoot_.filePath(QStringLiteral("vexlo/lastgame.dat")));
    // Shown at once, so layout sizes, positions and enabled states are settled before the checks.
    auto window = std::make_unique<MainWindow>(&prompt_, dataRoot_.path().toStdString());
    window->show();
    return window;
  }

  // A failing QVERIFY here returns only from this helper, so the slot goes on after the failure is
  // recorded.
  static void Click(MainWindow& window, const char* name) {
    auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY(button != nullptr);
    button->click();
  }

 private slots:
  void initTestCase() {
    vexlo::testing::UseFreshTestSettings("VexloTest");
    // The start-up check expects this name as the window title in Chinese, and the English check
    // expects it without its last word.
    QApplication::setApplicationDisplayName(QStringLiteral("Vexlo 5.0 正式版"));
  }

  void everyNamedControlIsThere() {
    auto window = MakeWindow();
    for (const char* name : kNamedWidgets) {
      // The name is given as the failure message, so a failure says which control is missing.
      QVERIFY2(window->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, name);
    }
    for (const char* name : kMenuItems) {
      QVERIFY2(window->findChild<QAction*>(QString::fromLatin1(name)) != nullptr, name);
    }
    for (int d = 1; d <= 9; ++d) {
      auto* digit = window->findChild<QToolButton*>(QStringLiteral("digitButton%1").arg(d));
      QVERIFY(digit != nullptr && digit->isCheckable());
      QCOMPARE(digit->text(), QString::number(d));
      auto* counter =
          window->findChild<vexlo::ui::DigitCounterBar*>(QStringLiteral("digitCounter%1").arg(d));
      QVERIFY(counter != nullptr);
      // Each counter is an 11 by 57 vertical bar whose maximum is 9.
      QCOMPARE(counter->size(), QSize(11, 57));
      QCOMPARE(counter->maximum(), 9);
      QCOMPARE(counter->orientation(), Qt::Vertical);
    }
    for (const char* name : {"btsave", "btCreateTough", "btlast", "ToolButton1"}) {
      QVERIFY2(!window->findChild<QToolButton*>(QString::fromLatin1(name))->icon().isNull(), name);
    }
  }

  void layoutFollowsTheDesign() {
    auto window = MakeWindow();
    QCOMPARE(window->width(), 593);
    // The designed client height of 540 px is measured without the menu bar.
    QCOMPARE(window->height() - window->menuBar()->height(), 540);
    QCOMPARE(ClientPos(*window, "boardPanel"), QPoint(6, 31));
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("boardPanel"))->size(), QSize(466, 462));
    // The board view sits 25 px right of and 20 px below the board panel's corner.
    QCOMPARE(ClientPos(*window, "boardView"), QPoint(6 + 25, 31 + 20));
    QCOMPARE(ClientPos(*window, "grpshowcandidates"), QPoint(480, 40));
    QCOMPARE(ClientPos(*window, "grpColorPanel"), QPoint(480, 219));
    QCOMPARE(ClientPos(*window, "bthelp1"), QPoint(571, 37));
    QCOMPARE(ClientPos(*window, "bthelp2"), QPoint(571, 217));
    // Digit button 5 is placed 38 px right of and 104 px below the mode group's corner.
    QCOMPARE(ClientPos(*window, "digitButton5"), QPoint(480 + 38, 40 + 104));
    QCOMPARE(ClientPos(*window, "digitCounter1").y(), 432);
    QCOMPARE(ClientPos(*window, "digitCounter1").x(), 481);
    // The ninth counter, 11 px wide, ends at x = 592, one pixel inside the 593 px window.
    QCOMPARE(ClientPos(*window, "digitCounter9").x() + 11, 593 - 1);
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("topToolBar"))->height(), 29);
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("bottomToolBar"))->height(), 26);
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("clockLabel"))->size(), QSize(77, 22));
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("levelLabel"))->size(), QSize(158, 22));
  }

  // A control the window forgot to list would keep its first English caption in every
  // language; a key a table lacks would show an empty caption or hint.
  void everyControlIsListedWithAKeyEveryTableKnows() {
    auto window = MakeWindow();
    std::set<const QObject*> listed;
    // Every control the window listed with a key, for the membership checks below.
    for (const auto& entry : window->controlKeys().entries()) listed.insert(entry.control);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
      // Qt's own, and the windows the main window owns (the candidate tile) list theirs.
      if (button->objectName().startsWith(QLatin1String("qt_")) ||
          button->window() != window.get()) {
        continue;
      }
      // Counting into a set, so this checks that the button appears among the entries.
      QVERIFY2(listed.count(button) == 1, qPrintable(button->objectName()));
    }
    for (QAction* entry : window->menuBar()->actions()) {
      QMenu* menu = entry->menu();
      QVERIFY2(listed.count(menu) == 1, qPrintable(menu->objectName()));
      for (QAction* item : menu->actions()) {
        // Submenu entries pass without being listed themselves; their menus are listed through the
        // menu bar's own entries.
        QVERIFY2(listed.count(item) == 1 || item->menu() != nullptr, qPrintable(item->text()));
      }
    }
    // The languages are offered under their own names, and the Language menu says its title
    // in two languages at once: the program words these. The developer item never shows.
    const std::set<std::string> namedByTheProgram = {"mnLanguage", "mnLangChinese", "mnLangEnglish",
                                                     "mnLangJapanese", "mnN11"};
    QStringList missing;
    for (vexlo::Language language :
         {vexlo::Language::Chinese, vexlo::Language::English, vexlo::Language::Japanese}) {
      const vexlo::LanguageTable table = vexlo::BuiltInTable(language);
      for (const auto& entry : window->controlKeys().entries()) {
        const auto* action = qobject_cast<const QAction*>(entry.control);
        // Only controls that show a caption or hint count: buttons, menus, group boxes and actions
        // that are not separators; labels and separators are left out.
        const bool texted = qobject_cast<QAbstractButton*>(entry.control) != nullptr ||
                            qobject_cast<QMenu*>(entry.control) != nullptr ||
                            qobject_cast<QGroupBox*>(entry.control) != nullptr ||
                            (action != nullptr && !action->isSeparator());
        if (!texted || namedByTheProgram.count(entry.key) == 1) continue;
        // Either a caption key or a hint key is enough for a control to count as known.
        if (!table.HasKey(entry.key + ".caption") && !table.HasKey(entry.key + ".hint")) {
          missing << QString::fromStdString(entry.key);
        }
      }
    }
    // Missing keys from all three tables are gathered and reported in one message, so a key
    // missing in more than one language appears once for each.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
  }

  void startsInChineseWithAnEmptyDisabledBoard() {
    auto window = MakeWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Vexlo 5.0 正式版"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnFile"))->text(),
             Zh("mnfile.caption").trimmed());
    QCOMPARE(window->findChild<QRadioButton*>(QStringLiteral("pencilAndPaperButton"))->text(),
             QStringLiteral("纸笔模式"));
    QVERIFY(window->findChild<QAction*>(QStringLiteral("mnLangChinese"))->isChecked());
    QVERIFY(!window->findChild<QWidget*>(QStringLiteral("boardView"))->isEnabled());
    QVERIFY(window->findChild<QRadioButton*>(QStringLiteral("pencilAndPaperButton"))->isChecked());
    QCOMPARE(CounterSum(*window), 0);
    QVERIFY(!window->findChild<QToolButton*>(QStringLiteral("btback"))->isEnabled());
    // The replay folder is created at start-up inside the data folder.
    QVERIFY(QDir(dataRoot_.filePath(QStringLiteral("vexlo/replay"))).exists());
    // Commands that need a puzzle wait for one.
    for (const char* name : {"btShowhint", "btcheck", "btsolve", "btRestart"}) {
      QVERIFY2(!window->findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled(), name);
    }
    // A new game enables the four commands that need a puzzle.
    Click(*window, "btCreateGentle");
    for (const char* name : {"btShowhint", "btcheck", "btsolve", "btRestart"}) {
      QVERIFY2(window->findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled(), name);
    }
  }

  void newGameFromTheToolBar() {
    auto window = MakeWindow();
    Click(*window, "btCreateTough");
    const vexlo::Game& game = window->game();
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("levelLabel"))->text(),
             Zh("msg_ndtxt_tough"));
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("boardView"))->isEnabled());
    const std::string puzzle = game.puzzle().GetPuzzle();
    // Givens are the non-zero characters of the 81-cell puzzle string: one with 51 zeros has 30
    // givens, and the counters must add up to 30.
    const int givens = 81 - static_cast<int>(std::count(puzzle.begin(), puzzle.end(), '0'));
    QCOMPARE(CounterSum(*window), givens);
    QVERIFY(window->findChild<QToolButton*>(QStringLiteral("digitButton1"))->isChecked());
    QVERIFY(window->findChild<QToolButton*>(QStringLiteral("btStartBranch"))->isEnabled());
    QVERIFY(!window->findChild<QToolButton*>(QStringLiteral("btAccept"))->isEnabled());
    // QTRY waits until the running clock has passed 200 ms, and the label must then show exactly
    // the clock's caption.
    QTRY_VERIFY(game.clock().Milliseconds() >= 200);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("clockLabel"))->text(),
             QString::fromStdString(game.clock().caption()));
  }

  void countersShowTheGameCounts() {
    auto window = MakeWindow();
    // The counter array is indexed from 0, so index 4 drives digitCounter5 and index 6 drives
    // digitCounter7.
    PartsOf(window->game()).digitCounters[4] = {9, vexlo::colors::kRed};
    PartsOf(window->game()).digitCounters[6] = {3, vexlo::colors::kBlue};
    // The counters change only when ShowGame copies the game's state into the widgets.
    window->ShowGame();
    auto* five = window->findChild<vexlo::ui::DigitCounterBar*>(QStringLiteral("digitCounter5"));
    auto* seven = window->findChild<vexlo::ui::DigitCounterBar*>(QStringLiteral("digitCounter7"));
    QCOMPARE(five->value(), 9);
    QCOMPARE(five->barColor(), vexlo::colors::kRed);
    QCOMPARE(seven->value(), 3);
    QCOMPARE(seven->barColor(), vexlo::colors::kBlue);
  }

  void restartAsksAndKeepsTheGivens() {
    auto window = MakeWindow();
    prompt_.questions.clear();
    Click(*window, "btRestart");
    // With no game yet, restart asks nothing.
    QVERIFY(prompt_.questions.isEmpty());  // no game yet

    Click(*window, "btCreateVeryEasy");
    const std::string puzzle = PartsOf(window->game()).puzzle.GetPuzzle();
    // The prompt will accept the restart question.
    prompt_.answers = {true};
    Click(*window, "btRestart");
    // Exactly one question is asked, with the table's restart text.
    QCOMPARE(prompt_.questions, QStringList{Zh("msg_restart")});
    QCOMPARE(PartsOf(window->game()).puzzle.GetPuzzle(), puzzle);
    // After the restart the board holds only the givens, so its string equals the puzzle again.
    QCOMPARE(PartsOf(window->game()).board.GetPuzzleString(), puzzle);
  }

  void languageMenuSwitchesAndIsRemembered() {
    {
      auto window = MakeWindow();
      // A game is started first so that the level label has a text to translate.
      Click(*window, "btCreateGentle");
      window->findChild<QAction*>(QStringLiteral("mnLangEnglish"))->trigger();
      QCOMPARE(window->findChild<QAction*>(QStringLiteral("mnFile"))->text(),
               QStringLiteral("&File"));
      QCOMPARE(window->windowTitle(), QStringLiteral("Vexlo 5.0"));
      auto* counter = window->findChild<QProgressBar*>(QStringLiteral("digitCounter4"));
      // The tool tip shows the digit and the counter's current value, whatever that value is.
      QCOMPARE(counter->toolTip(), QStringLiteral("4: %1 of 9 placed").arg(counter->value()));
      QCOMPARE(window->findChild<QLabel*>(QStringLiteral("levelLabel"))->text(),
               QStringLiteral("  Level:Gentle"));
      QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("grpshowcandidates"))->title(),
               QStringLiteral("Operation Mode"));
      // The dialogs follow at once, hidden ones too.
      QCOMPARE(TopLevel("frmAppearance")->windowTitle(), QStringLiteral("Appearance"));
    }
    {
      auto window = MakeWindow();
      // The second window reads the language the first one chose from the settings.
      QVERIFY(window->findChild<QAction*>(QStringLiteral("mnLangEnglish"))->isChecked());
      QCOMPARE(window->findChild<QRadioButton*>(QStringLiteral("allCandidatesButton"))->text(),
               QStringLiteral("All Candidates"));
      // Switching back stores Chinese, so the settings are left as later windows expect at start.
      window->findChild<QAction*>(QStringLiteral("mnLangChinese"))->trigger();
    }
    QCOMPARE(QSettings().value(QStringLiteral("Language")).toString(), QStringLiteral("zh"));
  }
};

VEXLO_QTEST(MainWindowTest)
#include "main_window_test.moc"
