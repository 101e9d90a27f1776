// Keyboard play on the main window: the P key pauses; arrows, Home and End move the cursor
// cell; while it shows, digits, Shift+digits, Delete, Backspace, Space, the Menu key and
// Shift+F10 act on its cell, and Escape hides it.
#include <QKeyEvent>

#include "ui/main_window/main_window.h"

namespace vexlo::ui {

namespace {

// The digit 1..9 of a key of the main row or the keypad, else 0.
int PlainDigit(const QKeyEvent& key) {
  return key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9 ? key.key() - Qt::Key_0 : 0;
}

// Shift turns the digit keys into symbols that differ from one keyboard layout to the next;
// where the key sits does not. Scan codes of the digit row: 2..10 on Windows, X11 key codes
// 10..18 elsewhere.
int ShiftedDigit(const QKeyEvent& key) {
  if (const int digit = PlainDigit(key); digit != 0) return digit;
#ifdef Q_OS_WIN
  constexpr quint32 kFirstDigitCode = 2;
#else
  constexpr quint32 kFirstDigitCode = 10;
#endif
  const quint32 code = key.nativeScanCode();
  return code >= kFirstDigitCode && code < kFirstDigitCode + 9
             ? static_cast<int>(code - kFirstDigitCode) + 1
             : 0;
}

}  // namespace

bool MainWindow::CursorKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const bool shift = modifiers == Qt::ShiftModifier;
  Game& g = *game_;
  bool handled = true;
  switch (key.key()) {
    case Qt::Key_P:
      g.TogglePause();
      break;
    case Qt::Key_Up:
      g.MoveCursor(-1, 0);
      break;
    case Qt::Key_Down:
      g.MoveCursor(1, 0);
      break;
    case Qt::Key_Left:
      g.MoveCursor(0, -1);
      break;
    case Qt::Key_Right:
      g.MoveCursor(0, 1);
      break;
    case Qt::Key_Home:
    case Qt::Key_End:
      g.MoveCursorToRowEnd(key.key() == Qt::Key_End);
      break;
    default:
      handled = false;
  }
  if (!handled && g.cursor.visible) {
    handled = true;
    if (key.key() == Qt::Key_Escape) {
      g.HideCursor();
    } else if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace) {
      g.CursorClearBigNumber();
    } else if (key.key() == Qt::Key_Space) {
      g.CursorClick(MouseButton::Left);
    } else if (key.key() == Qt::Key_Menu || (shift && key.key() == Qt::Key_F10)) {
      g.CursorClick(MouseButton::Right);
    } else if (shift && ShiftedDigit(key) != 0) {
      g.CursorToggleCandidate(ShiftedDigit(key));
    } else if (!shift && PlainDigit(key) != 0) {
      g.CursorDigit(PlainDigit(key));
    } else {
      handled = false;
    }
  }
  if (handled) ShowGame();
  return handled;
}

}  // namespace vexlo::ui
