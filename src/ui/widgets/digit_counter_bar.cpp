#include "ui/widgets/digit_counter_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace vexlo::ui {

DigitCounterBar::DigitCounterBar(int digit, QWidget* parent) : QProgressBar(parent), digit_(digit) {
  setOrientation(Qt::Vertical);
  setRange(0, 9);
  setValue(0);
  setTextVisible(false);
  setFixedSize(11, 57);
  setCursor(Qt::PointingHandCursor);
  setBarColor(colors::kBlue);
}

void DigitCounterBar::setBarColor(Color color) {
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

void DigitCounterBar::paintEvent(QPaintEvent* event) {
  QProgressBar::paintEvent(event);
  // The digit sits at the top; once the bar has grown up to it, it turns white to stay legible.
  const QRect label(0, 1, width(), width() + 1);
  const int filled = (height() - 2) * value() / std::max(1, maximum());
  const bool covered = filled >= height() - label.bottom();
  QPainter painter(this);
  QFont font = painter.font();
  font.setPixelSize(9);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(covered ? QColor(Qt::white) : QColor(64, 64, 64));
  painter.drawText(label, Qt::AlignCenter, QString::number(digit_));
}

}  // namespace vexlo::ui
