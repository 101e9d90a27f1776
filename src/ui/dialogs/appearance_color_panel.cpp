/*
 * A fixed-size, sunken colour swatch that can be clicked or focused. It paints its colour over the
 * contents area and draws an outline while the mouse is over it or it has the focus. It emits
 * clicked on a left-button release inside the swatch or on Space; setColor only repaints.
 */
#include "ui/dialogs/appearance_color_panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/qt_color.h"

namespace vexlo::ui {

AppearanceColorPanel::AppearanceColorPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFixedSize(kSize);
  setCursor(Qt::PointingHandCursor);
  // Reachable from the keyboard too: Tab to the swatch, Space opens the picker.
  setFocusPolicy(Qt::StrongFocus);
}

void AppearanceColorPanel::setColor(Color color) {
  color_ = color;
  update();
}

void AppearanceColorPanel::paintEvent(QPaintEvent* event) {
  {
    // The painter lives in its own scope, so it has ended before QFrame::paintEvent opens a
    // painter on the same widget to draw the sunken frame over the fill.
    QPainter painter(this);
    painter.fillRect(contentsRect(), ToQColor(color_));
    if (hovered_ || hasFocus()) {
      painter.setPen(palette().color(QPalette::WindowText));
      // Shrunk by one pixel on the right and bottom so the outline's pen stays inside the contents
      // rect.
      painter.drawRect(contentsRect().adjusted(0, 0, -1, -1));
    }
  }
  QFrame::paintEvent(event);
}

void AppearanceColorPanel::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QFrame::enterEvent(event);
}

void AppearanceColorPanel::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QFrame::leaveEvent(event);
}

void AppearanceColorPanel::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the swatch and released outside emits nothing, as with a push button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QFrame::mouseReleaseEvent(event);
}

void AppearanceColorPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    emit clicked();
    // Space is consumed here and not passed to QFrame.
    return;
  }
  QFrame::keyPressEvent(event);
}

}  // namespace vexlo::ui
