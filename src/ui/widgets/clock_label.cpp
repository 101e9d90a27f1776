/*
 * Styles a centred label as a clock face, bold 15-pixel lime green on black, and shows a
 * GameClock's caption whenever it is asked.
 */
#include "ui/widgets/clock_label.h"

namespace vexlo::ui {

ClockLabel::ClockLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  // Without auto-fill, the black Window colour would not be painted behind the text.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
  setPalette(palette);
  QFont font = this->font();
  font.setBold(true);
  font.setPixelSize(15);
  setFont(font);
  // A default GameClock gives the label its first caption before any tick.
  ShowTime(GameClock{});
}

void ClockLabel::ShowTime(const GameClock& clock) {
  setText(QString::fromStdString(clock.caption()));
}

}  // namespace vexlo::ui
