/*
 * Paints a printable board with a QPainter, deriving every size from the page rectangle so that
 * the same drawing works on any device. PaintPrintedBoard lays out the heading and by-line across
 * the top, then the column numbers and row letters in a half-cell margin, then the cell contents.
 * The grid lines come last so they lie over any text that reaches a cell edge. The painter's state
 * is saved and restored around the whole drawing.
 */
#include "ui/platform/printed_board.h"

#include <QPainter>
#include <algorithm>

namespace vexlo::ui {

namespace {

// Pen widths as fractions of the cell side: a 100-unit cell gives 1.2-unit thin lines and 5-unit
// thick ones.
constexpr double kThinLine = 0.012;  // of a cell
constexpr double kThickLine = 0.05;  // box lines and the border

QFont SizedFont(double pixels, bool bold = false) {
  QFont font(QStringLiteral("Sans Serif"));
  // Pixel sizes are truncated and kept at least 1, so a very small page still gets a usable font.
  font.setPixelSize(std::max(1, static_cast<int>(pixels)));
  font.setBold(bold);
  return font;
}

void DrawCandidates(QPainter& painter, const QRectF& cell, const std::string& digits) {
  const double third = cell.width() / 3.0;
  painter.setFont(SizedFont(third * 0.7));
  painter.setPen(QColor(80, 80, 80));
  // True only when every character is 1 to 9; an empty string never reaches here because the
  // caller skips it.
  const bool keypad =
      std::all_of(digits.begin(), digits.end(), [](char ch) { return ch >= '1' && ch <= '9'; });
  if (!keypad) {  // a pencil mark that is not a digit list: shown as written
    painter.drawText(cell.adjusted(third * 0.1, 0, -third * 0.1, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere,
                     QString::fromStdString(digits));
    return;
  }
  for (char ch : digits) {
    // Keypad position: '1' is top left, '5' gives 4, which is column 4 % 3 = 1 and row 4 / 3 = 1
    // (the centre), and '9' is bottom right. A repeated digit is drawn in the same slot again.
    const int at = ch - '1';
    const QRectF slot(cell.left() + (at % 3) * third, cell.top() + (at / 3) * third, third, third);
    painter.drawText(slot, Qt::AlignCenter, QString(QChar::fromLatin1(ch)));
  }
}

void DrawGrid(QPainter& painter, const QRectF& grid) {
  const double cell = grid.width() / 9.0;
  for (int i = 0; i <= 9; ++i) {
    const bool thick = i % 3 == 0;
    QPen pen(thick ? Qt::black : QColor(150, 150, 150), cell * (thick ? kThickLine : kThinLine));
    // Square caps extend each line by half its width, so the thick lines meet cleanly at the
    // corners.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    const double at = i * cell;
    painter.drawLine(QPointF(grid.left() + at, grid.top()),
                     QPointF(grid.left() + at, grid.bottom()));
    painter.drawLine(QPointF(grid.left(), grid.top() + at), QPointF(grid.right(), grid.top() + at));
  }
}

}  // namespace

void PaintPrintedBoard(QPainter& painter, const QRectF& page, const GameBoard& board,
                       PrintStyle style, const PrintedBoardTexts& texts) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  const double headingHeight = page.width() * 0.06;
  const double bylineHeight = page.width() * 0.03;
  painter.setPen(Qt::black);
  painter.setFont(SizedFont(headingHeight * 0.8, true));
  painter.drawText(QRectF(page.left(), page.top(), page.width(), headingHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, texts.heading);
  painter.setFont(SizedFont(bylineHeight * 0.7));
  painter.drawText(QRectF(page.left(), page.top() + headingHeight, page.width(), bylineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, texts.byline);

  // The grid and a margin of half a cell for the labels, as large as the rest of the page allows.
  const double top = page.top() + headingHeight + bylineHeight * 1.5;
  // Dividing by 9.5 leaves room for nine cells plus the half-cell label margin. For example, a
  // page 1000 wide gives a 60 heading and a 30 by-line, so the grid starts 105 down; if 1295 of
  // height remains, side = 1000 / 9.5 ≈ 105.3.
  const double side = std::min(page.width(), page.bottom() - top) / 9.5;
  const QRectF grid(page.left() + side * 0.5, top + side * 0.5, side * 9, side * 9);

  painter.setFont(SizedFont(side * 0.3));
  painter.setPen(QColor(90, 90, 90));
  for (int i = 1; i <= 9; ++i) {
    const double at = (i - 1) * side;
    painter.drawText(QRectF(grid.left() + at, top, side, side * 0.5), Qt::AlignCenter,
                     QString::number(i));
    painter.drawText(QRectF(page.left(), grid.top() + at, side * 0.5, side), Qt::AlignCenter,
                     QString(QChar(u'A' + i - 1)));
  }

  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) {
      const BoardCell& cell = board.cell(row, col);
      const QRectF box(grid.left() + (col - 1) * side, grid.top() + (row - 1) * side, side, side);
      // Every cell that is not open shows its digits: Fixed cells in bold black, BigNumber cells
      // in blue, any other state in plain black.
      if (cell.state != CellState::Open) {
        painter.setFont(SizedFont(side * 0.62, cell.state == CellState::Fixed));
        painter.setPen(cell.state == CellState::BigNumber ? QColor(Qt::blue) : QColor(Qt::black));
        painter.drawText(box, Qt::AlignCenter, QString::fromStdString(cell.digits));
      } else if (style == PrintStyle::WithCandidates && !cell.digits.empty()) {
        DrawCandidates(painter, box, cell.digits);
      }
    }
  }
  // Drawn last so the lines cover cell text.
  DrawGrid(painter, grid);
  painter.restore();
}

}  // namespace vexlo::ui
