// The saved-games list and the save dialog, driven offscreen: the grid shows the file's
// games, OK opens the selected one, OK on an empty list leaves the game alone, Delete
// removes the row.

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "game/game_parts.h"
#include "game/saved_game_commands.h"
#include "qtest_registry.h"
#include "settings/language_active.h"
#include "storage/board_state.h"
#include "storage/text_file.h"
#include "ui/dialogs/save_game_dialog.h"
#include "ui/dialogs/saved_games_dialog.h"
#include "ui/language/language_switch.h"

using namespace vexlo;
using vexlo::ui::SavedGamesDialog;
using vexlo::ui::SaveGameDialog;

namespace {

// Confirms every yes/no question and drops every message, so nothing the game or dialogs ask can
// block the test waiting for a window.
class YesPrompt : public Prompt {
 public:
  bool AskYesNo(const std::string&) override { return true; }
  void Tell(const std::string&) override {}
};

// Members are built in declaration order, so the game gets a language and prompt that already
// exist and the dialog a game. The game's text lookup reads the language each time it is called,
// so later SelectLanguage calls change the game's texts too.
struct Setup {
  QTemporaryDir root;
  ActiveLanguage language;
  YesPrompt prompt;
  Game game{prompt, [this](std::string_view key) { return language.LangText(key); }};
  SavedGamesDialog list{game, language};

  // English is chosen and announced before Start, so the list's headers and level names compare
  // against English text. The game keeps its data in the temporary folder, which QTemporaryDir
  // deletes with the Setup.
  Setup() {
    language.SelectLanguage(Language::English);
    vexlo::ui::NotifyLanguageChange();
    game.Start(root.path().toStdString());
  }
};

// Showing the widget and processing events lets it lay out and paint before the grab. The picture
// goes to the system temp folder under the given name.
void Grab(QWidget& widget, const char* name) {
  widget.show();
  QCoreApplication::processEvents();
  widget.grab().save(QDir::temp().filePath(QString::fromLatin1(name)));
}

}  // namespace

class SavedGamesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Two games are saved at levels 2 and 4, and the first board is kept as text. After a level-4
  // game is started, opening row 0 must bring that exact board and level 2 back.
  void listsOpensAndDeletes() {
    Setup s;
    s.game.NewGame(2);
    SaveCurrentBoard(s.game, "Moderate game", 2);
    const std::string saved = WriteBoardState(PartsOf(s.game).board);
    s.game.NewGame(4);
    SaveCurrentBoard(s.game, "Hard one", 4);

    // The list reads the saved games only on Fill, so it is filled after both saves.
    s.list.Fill();
    QCOMPARE(s.list.gameTable->rowCount(), 2);
    QCOMPARE(s.list.gameTable->item(1, 1)->text(), QStringLiteral("Diabolical"));
    QCOMPARE(s.list.gameTable->horizontalHeaderItem(0)->text(), QStringLiteral("Game Name"));
    Grab(s.list, "vexlo_game_list.png");

    s.list.gameTable->selectRow(0);
    s.list.okButton->click();
    QCOMPARE(WriteBoardState(PartsOf(s.game).board), saved);
    QCOMPARE(PartsOf(s.game).board.level, 2);

    // Filling again shows the file as it is after the open; deleting row 1 must shrink both the
    // table and the file's list to one game.
    s.list.Fill();
    s.list.gameTable->selectRow(1);
    s.list.deleteButton->click();
    QCOMPARE(s.list.gameTable->rowCount(), 1);
    QCOMPARE(ListGames(s.game).size(), std::size_t{1});
  }

  void namesInAnotherCodePageOpenAndDelete() {
    Setup s;
    s.game.NewGame(3);
    SaveCurrentBoard(s.game, "placeholder", 3);
    const std::string saved = WriteBoardState(PartsOf(s.game).board);
    const std::filesystem::path file =
        std::filesystem::path(PartsOf(s.game).dataFolder) / kGamesFile;
    std::vector<std::string> lines;
    QVERIFY(ReadTextFile(file, lines));
    const std::string gbkName = "\xD6\xD0\xCE\xC4";  // two Chinese characters in GBK
    lines[0] = "Name=" + gbkName;
    QVERIFY(WriteTextFile(file, lines));

    // A new game replaces the board, so the comparison after OK proves the GBK-named game was
    // loaded and not just left in place.
    s.game.NewGame(0);
    s.list.Fill();
    s.list.gameTable->selectRow(0);
    QCOMPARE(s.list.selectedName(), gbkName);
    QVERIFY(s.list.deleteButton->isEnabled());
    s.list.okButton->click();
    QCOMPARE(WriteBoardState(PartsOf(s.game).board), saved);

    s.list.Fill();
    s.list.gameTable->selectRow(0);
    s.list.deleteButton->click();
    QCOMPARE(s.list.gameTable->rowCount(), 0);
    QVERIFY(ListGames(s.game).empty());
  }

  // With no rows Delete is disabled, and OK must keep both the board text and level 1 unchanged.
  void okOnAnEmptyListLeavesTheGameAlone() {
    Setup s;
    s.game.NewGame(1);
    const std::string board = WriteBoardState(PartsOf(s.game).board);
    s.list.Fill();
    QCOMPARE(s.list.gameTable->rowCount(), 0);
    QVERIFY(!s.list.deleteButton->isEnabled());
    s.list.okButton->click();
    QCOMPARE(WriteBoardState(PartsOf(s.game).board), board);
    QCOMPARE(PartsOf(s.game).board.level, 1);
  }

  // The sixth radio button (index 5) is the "Unknown or N/A" level, and an empty name disables OK.
  void saveDialogOffersNameAndLevel() {
    ActiveLanguage language;
    language.SelectLanguage(Language::English);
    SaveGameDialog dialog(language);
    dialog.setLevel(3);
    QCOMPARE(dialog.level(), 3);
    QCOMPARE(dialog.gameName(), std::string("New Game"));
    QCOMPARE(dialog.findChildren<QRadioButton*>().at(5)->text(), QStringLiteral("Unknown or N/A"));
    dialog.nameEdit->clear();
    QVERIFY(!dialog.okButton->isEnabled());
    dialog.nameEdit->setText(QStringLiteral("Mine"));
    Grab(dialog, "vexlo_save_game.png");

    // The offered name follows the language; a typed one stays.
    SaveGameDialog fresh(language);
    // The fresh dialog still holds its offered name, so the switch to Chinese replaces that name,
    // while the dialog whose name was typed as "Mine" keeps it. English is selected and announced
    // again before the test ends.
    language.SelectLanguage(Language::Chinese);
    vexlo::ui::NotifyLanguageChange();
    QCOMPARE(QString::fromStdString(fresh.gameName()), QStringLiteral("新游戏"));
    QCOMPARE(dialog.gameName(), std::string("Mine"));
    language.SelectLanguage(Language::English);
    vexlo::ui::NotifyLanguageChange();
  }
};

// Registers the class under "saved_games_dialog_test" to run with a QApplication.
VEXLO_QTEST(SavedGamesDialogTest)
#include "saved_games_dialog_test.moc"
