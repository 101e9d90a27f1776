#pragma once
// The board as it goes on paper: a heading, a by-line and the 9 x 9 grid with its row letters
// and column numbers, drawn in vectors at any resolution (print preview, printer, PDF).
// Givens are black, big numbers blue; in the "With Candidates" style the open cells show their
// candidates in a 3 x 3 keypad layout.

#include <QRectF>
#include <QString>

#include "board/game_board.h"
#include "storage/print_page.h"

class QPainter;

namespace vexlo::ui {

struct PrintedBoardTexts {
  QString heading;
  QString byline;
};

// Draws on `painter` inside `page` (device units), the grid as large as the page allows.
void PaintPrintedBoard(QPainter& painter, const QRectF& page, const GameBoard& board,
                       PrintStyle style, const PrintedBoardTexts& texts);

}  // namespace vexlo::ui
