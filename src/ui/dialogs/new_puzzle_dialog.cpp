/*
 * Builds the New Puzzle dialog: a board view of newPuzzleBoard_ on the left and six fixed-position
 * buttons on the right. Mouse presses and hovers on the view update newPuzzleBoard_ through the
 * new-puzzle functions, then Redraw repaints the view. Load copies from the game's main board.
 * Import runs the owned ImportDialog on newPuzzleBoard_. Clear asks first. Check and Play hand the
 * board to the game. Play closes the dialog only when PlayNewPuzzle succeeds.
 */
#include "ui/dialogs/new_puzzle_dialog.h"

#include <QPushButton>

#include "game/game.h"
#include "game/new_puzzle_board.h"
#include "game/new_puzzle_play.h"
#include "storage/import_formats.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_fonts.h"
#include "ui/language/language_switch.h"

namespace vexlo::ui {

namespace {

// All placement is in fixed pixels: the board's corner, and a button column at x 429, 115 wide.
constexpr QSize kClientSize(545, 428);
constexpr QPoint kBoardAt(3, 2);
constexpr int kButtonLeft = 429;
constexpr int kButtonWidth = 115;


}  // namespace

NewPuzzleDialog::NewPuzzleDialog(Game& game, const ActiveLanguage& language, QWidget* parent)
    : QDialog(parent),
      game_(game),
      language_(language),
      import_(std::make_unique<ImportDialog>(language, game.prompt())) {
  setObjectName(QString::fromUtf8(texts_.dialog.data(), texts_.dialog.size()));
  setFixedSize(kClientSize);

  newPuzzleBoardView_ = new BoardView(newPuzzleBoard_, this);
  newPuzzleBoardView_->setObjectName(QStringLiteral("newPuzzleBoardView"));
  newPuzzleBoardView_->move(kBoardAt);

  // Top to bottom in the column right of the board, 29 pixels apart.
  struct ButtonPlace {
    QPushButton** button;
    const char* name;
    int top;
    // The list below also sets the layout order; each button's object name doubles as its caption
    // key.
    int height;
  };
  const ButtonPlace places[] = {
      {&loadButton_, "Button5", 5, 25},   {&importButton_, "Button6", 34, 25},
      {&clearButton_, "Button3", 63, 25}, {&checkButton_, "Button1", 92, 25},
      {&playButton_, "Button2", 121, 26}, {&quitButton_, "Button4", 150, 25}};
  for (const ButtonPlace& place : places) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(place.name));
    button->setGeometry(kButtonLeft, place.top, kButtonWidth, place.height);
    // Auto-default is off so that Return does not press a button.
    button->setAutoDefault(false);
    *place.button = button;
    // Each caption is collected in texts_, which FollowLanguage's handler applies to the dialog.
    texts_.captions.push_back({button, place.name});
  }
  connect(loadButton_, &QPushButton::clicked, this, &NewPuzzleDialog::LoadPuzzleFromMainBoard);
  connect(importButton_, &QPushButton::clicked, this, &NewPuzzleDialog::ImportPuzzle);
  connect(clearButton_, &QPushButton::clicked, this, &NewPuzzleDialog::ClearGrid);
  connect(checkButton_, &QPushButton::clicked, this, &NewPuzzleDialog::CheckPuzzle);
  connect(playButton_, &QPushButton::clicked, this, &NewPuzzleDialog::PlayPuzzle);
  connect(quitButton_, &QPushButton::clicked, this, &QDialog::reject);

  FollowLanguage(this, [this] {
    ApplyDialogTexts(this, language_.Table(), texts_);
    UnifyFonts(this);
  });
  // The board is cleared before the signals are wired, so the view starts from an empty board.
  ClearImportBoard(newPuzzleBoard_);
  WireBoard();
}

NewPuzzleDialog::~NewPuzzleDialog() = default;

void NewPuzzleDialog::WireBoard() {
  connect(newPuzzleBoardView_, &BoardView::cellPressed, this,
          [this](int row, int col, MouseButton button) {
            ClickNewPuzzleCell(newPuzzleBoard_, row, col, button);
            Redraw();
          });
  connect(newPuzzleBoardView_, &BoardView::candidatePressed, this,
          [this](int row, int col, int digit, MouseButton button) {
            ClickNewPuzzleCandidate(newPuzzleBoard_, row, col, digit, button);
            Redraw();
          });
  // The view is repainted only when SetHovered reports a change, not on every move. Digit 0 stands
  // for the whole cell rather than a candidate.
  auto hover = [this](int row, int col, int digit, bool on) {
    if (newPuzzleBoard_.SetHovered(row, col, digit, on)) Redraw();
  };
  connect(newPuzzleBoardView_, &BoardView::cellEntered, this,
          [hover](int row, int col) { hover(row, col, 0, true); });
  connect(newPuzzleBoardView_, &BoardView::cellLeft, this,
          [hover](int row, int col) { hover(row, col, 0, false); });
  connect(newPuzzleBoardView_, &BoardView::panelEntered, this,
          [hover](int row, int col, int digit) { hover(row, col, digit, true); });
  connect(newPuzzleBoardView_, &BoardView::panelLeft, this,
          [hover](int row, int col, int digit) { hover(row, col, digit, false); });
}

void NewPuzzleDialog::Redraw() { newPuzzleBoardView_->refresh(); }

void NewPuzzleDialog::LoadPuzzleFromMainBoard() {
  LoadPuzzleFromBoard(newPuzzleBoard_, game_.board);
  Redraw();
}

void NewPuzzleDialog::ImportPuzzle() {
  // The board is redrawn whatever the import result. A rejected import leaves newPuzzleBoard_ for
  // ImportPuzzleText to decide.
  import_->ShowFor(newPuzzleBoard_);
  Redraw();
}

void NewPuzzleDialog::ClearGrid() {
  // If the player answers no, nothing is cleared or redrawn.
  if (!game_.prompt().AskYesNo(game_.LangText("msg_frm_new_clear"))) return;
  ClearImportBoard(newPuzzleBoard_);
  Redraw();
}

void NewPuzzleDialog::CheckPuzzle() { CheckPuzzleCommand(game_, newPuzzleBoard_); }

void NewPuzzleDialog::PlayPuzzle() {
  // When PlayNewPuzzle returns false, the dialog stays open on the same board.
  if (PlayNewPuzzle(game_, newPuzzleBoard_)) accept();
}

}  // namespace vexlo::ui
