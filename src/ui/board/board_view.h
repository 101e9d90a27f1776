#pragma once
// Draws a board model (cells, candidate panels, hover frames) pixel for pixel at its 422 x 422
// geometry, scaled to the widget's size when the window grows, and reports what the mouse does
// over it. On top it can draw the keyboard's cursor cell, a cover that hides the board (a
// paused game) and a line of text across its middle (how to begin). It keeps no game state:
// the owner changes the model and calls refresh().

#include <QWidget>

#include "board/game_board.h"
#include "board/hint_overlay.h"
#include "board/mouse_button.h"

namespace vexlo::ui {

// What lies under a point of the board: a cell, or one of its visible candidate panels.
struct BoardHit {
  int row = 0;  // 0: a line between cells or the margin
  int col = 0;
  int digit = 0;  // 1..9 for a candidate panel, 0 for the cell itself
  bool isCell() const { return row != 0 && digit == 0; }
  bool isPanel() const { return row != 0 && digit != 0; }
  bool operator==(const BoardHit&) const = default;
};

class BoardView : public QWidget {
  Q_OBJECT

 public:
  explicit BoardView(GameBoard& board, QWidget* parent = nullptr);

  GameBoard& board() const { return board_; }

  // Panel geometry inside a cell: digits 1-3 on top, 7-9 at the bottom, like a phone keypad.
  static constexpr int kPanelSize = 13;
  static int PanelLeft(int digit) { return 2 + (digit - 1) % 3 * 14; }
  static int PanelTop(int digit) { return 2 + (digit - 1) / 3 * 14; }

  BoardHit HitAt(QPoint pos) const;         // pos in widget pixels
  static QRect CellRect(int row, int col);  // in board units (422 x 422)
  static QRect PanelRect(int row, int col, int digit);
  // Where a cell is drawn now, in widget pixels.
  QRect CellRectShown(int row, int col) const;
  // Widget pixels per board unit: 1 at the default size.
  double Scale() const { return width() / static_cast<double>(GameBoard::kBoardSize); }

  QSize sizeHint() const override;

  // A hint laid over the board; the board's own colours stay underneath.
  void SetOverlay(HintOverlay overlay);
  void ClearOverlay() { SetOverlay({}); }
  const HintOverlay& overlay() const { return overlay_; }

  void setCursorCell(int row, int col);  // row 0: no cursor
  void setCover(const QString& text);    // empty: the board shows
  void setCentreLine(const QString& text);

 public slots:
  // Repaints once when the model changed since the last paint.
  void refresh();

 signals:
  void cellPressed(int row, int col, vexlo::MouseButton button);
  void candidatePressed(int row, int col, int digit, vexlo::MouseButton button);
  void cellEntered(int row, int col);
  void cellLeft(int row, int col);
  void panelEntered(int row, int col, int digit);
  void panelLeft(int row, int col, int digit);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void HoverTo(const BoardHit& hit);
  void PaintCell(QPainter& p, const BoardCell& cell) const;
  void PaintHintOverlay(QPainter& p) const;
  // The keyboard cursor, the empty board's line and the pause cover, over everything else.
  void PaintOverlays(QPainter& p) const;
  // Repaints when a view state changes; the model's revision does not see those.
  template <class T>
  void ChangeViewState(T& field, const T& value);

  GameBoard& board_;
  HintOverlay overlay_;
  std::uint64_t paintedRevision_ = ~std::uint64_t{0};
  BoardHit hover_;  // where the last enter was reported
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  QString cover_;
  QString centreLine_;
};

}  // namespace vexlo::ui
