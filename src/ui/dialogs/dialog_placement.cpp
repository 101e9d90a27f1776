/*
 * Centres a window over an anchor widget each time the window is shown. CentreOverOnShow attaches
 * a CentreOnShow filter, parented to the window, that reacts to the window's Show event.
 * CentredPosition works out the top-left corner and clamps it to the anchor's available screen
 * area.
 */
#include "ui/dialogs/dialog_placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vexlo::ui {

namespace {

class CentreOnShow : public QObject {
 public:
  // Parenting to `window` ties the filter's lifetime to the window. The anchor is held in a
  // QPointer, so it reads as null once the anchor is destroyed.
  CentreOnShow(QWidget* window, const QWidget* anchor) : QObject(window), anchor_(anchor) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Placed while it is being shown, before it reaches the screen, so that it never jumps.
    if (watched == parent() && event->type() == QEvent::Show) Centre();
    // Returning false lets the Show event reach the window as usual.
    return false;
  }

 private:
  void Centre() {
    auto* window = static_cast<QWidget*>(parent());
    // Nothing moves when the anchor is gone or hidden. The window then keeps its own position.
    if (anchor_ == nullptr || !anchor_->isVisible()) return;
    const QScreen* screen = anchor_->screen();
    // If there is no screen, an invalid rect is passed, which turns off the clamping below.
    const QRect free = screen != nullptr ? screen->availableGeometry() : QRect();
    window->move(CentredPosition(anchor_->frameGeometry(), window->frameGeometry().size(), free));
  }

  QPointer<const QWidget> anchor_;
};

}  // namespace

QPoint CentredPosition(const QRect& anchor, const QSize& size, const QRect& screen) {
  QPoint at = anchor.center() - QPoint(size.width() / 2, size.height() / 2);
  if (screen.isValid()) {
    // The min and max are taken in this order so the top-left edge wins when the window is larger
    // than the screen. Example: screen x from 0 to 1919, width 300, at.x 1800 gives min(1800,
    // 1620) = 1620.
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height())));
  }
  return at;
}

void CentreOverOnShow(QWidget* window, const QWidget* anchor) { new CentreOnShow(window, anchor); }

}  // namespace vexlo::ui
