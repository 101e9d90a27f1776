/*
 * Turns a QProgressBar into a small vertical 0..9 counter whose chunk colour comes from a style
 * sheet built out of a colour number, and re-emits its mouse press, enter and leave events as
 * signals.
 */
#include "ui/digit_counter_bar.h"

#include <QMouseEvent>

namespace vexlo::ui {

DigitCounterBar::DigitCounterBar(QWidget* parent) : QProgressBar(parent) {
  setOrientation(Qt::Vertical);
  setRange(0, 9);
  setValue(0);
  setTextVisible(false);
  setFixedSize(11, 57);
  setCursor(Qt::PointingHandCursor);
  setBarColor(colors::kBlue);
}

void DigitCounterBar::setBarColor(Color color) {
  // The empty-sheet check makes the first call write the sheet, even when the colour equals the
  // initial 0.
  if (color == barColor_ && !styleSheet().isEmpty()) return;
  barColor_ = color;
  // A style sheet paints the chunk in the same colour under every widget style.
  setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid #8c8c8c; background: #f0f0f0; }"
                               "QProgressBar::chunk { background: rgb(%1, %2, %3); }")
                    .arg(RedOf(color))
                    .arg(GreenOf(color))
                    .arg(BlueOf(color)));
}

void DigitCounterBar::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->button());
  // The press is accepted and the base handler is not called.
  event->accept();
}

void DigitCounterBar::enterEvent(QEnterEvent* event) {
  QProgressBar::enterEvent(event);
  emit entered();
}

void DigitCounterBar::leaveEvent(QEvent* event) {
  QProgressBar::leaveEvent(event);
  emit left();
}

}  // namespace vexlo::ui
