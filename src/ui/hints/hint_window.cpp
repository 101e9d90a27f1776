/*
 * A non-modal hint window placed beside the main window, so the player can keep playing while
 * hints are shown. Open sets the engine's language and advanced setting, keeps the view and starts
 * a HintSession; ShowState copies out the hint text, result line, button caption and board
 * overlay. Advance steps the session and, after a step that carried out a pending hint, runs the
 * afterStep follow-up and has the session remember the board. FollowBoard restarts a session whose
 * board changed outside it. done drops the session and overlay before afterClose runs.
 */
#include "ui/hints/hint_window.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTextOption>
#include <QWindow>
#include <algorithm>

#include "game/game.h"
#include "hints/hint_engine.h"
#include "ui/board/board_view.h"
#include "ui/language/language_apply.h"
#include "ui/language/language_switch.h"
#include "ui/platform/qsettings_store.h"

namespace vexlo::ui {

namespace {

constexpr std::string_view kDialogName = "frmsolover";

// Kept beside the appearance values; "0" turns the advanced techniques off.
const std::string kAdvancedValue = "HintAdvanced";

constexpr int kGap = 4;  // between the main window and this one

QFont Tahoma(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace

HintWindow::HintWindow(const ActiveLanguage& language, QWidget* parent, KeyValueStore* settings)
    : QDialog(parent), language_(language), settings_(settings) {
  // With no store given, the window makes and owns a QSettingsStore, so settings_ is never null
  // after this. ownSettings_ keeps that store alive for as long as the window exists.
  if (settings_ == nullptr) {
    ownSettings_ = std::make_unique<QSettingsStore>();
    settings_ = ownSettings_.get();
  }
  setObjectName(QString::fromUtf8(kDialogName.data(), kDialogName.size()));
  setFont(Tahoma(11, false));
  setFixedSize(593, 150);
  // Beside the board, not over it: the main window stays usable, and the program still ends
  // when the main window closes.
  setModal(false);
  setAttribute(Qt::WA_QuitOnClose, false);

  hintText_ = new QTextEdit(this);
  hintText_->setObjectName(QStringLiteral("hintText"));
  hintText_->setGeometry(3, 3, 462, 73);
  hintText_->setReadOnly(true);
  hintText_->setFont(Tahoma(15, true));
  hintText_->setFocusPolicy(Qt::ClickFocus);  // not a tab stop; text can still be selected
  hintText_->document()->setDocumentMargin(4);
  QTextOption centred(Qt::AlignHCenter);
  centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  hintText_->document()->setDefaultTextOption(centred);

  resultText_ = new QLabel(this);
  resultText_->setObjectName(QStringLiteral("resultText"));
  resultText_->setGeometry(3, 80, 462, 40);
  resultText_->setAlignment(Qt::AlignCenter);
  resultText_->setWordWrap(true);
  resultText_->setFont(Tahoma(13, true));
  resultText_->setStyleSheet(QStringLiteral("color: rgb(190, 90, 0);"));

  hintButton_ = new QPushButton(this);
  hintButton_->setObjectName(QStringLiteral("hintButton"));
  hintButton_->setGeometry(475, 3, 113, 33);
  hintButton_->setFont(Tahoma(13, true));
  hintButton_->setDefault(true);
  connect(hintButton_, &QPushButton::clicked, this, &HintWindow::Advance);

  closeButton_ = new QPushButton(this);
  closeButton_->setObjectName(QStringLiteral("closeButton"));
  closeButton_->setGeometry(475, 42, 113, 33);
  closeButton_->setAutoDefault(false);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

  advancedBox_ = new QCheckBox(this);
  advancedBox_->setObjectName(QStringLiteral("advancedBox"));
  advancedBox_->setGeometry(6, 124, 459, 22);
  // A missing value reads as "1", and any value except "0" counts as on, so the advanced
  // techniques stay enabled until the player turns them off.
  advancedBox_->setChecked(settings_->Read(kAdvancedValue).value_or("1") != "0");
  connect(advancedBox_, &QCheckBox::toggled, this, &HintWindow::SetAdvanced);

  setTabOrder(hintButton_, closeButton_);
  setTabOrder(closeButton_, advancedBox_);
  FollowLanguage(this, [this] { ApplyTexts(); });
}

HintWindow::~HintWindow() = default;

void HintWindow::ApplyTexts() {
  // The close button and the check box take their captions from the table. The hint button's
  // caption depends on the session and is set below.
  ApplyDialogTexts(
      this, language_.Table(),
      {kDialogName, {{closeButton_, "button2"}, {advancedBox_, "chkAdvanced"}}, {}, {}});
  // A language switch made while the window is open is passed to the engine, and an open session's
  // texts are shown again.
  if (engine_ != nullptr) engine_->SetLanguage(language_.Current());
  if (session_) {
    ShowState();
  } else {
    hintButton_->setText(QString::fromStdString(language_.LangText("frmsolover.nexthint")));
  }
}

void HintWindow::SetAdvanced(bool on) {
  // The value is written on every toggle and read back into the box whenever a window is
  // constructed.
  settings_->Write({{kAdvancedValue, on ? "1" : "0"}});
  // From the next search on; a shown finding stays as it was found.
  if (engine_ != nullptr) engine_->SetAdvanced(on);
}

QPoint HintWindow::PlaceBeside(const QRect& mainFrame, const QSize& size, const QRect& screen) {
  // The first choice puts the window's left edge kGap pixels past the main frame's right edge,
  // with the tops aligned. Example on a screen 1920 wide with a frame 597 wide: a main frame
  // spanning 100..899 gives x = 904, and 904 + 597 = 1501 fits. A main frame spanning 100..1499
  // gives 1504, which overflows. Its left side gives 100 - 4 - 597 = -501, which is off screen, so
  // x = 1920 - 597 = 1323.
  QPoint at(mainFrame.right() + 1 + kGap, mainFrame.top());
  if (screen.isEmpty()) return at;
  if (at.x() + size.width() > screen.right() + 1) {
    at.setX(mainFrame.left() - kGap - size.width());
    // No room on either side: over the main window's right-hand edge, away from the board.
    if (at.x() < screen.left()) at.setX(screen.right() + 1 - size.width());
  }
  // In the final clamp, a frame wider than the screen ends up at the screen's left edge, because
  // max is applied after min.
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
    move(PlaceBeside(mainWindow->frameGeometry(), frame, free));
    // Kept above the main window by the window manager.
    if (QWindow* owner = mainWindow->window()->windowHandle()) {
      // winId creates the native window, so windowHandle is not null even before the first show.
      winId();
      windowHandle()->setTransientParent(owner);
    }
  }
  engine_ = &engine;
  // The engine gets the current language and the box's state on every opening. engine_ is kept so
  // that later language switches and toggles reach it as well.
  engine.SetLanguage(language_.Current());
  engine.SetAdvanced(advancedBox_->isChecked());
  view_ = view;
  session_ = std::make_unique<HintSession>(engine, std::move(wiring),
                                           [this](const std::string& text) { ShowText(text); });
  session_->Open();
  ShowState();
}

void HintWindow::SetFollowUps(std::function<void()> afterStep, std::function<void()> afterClose) {
  afterStep_ = std::move(afterStep);
  afterClose_ = std::move(afterClose);
}

void HintWindow::FollowBoard(const std::function<HintWiring()>& wiring) {
  // Nothing happens without an open session or when the session reports an unchanged board. The
  // wiring function is called only when a restart is needed.
  if (!session_ || !session_->BoardChangedOutside()) return;
  session_->Restart(wiring());
  ShowState();
}

void HintWindow::ShowText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  hintText_->setPlainText(shown);
  // The search runs inside this click: paint now, so that "Thinking..." is seen while it
  // runs and the board shows the last hint's marks gone.
  if (view_ != nullptr) {
    // ShowText is the session's callback for texts during a step. It removes the last hint's
    // overlay and empties the result line; ShowState sets both for the new state afterwards.
    view_->ClearOverlay();
    if (view_->isVisible()) view_->repaint();
  }
  if (isVisible()) {
    resultText_->clear();
    hintText_->repaint();
    resultText_->repaint();
  }
}

void HintWindow::ShowState() {
  if (!session_) return;
  // The text is set here directly rather than through ShowText, so no overlay clearing or forced
  // repaint happens. The result line and overlay are then set for the current state.
  QString shown = QString::fromStdString(session_->HintText());
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  hintText_->setPlainText(shown);
  resultText_->setText(QString::fromStdString(session_->ResultText()));
  hintButton_->setText(QString::fromStdString(session_->ButtonCaption()));
  if (view_ != nullptr) view_->SetOverlay(session_->Overlay());
}

void HintWindow::Advance() {
  if (!session_) return;
  hintButton_->setEnabled(false);
  // Pending is read before Advance changes it. A step taken while a hint was pending is the one
  // that carries that hint out.
  const bool carriesOut = session_->Pending();
  session_->Advance();
  if (carriesOut && afterStep_) {
    afterStep_();
    // session_ is checked again after the caller's follow-up has run, before Remember is called on
    // it.
    if (session_) session_->Remember();
  }
  ShowState();
  hintButton_->setEnabled(true);
  hintButton_->setFocus();
}

void HintWindow::done(int result) {
  // The session and the overlay are gone before QDialog::done closes the window. afterClose_ runs
  // last, so the caller shows a board without the hint's colours.
  if (session_) session_->Close();
  session_.reset();
  if (view_ != nullptr) view_->ClearOverlay();
  view_ = nullptr;
  QDialog::done(result);
  if (afterClose_) afterClose_();
}

void OpenHintWindow(HintWindow& window, hints::HintEngine& engine, Game& game, BoardView* view,
                    QWidget* mainWindow, const std::function<void()>& showGame) {
  window.SetFollowUps(
      [&game, showGame] {
        AfterHintStep(game);
        if (showGame) showGame();
      },
      [&game, showGame] {
        AfterHintWindow(game);
        if (showGame) showGame();
      });
  window.Open(engine, HintWiringOf(game), view, mainWindow);
  // The window is not modal, so this returns at once. The game's follow-ups come later, through
  // Advance and done.
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace vexlo::ui
