#pragma once
// One digit counter under the board: a small vertical bar, 0..9, that counts how often its
// digit stands on the board, with its digit drawn on it. It reports mouse presses and the
// mouse entering and leaving, so that a click on the bar can select the digit and the status
// bar can explain it.

#include <QProgressBar>

#include "board/color.h"

namespace vexlo::ui {

class DigitCounterBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit DigitCounterBar(int digit, QWidget* parent = nullptr);

  int digit() const { return digit_; }

  // The bar's colour as a colour number (red in the lowest byte).
  void setBarColor(Color color);
  Color barColor() const { return barColor_; }

 signals:
  void pressed(Qt::MouseButton button);
  void entered();
  void left();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int digit_;
  Color barColor_ = 0;
};

}  // namespace vexlo::ui
