/*
 * A modal dialog that puts two solutions side by side, each on its own show-only board under a
 * heading, with the cells where they differ marked in one colour. All positions are derived from
 * the board size and the margin, gap and button constants. ShowSolutions fills both boards from
 * the main board's givens, marks the differing cells and returns how many there are. Headings and
 * the close caption follow the language table on every switch.
 */
#include "ui/hints/two_solutions_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "game/solution_lookup.h"
#include "ui/board/board_view.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frmdas";

constexpr int kMargin = 8;
constexpr int kHeadingHeight = 20;
constexpr int kGap = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Where the solutions part: a warm orange that neither the board nor a conflict uses.
constexpr Color kDifferenceColor = Rgb(255, 200, 120);

// A heading sits at the top margin and is exactly one board wide, so it lines up with the board
// drawn below it.
QLabel* Heading(QWidget* parent, int left) {
  auto* label = new QLabel(parent);
  label->setGeometry(left, kMargin, GameBoard::kBoardSize, kHeadingHeight);
  return label;
}

// The view sits just below its heading at the board's full size and lets mouse events pass
// through, so the board only shows.
BoardView* ShowOnlyView(GameBoard& board, QWidget* parent, int left) {
  board.LayoutCells();
  auto* view = new BoardView(board, parent);
  view->setGeometry(left, kMargin + kHeadingHeight, GameBoard::kBoardSize, GameBoard::kBoardSize);
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  return view;
}

}  // namespace

TwoSolutionsDialog::TwoSolutionsDialog(const ActiveLanguage& language, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));
  // For a board size B, the second board starts at 8 + B + 16 = B + 24. The window is then B + 24
  // + B + 8 = 2B + 32 wide and 8 + 20 + B + 16 + 25 = B + 69 high.
  const int secondLeft = kMargin + GameBoard::kBoardSize + kGap;
  const int boardsBottom = kMargin + kHeadingHeight + GameBoard::kBoardSize;
  const int width = secondLeft + GameBoard::kBoardSize + kMargin;
  setFixedSize(width, boardsBottom + 2 * kMargin + kButtonHeight);
  setModal(true);

  firstHeading = Heading(this, kMargin);
  secondHeading = Heading(this, secondLeft);
  firstView = ShowOnlyView(first_, this, kMargin);
  secondView = ShowOnlyView(second_, this, secondLeft);
  firstView->setObjectName(QStringLiteral("firstSolutionView"));
  secondView->setObjectName(QStringLiteral("secondSolutionView"));

  closeButton = new QPushButton(this);
  closeButton->setObjectName(QStringLiteral("Button1"));
  // The button's right edge sits one margin in from the window's right edge, and its top sits one
  // margin below the boards.
  closeButton->setGeometry(width - kMargin - kButtonWidth, boardsBottom + kMargin, kButtonWidth,
                           kButtonHeight);
  closeButton->setDefault(true);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

  FollowLanguage(this, [this, &language] {
    ApplyDialogTexts(this, language.Table(), {kDialogName, {{closeButton, "Button1"}}, {}, {}});
    firstHeading->setText(QString::fromStdString(language.LangText("msg_frmdas_solution1")));
    secondHeading->setText(QString::fromStdString(language.LangText("msg_frmdas_solution2")));
    UnifyFonts(this);
  });
}

int TwoSolutionsDialog::ShowSolutions(const GameBoard& mainBoard, std::string_view first,
                                      std::string_view second) {
  FillSolutionBoard(first_, mainBoard, first);
  FillSolutionBoard(second_, mainBoard, second);
  // The differences are marked on both boards, and their count is passed back to the caller
  // unchanged.
  const int differing = MarkDifferingCells(first_, second_, first, second, kDifferenceColor);
  firstView->refresh();
  secondView->refresh();
  return differing;
}

}  // namespace vexlo::ui
