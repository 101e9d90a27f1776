#pragma once
// Dialogs open centred over the main window, with or without a window manager, and stay on
// the screen the main window is on.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vexlo::ui {

// Where a window of `size` goes to be centred over `anchor`, moved back inside `screen` where
// it would stick out (its top-left corner first, should it be larger than the screen).
QPoint CentredPosition(const QRect& anchor, const QSize& size, const QRect& screen);

// From now on, each time `window` is shown it is centred over `anchor` (while the anchor is
// visible). The watcher lives and dies with `window`.
void CentreOverOnShow(QWidget* window, const QWidget* anchor);

}  // namespace vexlo::ui
