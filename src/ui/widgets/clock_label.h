#pragma once
// The game clock's label: bold lime-green digits on black. The owner's timer ticks the pure
// clock and shows its caption here.

#include <QLabel>

#include "board/game_clock.h"

namespace vexlo::ui {

class ClockLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClockLabel(QWidget* parent = nullptr);

  void ShowTime(const GameClock& clock);
};

}  // namespace vexlo::ui
