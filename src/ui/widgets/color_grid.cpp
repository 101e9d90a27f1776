/*
 * Draws the kColorGridColors swatches in a 4 by 4 grid on a fixed 96 by 100 widget and tracks one
 * chosen foreground index. A left click is mapped to a swatch through SwatchRect, which stores the
 * index and emits foregroundChosen. setForegroundIndex ignores indices out of range and repaints.
 */
#include "ui/widgets/color_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "game/color_marks.h"
#include "ui/widgets/qt_color.h"

namespace vexlo::ui {

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 4;

}  // namespace

ColorGrid::ColorGrid(QWidget* parent) : QWidget(parent) {
  setFixedSize(96, 100);
  setCursor(Qt::PointingHandCursor);
}

void ColorGrid::setForegroundIndex(int index) {
  // Ignoring out-of-range indices keeps paintEvent from framing a cell beyond the list.
  if (index < 0 || index >= static_cast<int>(kColorGridColors.size())) return;
  foregroundIndex_ = index;
  update();
}

QRect ColorGrid::SwatchRect(int index) const {
  const int w = width() / kColumns;
  const int h = height() / kRows;
  // At 96 by 100 each cell is 24 by 25; index 6 is column 2, row 1, giving the rectangle (48, 25,
  // 24, 25).
  return QRect((index % kColumns) * w, (index / kColumns) * h, w, h);
}

void ColorGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < static_cast<int>(kColorGridColors.size()); ++i) {
    const QRect swatch = SwatchRect(i).adjusted(2, 2, -2, -2);
    painter.fillRect(swatch, ToQColor(kColorGridColors[i]));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  }
  // The chosen colour carries a double frame that shows on dark and light swatches alike.
  const QRect chosen = SwatchRect(foregroundIndex_).adjusted(0, 0, -1, -1);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(chosen);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(chosen.adjusted(1, 1, -1, -1));
}

void ColorGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  for (int i = 0; i < static_cast<int>(kColorGridColors.size()); ++i) {
    // Hit-testing uses the full cells rather than the inset swatches, so the 2-pixel border around
    // a swatch still chooses it.
    if (SwatchRect(i).contains(event->position().toPoint())) {
      setForegroundIndex(i);
      // The signal fires only for a click, not when code calls setForegroundIndex.
      emit foregroundChosen(i);
      return;
    }
  }
}

}  // namespace vexlo::ui
