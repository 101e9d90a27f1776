// The printable-page, copy and import dialogs driven as a player would: the page file written
// for each style and paper and handed to the browser, each copy layout and blank character on
// screen and on the clipboard, each import format loaded onto the board, Cancel and bad text
// leaving it alone.
//
// Set VEXLO_GRAB_DIR to a folder to keep a picture of each dialog there.

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "board/game_board.h"
#include "game/prompt.h"
#include "qtest_registry.h"
#include "settings/language_active.h"
#include "shared/known_puzzles_fixture.h"
#include "storage/copy_layouts.h"
#include "ui/dialogs/copy_dialog.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/platform/help_opener.h"
#include "ui/platform/printed_board.h"

using vexlo::CellState;
using vexlo::CopyLayout;
using vexlo::GameBoard;
using vexlo::ImportFormat;
using vexlo::Language;

namespace {

// The puzzle is read as 81 characters, row by row, and FixtureBoard treats '0' as a blank cell.
const std::string& kPuzzle = vexlo::testing::kExamplePuzzle;

// The puzzle's givens fixed, a big number 7 in A1, every other cell open with its candidates.
GameBoard FixtureBoard() {
  // The board is filled in two passes. FreeDigits runs only after every given and the 7 in A1 are
  // placed, so that 7 is counted against row 1, column 1 and the first box.
  GameBoard board;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      // The text index is row-major: row 2, column 1 reads index 9, and row 9, column 9 reads
      // index 80.
      const char ch = kPuzzle[(row - 1) * 9 + (col - 1)];
      auto& cell = board.cell(row, col);
      cell.state = ch == '0' ? CellState::Open : CellState::Fixed;
      cell.digits = ch == '0' ? "" : std::string(1, ch);
    }
  }
  // A1 is overwritten whatever the puzzle has there, so it is always a big number 7.
  board.cell(1, 1).state = CellState::BigNumber;
  board.cell(1, 1).digits = "7";
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      if (board.cell(row, col).state == CellState::Open) {
        board.cell(row, col).digits = board.FreeDigits(row, col);
      }
    }
  }
  return board;
}

// For every cell in row-major order, this gives the numeric state, then the digits, then a comma;
// a cell with state value 2 and digits "7" adds "27,". Two equal snapshots mean every cell's state
// and digits match.
std::string Snapshot(const GameBoard& board) {
  std::string out;
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      out += std::to_string(static_cast<int>(board.cell(row, col).state)) +
             board.cell(row, col).digits + ",";
    }
  }
  return out;
}

// Lines are joined with '\n' and no trailing newline, in the same form the dialogs show and put on
// the clipboard.
QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& line : lines) list << QString::fromStdString(line);
  return list.join(QLatin1Char('\n'));
}

// AskYesNo always answers No, which the PDF overwrite step relies on. Tell keeps every message in
// order. ChooseSaveFile hands out the queued paths one per call and returns an empty string once
// the queue is empty.
class RecordingPrompt : public vexlo::Prompt {
 public:
  QStringList told;
  QStringList savedFiles;  // answers of the save dialog, in turn
  bool AskYesNo(const std::string&) override { return false; }
  void Tell(const std::string& text) override { told << QString::fromStdString(text); }
  std::string ChooseSaveFile(const std::string&, const vexlo::FileFilter&) override {
    return savedFiles.isEmpty() ? std::string() : savedFiles.takeFirst().toStdString();
  }
};

// Each requested URL is recorded. Setting succeed to false makes OpenUrl report failure, as when
// no browser can be started.
class RecordingOpener : public vexlo::ui::UrlOpener {
 public:
  QList<QUrl> opened;
  bool succeed = true;
  bool OpenUrl(const QUrl& url) override {
    opened << url;
    return succeed;
  }
};

// qFatal stops the whole run when a control name is not found. A renamed widget therefore fails
// with its name printed, rather than crashing later on a null pointer.
template <class T>
T* Child(const QWidget* dialog, const char* name) {
  T* found = dialog->findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) qFatal("no control %s", name);
  return found;
}

// Actions are QObjects, so findChild finds them by object name like any widget.
QAction* Action(const QWidget* dialog, const char* name) { return Child<QAction>(dialog, name); }

// Nothing happens unless VEXLO_GRAB_DIR is set. When it is, the dialog is shown and pending events
// are processed so it is laid out before the grab. A dialog that was hidden is left visible
// afterwards.
void Grab(QWidget* dialog, const char* file) {
  const QString folder = qEnvironmentVariable("VEXLO_GRAB_DIR");
  if (folder.isEmpty()) return;
  dialog->show();
  QCoreApplication::processEvents();
  dialog->grab().save(QDir(folder).filePath(QString::fromLatin1(file)));
}

}  // namespace

// init runs before every test slot. The language and the prompt are shared by all slots, so init
// puts back English and clears the told messages, but not the queued save answers.
class PrintCopyImportTest : public QObject {
  Q_OBJECT

 private slots:
  void init();

  void printWritesThePageOfTheChoiceAndOpensIt_data();
  void printWritesThePageOfTheChoiceAndOpensIt();
  void printKeepsThePaperSizeBetweenUses();
  void printThatCannotWriteTellsAndOpensNothing();
  void printWithoutBrowserSaysSoInTheLanguage();
  void printedBoardShowsCandidatesOnlyInThatStyle();
  void printSavesAWholePdfOnTheChosenPaper();

  void copyShowsEachLayoutInTheStatedOrder();
  void copyBlankChooserRebuildsAtOnce();
  void copyPutsTheShownTextOnTheClipboard();
  void copyFillsEmptyCellsOfItsOwnCopyAndReopensWithNoCandidate();

  void importLoadsEachExample_data();
  void importLoadsEachExample();
  void importCancelAndBadTextLeaveTheBoard();
  void importContextMenu();

  void dialogsFollowTheLanguage();

 private:
  vexlo::ActiveLanguage language_;
  RecordingPrompt prompt_;
};

void PrintCopyImportTest::init() {
  language_.SelectLanguage(Language::English);
  prompt_.told.clear();
}

// paper is the index of a radio button inside group pg2: 0, 1 and 2 match A4, A3 and A2 by the
// sheet sizes, given as width then height.
void PrintCopyImportTest::printWritesThePageOfTheChoiceAndOpensIt_data() {
  QTest::addColumn<bool>("withCandidates");
  QTest::addColumn<int>("paper");
  QTest::addColumn<QString>("digitSize");
  QTest::addColumn<QString>("sheet");  // the browser prints on the chosen paper
  // A3 and A2 both for the candidates: only A2 breaks a long set after six digits.
  QTest::newRow("normal A4") << false << 0 << "22pt"
                             << "210mm 297mm";
  QTest::newRow("normal A2") << false << 2 << "70pt"
                             << "420mm 594mm";
  QTest::newRow("candidates A3") << true << 1 << "50pt"
                                 << "297mm 420mm";
  QTest::newRow("candidates A2") << true << 2 << "70pt"
                                 << "420mm 594mm";
}

void PrintCopyImportTest::printWritesThePageOfTheChoiceAndOpensIt() {
  QFETCH(bool, withCandidates);
  QFETCH(int, paper);
  QFETCH(QString, digitSize);
  QFETCH(QString, sheet);
  // The temporary folder is created before TMPDIR is changed, so its own location is not affected.
  // The dialog then writes print_temp.htm inside it.
  QTemporaryDir temp;
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  GameBoard board = FixtureBoard();
  board.cell(9, 1).digits = "1234789";  // seven candidates
  RecordingOpener opener;
  vexlo::ui::PrintDialog dialog(language_, prompt_, &opener);
  dialog.SetBoard(&board);
  dialog.show();
  // RadioButton2 picks the style with candidates and RadioButton1 the normal one.
  Child<QRadioButton>(&dialog, withCandidates ? "RadioButton2" : "RadioButton1")->click();
  Child<QGroupBox>(&dialog, "pg2")->findChildren<QRadioButton*>().at(paper)->click();
  // SpeedButton1 writes the page and hands it to the opener.
  Child<QPushButton>(&dialog, "SpeedButton1")->click();

  const QString path = QDir(temp.path()).filePath(QStringLiteral("print_temp.htm"));
  QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(file.readAll());
  // The page must have exactly 201 CRLF line ends, so a line added or lost anywhere fails here.
  QCOMPARE(page.count(QStringLiteral("\r\n")), 201);
  QVERIFY(page.contains(QStringLiteral("charset=utf8")));
  QVERIFY(page.contains(QStringLiteral("@page { size: %1;").arg(sheet)));
  QVERIFY(page.contains(QStringLiteral("<font size=5>Sudoku</font><br>")));
  QVERIFY(page.contains(QStringLiteral("font-size: %1; color: blue;").arg(digitSize)));
  // The digits of cell (1, 4), followed by " &nbsp;", must appear in a table cell only in the
  // candidates style.
  QCOMPARE(
      page.contains(
          QStringLiteral(">%1 &nbsp;</td>").arg(QString::fromStdString(board.cell(1, 4).digits))),
      withCandidates);
  // Cell (9, 1)'s seven digits "1234789" appear split after the sixth digit only on A2 with
  // candidates: 123478, then a break, then 9.
  QCOMPARE(page.contains(QStringLiteral(">123478<br/>9 &nbsp;")), withCandidates && paper == 2);
  QVERIFY2(dialog.isVisible(), "OK leaves the dialog open for another print");
  QVERIFY(prompt_.told.isEmpty());
  qunsetenv("TMPDIR");
}

// Before any choice, the dialog reports A4 and the normal style. SpeedButton2 closes it as
// Rejected, yet the A3 picked before closing is still reported after it is shown again, and
// nothing was opened.
void PrintCopyImportTest::printKeepsThePaperSizeBetweenUses() {
  RecordingOpener opener;
  vexlo::ui::PrintDialog dialog(language_, prompt_, &opener);
  QCOMPARE(dialog.Paper(), vexlo::PaperSize::A4);
  QCOMPARE(dialog.Style(), vexlo::PrintStyle::Normal);
  dialog.show();
  Child<QGroupBox>(&dialog, "pg2")->findChildren<QRadioButton*>().at(1)->click();
  Child<QPushButton>(&dialog, "SpeedButton2")->click();
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  dialog.show();
  QCOMPARE(dialog.Paper(), vexlo::PaperSize::A3);
  QVERIFY(opener.opened.isEmpty());
  Grab(&dialog, "print_select_dialog.png");
}

void PrintCopyImportTest::printThatCannotWriteTellsAndOpensNothing() {
  // A folder where the page should go: the file cannot be replaced, and the earlier
  // content (here none) must not be opened as if it were this board.
  QTemporaryDir temp;
  // A directory is created under the page's file name, so writing the page there fails.
  QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("print_temp.htm")));
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  GameBoard board = FixtureBoard();
  RecordingOpener opener;
  vexlo::ui::PrintDialog dialog(language_, prompt_, &opener);
  dialog.SetBoard(&board);
  // OpenInBrowser is called without showing the dialog. It returns false, opens nothing and tells
  // exactly one message that names the file.
  QVERIFY(!dialog.OpenInBrowser());
  QVERIFY(opener.opened.isEmpty());
  QCOMPARE(prompt_.told.size(), 1);
  QVERIFY(prompt_.told.front().contains(QStringLiteral("print_temp.htm")));
  qunsetenv("TMPDIR");
}

void PrintCopyImportTest::printWithoutBrowserSaysSoInTheLanguage() {
  QTemporaryDir temp;
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  language_.SelectLanguage(Language::Chinese);
  GameBoard board = FixtureBoard();
  RecordingOpener opener;
  opener.succeed = false;
  vexlo::ui::PrintDialog dialog(language_, prompt_, &opener);
  dialog.SetBoard(&board);
  // The opener fails, so the only message must begin with the Chinese msg_no_browser text, because
  // the language was switched before the dialog was built.
  QVERIFY(!dialog.OpenInBrowser());
  QCOMPARE(prompt_.told.size(), 1);
  QVERIFY2(
      prompt_.told.front().startsWith(QString::fromStdString(language_.LangText("msg_no_browser"))),
      qPrintable(prompt_.told.front()));
  qunsetenv("TMPDIR");
}

// Each style is painted onto a white 600 by 800 image, and pixels with a gray value below 200 are
// counted as ink. The normal style must draw something, and the candidates style must draw more,
// since it adds the candidates of the open cells.
void PrintCopyImportTest::printedBoardShowsCandidatesOnlyInThatStyle() {
  const GameBoard board = FixtureBoard();
  auto paint = [&board](vexlo::PrintStyle style) {
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    vexlo::ui::PaintPrintedBoard(painter, QRectF(0, 0, 600, 800), board, style,
                                 {QStringLiteral("Sudoku"), QStringLiteral("by")});
    return image;
  };
  auto inked = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
    }
    return count;
  };
  const QImage normal = paint(vexlo::PrintStyle::Normal);
  const QImage withCandidates = paint(vexlo::PrintStyle::WithCandidates);
  QVERIFY(inked(normal) > 0);
  QVERIFY(inked(withCandidates) > inked(normal));
}

void PrintCopyImportTest::printSavesAWholePdfOnTheChosenPaper() {
  QTemporaryDir temp;
  GameBoard board = FixtureBoard();
  RecordingOpener opener;
  vexlo::ui::PrintDialog dialog(language_, prompt_, &opener);
  dialog.SetBoard(&board);
  dialog.show();
  Child<QGroupBox>(&dialog, "pg2")->findChildren<QRadioButton*>().at(1)->click();  // A3
  // The chosen name has no extension, and the file checked afterwards is board.pdf.
  prompt_.savedFiles = {QDir(temp.path()).filePath(QStringLiteral("board"))};
  QVERIFY(dialog.SaveAsPdf());
  QFile pdf(QDir(temp.path()).filePath(QStringLiteral("board.pdf")));
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  QVERIFY(bytes.startsWith("%PDF"));
  // One A3 page: 297 x 420 mm, in points.
  const QRegularExpressionMatch box =
      QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
          .match(QString::fromLatin1(bytes));
  QVERIFY2(box.hasMatch(), bytes.left(400).constData());
  // The expected numbers follow from 1 inch = 25.4 mm = 72 points: 297 / 25.4 × 72 ≈ 841.9 and 420
  // / 25.4 × 72 ≈ 1190.6.
  QVERIFY(qAbs(box.captured(1).toDouble() - 841.9) < 1.0);
  QVERIFY(qAbs(box.captured(2).toDouble() - 1190.6) < 1.0);
  // Exactly one "/Type /Page" entry means the whole board fits on a single page.
  QCOMPARE(bytes.count("/Type /Page\n"), 1);
  QVERIFY(prompt_.told.isEmpty());
  QVERIFY(opener.opened.isEmpty());

  // An existing file is kept when the player does not want it replaced.
  prompt_.savedFiles = {QDir(temp.path()).filePath(QStringLiteral("board.pdf"))};
  // The board is changed so that a rewritten file would differ from bytes.
  board.cell(1, 1).digits = "5";
  QVERIFY(!dialog.SaveAsPdf());  // the overwrite question is answered No
  QFile again(pdf.fileName());
  QVERIFY(again.open(QIODevice::ReadOnly));
  QCOMPARE(again.readAll(), bytes);

  // A folder that does not exist: told why, and nothing is left behind.
  prompt_.savedFiles = {QDir(temp.path()).filePath(QStringLiteral("missing/board.pdf"))};
  QVERIFY(!dialog.SaveAsPdf());
  // told was empty until this point, so this one message comes from the missing folder. Only
  // board.pdf may remain, and the dialog stays open.
  QCOMPARE(prompt_.told.size(), 1);
  QVERIFY(prompt_.told.front().startsWith(QStringLiteral("The PDF file could not be written.")));
  QCOMPARE(QDir(temp.path()).entryList(QDir::Files), QStringList{QStringLiteral("board.pdf")});
  QVERIFY(dialog.isVisible());
}

void PrintCopyImportTest::copyShowsEachLayoutInTheStatedOrder() {
  GameBoard board = FixtureBoard();
  vexlo::ui::CopyDialog dialog(language_);
  dialog.Prepare(board);
  dialog.show();
  auto* memo = Child<QPlainTextEdit>(&dialog, "memo1");
  // A fixed-width font keeps the columns of the text layouts lined up.
  QVERIFY(QFontInfo(memo->font()).fixedPitch());
  QCOMPARE(dialog.Layout(), CopyLayout::NoCandidate);

  const struct {
    const char* button;
    const char* text;
    CopyLayout layout;
  } kButtons[] = {{"RadioButton2", "With Candidates", CopyLayout::WithCandidates},
                  {"RadioButton1", "No Candidate", CopyLayout::NoCandidate},
                  {"RadioButton3", "9*9", CopyLayout::Grid9x9},
                  {"RadioButton4", "1*81", CopyLayout::Line1x81}};
  // Each button must lie to the right of the one before it in this table, and clicking it must
  // show exactly what BuildCopyLayout builds with the blank ".". The blank chooser and its label
  // are visible for every layout except WithCandidates.
  int left = -1;
  for (const auto& entry : kButtons) {
    auto* button = Child<QRadioButton>(&dialog, entry.button);
    QCOMPARE(button->text(), QString::fromLatin1(entry.text));
    QVERIFY2(button->x() > left, entry.button);  // left to right in this order
    left = button->x();
    button->click();
    QCOMPARE(dialog.Layout(), entry.layout);
    QCOMPARE(memo->toPlainText(), Joined(vexlo::BuildCopyLayout(board, entry.layout, ".")));
    const bool chooser = entry.layout != CopyLayout::WithCandidates;
    QCOMPARE(Child<QComboBox>(&dialog, "ComboBox1")->isVisible(), chooser);
    QCOMPARE(Child<QLabel>(&dialog, "labelblank")->isVisible(), chooser);
  }
  // The loop ends on 1*81, so the memo holds the puzzle on one line: every '0' becomes '.', and
  // the first character becomes the 7 of A1.
  QCOMPARE(memo->toPlainText(),
           QString::fromLatin1(kPuzzle).replace('0', '.').replace(0, 1, QStringLiteral("7")));
}

void PrintCopyImportTest::copyBlankChooserRebuildsAtOnce() {
  GameBoard board = FixtureBoard();
  vexlo::ui::CopyDialog dialog(language_);
  dialog.Prepare(board);
  dialog.show();
  auto* combo = Child<QComboBox>(&dialog, "ComboBox1");
  // The chooser offers these four blanks in this order, starting on ".".
  QCOMPARE(combo->count(), 4);
  QCOMPARE(
      (QStringList{combo->itemText(0), combo->itemText(1), combo->itemText(2), combo->itemText(3)}),
      (QStringList{".", "*", "0", ","}));
  QCOMPARE(combo->currentText(), QStringLiteral("."));

  combo->setCurrentIndex(1);  // "*" draws the frame without corners
  // With "*", the text opens with a line of 49 dashes.
  QVERIFY(dialog.Text().startsWith(QString(49, QLatin1Char('-')) + QLatin1Char('\n')));
  combo->clearEditText();
  QTest::keyClicks(combo->lineEdit(), QStringLiteral("#x"));  // one character at most
  QCOMPARE(combo->currentText(), QStringLiteral("#"));
  QCOMPARE(dialog.Text(), Joined(vexlo::BuildNoCandidate(board, "#")));
  combo->clearEditText();  // nothing typed: "."
  // When the edit is cleared, "." is used again as the blank.
  QCOMPARE(dialog.Text(), Joined(vexlo::BuildNoCandidate(board, ".")));

  // The "0" typed here is still the blank after the switch to the 9*9 layout.
  QTest::keyClicks(combo->lineEdit(), QStringLiteral("0"));
  Child<QRadioButton>(&dialog, "RadioButton3")->click();
  QCOMPARE(dialog.Text(), Joined(vexlo::Build9x9(board, "0")));
}

void PrintCopyImportTest::copyPutsTheShownTextOnTheClipboard() {
  GameBoard board = FixtureBoard();
  vexlo::ui::CopyDialog dialog(language_);
  dialog.Prepare(board);
  dialog.show();
  auto* memo = Child<QPlainTextEdit>(&dialog, "memo1");
  memo->appendPlainText(QStringLiteral("my note"));  // hand edits are copied too
  // Button1 copies the memo as it stands, with hand edits, and closes the dialog.
  Child<QPushButton>(&dialog, "Button1")->click();
  QCOMPARE(QGuiApplication::clipboard()->text(),
           Joined(vexlo::BuildNoCandidate(board, ".")) + QStringLiteral("\nmy note"));
  QVERIFY(!dialog.isVisible());
  Grab(&dialog, "copy_dialog.png");
}

// The candidate layout is built from a copy of the board whose empty cells have been filled, and
// the player's board must not change. When Prepare runs again, the layout goes back to No
// Candidate, but the blank "," chosen earlier is kept.
void PrintCopyImportTest::copyFillsEmptyCellsOfItsOwnCopyAndReopensWithNoCandidate() {
  GameBoard board = FixtureBoard();
  board.cell(1, 4).digits.clear();  // a pencil-and-paper cell nobody wrote in
  const std::string before = Snapshot(board);
  vexlo::ui::CopyDialog dialog(language_);
  dialog.Prepare(board);
  Child<QRadioButton>(&dialog, "RadioButton2")->click();
  GameBoard filled = board;
  vexlo::FillEmptyCellsForCopy(filled);
  QCOMPARE(dialog.Text(), Joined(vexlo::BuildWithCandidates(filled)));
  QCOMPARE(Snapshot(board), before);  // the player's marks stay as they were
  Child<QRadioButton>(&dialog, "RadioButton4")->click();
  Child<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(3);
  dialog.Prepare(board);
  QCOMPARE(dialog.Layout(), CopyLayout::NoCandidate);
  QCOMPARE(dialog.Text(), Joined(vexlo::BuildNoCandidate(board, ",")));  // the blank stays
}

// example selects an example button, format is the format the import should detect, description is
// the text Label1 should show, and firstRow is compared with the start of the board's Snapshot
// after loading.
void PrintCopyImportTest::importLoadsEachExample_data() {
  QTest::addColumn<int>("example");
  QTest::addColumn<int>("format");
  QTest::addColumn<QString>("description");
  QTest::addColumn<QString>("firstRow");  // state and digits of A1..A3
  QTest::newRow("81 characters")
      << 0 << int(ImportFormat::Line81)
      << "Enter a string of 81 digits (blanks may be written as 0, * or .)"
      << "31457,28,26,";
  QTest::newRow("nine rows") << 1 << int(ImportFormat::NineRows)
                             << "Enter nine rows of nine characters each (blanks may be "
                                "written as 0, * or .)"
                             << "313569,28,313456,";
  QTest::newRow("decorated")
      << 2 << int(ImportFormat::Decorated)
      << "Enter rows of any length (blanks may be written as 0 or ., but not *)"
      << "327,29,25,";
  QTest::newRow("candidate grid") << 3 << int(ImportFormat::CandidateGrid)
                                  << "Nine rows of candidate groups, with any text around them"
                                  << "25,313789,32389,";
}

void PrintCopyImportTest::importLoadsEachExample() {
  QFETCH(int, example);
  QFETCH(int, format);
  QFETCH(QString, description);
  QFETCH(QString, firstRow);
  GameBoard board;
  vexlo::ui::ImportDialog dialog(language_, prompt_);
  dialog.SetBoard(&board);
  dialog.show();
  // Example buttons are numbered from 3: example 0 presses Button3, and example 3 presses Button6.
  Child<QPushButton>(&dialog, ("Button" + std::to_string(example + 3)).c_str())->click();
  QCOMPARE(Child<QLabel>(&dialog, "Label1")->text(), description);
  const QString text = dialog.Text();
  // Button1 loads the text onto the board, records the format it detected and closes the dialog as
  // Accepted.
  Child<QPushButton>(&dialog, "Button1")->click();
  QCOMPARE(int(dialog.LastFormat()), format);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!dialog.isVisible());
  QVERIFY(prompt_.told.isEmpty());
  QCOMPARE(QString::fromStdString(Snapshot(board)).left(firstRow.size()), firstRow);
  QCOMPARE(dialog.Text(), text);  // kept for the next opening
  // Only the decorated example is shown again and grabbed, so the saved picture shows that text.
  if (example == 2) {
    dialog.show();
    Grab(&dialog, "import_dialog.png");
  }
}

// Cancel with valid text, text that cannot be read, and text over the size limit must all leave
// the board exactly as the snapshot took it. After the rejected texts, the dialog stays open until
// Button2 closes it.
void PrintCopyImportTest::importCancelAndBadTextLeaveTheBoard() {
  GameBoard board = FixtureBoard();
  const std::string before = Snapshot(board);
  vexlo::ui::ImportDialog dialog(language_, prompt_);
  dialog.SetBoard(&board);
  dialog.show();
  dialog.SetText(QString::fromLatin1(kPuzzle).replace('0', '5'));  // a valid text...
  Child<QPushButton>(&dialog, "Button2")->click();                 // ...cancelled
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QCOMPARE(Snapshot(board), before);

  dialog.show();
  dialog.SetText(QStringLiteral("12345678..\nno puzzle here"));
  Child<QPushButton>(&dialog, "Button1")->click();
  QCOMPARE(dialog.LastFormat(), ImportFormat::Invalid);
  QCOMPARE(prompt_.told, QStringList{QStringLiteral("Invalid format.")});
  QCOMPARE(Snapshot(board), before);
  QVERIFY(dialog.isVisible());  // open for the player to mend the text

  // A huge text is refused unread, however puzzle-like it is.
  QString huge = QString::fromLatin1(kPuzzle).replace('0', '5');
  // The text is the 81 puzzle characters plus kMaxImportTextBytes spaces, all single-byte in
  // UTF-8. It goes over the limit by 81 even though it starts as a valid puzzle.
  huge += QString(static_cast<qsizetype>(vexlo::kMaxImportTextBytes), QLatin1Char(' '));
  dialog.SetText(huge);
  Child<QPushButton>(&dialog, "Button1")->click();
  QCOMPARE(dialog.LastFormat(), ImportFormat::Invalid);
  QCOMPARE(Snapshot(board), before);
  QVERIFY(dialog.isVisible());
  Child<QPushButton>(&dialog, "Button2")->click();
  QVERIFY(!dialog.isVisible());
}

// The menu must list these four captions in order. e1 selects all, e2 copies, e4 clears and e3
// pastes. The steps run without any board set.
void PrintCopyImportTest::importContextMenu() {
  vexlo::ui::ImportDialog dialog(language_, prompt_);
  dialog.show();
  auto* memo = Child<QPlainTextEdit>(&dialog, "memo2");
  QVERIFY(QFontInfo(memo->font()).fixedPitch());
  auto* menu = Child<QMenu>(&dialog, "PopupMenu1");
  QStringList captions;
  for (QAction* action : menu->actions()) captions << action->text();
  QCOMPARE(captions, (QStringList{"Select All", "Copy", "Paste", "Clear"}));

  dialog.SetText(QStringLiteral("1.3"));
  Action(&dialog, "e1")->trigger();
  QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("1.3"));
  Action(&dialog, "e2")->trigger();
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.3"));
  Action(&dialog, "e4")->trigger();
  QVERIFY(dialog.Text().isEmpty());
  QGuiApplication::clipboard()->setText(QStringLiteral("4.6\n7.9"));
  Action(&dialog, "e3")->trigger();
  QCOMPARE(dialog.Text(), QStringLiteral("4.6\n7.9"));
}

void PrintCopyImportTest::dialogsFollowTheLanguage() {
  RecordingOpener opener;
  vexlo::ui::PrintDialog print(language_, prompt_, &opener);
  vexlo::ui::CopyDialog copy(language_);
  vexlo::ui::ImportDialog import(language_, prompt_);
  import.ShowExample(0);
  QCOMPARE(copy.windowTitle(),
           QStringLiteral("Copy Puzzle To Clipboard (needs a fixed-width font, such as Courier)"));

  // Selecting a language does not change the dialogs by itself. Each dialog gets a LanguageChange
  // event, and the checks below compare its texts with the Chinese LangText entries.
  language_.SelectLanguage(Language::Chinese);
  for (QWidget* dialog : {static_cast<QWidget*>(&print), static_cast<QWidget*>(&copy),
                          static_cast<QWidget*>(&import)}) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog, &change);
  }
  auto chinese = [this](const char* key) {
    return QString::fromStdString(language_.LangText(key));
  };
  QCOMPARE(copy.windowTitle(), chinese("frmcopy.caption"));
  QCOMPARE(Child<QRadioButton>(&copy, "RadioButton2")->text(),
           chinese("frmcopy.RadioGroup1.Items[1]"));
  QCOMPARE(Child<QGroupBox>(&print, "pg2")->findChildren<QRadioButton*>().at(2)->text(),
           chinese("frmprintselect.pg2.Items[2]"));
  QCOMPARE(import.windowTitle(), chinese("frmImport.caption"));
  QCOMPARE(Child<QLabel>(&import, "Label1")->text(), chinese("msg_frmImport_81"));
  QCOMPARE(Action(&import, "e4")->text(), chinese("frmImport.e4.Caption"));
  QVERIFY(QFontInfo(Child<QPlainTextEdit>(&import, "memo2")->font()).fixedPitch());
  // The selection dialog carries the program's title in every language.
  QCOMPARE(print.windowTitle(), QGuiApplication::applicationDisplayName());
}

VEXLO_QTEST(PrintCopyImportTest)
#include "print_copy_import_test.moc"
