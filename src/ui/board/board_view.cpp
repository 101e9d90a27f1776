#include "ui/board/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <utility>

#include "ui/widgets/mouse_button_of.h"
#include "ui/widgets/qt_color.h"

namespace vexlo::ui {

namespace {

constexpr QColor kBevelLight(255, 255, 255);
constexpr QColor kBevelShadow(160, 160, 160);
constexpr QColor kHoverPen(255, 0, 0);
constexpr QColor kCursorPen(0, 102, 204);
constexpr int kCursorWidth = 3;

// Font sizes are points at 96 dots per inch; pixel sizes keep the layout the same on every
// screen, and the painter scales them with the device pixel ratio.
QFont FontOf(const std::string& family, int pointSize) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSize * 96.0 / 72.0))));
  return font;
}

// One-pixel outline covering x in [left, right) and y in [top, bottom), like a GDI rectangle
// drawn with a one-pixel pen and no brush.
void Outline(QPainter& p, int left, int top, int right, int bottom, const QColor& color) {
  const int w = right - left;
  const int h = bottom - top;
  p.fillRect(left, top, w, 1, color);
  p.fillRect(left, bottom - 1, w, 1, color);
  p.fillRect(left, top, 1, h, color);
  p.fillRect(right - 1, top, 1, h, color);
}

// One-pixel bevel of a panel of size w x h at (x, y): light top and left lines, shaded bottom
// and right lines (raised), or the other way round (lowered).
void Bevel(QPainter& p, int x, int y, int w, int h, bool raised) {
  const QColor& topLeft = raised ? kBevelLight : kBevelShadow;
  const QColor& bottomRight = raised ? kBevelShadow : kBevelLight;
  p.fillRect(x, y, 1, h, topLeft);
  p.fillRect(x, y, w - 1, 1, topLeft);
  p.fillRect(x + w - 1, y, 1, h, bottomRight);
  p.fillRect(x + 1, y + h - 1, w - 1, 1, bottomRight);
}

void Caption(QPainter& p, const QRect& r, const std::string& text, const std::string& family,
             int size, Color color) {
  if (text.empty()) return;
  p.setFont(FontOf(family, size));
  p.setPen(ToQColor(color));
  p.drawText(r, Qt::AlignCenter, QString::fromStdString(text));
}

// The cell (1..9) whose span along one axis holds coordinate v, or 0 on a line between boxes.
int CellAlong(int v) {
  for (int i = 1; i <= 9; ++i) {
    const int start = GameBoard::CellLeft(i);
    if (v >= start && v < start + GameBoard::kCellSize) return i;
  }
  return 0;
}

// The hint's own colours: neither the error red nor a marking colour at full strength.
constexpr int kTintAlpha = 120;
constexpr QColor kRemovedPen(230, 110, 0);
constexpr QColor kPlacedFill(0, 150, 60);
constexpr QColor kChainPen(40, 60, 200);

QPointF CandidateCentre(const BoardCandidate& c) {
  return QRectF(BoardView::PanelRect(c.row, c.col, c.digit)).center();
}

// A group of candidates is drawn from its middle.
QPointF GroupCentre(const std::vector<BoardCandidate>& group) {
  QPointF sum;
  for (const BoardCandidate& c : group) sum += CandidateCentre(c);
  return group.empty() ? sum : sum / static_cast<qreal>(group.size());
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
  const QPointF along = to - from;
  const qreal length = std::hypot(along.x(), along.y());
  if (length < 1) return;
  const QPointF unit = along / length;
  // Stop short of the candidate so that its digit stays readable.
  const QPointF tip = to - unit * 6;
  const QPointF start = from + unit * 6;
  p.drawLine(start, tip);
  const QPointF side(-unit.y(), unit.x());
  const QPolygonF head({tip, tip - unit * 6 + side * 3, tip - unit * 6 - side * 3});
  p.save();
  p.setBrush(p.pen().color());
  p.setPen(Qt::NoPen);
  p.drawPolygon(head);
  p.restore();
}

}  // namespace

BoardView::BoardView(GameBoard& board, QWidget* parent) : QWidget(parent), board_(board) {
  // Never smaller than the board's own pixels; the owner makes it larger.
  setMinimumSize(GameBoard::kBoardSize, GameBoard::kBoardSize);
  resize(GameBoard::kBoardSize, GameBoard::kBoardSize);
  // In a dialog's layout it keeps its own size; the main window sizes it by hand.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize BoardView::sizeHint() const { return {GameBoard::kBoardSize, GameBoard::kBoardSize}; }

QRect BoardView::CellRect(int row, int col) {
  return {GameBoard::CellLeft(col), GameBoard::CellTop(row), GameBoard::kCellSize,
          GameBoard::kCellSize};
}

QRect BoardView::PanelRect(int row, int col, int digit) {
  const QRect cell = CellRect(row, col);
  return {cell.left() + PanelLeft(digit), cell.top() + PanelTop(digit), kPanelSize, kPanelSize};
}

QRect BoardView::CellRectShown(int row, int col) const {
  const QRect cell = CellRect(row, col);
  const double s = Scale();
  return QRectF(cell.left() * s, cell.top() * s, cell.width() * s, cell.height() * s)
      .toAlignedRect();
}

BoardHit BoardView::HitAt(QPoint widgetPos) const {
  if (!cover_.isEmpty()) return {};
  const double s = Scale();
  const QPoint pos(static_cast<int>(std::floor(widgetPos.x() / s)),
                   static_cast<int>(std::floor(widgetPos.y() / s)));
  const int row = CellAlong(pos.y());
  const int col = CellAlong(pos.x());
  if (row == 0 || col == 0) return {};
  const BoardCell& cell = board_.cell(row, col);
  for (int d = 1; d <= 9; ++d) {
    if (cell.panel(d).visible && PanelRect(row, col, d).contains(pos)) return {row, col, d};
  }
  return {row, col, 0};
}

void BoardView::refresh() {
  if (board_.revision() != paintedRevision_) update();
}

void BoardView::paintEvent(QPaintEvent* /*event*/) {
  paintedRevision_ = board_.revision();
  QPainter p(this);
  // Drawn in board units; at the default size the scale is 1 and every pixel is exact.
  p.scale(Scale(), Scale());
  constexpr int kSize = GameBoard::kBoardSize;
  p.fillRect(0, 0, kSize, kSize, Qt::black);
  Bevel(p, 0, 0, kSize, kSize, !board_.outerBevelLowered);
  for (int row = 1; row <= 9; ++row) {
    for (int col = 1; col <= 9; ++col) PaintCell(p, board_.cell(row, col));
  }
  PaintHintOverlay(p);
  PaintOverlays(p);
}

void BoardView::SetOverlay(HintOverlay overlay) {
  overlay_ = std::move(overlay);
  update();
}

void BoardView::PaintHintOverlay(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing);
  QFont digitFont(QString::fromStdString(std::string(GameBoard::kPanelFontName)));
  digitFont.setPixelSize(11);
  digitFont.setBold(true);
  p.setFont(digitFont);
  for (const BoardCandidate& c : overlay_.removed) {
    const QRectF r = QRectF(PanelRect(c.row, c.col, c.digit)).adjusted(-0.5, -0.5, 0.5, 0.5);
    p.setPen(QPen(kRemovedPen, 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    p.drawText(r, Qt::AlignCenter, QString::number(c.digit));
    p.drawLine(r.bottomLeft(), r.topRight());
  }
  for (const BoardCandidate& c : overlay_.placed) {
    const QRectF r = QRectF(PanelRect(c.row, c.col, c.digit)).adjusted(-1, -1, 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(kPlacedFill);
    p.drawEllipse(r);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QString::number(c.digit));
  }
  p.setBrush(Qt::NoBrush);
  for (const OverlayLink& link : overlay_.chain) {
    // Strong links solid, weak links dashed.
    QPen pen(kChainPen, link.strong ? 2.0 : 1.4, link.strong ? Qt::SolidLine : Qt::DashLine);
    p.setPen(pen);
    Arrow(p, GroupCentre(link.from), GroupCentre(link.to));
  }
}

void BoardView::PaintOverlays(QPainter& p) const {
  constexpr int kSize = GameBoard::kBoardSize;
  if (!cover_.isEmpty()) {
    p.fillRect(2, 2, kSize - 4, kSize - 4, QColor(58, 64, 74));
    p.setPen(Qt::white);
    p.setFont(FontOf(board_.fontName, 14));
    p.drawText(QRect(20, 0, kSize - 40, kSize), Qt::AlignCenter | Qt::TextWordWrap, cover_);
    return;
  }
  if (cursorRow_ != 0) {
    const QRect r = CellRect(cursorRow_, cursorCol_);
    for (int i = 0; i < kCursorWidth; ++i) {
      Outline(p, r.left() + i, r.top() + i, r.right() + 1 - i, r.bottom() + 1 - i, kCursorPen);
    }
  }
  if (!centreLine_.isEmpty()) {
    const QRect band(2, kSize / 2 - 24, kSize - 4, 48);
    p.fillRect(band, QColor(255, 255, 255, 225));
    p.setPen(QColor(23, 50, 77));
    p.setFont(FontOf(board_.fontName, 11));
    p.drawText(band.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, centreLine_);
  }
}

template <class T>
void BoardView::ChangeViewState(T& field, const T& value) {
  if (field == value) return;
  field = value;
  update();
}

void BoardView::setCursorCell(int row, int col) {
  ChangeViewState(cursorRow_, row);
  ChangeViewState(cursorCol_, row == 0 ? 0 : col);
}

void BoardView::setCover(const QString& text) { ChangeViewState(cover_, text); }

void BoardView::setCentreLine(const QString& text) { ChangeViewState(centreLine_, text); }

void BoardView::PaintCell(QPainter& p, const BoardCell& cell) const {
  const QRect r = CellRect(cell.row, cell.col);
  const int size = GameBoard::kCellSize;
  // A hint's colour is laid over the cell's own, under its digits.
  const Color hint = overlay_.CellColor(cell.row, cell.col);
  QColor tint = ToQColor(hint);
  tint.setAlpha(hint == colors::kWhite ? 0 : kTintAlpha);
  p.fillRect(r, ToQColor(cell.background));
  p.fillRect(r, tint);
  Bevel(p, r.left(), r.top(), size, size, true);
  Caption(p, r.adjusted(1, 1, -1, -1), cell.caption, board_.fontName, cell.fontSize,
          cell.fontColor);
  // A cell's frame stops two pixels above its bottom edge.
  if (cell.hovered) {
    Outline(p, r.left() + 1, r.top() + 1, r.left() + size - 2, r.top() + size - 2, kHoverPen);
  }
  for (int d = 1; d <= 9; ++d) {
    const CandidatePanel& panel = cell.panel(d);
    if (!panel.visible) continue;
    const QRect pr = PanelRect(cell.row, cell.col, d);
    p.fillRect(pr, ToQColor(panel.background));
    p.fillRect(pr, tint);
    Caption(p, pr, std::string(1, static_cast<char>('0' + d)), GameBoard::kPanelFontName,
            panel.fontSize, panel.fontColor);
    // A panel's frame reaches its bottom edge.
    if (panel.hovered) {
      Outline(p, pr.left() + 1, pr.top() + 1, pr.left() + kPanelSize - 2, pr.top() + kPanelSize,
              kHoverPen);
    }
  }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const BoardHit hit = HitAt(event->position().toPoint());
  const MouseButton button = MouseButtonOf(event->button());
  if (hit.isPanel()) {
    emit candidatePressed(hit.row, hit.col, hit.digit, button);
  } else if (hit.isCell()) {
    emit cellPressed(hit.row, hit.col, button);
  }
}

void BoardView::mouseMoveEvent(QMouseEvent* event) { HoverTo(HitAt(event->position().toPoint())); }

void BoardView::leaveEvent(QEvent* /*event*/) { HoverTo({}); }

void BoardView::HoverTo(const BoardHit& hit) {
  if (hit == hover_) return;
  const BoardHit old = hover_;
  hover_ = hit;
  if (old.isPanel()) emit panelLeft(old.row, old.col, old.digit);
  if (old.isCell()) emit cellLeft(old.row, old.col);
  if (hit.isPanel()) emit panelEntered(hit.row, hit.col, hit.digit);
  if (hit.isCell()) emit cellEntered(hit.row, hit.col);
}

}  // namespace vexlo::ui
