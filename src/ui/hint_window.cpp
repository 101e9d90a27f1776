/*
 * A modal dialog that steps through the engine's hints for the board, placed below the main
 * window. Open positions it, records the board view and creates a HintSession whose text callback
 * writes into the text box and repaints the board; ShowState then shows the session's text and
 * button caption. Each click of the hint button runs Advance. Every way of closing passes through
 * done, which closes and drops the session and forgets the view, so the next Open starts fresh.
 * RunHintWindow wraps Run and then lets the game account for the session.
 */
#include "ui/hint_window.h"

#include <QFont>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>

#include "game/game.h"
#include "hints/hint_engine.h"
#include "ui/board_view.h"
#include "ui/language_apply.h"
#include "ui/language_switch.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frmsolover";
// Only the close button takes its caption from the dialog's table. The hint button's caption
// depends on the session and is set in ApplyTexts.
const DialogTexts kTexts = {kDialogName, {"button2"}, {}, {}};

// How far below the main window's top the window opens: under the board.
constexpr int kBelowMainTop = 520;

QFont Tahoma(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace

HintWindow::HintWindow(const ActiveLanguage& language, QWidget* parent)
    : QDialog(parent), language_(language) {
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));
  setFont(Tahoma(11, false));
  setFixedSize(593, 82);
  setModal(true);

  hintText = new QTextEdit(this);
  hintText->setObjectName(QStringLiteral("Memo1"));
  hintText->setGeometry(3, 3, 462, 73);
  hintText->setReadOnly(true);
  hintText->setFont(Tahoma(15, true));
  hintText->setFocusPolicy(Qt::ClickFocus);  // not a tab stop; text can still be selected
  hintText->document()->setDocumentMargin(4);
  QTextOption centred(Qt::AlignHCenter);
  centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  hintText->document()->setDefaultTextOption(centred);

  hintButton = new QPushButton(this);
  hintButton->setObjectName(QStringLiteral("bthint"));
  hintButton->setGeometry(475, 3, 113, 33);
  hintButton->setFont(Tahoma(13, true));
  hintButton->setDefault(true);
  connect(hintButton, &QPushButton::clicked, this, &HintWindow::Advance);

  closeButton = new QPushButton(this);
  closeButton->setObjectName(QStringLiteral("button2"));
  closeButton->setGeometry(475, 42, 113, 33);
  closeButton->setAutoDefault(false);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(hintButton, closeButton);
  FollowLanguage(this, [this] { ApplyTexts(); });
}

HintWindow::~HintWindow() = default;

void HintWindow::ApplyTexts() {
  ApplyDialogTexts(this, language_.Table(), kTexts);
  // While a session is open, the caption follows the session's state; otherwise it is the table's
  // "frmsolover.nexthint" entry.
  hintButton->setText(QString::fromStdString(session_ ? session_->ButtonCaption()
                                                      : language_.LangText("frmsolover.nexthint")));
}

QPoint HintWindow::PlaceBelow(const QRect& mainFrame, const QSize& size, const QRect& screen) {
  QPoint at(mainFrame.left(), mainFrame.top() + kBelowMainTop);
  // An empty free area, as when no screen was found, leaves the position unclamped. Otherwise
  // right()+1 is the exclusive edge. For example, with a screen 1920 wide, a frame 597 wide and
  // the main window's left edge at 1500: x = min(1500, 1920 - 597) = 1323, and max(0, 1323) keeps
  // 1323.
  if (screen.isEmpty()) return at;
  // A main window near the bottom of the screen would push the window off it.
  at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width())));
  at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height())));
  return at;
}

void HintWindow::Open(hints::HintEngine& engine, HintWiring wiring, BoardView* view,
                      const QWidget* mainWindow) {
  if (mainWindow != nullptr) {
    const QScreen* screen = mainWindow->screen();
    const QRect free = screen != nullptr ? screen->availableGeometry() : QRect();
    // Before the first show the frame is not known; the title bar adds about 30 pixels.
    const QSize frame = isVisible() ? frameGeometry().size() : size() + QSize(2, 32);
    move(PlaceBelow(mainWindow->frameGeometry(), frame, free));
  }
  view_ = view;
  // Each Open replaces the session. Its callback captures this, but the session lives in a member
  // of the window, so it cannot outlive the window.
  session_ = std::make_unique<HintSession>(engine, std::move(wiring),
                                           [this](const std::string& text) { ShowText(text); });
  session_->Open();
  ShowState();
}

void HintWindow::Run(hints::HintEngine& engine, HintWiring wiring, BoardView* view,
                     const QWidget* mainWindow) {
  Open(engine, std::move(wiring), view, mainWindow);
  exec();
}

void HintWindow::ShowText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  // Each "\r\n" becomes a single line break in the text box.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  hintText->setPlainText(shown);
  // The search runs inside this click: paint now, so that "Thinking..." is seen while it
  // runs and the board shows its colours cleared.
  if (isVisible()) hintText->repaint();
  if (view_ != nullptr) {
    // The board is touched and its view refreshed so that the engine's colouring is drawn. The
    // immediate repaint happens only for a visible view.
    view_->board().Touch();
    view_->refresh();
    if (view_->isVisible()) view_->repaint();
  }
}

void HintWindow::ShowState() {
  if (!session_) return;
  ShowText(session_->HintText());
  hintButton->setText(QString::fromStdString(session_->ButtonCaption()));
}

void HintWindow::Advance() {
  if (!session_) return;
  // The button is enabled again only after ShowState has set the new caption, so it never shows
  // the caption of the step that has just been taken.
  hintButton->setEnabled(false);
  session_->Advance();
  ShowState();
  hintButton->setEnabled(true);
  hintButton->setFocus();
}

void HintWindow::done(int result) {
  // Close is called before the session is destroyed. Clearing view_ stops any later text from
  // repainting the view of a past opening.
  if (session_) session_->Close();
  session_.reset();
  view_ = nullptr;
  QDialog::done(result);
}

void RunHintWindow(HintWindow& window, hints::HintEngine& engine, Game& game, BoardView* view,
                   const QWidget* mainWindow) {
  window.Run(engine, HintWiringOf(game), view, mainWindow);
  // Run returns only once the window has closed, so AfterHintWindow sees the game after every step
  // of the session. The view is then refreshed to show that state.
  AfterHintWindow(game);
  if (view != nullptr) view->refresh();
}

}  // namespace vexlo::ui
